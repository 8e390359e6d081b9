/*
 * Answers the method calls of the printer channel and keeps the little state they share. A call is
 * matched by its method name, its arguments are checked at once, and work that must wait for CUPS
 * or a tool goes on in a coroutine holding its own copy of the result. Connecting only remembers a
 * queue name, which a later print without a name falls back to; batches and job calls must name
 * their queue. Before a print, `queueInfo` tells the queue's kind: a raw queue gets ZPL, a driver
 * queue gets the label layout.
 */
#include "host/zebraprinterplugin.h"

#include "host/cupsqueue.h"
#include "host/cupstools.h"
#include "host/hostlog.h"
#include "host/jobfollower.h"
#include "host/labeldocument.h"

#include "printing/printerchannel.h"

#include "engine/methodchannel.h"
#include "engine/pluginregistry.h"

#include <QDir>
#include <QPointer>
#include <QPrinterInfo>

namespace kavrin::host {
namespace {

namespace channel = app::printerchannel;
using channel::textArgument;

// An accepted job is Pending and not finished, since CUPS has only taken it over. Job 41 accepted
// gives Pending, 41 and an empty reason; a refused one gives Aborted and carries the reason along.
app::PrintResult resultOf(const Submitted &handed)
{
    return app::PrintResult { handed.accepted ? channel::JobState::Pending
                                              : channel::JobState::Aborted,
        handed.jobId, handed.accepted ? QString() : handed.reason };
}

// Takes both arguments by value, because the coroutine outlives the call in `handleJobs` that
// starts it: the frame then owns the task it waits for and the result it answers.
QCoro::Task<> answerDone(QCoro::Task<bool> work, engine::MethodResult result)
{
    result.success(co_await std::move(work));
}

} // namespace

ZebraPrinterPlugin *ZebraPrinterPlugin::registerWithRegistrar(
    engine::PluginRegistrar *registrar, PrinterTools tools)
{
    auto *plugin = new ZebraPrinterPlugin(std::move(tools));
    registrar->publish(plugin);
    auto *channel = new engine::MethodChannel(channel::Name, registrar->messenger(), plugin);
    // The handler holds a bare pointer to the plugin, so it may run only while the plugin lives.
    channel->setMethodCallHandler(
        [plugin](const engine::MethodCall &call, const engine::MethodResult &result) {
            plugin->handleMethodCall(call, result);
        });
    return plugin;
}

ZebraPrinterPlugin::ZebraPrinterPlugin(PrinterTools tools, QObject *parent)
    : QObject(parent)
    , m_tools(std::move(tools))
{
    // A given directory is used as it is and no folder is made. Otherwise the new folder's path is
    // written back into `m_tools`, so that the copies of the tools taken by later calls name it
    // too.
    if (m_tools.jobDirectory.isEmpty()) {
        m_jobFolder = std::make_unique<JobFolder>(
            m_tools.jobBase.isEmpty() ? QDir::tempPath() : m_tools.jobBase);
        m_tools.jobDirectory = m_jobFolder->path();
    }
    // The names source and the thread are filled in only where the caller left them empty, so a
    // caller can put its own in place of Qt's printer list.
    if (!m_tools.systemPrinterNames)
        m_tools.systemPrinterNames = [] { return QPrinterInfo::availablePrinterNames(); };
    if (!m_tools.thread)
        m_tools.thread = std::make_shared<ToolThread>();
}

ZebraPrinterPlugin::~ZebraPrinterPlugin() = default;

// Calls that touch only the remembered name are answered before this returns. The others start a
// coroutine whose task is dropped here: it runs on by itself and answers later, so answers may
// come in another order than the calls.
void ZebraPrinterPlugin::handleMethodCall(
    const engine::MethodCall &call, const engine::MethodResult &result)
{
    const QString &method = call.method;
    if (method == channel::method::Initialize) {
        result.success(true);
    } else if (method == channel::method::GetAvailablePrinters) {
        answerAvailablePrinters(result);
    } else if (method == channel::method::GetQueueKinds) {
        answerQueueKinds(result);
    } else if (method == channel::method::GetDefaultPrinter) {
        answerDefaultPrinter(result);
    } else if (method == channel::method::ConnectToDefaultPrinter) {
        answerConnectToDefault(result);
    } else if (method == channel::method::ConnectToPrinter) {
        const auto name = textArgument(call.arguments, channel::key::PrinterName);
        if (!name) {
            result.error(
                channel::error::InvalidArguments, QStringLiteral("printerName is required"));
            return;
        }
        // The name is stored without asking CUPS for it, so `true` means remembered, not
        // reachable. An unknown queue shows up when something is printed.
        m_currentPrinterName = *name;
        result.success(true);
    } else if (method == channel::method::PrintZpl || method == channel::method::PrintJob) {
        handlePrint(call, result);
    } else if (method == channel::method::BatchLayout || method == channel::method::PrintBatch) {
        handleBatch(call, result);
    } else if (method == channel::method::GetPrinterStatus) {
        // Connected means that a name is remembered; the printer itself is not asked.
        if (m_currentPrinterName)
            result.success(QVariantMap { { channel::key::Connected, true },
                { channel::key::PrinterName, *m_currentPrinterName } });
        else
            result.success(QVariantMap { { channel::key::Connected, false } });
    } else if (method == channel::method::FollowJobs || method == channel::method::CancelJobs
        || method == channel::method::ReleaseJobs || method == channel::method::ResumePrinter
        || method == channel::method::ListJobs) {
        handleJobs(call, result);
    } else if (method == channel::method::Disconnect) {
        // Succeeds with nothing connected as well. What is known of the queues in `m_queues`
        // stays, as it does not depend on the connection.
        m_currentPrinterName.reset();
        result.success(true);
    } else {
        result.notImplemented();
    }
}

void ZebraPrinterPlugin::handlePrint(
    const engine::MethodCall &call, const engine::MethodResult &result)
{
    app::PrintCall read = app::PrintCall::read(call.arguments);
    // A print that names its queue goes there and leaves the connected one as it is.
    if (read.request.queue.isEmpty())
        read.request.queue = m_currentPrinterName.value_or(QString());
    // The queue is checked before the rest of the arguments, so a call that lacks a queue and is
    // also malformed is answered with the missing printer.
    if (read.request.queue.isEmpty()) {
        result.error(channel::error::NoPrinter, QStringLiteral("No printer connected"));
        return;
    }
    if (!read.invalid.isEmpty()) {
        result.error(channel::error::InvalidArguments, read.invalid);
        return;
    }
    // The queue is fixed now: a later connect does not move a job already handed over.
    answerPrint(std::move(read.request), call.method == channel::method::PrintJob, result);
}

void ZebraPrinterPlugin::handleBatch(
    const engine::MethodCall &call, const engine::MethodResult &result)
{
    // A batch never falls back to the connected printer. A name of spaces is refused like a
    // missing one, but an accepted name is passed on untrimmed, just as it was given.
    const auto queue = textArgument(call.arguments, channel::key::PrinterName);
    if (!queue || queue->trimmed().isEmpty()) {
        result.error(channel::error::InvalidArguments, QStringLiteral("printerName is required"));
        return;
    }
    const QVariantMap arguments = call.arguments.toMap();
    const bool onePerPage = arguments.value(channel::key::OnePerPage).toBool();
    if (call.method == channel::method::BatchLayout) {
        // A side that is missing or not a number reads as 0 and is refused. The test below is a
        // negated "all in range", so a NaN, for which each comparison is false, is refused too. A
        // label of 4 by 6 passes, one of 4 by 201 does not.
        const QSizeF inches(arguments.value(channel::key::LabelWidth).toDouble(),
            arguments.value(channel::key::LabelHeight).toDouble());
        // No label is larger than any printer's paper (200 inches).
        if (!(inches.width() > 0 && inches.height() > 0 && inches.width() <= 200
                && inches.height() <= 200)) {
            result.error(channel::error::InvalidArguments, QStringLiteral("no label size given"));
            return;
        }
        answerBatchLayout(*queue, inches, onePerPage, result);
        return;
    }
    // One unreadable entry refuses the whole batch, before any of it is handed over.
    QList<app::LabelLayout> labels;
    for (const QVariant &value : arguments.value(channel::key::Labels).toList()) {
        std::optional<app::LabelLayout> label = app::LabelLayout::fromVariant(value);
        if (!label) {
            result.error(channel::error::InvalidArguments,
                QStringLiteral("labels holds something that is not a label layout"));
            return;
        }
        labels.append(std::move(*label));
    }
    // Either the ZPL or the labels may be empty here: which of them is needed depends on the
    // queue's kind, and that is known only in `answerPrintBatch`.
    answerPrintBatch(*queue, arguments.value(channel::key::ZplCommands).toString(),
        std::move(labels), onePerPage, result);
}

void ZebraPrinterPlugin::handleJobs(
    const engine::MethodCall &call, const engine::MethodResult &result)
{
    const QString &method = call.method;
    const auto queue = textArgument(call.arguments, channel::key::PrinterName);
    if (!queue || queue->isEmpty()) {
        result.error(channel::error::InvalidArguments, QStringLiteral("printerName is required"));
        return;
    }
    // Ids that are not positive numbers drop out without an error: 12, 0, "x" and -3 leave just
    // 12. The list may end up empty and is passed on so.
    QList<int> jobIds;
    for (const QVariant &id : call.arguments.toMap().value(channel::key::JobIds).toList())
        if (id.toInt() > 0)
            jobIds.append(id.toInt());
    // The last branch stands for the resume call, since `handleMethodCall` sends only these five
    // methods here. A sixth one needs its own branch, or it would resume the printer.
    if (method == channel::method::FollowJobs)
        answerFollow(*queue, jobIds,
            call.arguments.toMap().value(channel::key::WithQueue, true).toBool(), result);
    else if (method == channel::method::CancelJobs)
        answerDone(JobFollower::cancel(*queue, jobIds), result);
    else if (method == channel::method::ReleaseJobs)
        answerDone(JobFollower::release(*queue, jobIds), result);
    else if (method == channel::method::ListJobs)
        answerListJobs(*queue, result);
    else
        answerResume(*queue, result);
}

QCoro::Task<> ZebraPrinterPlugin::answerAvailablePrinters(engine::MethodResult result)
{
    // The tools are copied into the coroutine's frame, and no member is touched after the wait, so
    // the answer still goes out if the plugin is destroyed meanwhile.
    const PrinterTools tools = m_tools;
    const QStringList names = co_await PrinterQueues::names(tools);
    result.success(names);
}

QCoro::Task<> ZebraPrinterPlugin::answerDefaultPrinter(engine::MethodResult result)
{
    const PrinterTools tools = m_tools;
    const std::optional<QString> name = co_await PrinterQueues::defaultName(tools);
    // Having no default printer is no error here: it is answered with an empty text.
    result.success(name.value_or(QString()).trimmed());
}

QCoro::Task<> ZebraPrinterPlugin::answerConnectToDefault(engine::MethodResult result)
{
    // The plugin may be destroyed while the default is looked up; the pointer is then null and the
    // name is not stored. A blank default counts as none and leaves the connected queue as it was.
    const QPointer<ZebraPrinterPlugin> self(this);
    const PrinterTools tools = m_tools;
    const std::optional<QString> name = co_await PrinterQueues::defaultName(tools);
    const QString trimmed = name.value_or(QString()).trimmed();
    if (trimmed.isEmpty() || !self) {
        result.success(false);
        co_return;
    }
    self->m_currentPrinterName = trimmed;
    result.success(true);
}

QCoro::Task<> ZebraPrinterPlugin::answerQueueKinds(engine::MethodResult result)
{
    const QPointer<ZebraPrinterPlugin> self(this);
    const PrinterTools tools = m_tools;
    // The queues are asked one after the other, and the answer waits for the last of them.
    const QStringList names = co_await PrinterQueues::names(tools);
    QVariantMap kinds;
    QHash<QString, QueueInfo> asked;
    for (const QString &name : names) {
        // A queue CUPS could not tell of is left out, and asked again when it prints.
        const std::optional<QueueInfo> info = co_await PrinterQueues::ask(tools, name);
        if (!info)
            continue;
        kinds.insert(name, app::printerchannel::kindName(info->kind));
        asked.insert(name, *info);
    }
    // The whole cache is replaced, so queues that have left the list, or that gave no answer this
    // time, are forgotten. The caller gets the kinds even when the plugin is gone.
    if (self)
        self->m_queues = std::move(asked);
    result.success(kinds);
}

QCoro::Task<> ZebraPrinterPlugin::answerPrint(
    app::PrintRequest request, bool withJob, engine::MethodResult result)
{
    // Copied before the first wait, because the members may not be there after it.
    const PrinterTools tools = m_tools;
    const QString queue = request.queue;
    const std::optional<QueueInfo> info = co_await queueInfo(queue);
    Submitted handed;
    // A queue CUPS cannot tell of is taken for a raw one, as every queue was before: its print
    // fails or succeeds as lp says.
    if (!info || info->kind == QueueKind::Raw) {
        handed = co_await PrintSubmission::submitZpl(
            tools, queue, std::move(request.zpl), request.jobName);
    } else if (!request.label) {
        // ZPL sent to a driver queue comes out as a page of code, or not at all.
        handed.reason
            = QStringLiteral("A print to the driver queue %1 came without its label").arg(queue);
        HostLog::write(handed.reason);
    } else {
        // The options learned with the queue's kind go along with the label, so the queue is not
        // asked for them a second time.
        handed = co_await PrintSubmission::submitLabel(
            tools, queue, std::move(*request.label), info->options, request.jobName);
    }
    if (!withJob) {
        result.success(handed.accepted);
        co_return;
    }
    // A refused job is still a successful call: the refusal is in the answer's state and reason.
    // Channel errors are kept for calls that could not be carried out as given.
    result.success(resultOf(handed).toAnswer(queue));
}

// Answers from `m_queues` when it can. A failed question is not stored, so the next call asks
// again. Two calls that arrive before the first answer both ask, and the later one writes over the
// same entry. `queue` is taken by value because it is used again after the wait.
QCoro::Task<std::optional<ZebraPrinterPlugin::QueueInfo>> ZebraPrinterPlugin::queueInfo(
    QString queue)
{
    if (m_queues.contains(queue))
        co_return m_queues.value(queue);
    const QPointer<ZebraPrinterPlugin> self(this);
    std::optional<QueueInfo> info = co_await PrinterQueues::ask(m_tools, queue);
    if (info && self)
        self->m_queues.insert(queue, *info);
    co_return info;
}

QCoro::Task<> ZebraPrinterPlugin::answerBatchLayout(
    QString queue, QSizeF labelInches, bool onePerPage, engine::MethodResult result)
{
    const std::optional<QueueInfo> info = co_await queueInfo(queue);
    // Printing takes an unknown queue for a raw one, but a layout is not guessed: the caller is
    // told that nothing is known.
    if (!info) {
        result.success(QVariantMap { { channel::key::Known, false } });
        co_return;
    }
    if (info->kind == QueueKind::Raw) {
        result.success(
            QVariantMap { { channel::key::Known, true }, { channel::key::Kind, channel::kind::Raw },
                { channel::key::PerPage, 1 }, { channel::key::Paper, QString() } });
        co_return;
    }
    // `answerPrintBatch` gets its sheets from the same function, so for the same size, options and
    // `onePerPage` the count per page told here is the one printed.
    const SheetLayout sheets
        = co_await PrinterQueues::sheetLayout(queue, labelInches, onePerPage, info->options);
    result.success(QVariantMap { { channel::key::Known, true },
        { channel::key::Kind, channel::kind::Driver }, { channel::key::PerPage, sheets.perPage() },
        { channel::key::Paper, sheets.paper.key() } });
}

QCoro::Task<> ZebraPrinterPlugin::answerPrintBatch(QString queue, QString zpl,
    QList<app::LabelLayout> labels, bool onePerPage, engine::MethodResult result)
{
    const PrinterTools tools = m_tools;
    const std::optional<QueueInfo> info = co_await queueInfo(queue);
    Submitted handed;
    if (!info || info->kind == QueueKind::Raw) {
        if (!zpl.isEmpty())
            handed = co_await PrintSubmission::submitZpl(tools, queue, zpl);
    } else if (labels.isEmpty()) {
        HostLog::write(
            QStringLiteral("A batch for the driver queue %1 came without its labels").arg(queue));
    } else {
        // The first label's size sets the sheet for the whole batch. It is read before the list is
        // moved away, and `first()` needs the non-empty list that the branch above makes sure of.
        const QSizeF inches = labels.first().inches();
        const SheetLayout sheets
            = co_await PrinterQueues::sheetLayout(queue, inches, onePerPage, info->options);
        handed = co_await PrintSubmission::submitSheets(tools, queue, std::move(labels), sheets);
    }
    result.success(resultOf(handed).toAnswer(queue));
}

QCoro::Task<> ZebraPrinterPlugin::answerFollow(
    QString queue, QList<int> jobIds, bool withQueue, engine::MethodResult result)
{
    const JobFollower::Report report
        = co_await JobFollower::follow(std::move(queue), std::move(jobIds), withQueue);
    QVariantMap answer { { channel::key::Known, report.queue.known },
        { channel::key::State, report.queue.state },
        { channel::key::Reasons, report.queue.reasons },
        { channel::key::Message, report.queue.message } };
    // Left out when the scheduler could not say: the jobs are then neither done nor lost.
    if (report.jobs) {
        // A variant map is keyed by text, so the job numbers are written out: job 41 is found
        // under "41".
        QVariantMap jobs;
        for (auto it = report.jobs->cbegin(); it != report.jobs->cend(); ++it)
            jobs.insert(QString::number(it.key()), channel::jobStateName(it.value()));
        answer.insert(channel::key::Jobs, jobs);
    }
    result.success(answer);
}

QCoro::Task<> ZebraPrinterPlugin::answerListJobs(QString queue, engine::MethodResult result)
{
    // No answer and an empty queue both give an empty list; `Known` tells them apart. Creation
    // times go out as milliseconds since 1970 in UTC.
    const std::optional<QList<CupsQueue::Job>> jobs = co_await JobFollower::list(std::move(queue));
    QVariantList listed;
    for (const CupsQueue::Job &job : jobs.value_or(QList<CupsQueue::Job>()))
        listed.append(
            QVariantMap { { channel::key::JobId, job.id }, { channel::key::JobName, job.title },
                { channel::key::CreatedAt, job.createdAt.toMSecsSinceEpoch() } });
    result.success(
        QVariantMap { { channel::key::Known, jobs.has_value() }, { channel::key::Jobs, listed } });
}

QCoro::Task<> ZebraPrinterPlugin::answerResume(QString queue, engine::MethodResult result)
{
    // Named first (hacking: GCC 12 and co_await temporaries).
    const CupsQueue::Resume answer = co_await JobFollower::resume(std::move(queue));
    // Without a default case a compiler can warn when a new outcome is added. A failure leaves the
    // switch and shares the last answer, so each path answers once.
    switch (answer) {
    case CupsQueue::Resume::Resumed:
        result.success(channel::resume::Resumed);
        co_return;
    case CupsQueue::Resume::Forbidden:
        result.success(channel::resume::Forbidden);
        co_return;
    case CupsQueue::Resume::Failed:
        break;
    }
    result.success(channel::resume::Failed);
}

} // namespace kavrin::host
