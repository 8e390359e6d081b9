/*
 * Asks the host to list printers, print labels and manage queued jobs, one channel call per
 * request. A request packs its arguments into a map, awaits invoke, checks the answer's type and
 * turns a failure into a logged, plain return value. printZPL and printLabel both end in print,
 * while printLabelJob tries the call that names its job first and falls back to printLabel. The
 * job ids that printLabelJob and printBatchJob return are what followJobs, cancelJobs and
 * releaseJobs take, together with the queue's name. The methods keep nothing between calls, so the
 * caller holds on to both.
 */
#include "app/core/printing/zebraprinterservice.h"

#include "app/core/printing/printerchannel.h"
#include "app/core/printing/zplgenerator.h"
#include "app/core/utils/appbinding.h"
#include "app/core/utils/applog.h"

#include "engine/methodchannel.h"

#include <algorithm>

namespace kavrin::app {
namespace {

using engine::MethodCallError;
using engine::MethodChannel;

// Thrown inside the callers' try blocks, so an answer of the wrong type is logged and handled just
// like a call that failed.
class WrongAnswer : public std::runtime_error
{
public:
    explicit WrongAnswer(const QString &method)
        : std::runtime_error("unexpected answer type for " + method.toStdString())
    { }
};

// Every call goes through here, so the failure's text is written the same way everywhere.
// Its awaited values are named first (hacking: GCC 12 and co_await temporaries).
QCoro::Task<QVariant> invoke(QString method, QVariant arguments = {})
{
    // The channel and the by-value parameters live in the coroutine's frame, so they are still
    // there when the answer arrives after a suspension.
    MethodChannel channel(printerchannel::Name, AppBinding::messenger());
    QVariant answer = co_await channel.invokeMethod(method, arguments);
    co_return answer;
}

void logFailure(const char *prefix, const std::exception &error)
{
    qCDebug(lcApp).noquote() << QString::fromLatin1(prefix) + QString::fromUtf8(error.what());
}

bool expectBool(const QVariant &answer, const QString &method)
{
    // The type is checked first because QVariant converts freely: the string "no" would become
    // true, and a null answer would pass for a plain false.
    if (answer.typeId() != QMetaType::Bool)
        throw WrongAnswer(method);
    return answer.toBool();
}

// The host's answer to a print that names its job: accepted, and the job's id.
PrintJob expectJob(const QVariant &answer, const QString &method)
{
    const QVariantMap job = answer.toMap();
    // Another type gives an empty map above, so reading it first does no harm. Only the accepted
    // flag is required; a missing or unreadable id becomes 0, the same value printLabelJob returns
    // when it has no id.
    if (answer.typeId() != QMetaType::QVariantMap
        || job.value(printerchannel::key::Accepted).typeId() != QMetaType::Bool)
        throw WrongAnswer(method);
    return PrintJob { job.value(printerchannel::key::Accepted).toBool(),
        job.value(printerchannel::key::JobId).toInt() };
}

// `method` for each of `jobIds` on `queue`: true when the host did it to each.
QCoro::Task<bool> forEachJob(
    QString method, QString queue, QList<int> jobIds, const char *failurePrefix)
{
    QVariantList ids;
    for (int id : jobIds)
        ids.append(id);
    const QVariant arguments = QVariantMap { { printerchannel::key::PrinterName, queue },
        { printerchannel::key::JobIds, ids } };
    try {
        const QVariant answer = co_await invoke(method, arguments);
        co_return expectBool(answer, method);
    } catch (const std::exception &error) {
        // The prefix is held as a bare pointer across the await, so a caller must pass text that
        // outlives the call, as a string literal does.
        logFailure(failurePrefix, error);
    }
    // One answer covers the whole list: false does not tell which jobs were left, or whether some
    // were changed before the failure.
    co_return false;
}

} // namespace

QCoro::Task<bool> ZebraPrinterService::initialize()
{
    // A reference is enough here and in the other methods: the name is a global constant, so it
    // outlives the suspension.
    const QString &method = printerchannel::method::Initialize;
    try {
        const QVariant answer = co_await invoke(method);
        co_return expectBool(answer, method);
    } catch (const std::exception &error) {
        logFailure("Error initializing Zebra printer service: ", error);
    }
    // A failed call counts as true as well, so false means that the host itself answered false.
    co_return true;
}

QCoro::Task<QStringList> ZebraPrinterService::getAvailablePrinters()
{
    const QString &method = printerchannel::method::GetAvailablePrinters;
    try {
        const QVariant answer = co_await invoke(method);
        if (answer.typeId() != QMetaType::QVariantList)
            throw WrongAnswer(method);
        QStringList names;
        // One entry that is not a string discards the whole list, including the names already
        // gathered.
        for (const QVariant &item : answer.toList()) {
            if (item.typeId() != QMetaType::QString)
                throw WrongAnswer(method);
            names.append(item.toString());
        }
        co_return names;
    } catch (const std::exception &error) {
        logFailure("Error getting available printers: ", error);
    }
    // The caller sees the same empty list whether the host has no printers or could not be asked;
    // only the log tells them apart.
    co_return QStringList();
}

QCoro::Task<std::optional<QString>> ZebraPrinterService::getDefaultPrinter()
{
    const QString &method = printerchannel::method::GetDefaultPrinter;
    try {
        const QVariant answer = co_await invoke(method);
        if (answer.typeId() != QMetaType::QString)
            throw WrongAnswer(method);
        // An empty name is how the host can say there is no default, so it gives nothing without
        // logging a failure.
        if (answer.toString().isEmpty())
            co_return std::nullopt;
        co_return answer.toString();
    } catch (const std::exception &error) {
        logFailure("Error getting default printer: ", error);
    }
    co_return std::nullopt;
}

QCoro::Task<bool> ZebraPrinterService::connectToPrinter(QString printerName)
{
    const QString &method = printerchannel::method::ConnectToPrinter;
    const QVariant arguments = QVariantMap { { printerchannel::key::PrinterName, printerName } };
    try {
        const QVariant answer = co_await invoke(method, arguments);
        co_return expectBool(answer, method);
    } catch (const std::exception &error) {
        logFailure("Error connecting to printer: ", error);
    }
    // Not connected is the truth when the host could not be asked.
    co_return false;
}

QCoro::Task<QVariantMap> ZebraPrinterService::getPrinterStatus()
{
    const QString &method = printerchannel::method::GetPrinterStatus;
    try {
        const QVariant answer = co_await invoke(method);
        if (answer.typeId() != QMetaType::QVariantMap)
            throw WrongAnswer(method);
        // Only the outer type has been checked. A key the host left out reads as an invalid
        // QVariant, so callers must allow for that.
        co_return answer.toMap();
    } catch (const std::exception &error) {
        logFailure("Error getting printer status: ", error);
        // A printer that could not be asked about is shown as not connected, with the reason.
        co_return QVariantMap { { printerchannel::key::Connected, false },
            { printerchannel::key::Error, QString::fromUtf8(error.what()) } };
    }
}

QCoro::Task<QHash<QString, printerchannel::QueueKind>> ZebraPrinterService::getQueueKinds()
{
    const QString &method = printerchannel::method::GetQueueKinds;
    // Stays empty when the call fails, so callers get no kinds rather than an error.
    QHash<QString, printerchannel::QueueKind> kinds;
    try {
        const QVariant answer = co_await invoke(method);
        if (answer.typeId() != QMetaType::QVariantMap)
            throw WrongAnswer(method);
        const QVariantMap map = answer.toMap();
        // A kind that is neither "raw" nor "driver" is left out. A queue missing from the result
        // therefore has an unknown kind and must not be taken for either.
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            const QString kind = it->toString();
            if (kind == printerchannel::kind::Raw)
                kinds.insert(it.key(), printerchannel::QueueKind::Raw);
            else if (kind == printerchannel::kind::Driver)
                kinds.insert(it.key(), printerchannel::QueueKind::Driver);
        }
    } catch (const std::exception &error) {
        logFailure("Error getting the printer kinds: ", error);
    }
    co_return kinds;
}

QCoro::Task<bool> ZebraPrinterService::printZPL(
    QString zplCommands, std::optional<QString> printerName)
{
    // This is no coroutine: it hands on the task of print, whose own by-value parameters keep the
    // moved strings alive. The empty layout means that only ZPL is sent.
    return print(std::move(zplCommands), std::move(printerName), std::nullopt);
}

QCoro::Task<bool> ZebraPrinterService::printLabel(LabelLayout label, QString printerName)
{
    // Written out before the call below, because arguments are evaluated in no fixed order and the
    // label could otherwise be moved away before its ZPL is made. Both forms are sent, so the host
    // can use the one that suits the queue.
    QString zpl = ZPLGenerator::zpl(label);
    return print(std::move(zpl), std::move(printerName), std::move(label));
}

QCoro::Task<PrintJob> ZebraPrinterService::printLabelJob(
    LabelLayout label, QString printerName, QString jobName)
{
    const QString &method = printerchannel::method::PrintJob;
    // The label is copied into the arguments, not moved, since the fallback at the end may still
    // need it.
    QVariantMap arguments { { printerchannel::key::ZplCommands, ZPLGenerator::zpl(label) },
        { printerchannel::key::PrinterName, printerName },
        { printerchannel::key::Label, label.toVariant() } };
    // Without a name the key is left out altogether, so the host never receives an empty one.
    if (!jobName.isEmpty())
        arguments.insert(printerchannel::key::JobName, jobName);
    try {
        const QVariant answer = co_await invoke(method, arguments);
        co_return expectJob(answer, method);
    } catch (const MethodCallError &error) {
        // Only a host that does not know the method gets past this block to the fallback. After
        // any other failure the job may already be in the queue, and sending it again could print
        // the badge twice. The fallback waits until after the handlers because co_await is not
        // allowed inside one.
        if (error.kind() != MethodCallError::Kind::NotImplemented) {
            logFailure("Error printing ZPL: ", error);
            co_return PrintJob {};
        }
    } catch (const std::exception &error) {
        logFailure("Error printing ZPL: ", error);
        co_return PrintJob {};
    }
    // A host that cannot name jobs prints as before: what its tool took counts.
    const bool accepted = co_await printLabel(std::move(label), std::move(printerName));
    // The older call answers with a bool only, so there is no id to follow or cancel, and the job
    // name is not passed on.
    co_return PrintJob { accepted, 0 };
}

QCoro::Task<BatchLayout> ZebraPrinterService::batchLayout(
    QString printerName, QSizeF labelInches, bool onePerPage)
{
    const QString &method = printerchannel::method::BatchLayout;
    const QVariant arguments = QVariantMap { { printerchannel::key::PrinterName, printerName },
        { printerchannel::key::LabelWidth, labelInches.width() },
        { printerchannel::key::LabelHeight, labelInches.height() },
        { printerchannel::key::OnePerPage, onePerPage } };
    try {
        const QVariant answer = co_await invoke(method, arguments);
        const QVariantMap map = answer.toMap();
        if (answer.typeId() != QMetaType::QVariantMap)
            throw WrongAnswer(method);
        BatchLayout layout;
        const QString kind = map.value(printerchannel::key::Kind).toString();
        // The host's word is not enough: its kind must also be one this side knows. A known queue
        // of kind "other" comes out as not known, with Raw filled in below, so kind means
        // something only when known is true.
        layout.known = map.value(printerchannel::key::Known).toBool()
            && (kind == printerchannel::kind::Raw || kind == printerchannel::kind::Driver);
        layout.kind = kind == printerchannel::kind::Driver ? printerchannel::QueueKind::Driver
                                                           : printerchannel::QueueKind::Raw;
        // A missing, unreadable, zero or negative count becomes 1, so callers can divide by it: 0
        // gives 1, and 8 stays 8.
        layout.perPage = std::max(1, map.value(printerchannel::key::PerPage).toInt());
        layout.paper = map.value(printerchannel::key::Paper).toString();
        co_return layout;
    } catch (const std::exception &error) {
        logFailure("Error asking how a batch prints: ", error);
    }
    co_return BatchLayout {};
}

QCoro::Task<PrintJob> ZebraPrinterService::printBatchJob(
    QList<LabelLayout> labels, QString printerName, printerchannel::QueueKind kind, bool onePerPage)
{
    // The kind is taken from the caller and not asked for again here, so it must match the queue:
    // it decides which form of the labels is sent at all.
    const QString &method = printerchannel::method::PrintBatch;
    QVariantMap named { { printerchannel::key::PrinterName, printerName },
        { printerchannel::key::OnePerPage, onePerPage } };
    // A raw queue needs the ZPL only, a driver queue the layouts only.
    if (kind == printerchannel::QueueKind::Raw) {
        QString zpl;
        // The labels are joined in list order into one string, so three labels make one call and
        // one answer, not three.
        for (const LabelLayout &label : std::as_const(labels))
            zpl += ZPLGenerator::zpl(label);
        named.insert(printerchannel::key::ZplCommands, zpl);
    } else {
        QVariantList layouts;
        layouts.reserve(labels.size());
        for (const LabelLayout &label : std::as_const(labels))
            layouts.append(label.toVariant());
        named.insert(printerchannel::key::Labels, layouts);
    }
    const QVariant arguments = named;
    try {
        const QVariant answer = co_await invoke(method, arguments);
        co_return expectJob(answer, method);
    } catch (const std::exception &error) {
        logFailure("Error printing a batch: ", error);
    }
    // Unlike printLabelJob, there is no second attempt label by label when the host does not know
    // the method.
    co_return PrintJob {};
}

QCoro::Task<std::optional<QueueReport>> ZebraPrinterService::followJobs(
    QString queue, QList<int> jobIds, bool withQueue)
{
    const QString &method = printerchannel::method::FollowJobs;
    QVariantList ids;
    for (int id : jobIds)
        ids.append(id);
    const QVariant arguments = QVariantMap { { printerchannel::key::PrinterName, queue },
        { printerchannel::key::JobIds, ids }, { printerchannel::key::WithQueue, withQueue } };
    try {
        const QVariant answer = co_await invoke(method, arguments);
        const QVariantMap map = answer.toMap();
        if (answer.typeId() != QMetaType::QVariantMap)
            throw WrongAnswer(method);
        // A report is returned even when its known flag is false; nothing at all is returned only
        // when the call failed or its answer was no map.
        QueueReport report { map.value(printerchannel::key::Known).toBool(),
            map.value(printerchannel::key::State).toString(),
            map.value(printerchannel::key::Reasons).toStringList(),
            map.value(printerchannel::key::Message).toString(), {} };
        const QVariantMap jobs = map.value(printerchannel::key::Jobs).toMap();
        // Map keys are strings, so the ids come back as text: "42" becomes job 42. A key that is
        // not a number would be filed under 0.
        for (auto it = jobs.cbegin(); it != jobs.cend(); ++it)
            report.jobs.insert(
                it.key().toInt(), printerchannel::jobStateFromName(it.value().toString()));
        co_return report;
    } catch (const std::exception &error) {
        logFailure("Error following print jobs: ", error);
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QList<QueuedJob>>> ZebraPrinterService::listJobs(QString queue)
{
    const QString &method = printerchannel::method::ListJobs;
    const QVariant arguments = QVariantMap { { printerchannel::key::PrinterName, queue } };
    try {
        const QVariant answer = co_await invoke(method, arguments);
        if (answer.typeId() != QMetaType::QVariantMap)
            throw WrongAnswer(method);
        const QVariantMap map = answer.toMap();
        // A queue the host does not know gives nothing, like a failed call. An empty list
        // therefore means that the host knows the queue and reported no jobs.
        if (!map.value(printerchannel::key::Known).toBool())
            co_return std::nullopt;
        QList<QueuedJob> jobs;
        for (const QVariant &value : map.value(printerchannel::key::Jobs).toList()) {
            const QVariantMap job = value.toMap();
            // Fields are not checked one by one: a missing id becomes 0 and a missing name is
            // empty. The time is in milliseconds since 1970 in UTC, so 60000 is one minute past
            // midnight on the first day, and a missing time is that midnight.
            jobs.append(QueuedJob { job.value(printerchannel::key::JobId).toInt(),
                job.value(printerchannel::key::JobName).toString(),
                QDateTime::fromMSecsSinceEpoch(
                    job.value(printerchannel::key::CreatedAt).toLongLong(), Qt::UTC) });
        }
        co_return jobs;
    } catch (const std::exception &error) {
        logFailure("Error listing print jobs: ", error);
    }
    co_return std::nullopt;
}

QCoro::Task<bool> ZebraPrinterService::cancelJobs(QString queue, QList<int> jobIds)
{
    return forEachJob(printerchannel::method::CancelJobs, std::move(queue), std::move(jobIds),
        "Error cancelling print jobs: ");
}

QCoro::Task<bool> ZebraPrinterService::releaseJobs(QString queue, QList<int> jobIds)
{
    return forEachJob(printerchannel::method::ReleaseJobs, std::move(queue), std::move(jobIds),
        "Error releasing print jobs: ");
}

QCoro::Task<ResumeAnswer> ZebraPrinterService::resumePrinter(QString queue)
{
    const QString &method = printerchannel::method::ResumePrinter;
    const QVariant arguments = QVariantMap { { printerchannel::key::PrinterName, queue } };
    try {
        const QVariant answer = co_await invoke(method, arguments);
        // The type is not checked here, as an answer of another type matches neither word and ends
        // as Failed, without a log line.
        if (answer.toString() == printerchannel::resume::Resumed)
            co_return ResumeAnswer::Resumed;
        if (answer.toString() == printerchannel::resume::Forbidden)
            co_return ResumeAnswer::Forbidden;
    } catch (const std::exception &error) {
        logFailure("Error resuming the printer: ", error);
    }
    co_return ResumeAnswer::Failed;
}

QCoro::Task<bool> ZebraPrinterService::print(
    QString zplCommands, std::optional<QString> printerName, std::optional<LabelLayout> label)
{
    const QString &method = printerchannel::method::PrintZpl;
    // Copied, not moved, because the failure path below still measures the ZPL.
    QVariantMap named { { printerchannel::key::ZplCommands, zplCommands } };
    // Leaving the key out is what makes the host print on the connected printer, so a missing name
    // must not be sent as an empty string.
    if (printerName)
        named.insert(printerchannel::key::PrinterName, *printerName);
    // Present only when the call came through printLabel. A driver queue draws its page from this
    // layout, while a raw queue takes the ZPL.
    if (label)
        named.insert(printerchannel::key::Label, label->toVariant());
    const QVariant arguments = named;
    try {
        const QVariant answer = co_await invoke(method, arguments);
        co_return expectBool(answer, method);
    } catch (const std::exception &error) {
        logFailure("Error printing ZPL: ", error);
        qCDebug(lcApp).noquote() << QStringLiteral("ZPL Commands to print:");
        // The label holds an attendee's name and id: the log says how big it was, not what.
        qCDebug(lcApp).noquote()
            << QStringLiteral("(a label of %1 bytes)").arg(zplCommands.toUtf8().size());
    }
    // A badge that did not reach a queue was not printed, whatever the reason.
    co_return false;
}

} // namespace kavrin::app
