/*
 * Asks the host about its printers and sends it labels over one method channel, turning each
 * answer into a typed value. invoke packs a value or a failure into an Answer; readAnswer then
 * checks the shape, logs what went wrong and leaves the fallback to its caller. printLabelJob
 * turns to the plain print call on a host that lacks named jobs, and printBatchJob needs the queue
 * kind that batchLayout reports. The only state is the messenger pointer, which is copied into
 * each call before anything waits.
 */
#include "app/clients/printer/zebraprinterservice.h"

#include "app/core/utils/applog.h"
#include "printing/printerchannel.h"
#include "printing/zplgenerator.h"

#include "engine/methodchannel.h"

#include <algorithm>

namespace kavrin::app {
namespace {

using engine::MethodCallError;
using engine::MethodChannel;
using printerchannel::JobState;

// What the host answered to one call, or why there is no answer: the channel gives its error as
// a value, and nothing along the print path throws.
struct Answer
{
    std::optional<QVariant> value;
    // Why there is no value, as the channel said it.
    QString failure;
    // The channel's kind of failure; nothing for one it did not name.
    std::optional<MethodCallError::Kind> kind;

    // False too when the channel named no kind, as an empty optional equals none. Only this answer
    // makes printLabelJob try its second call.
    bool notImplemented() const { return kind == MethodCallError::Kind::NotImplemented; }
};

// Every call goes through here, so the failure's text is written the same way everywhere.
// Its awaited values are named first (hacking: GCC 12 and co_await temporaries).
QCoro::Task<Answer> invoke(
    QPointer<engine::BinaryMessenger> messenger, QString method, QVariant arguments = {})
{
    // The parameters are values because the coroutine frame must keep them while the call waits; a
    // reference to a caller's string could be gone by then. The channel is a local that outlives
    // the co_await.
    MethodChannel channel(printerchannel::Name, messenger);
    QCoro::Task<engine::MethodAnswer> calling = channel.call(method, arguments);
    engine::MethodAnswer reply = co_await std::move(calling);
    Answer answer;
    answer.value = std::move(reply.value);
    if (reply.error) {
        answer.failure = QString::fromUtf8(reply.error->what());
        answer.kind = reply.error->kind();
    }
    co_return answer;
}

QString wrongAnswer(const QString &method)
{
    return QStringLiteral("unexpected answer type for ") + method;
}

// Nothing is put between the two parts, so a prefix must bring its own ": ". noquote keeps Qt from
// wrapping the text in quotes and escaping it.
void logFailure(const char *prefix, const QString &failure)
{
    qCDebug(lcApp).noquote() << QString::fromLatin1(prefix) + failure;
}

// The answer read by `read`, which gives nothing for an answer of another shape; nothing, with
// the failure logged after `prefix`, when the call failed or the answer was of another shape.
template<class Read>
auto readAnswer(const Answer &answer, const QString &method, const char *prefix, Read read)
    -> decltype(read(QVariant()))
{
    // No value means the call itself failed. A value that `read` turns down further on came from a
    // call that worked. Both give an empty optional, so a caller that needs the reason looks at
    // answer.value.
    if (!answer.value) {
        logFailure(prefix, answer.failure);
        return std::nullopt;
    }
    auto value = read(*answer.value);
    if (!value)
        logFailure(prefix, wrongAnswer(method));
    return value;
}

std::optional<bool> asBool(const QVariant &answer)
{
    // The type is checked first because toBool converts: the number 1 or the text "true" would
    // pass as a yes. Here both count as a wrong answer.
    if (answer.typeId() != QMetaType::Bool)
        return std::nullopt;
    return answer.toBool();
}

std::optional<QVariantMap> asMap(const QVariant &answer)
{
    if (answer.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return answer.toMap();
}

// `method` for each of `jobIds` on `queue`: true when the host did it to each.
QCoro::Task<bool> forEachJob(QPointer<engine::BinaryMessenger> messenger, QString method,
    QString queue, QList<int> jobIds, const char *failurePrefix)
{
    QVariantList ids;
    for (int id : jobIds)
        ids.append(id);
    const QVariant arguments = QVariantMap { { printerchannel::key::PrinterName, queue },
        { printerchannel::key::JobIds, ids } };
    const Answer answer = co_await invoke(messenger, method, arguments);
    // False stands for a host that said no, for a failed call and for an answer that is no bool;
    // only the last two are logged.
    co_return readAnswer(answer, method, failurePrefix, asBool).value_or(false);
}

QCoro::Task<bool> print(QPointer<engine::BinaryMessenger> messenger, PrintRequest request)
{
    const QString &method = printerchannel::method::PrintZpl;
    const QVariant arguments = request.toArguments();
    const Answer answer = co_await invoke(messenger, method, arguments);
    if (const std::optional<bool> printed
        = readAnswer(answer, method, "Error printing ZPL: ", asBool))
        co_return *printed;
    qCDebug(lcApp).noquote() << QStringLiteral("ZPL Commands to print:");
    // The label holds an attendee's name and id: the log says how big it was, not what.
    qCDebug(lcApp).noquote()
        << QStringLiteral("(a label of %1 bytes)").arg(request.zpl.toUtf8().size());
    // A badge that did not reach a queue was not printed, whatever the reason.
    co_return false;
}

// A print the host answered as `method`, or why there is none.
PrintResult printResultOf(const Answer &answer, const QString &method, const char *prefix)
{
    if (const std::optional<PrintResult> result
        = readAnswer(answer, method, prefix, &PrintResult::fromAnswer)) {
        // A refusal is a well-formed answer, so readAnswer logged nothing; its reason is logged
        // here.
        if (!result->accepted() && !result->reason.isEmpty())
            logFailure(prefix, result->reason);
        return *result;
    }
    // Callers get an aborted result in place of an error. A value that could not be read gives the
    // wrong-type text as the reason, no value the channel's own text.
    return PrintResult { JobState::Aborted, 0,
        answer.value ? wrongAnswer(method) : answer.failure };
}

} // namespace

ZebraPrinterService::ZebraPrinterService(engine::BinaryMessenger *messenger)
    : m_messenger(messenger)
{ }

// Only a plain false from the host gives false. A failed call or an answer of another type is
// logged and still gives true.
QCoro::Task<bool> ZebraPrinterService::initialize()
{
    const QString &method = printerchannel::method::Initialize;
    const Answer answer = co_await invoke(m_messenger, method);
    co_return readAnswer(answer, method, "Error initializing Zebra printer service: ", asBool)
        .value_or(true);
}

QCoro::Task<QStringList> ZebraPrinterService::getAvailablePrinters()
{
    const QString &method = printerchannel::method::GetAvailablePrinters;
    const Answer answer = co_await invoke(m_messenger, method);
    // One item that is no text spoils the whole list: "Front", 7 gives nothing, and the caller
    // gets an empty list. An empty result can thus mean no printers or no usable answer.
    const auto names = [](const QVariant &value) -> std::optional<QStringList> {
        if (value.typeId() != QMetaType::QVariantList)
            return std::nullopt;
        QStringList all;
        for (const QVariant &item : value.toList()) {
            if (item.typeId() != QMetaType::QString)
                return std::nullopt;
            all.append(item.toString());
        }
        return all;
    };
    co_return readAnswer(answer, method, "Error getting available printers: ", names)
        .value_or(QStringList());
}

QCoro::Task<std::optional<QString>> ZebraPrinterService::getDefaultPrinter()
{
    const QString &method = printerchannel::method::GetDefaultPrinter;
    const Answer answer = co_await invoke(m_messenger, method);
    const auto name = [](const QVariant &value) -> std::optional<QString> {
        if (value.typeId() != QMetaType::QString)
            return std::nullopt;
        return value.toString();
    };
    const std::optional<QString> named
        = readAnswer(answer, method, "Error getting default printer: ", name);
    // An empty name counts as no default printer, so callers never get an optional that holds an
    // empty string.
    if (!named || named->isEmpty())
        co_return std::nullopt;
    co_return named;
}

QCoro::Task<bool> ZebraPrinterService::connectToPrinter(QString printerName)
{
    const QString &method = printerchannel::method::ConnectToPrinter;
    const QVariant arguments = QVariantMap { { printerchannel::key::PrinterName, printerName } };
    const Answer answer = co_await invoke(m_messenger, method, arguments);
    // Not connected is the truth when the host could not be asked.
    co_return readAnswer(answer, method, "Error connecting to printer: ", asBool).value_or(false);
}

QCoro::Task<QVariantMap> ZebraPrinterService::getPrinterStatus()
{
    const QString &method = printerchannel::method::GetPrinterStatus;
    const Answer answer = co_await invoke(m_messenger, method);
    if (const std::optional<QVariantMap> status
        = readAnswer(answer, method, "Error getting printer status: ", asMap))
        co_return *status;
    // A printer that could not be asked about is shown as not connected, with the reason.
    co_return QVariantMap { { printerchannel::key::Connected, false },
        { printerchannel::key::Error, answer.value ? wrongAnswer(method) : answer.failure } };
}

QCoro::Task<QHash<QString, printerchannel::QueueKind>> ZebraPrinterService::getQueueKinds()
{
    const QString &method = printerchannel::method::GetQueueKinds;
    QHash<QString, printerchannel::QueueKind> kinds;
    const Answer answer = co_await invoke(m_messenger, method);
    const std::optional<QVariantMap> map
        = readAnswer(answer, method, "Error getting the printer kinds: ", asMap);
    if (!map)
        co_return kinds;
    // A queue whose kind is neither word is left out, not guessed. An absent queue has to be read
    // as unknown, since raw and driver queues are sent different data.
    for (auto it = map->cbegin(); it != map->cend(); ++it) {
        const QString kind = it->toString();
        if (kind == printerchannel::kind::Raw)
            kinds.insert(it.key(), printerchannel::QueueKind::Raw);
        else if (kind == printerchannel::kind::Driver)
            kinds.insert(it.key(), printerchannel::QueueKind::Driver);
    }
    co_return kinds;
}

// Not a coroutine itself: it returns print's task, so nothing here runs after the host answers.
// The request carries no layout, only the ZPL.
QCoro::Task<bool> ZebraPrinterService::printZPL(
    QString zplCommands, std::optional<QString> printerName)
{
    return print(m_messenger,
        PrintRequest { printerName.value_or(QString()), std::move(zplCommands), std::nullopt, {} });
}

QCoro::Task<bool> ZebraPrinterService::printLabel(LabelLayout label, QString printerName)
{
    // The ZPL has to be made before the next statement moves the label into the request, which
    // carries both forms so that either kind of queue can be served.
    QString zpl = ZPLGenerator::zpl(label);
    return print(
        m_messenger, PrintRequest { std::move(printerName), std::move(zpl), std::move(label), {} });
}

QCoro::Task<PrintResult> ZebraPrinterService::printLabelJob(
    LabelLayout label, QString printerName, QString jobName)
{
    const QString &method = printerchannel::method::PrintJob;
    // The service may be gone when the host answers; the fallback below needs only the messenger.
    const QPointer<engine::BinaryMessenger> messenger = m_messenger;
    QString zpl = ZPLGenerator::zpl(label);
    PrintRequest request { std::move(printerName), std::move(zpl), std::move(label),
        std::move(jobName) };
    // These arguments are for the first call. The request itself is kept because the fallback
    // sends it again with the job name cleared.
    const QVariant sent = request.toArguments();
    const Answer answer = co_await invoke(messenger, method, sent);
    // Only a host that does not know the call leads to a second attempt. Every other outcome is
    // final, failures included, so a label the host may already have taken is not sent twice.
    if (!answer.notImplemented())
        co_return printResultOf(answer, method, "Error printing ZPL: ");
    // A host that cannot name jobs prints as before: what its tool took counts.
    request.jobName.clear();
    const bool accepted = co_await print(messenger, std::move(request));
    // print gives only yes or no. Yes means the label was taken, not that it is on paper, hence
    // Pending; no becomes Aborted, with no reason to pass on.
    co_return PrintResult { accepted ? JobState::Pending : JobState::Aborted, 0, {} };
}

QCoro::Task<BatchLayout> ZebraPrinterService::batchLayout(
    QString printerName, QSizeF labelInches, bool onePerPage)
{
    const QString &method = printerchannel::method::BatchLayout;
    const QVariant arguments = QVariantMap { { printerchannel::key::PrinterName, printerName },
        { printerchannel::key::LabelWidth, labelInches.width() },
        { printerchannel::key::LabelHeight, labelInches.height() },
        { printerchannel::key::OnePerPage, onePerPage } };
    const Answer answer = co_await invoke(m_messenger, method, arguments);
    const std::optional<QVariantMap> map
        = readAnswer(answer, method, "Error asking how a batch prints: ", asMap);
    if (!map)
        co_return BatchLayout {};
    BatchLayout layout;
    const QString kind = map->value(printerchannel::key::Kind).toString();
    // The host's own yes is not enough: a kind that is neither word also makes the layout unknown.
    // The next line then still sets Raw, so `known` has to be looked at before `kind`.
    layout.known = map->value(printerchannel::key::Known).toBool()
        && (kind == printerchannel::kind::Raw || kind == printerchannel::kind::Driver);
    layout.kind = kind == printerchannel::kind::Driver ? printerchannel::QueueKind::Driver
                                                       : printerchannel::QueueKind::Raw;
    // toInt gives 0 for a missing or unreadable count, and max lifts it to 1: absent gives 1, -2
    // gives 1, 6 stays 6. perPage can therefore be used as a divisor.
    layout.perPage = std::max(1, map->value(printerchannel::key::PerPage).toInt());
    layout.paper = map->value(printerchannel::key::Paper).toString();
    co_return layout;
}

QCoro::Task<PrintResult> ZebraPrinterService::printBatchJob(
    QList<LabelLayout> labels, QString printerName, printerchannel::QueueKind kind, bool onePerPage)
{
    const QString &method = printerchannel::method::PrintBatch;
    QVariantMap named { { printerchannel::key::PrinterName, printerName },
        { printerchannel::key::OnePerPage, onePerPage } };
    // A raw queue needs the ZPL only, a driver queue the layouts only.
    if (kind == printerchannel::QueueKind::Raw) {
        QString zpl;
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
    const Answer answer = co_await invoke(m_messenger, method, arguments);
    // Unlike printLabelJob there is no second way: a host without this call gives an aborted
    // result with the channel's text.
    co_return printResultOf(answer, method, "Error printing a batch: ");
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
    const Answer answer = co_await invoke(m_messenger, method, arguments);
    const std::optional<QVariantMap> map
        = readAnswer(answer, method, "Error following print jobs: ", asMap);
    // Nothing here means the host gave no usable answer. That differs from a report whose `known`
    // is false, which is an answer about the queue.
    if (!map)
        co_return std::nullopt;
    QueueReport report { map->value(printerchannel::key::Known).toBool(),
        map->value(printerchannel::key::State).toString(),
        map->value(printerchannel::key::Reasons).toStringList(),
        map->value(printerchannel::key::Message).toString(), {} };
    // Map keys are text, so a job id comes as "42" and is turned back into the number 42. A job
    // missing from the map stays missing, and jobState then gives nothing for it.
    const QVariantMap jobs = map->value(printerchannel::key::Jobs).toMap();
    for (auto it = jobs.cbegin(); it != jobs.cend(); ++it)
        report.jobs.insert(
            it.key().toInt(), printerchannel::jobStateFromName(it.value().toString()));
    co_return report;
}

QCoro::Task<std::optional<QList<QueuedJob>>> ZebraPrinterService::listJobs(QString queue)
{
    const QString &method = printerchannel::method::ListJobs;
    const QVariant arguments = QVariantMap { { printerchannel::key::PrinterName, queue } };
    const Answer answer = co_await invoke(m_messenger, method, arguments);
    const std::optional<QVariantMap> map
        = readAnswer(answer, method, "Error listing print jobs: ", asMap);
    // A queue the host does not know is treated like a failed call. An empty list therefore means
    // a known queue without jobs.
    if (!map || !map->value(printerchannel::key::Known).toBool())
        co_return std::nullopt;
    QList<QueuedJob> jobs;
    for (const QVariant &value : map->value(printerchannel::key::Jobs).toList()) {
        const QVariantMap job = value.toMap();
        // CreatedAt is in milliseconds since the epoch: 90000 is a minute and a half after it. A
        // missing key reads as 0, the epoch itself.
        jobs.append(QueuedJob { job.value(printerchannel::key::JobId).toInt(),
            job.value(printerchannel::key::JobName).toString(),
            QDateTime::fromMSecsSinceEpoch(
                job.value(printerchannel::key::CreatedAt).toLongLong(), Qt::UTC) });
    }
    co_return jobs;
}

QCoro::Task<bool> ZebraPrinterService::cancelJobs(QString queue, QList<int> jobIds)
{
    return forEachJob(m_messenger, printerchannel::method::CancelJobs, std::move(queue),
        std::move(jobIds), "Error cancelling print jobs: ");
}

QCoro::Task<bool> ZebraPrinterService::releaseJobs(QString queue, QList<int> jobIds)
{
    return forEachJob(m_messenger, printerchannel::method::ReleaseJobs, std::move(queue),
        std::move(jobIds), "Error releasing print jobs: ");
}

QCoro::Task<ResumeAnswer> ZebraPrinterService::resumePrinter(QString queue)
{
    const QString &method = printerchannel::method::ResumePrinter;
    const QVariant arguments = QVariantMap { { printerchannel::key::PrinterName, queue } };
    const Answer answer = co_await invoke(m_messenger, method, arguments);
    // The answer is read here without readAnswer: a failed call is logged, but a word that is
    // neither known one ends as Failed at the bottom without a log line.
    if (!answer.value) {
        logFailure("Error resuming the printer: ", answer.failure);
        co_return ResumeAnswer::Failed;
    }
    if (answer.value->toString() == printerchannel::resume::Resumed)
        co_return ResumeAnswer::Resumed;
    if (answer.value->toString() == printerchannel::resume::Forbidden)
        co_return ResumeAnswer::Forbidden;
    co_return ResumeAnswer::Failed;
}

} // namespace kavrin::app
