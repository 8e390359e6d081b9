#include "host/zebraprinterplugin.h"

#include "host/cupsqueue.h"
#include "host/hostlog.h"
#include "host/labeldocument.h"

#include "app/core/utils/backgroundtask.h"
#include "printing/printerchannel.h"
#include "printing/zpltext.h"

#include "engine/methodchannel.h"
#include "engine/pluginregistry.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QPointer>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QUuid>

namespace kavrin::host {
namespace {

namespace channel = app::printerchannel;

// The text under `key` when `arguments` is a non-empty map that holds one.
std::optional<QString> textArgument(const QVariant &arguments, const QString &key)
{
    if (arguments.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = arguments.toMap();
    const auto it = map.constFind(key);
    if (map.isEmpty() || it == map.cend() || it->typeId() != QMetaType::QString)
        return std::nullopt;
    return it->toString();
}

QStringList words(const QString &line)
{
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// lpoptions lists a queue's options as key=value words; a value with spaces is quoted
// (printer-make-and-model='Local Raw Printer') and a quote or backslash in it escaped. A
// description may name another option ("see printer-make-and-model= on the sticker"): only
// the words themselves say which option is which. The first of a key counts.
QHash<QString, QString> optionValues(const QString &line)
{
    QHash<QString, QString> values;
    QString word;
    bool inWord = false;
    QChar quote;
    const auto take = [&] {
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        if (equals > 0 && !values.contains(word.left(equals)))
            values.insert(word.left(equals), word.mid(equals + 1));
        word.clear();
        inWord = false;
    };
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quote.isNull() && c.isSpace()) {
            if (inWord)
                take();
            continue;
        }
        inWord = true;
        if (c == QLatin1Char('\\') && i + 1 < line.size())
            word += line.at(++i);
        else if (quote.isNull() && (c == QLatin1Char('\'') || c == QLatin1Char('"')))
            quote = c;
        else if (c == quote)
            quote = QChar();
        else
            word += c;
    }
    if (inWord)
        take();
    return values;
}

// A job file holds attendee names and may sit in a shared /tmp: it is always a new file (an
// existing file or a planted link makes the open fail) readable by its owner alone.
QString newJobPath(const QString &directory, const QString &suffix)
{
    return QDir(directory).filePath(QStringLiteral("badge_")
        + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + suffix);
}

bool createJobFile(QFile &file)
{
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The job file's path, or nothing when it could not be written whole.
std::optional<QString> writeJobFile(const QString &directory, const QString &zpl)
{
    const QString path = newJobPath(directory, QStringLiteral(".zpl"));
    QFile file(path);
    if (!createJobFile(file)) {
        HostLog::write(QStringLiteral("ZPL write failed: ") + file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = zpl.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        HostLog::write(QStringLiteral("ZPL write failed: ") + file.errorString());
        file.remove();
        return std::nullopt;
    }
    return path;
}

QCoro::Task<int> newestJobOn(QString queue)
{
    std::function<int()> ask = [queue] { return CupsQueue::newestJob(queue); };
    co_return co_await app::inBackground(std::move(ask));
}

} // namespace

ZebraPrinterPlugin *ZebraPrinterPlugin::registerWithRegistrar(
    engine::PluginRegistrar *registrar, PrinterTools tools)
{
    auto *plugin = new ZebraPrinterPlugin(std::move(tools));
    registrar->publish(plugin);
    auto *channel = new engine::MethodChannel(channel::Name, registrar->messenger(), plugin);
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
    if (m_tools.jobDirectory.isEmpty()) {
        m_jobFolder = std::make_unique<JobFolder>(
            m_tools.jobBase.isEmpty() ? QDir::tempPath() : m_tools.jobBase);
        m_tools.jobDirectory = m_jobFolder->path();
    }
    if (!m_tools.systemPrinterNames)
        m_tools.systemPrinterNames = [] { return QPrinterInfo::availablePrinterNames(); };
}

ZebraPrinterPlugin::~ZebraPrinterPlugin() = default;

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
        m_currentPrinterName = *name;
        result.success(true);
    } else if (method == channel::method::PrintZpl || method == channel::method::PrintJob) {
        // A print that names its queue goes there and leaves the connected one as it is.
        const auto named = textArgument(call.arguments, channel::key::PrinterName);
        const std::optional<QString> queue
            = named && !named->trimmed().isEmpty() ? named : m_currentPrinterName;
        if (!queue || queue->isEmpty()) {
            result.error(channel::error::NoPrinter, QStringLiteral("No printer connected"));
            return;
        }
        const auto zpl = textArgument(call.arguments, channel::key::ZplCommands);
        if (!zpl) {
            result.error(
                channel::error::InvalidArguments, QStringLiteral("zplCommands is required"));
            return;
        }
        std::optional<app::LabelLayout> label;
        if (call.arguments.toMap().contains(channel::key::Label)) {
            label
                = app::LabelLayout::fromVariant(call.arguments.toMap().value(channel::key::Label));
            if (!label) {
                result.error(channel::error::InvalidArguments,
                    QStringLiteral("label is not a label layout"));
                return;
            }
        }
        const QString title = channel::jobTitle(
            textArgument(call.arguments, channel::key::JobName).value_or(QString()));
        // The queue is fixed now: a later connect does not move a job already handed over.
        answerPrint(
            *queue, *zpl, std::move(label), method == channel::method::PrintJob, title, result);
    } else if (method == channel::method::BatchLayout || method == channel::method::PrintBatch) {
        const auto queue = textArgument(call.arguments, channel::key::PrinterName);
        if (!queue || queue->trimmed().isEmpty()) {
            result.error(
                channel::error::InvalidArguments, QStringLiteral("printerName is required"));
            return;
        }
        const QVariantMap arguments = call.arguments.toMap();
        const bool onePerPage = arguments.value(channel::key::OnePerPage).toBool();
        if (method == channel::method::BatchLayout) {
            const QSizeF inches(arguments.value(channel::key::LabelWidth).toDouble(),
                arguments.value(channel::key::LabelHeight).toDouble());
            // No label is larger than any printer's paper (200 inches).
            if (!(inches.width() > 0 && inches.height() > 0 && inches.width() <= 200
                    && inches.height() <= 200)) {
                result.error(
                    channel::error::InvalidArguments, QStringLiteral("no label size given"));
                return;
            }
            answerBatchLayout(*queue, inches, onePerPage, result);
            return;
        }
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
        answerPrintBatch(*queue, arguments.value(channel::key::ZplCommands).toString(),
            std::move(labels), onePerPage, result);
    } else if (method == channel::method::GetPrinterStatus) {
        if (m_currentPrinterName)
            result.success(QVariantMap { { channel::key::Connected, true },
                { channel::key::PrinterName, *m_currentPrinterName } });
        else
            result.success(QVariantMap { { channel::key::Connected, false } });
    } else if (method == channel::method::FollowJobs || method == channel::method::CancelJobs
        || method == channel::method::ReleaseJobs || method == channel::method::ResumePrinter
        || method == channel::method::ListJobs) {
        const auto queue = textArgument(call.arguments, channel::key::PrinterName);
        if (!queue || queue->isEmpty()) {
            result.error(
                channel::error::InvalidArguments, QStringLiteral("printerName is required"));
            return;
        }
        QList<int> jobIds;
        for (const QVariant &id : call.arguments.toMap().value(channel::key::JobIds).toList())
            if (id.toInt() > 0)
                jobIds.append(id.toInt());
        if (method == channel::method::FollowJobs)
            answerFollow(*queue, jobIds,
                call.arguments.toMap().value(channel::key::WithQueue, true).toBool(), result);
        else if (method == channel::method::CancelJobs)
            answerEachJob(*queue, jobIds, &CupsQueue::cancel, result);
        else if (method == channel::method::ReleaseJobs)
            answerEachJob(*queue, jobIds, &CupsQueue::release, result);
        else if (method == channel::method::ListJobs)
            answerListJobs(*queue, result);
        else
            answerResume(*queue, result);
    } else if (method == channel::method::Disconnect) {
        m_currentPrinterName.reset();
        result.success(true);
    } else {
        result.notImplemented();
    }
}

QCoro::Task<> ZebraPrinterPlugin::answerAvailablePrinters(engine::MethodResult result)
{
    const PrinterTools tools = m_tools;
    const QStringList names = co_await getPrinterNames(tools);
    result.success(names);
}

QCoro::Task<> ZebraPrinterPlugin::answerDefaultPrinter(engine::MethodResult result)
{
    const PrinterTools tools = m_tools;
    const std::optional<QString> name = co_await getDefaultPrinterName(tools);
    result.success(name.value_or(QString()).trimmed());
}

QCoro::Task<> ZebraPrinterPlugin::answerConnectToDefault(engine::MethodResult result)
{
    const QPointer<ZebraPrinterPlugin> self(this);
    const PrinterTools tools = m_tools;
    const std::optional<QString> name = co_await getDefaultPrinterName(tools);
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
    const QStringList names = co_await getPrinterNames(tools);
    QVariantMap kinds;
    QHash<QString, QueueInfo> asked;
    for (const QString &name : names) {
        // A queue CUPS could not tell of is left out, and asked again when it prints.
        const std::optional<QueueInfo> info = co_await askQueue(tools, name);
        if (!info)
            continue;
        kinds.insert(name, app::printerchannel::kindName(info->kind));
        asked.insert(name, *info);
    }
    if (self)
        self->m_queues = std::move(asked);
    result.success(kinds);
}

QCoro::Task<> ZebraPrinterPlugin::answerPrint(QString printerName, QString zpl,
    std::optional<app::LabelLayout> label, bool withJob, QString title, engine::MethodResult result)
{
    const PrinterTools tools = m_tools;
    const std::optional<QueueInfo> info = co_await queueInfo(printerName);
    Submitted handed;
    // A queue CUPS cannot tell of is taken for a raw one, as every queue was before: its print
    // fails or succeeds as lp says.
    if (!info || info->kind == QueueKind::Raw) {
        handed = co_await submitZplToPrinter(tools, printerName, zpl, title);
    } else if (!label) {
        // ZPL sent to a driver queue comes out as a page of code, or not at all.
        HostLog::write(QStringLiteral("A print to the driver queue %1 came without its label")
                           .arg(printerName));
    } else {
        handed = co_await submitLabelToDriverQueue(
            tools, printerName, std::move(*label), info->options, title);
    }
    if (!withJob) {
        result.success(handed.accepted);
        co_return;
    }
    result.success(QVariantMap { { channel::key::Accepted, handed.accepted },
        { channel::key::JobId, handed.jobId }, { channel::key::PrinterName, printerName } });
}

QCoro::Task<std::optional<ZebraPrinterPlugin::QueueInfo>> ZebraPrinterPlugin::queueInfo(
    QString queue)
{
    if (m_queues.contains(queue))
        co_return m_queues.value(queue);
    const QPointer<ZebraPrinterPlugin> self(this);
    std::optional<QueueInfo> info = co_await askQueue(m_tools, queue);
    if (info && self)
        self->m_queues.insert(queue, *info);
    co_return info;
}

QCoro::Task<SheetLayout> ZebraPrinterPlugin::sheetLayout(
    QString queue, QSizeF labelInches, bool onePerPage, QString options)
{
    if (onePerPage)
        co_return LabelDocument::onePerPage(labelInches, options);
    std::function<std::optional<CupsQueue::Media>()> ask
        = [queue] { return CupsQueue::defaultMedia(queue); };
    const std::optional<CupsQueue::Media> media = co_await app::inBackground(std::move(ask));
    if (media && media->size.width() >= 1 && media->size.height() >= 1)
        co_return LabelDocument::sheetsFor(labelInches, media->size, media->margins);
    // A queue that names no paper gets the paper of the desk's country, with a printer's
    // usual quarter inch all round.
    const QPageSize paper(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
            ? QPageSize::Letter
            : QPageSize::A4);
    co_return LabelDocument::sheetsFor(
        labelInches, paper.size(QPageSize::Point), QMarginsF(18, 18, 18, 18));
}

QCoro::Task<> ZebraPrinterPlugin::answerBatchLayout(
    QString queue, QSizeF labelInches, bool onePerPage, engine::MethodResult result)
{
    const std::optional<QueueInfo> info = co_await queueInfo(queue);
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
    const SheetLayout sheets = co_await sheetLayout(queue, labelInches, onePerPage, info->options);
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
            handed = co_await submitZplToPrinter(tools, queue, zpl);
    } else if (labels.isEmpty()) {
        HostLog::write(
            QStringLiteral("A batch for the driver queue %1 came without its labels").arg(queue));
    } else {
        const QSizeF inches = labels.first().inches();
        const SheetLayout sheets = co_await sheetLayout(queue, inches, onePerPage, info->options);
        handed = co_await submitSheets(tools, queue, std::move(labels), sheets);
    }
    result.success(QVariantMap { { channel::key::Accepted, handed.accepted },
        { channel::key::JobId, handed.jobId }, { channel::key::PrinterName, queue } });
}

QCoro::Task<> ZebraPrinterPlugin::answerFollow(
    QString queue, QList<int> jobIds, bool withQueue, engine::MethodResult result)
{
    // Named first (hacking: GCC 12 and co_await temporaries).
    std::function<QVariantMap()> ask = [queue, jobIds, withQueue] {
        const CupsQueue::State state = withQueue ? CupsQueue::state(queue) : CupsQueue::State {};
        QVariantMap answer { { channel::key::Known, state.known },
            { channel::key::State, state.state }, { channel::key::Reasons, state.reasons },
            { channel::key::Message, state.message } };
        // Left out when the scheduler could not say: the jobs are then neither done nor lost.
        if (const auto states = CupsQueue::jobStates(queue, jobIds)) {
            QVariantMap jobs;
            for (auto it = states->cbegin(); it != states->cend(); ++it)
                jobs.insert(
                    QString::number(it.key()), app::printerchannel::jobStateName(it.value()));
            answer.insert(channel::key::Jobs, jobs);
        }
        return answer;
    };
    result.success(co_await app::inBackground(std::move(ask)));
}

QCoro::Task<> ZebraPrinterPlugin::answerListJobs(QString queue, engine::MethodResult result)
{
    std::function<QVariantMap()> ask = [queue] {
        const std::optional<QList<CupsQueue::Job>> jobs = CupsQueue::jobs(queue);
        QVariantList listed;
        for (const CupsQueue::Job &job : jobs.value_or(QList<CupsQueue::Job>()))
            listed.append(
                QVariantMap { { channel::key::JobId, job.id }, { channel::key::JobName, job.title },
                    { channel::key::CreatedAt, job.createdAt.toMSecsSinceEpoch() } });
        return QVariantMap { { channel::key::Known, jobs.has_value() },
            { channel::key::Jobs, listed } };
    };
    result.success(co_await app::inBackground(std::move(ask)));
}

QCoro::Task<> ZebraPrinterPlugin::answerEachJob(QString queue, QList<int> jobIds,
    bool (*action)(const QString &, int), engine::MethodResult result)
{
    std::function<bool()> each = [queue, jobIds, action] {
        bool all = true;
        for (int id : jobIds)
            all = action(queue, id) && all;
        return all;
    };
    result.success(co_await app::inBackground(std::move(each)));
}

QCoro::Task<> ZebraPrinterPlugin::answerResume(QString queue, engine::MethodResult result)
{
    // The scheduler's words are kept on the thread that asked.
    using Answer = std::pair<CupsQueue::Resume, QString>;
    std::function<Answer()> resume = [queue] {
        const CupsQueue::Resume answer = CupsQueue::resume(queue);
        return Answer { answer, CupsQueue::lastError() };
    };
    const Answer answer = co_await app::inBackground(std::move(resume));
    switch (answer.first) {
    case CupsQueue::Resume::Resumed:
        result.success(channel::resume::Resumed);
        co_return;
    case CupsQueue::Resume::Forbidden:
        HostLog::write(QStringLiteral("CUPS does not let this user resume ") + queue);
        result.success(channel::resume::Forbidden);
        co_return;
    case CupsQueue::Resume::Failed:
        break;
    }
    HostLog::write(QStringLiteral("Resuming %1 failed: %2").arg(queue, answer.second));
    result.success(channel::resume::Failed);
}

QCoro::Task<std::optional<ZebraPrinterPlugin::QueueInfo>> ZebraPrinterPlugin::askQueue(
    PrinterTools tools, QString queue)
{
    // The arguments are named first (hacking: GCC 12 and co_await temporaries).
    const QStringList optionsOfQueue { QStringLiteral("-p"), queue };
    const std::optional<QString> options
        = co_await ToolRunner::runShellOut(tools.lpoptions, optionsOfQueue, tools.toolTimeout);
    if (!options || options->trimmed().isEmpty())
        co_return std::nullopt;
    QueueInfo info { parseQueueKind(*options), QString() };
    if (info.kind == QueueKind::Driver) {
        const QStringList choicesOfQueue { QStringLiteral("-p"), queue, QStringLiteral("-l") };
        const std::optional<QString> list
            = co_await ToolRunner::runShellOut(tools.lpoptions, choicesOfQueue, tools.toolTimeout);
        info.options = list.value_or(QString());
    }
    co_return info;
}

QStringList ZebraPrinterPlugin::parseQueueList(const QString &lpstatAccepting)
{
    QStringList names;
    const QStringList lines = lpstatAccepting.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // An indented line carries the reason why the queue above it rejects jobs.
        if (line.front().isSpace())
            continue;
        const QStringList lineWords = words(line);
        if (!lineWords.isEmpty())
            names.append(lineWords.first());
    }
    return cleanNames(names);
}

std::optional<QString> ZebraPrinterPlugin::parseDefaultQueue(const QString &lpstatDefault)
{
    if (lpstatDefault.contains(QLatin1String("no system default destination")))
        return std::nullopt;
    const qsizetype colon = lpstatDefault.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0) {
        const QString name = lpstatDefault.mid(colon + 1).trimmed();
        if (!name.isEmpty())
            return name;
    }
    const QStringList all = words(lpstatDefault.trimmed());
    if (all.isEmpty())
        return std::nullopt;
    return all.last().trimmed();
}

ZebraPrinterPlugin::QueueKind ZebraPrinterPlugin::parseQueueKind(const QString &lpoptions)
{
    // A queue without a driver reports no make and model at all.
    const QString value
        = optionValues(lpoptions).value(QStringLiteral("printer-make-and-model")).trimmed();
    return value.isEmpty() || value == QLatin1String("Local Raw Printer") ? QueueKind::Raw
                                                                          : QueueKind::Driver;
}

QStringList ZebraPrinterPlugin::cleanNames(const QStringList &names)
{
    QStringList cleaned;
    for (const QString &name : names) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty() && !cleaned.contains(trimmed))
            cleaned.append(trimmed);
    }
    return cleaned;
}

QCoro::Task<QStringList> ZebraPrinterPlugin::getPrinterNames(PrinterTools tools)
{
    const QStringList arguments { QStringLiteral("-a") };
    const std::optional<QString> output
        = co_await ToolRunner::runShellOut(tools.lpstat, arguments, tools.toolTimeout);
    if (output) {
        const QStringList names = parseQueueList(*output);
        if (!names.isEmpty())
            co_return names;
    }
    co_return cleanNames(tools.systemPrinterNames());
}

QCoro::Task<std::optional<QString>> ZebraPrinterPlugin::getDefaultPrinterName(PrinterTools tools)
{
    const QStringList arguments { QStringLiteral("-d") };
    const std::optional<QString> output
        = co_await ToolRunner::runShellOut(tools.lpstat, arguments, tools.toolTimeout);
    if (output) {
        if (const auto name = parseDefaultQueue(*output))
            co_return name;
    }
    const QStringList names = co_await getPrinterNames(tools);
    if (names.isEmpty())
        co_return std::nullopt;
    co_return names.first();
}

QCoro::Task<ZebraPrinterPlugin::Submitted> ZebraPrinterPlugin::handedOver(
    QString queue, int before, std::optional<QString> lpOutput)
{
    // `lpOutput` is there when the tool said yes: it was believed before a job could be
    // followed, and still is.
    const bool accepted = lpOutput.has_value();
    if (lpOutput) {
        if (const std::optional<int> id = CupsQueue::jobIdFromLp(*lpOutput))
            co_return Submitted { true, *id, true };
    }
    const int newest = co_await newestJobOn(queue);
    co_return Submitted { accepted || newest > before, newest > before ? newest : 0, true };
}

QCoro::Task<ZebraPrinterPlugin::Submitted> ZebraPrinterPlugin::submitFile(PrinterTools tools,
    QString printerName, QStringList options, QString path, QString what, QString title)
{
    return submitThroughTools(std::move(tools), std::move(printerName), std::move(options),
        std::move(path), QString(), std::move(what), std::move(title));
}

QCoro::Task<ZebraPrinterPlugin::Submitted> ZebraPrinterPlugin::submitThroughTools(
    PrinterTools tools, QString printerName, QStringList options, std::optional<QString> path,
    QString input, QString what, QString title)
{
    // A tool that ran may have queued the job before it failed or was stopped: the queue is
    // asked then, and the label is never sent a second time.
    const int before = co_await newestJobOn(printerName);
    for (const bool useLp : { true, false }) {
        // lp and lpr say the same in their own words.
        QStringList arguments { useLp ? QStringLiteral("-d") : QStringLiteral("-P"), printerName };
        if (!title.isEmpty())
            arguments += { useLp ? QStringLiteral("-t") : QStringLiteral("-T"), title };
        arguments += options;
        arguments.append(path.value_or(QStringLiteral("-")));
        const QString &tool = useLp ? tools.lp : tools.lpr;
        ToolStatus ran;
        if (path)
            ran = co_await ToolRunner::runShellStatus(tool, arguments, tools.toolTimeout);
        else
            ran = co_await ToolRunner::runShellStatusWithInput(
                tool, arguments, input, tools.toolTimeout);
        if (ran.status == 0)
            co_return co_await handedOver(printerName, before, ran.output.value_or(QString()));
        HostLog::write(QStringLiteral("%1(%2) failed (status %3): %4")
                           .arg(useLp ? QStringLiteral("lp") : QStringLiteral("lpr"), what)
                           .arg(ran.status)
                           .arg(ran.errorOutput.value_or(QString())));
        if (ran.started)
            co_return co_await handedOver(printerName, before, std::nullopt);
    }
    co_return Submitted {};
}

QCoro::Task<ZebraPrinterPlugin::Submitted> ZebraPrinterPlugin::submitZplToPrinter(
    PrinterTools tools, QString printerName, QString zpl, QString title)
{
    if (!zpl.contains(QLatin1String("^XZ")))
        zpl += QLatin1String("^XZ");
    const QString text = app::normalizeZplLineEndings(zpl);
    const QStringList raw { QStringLiteral("-o"), QStringLiteral("raw") };
    if (const std::optional<QString> path = writeJobFile(tools.jobDirectory, text)) {
        const Submitted handed
            = co_await submitFile(tools, printerName, raw, *path, QStringLiteral("file"), title);
        // lp and lpr have handed the file to the scheduler when they exit, so it may go now.
        QFile::remove(*path);
        // Standard input is for a file that could not be written, or tools that could not start.
        if (handed.accepted || handed.toolRan)
            co_return handed;
    }

    co_return co_await submitThroughTools(std::move(tools), std::move(printerName), raw,
        std::nullopt, text, QStringLiteral("standard input"), std::move(title));
}

QCoro::Task<ZebraPrinterPlugin::Submitted> ZebraPrinterPlugin::submitLabelToDriverQueue(
    PrinterTools tools, QString printerName, app::LabelLayout label, QString options, QString title)
{
    SheetLayout page = LabelDocument::onePerPage(label.inches(), options);
    return submitSheets(std::move(tools), std::move(printerName),
        QList<app::LabelLayout> { std::move(label) }, std::move(page), std::move(title));
}

QCoro::Task<ZebraPrinterPlugin::Submitted> ZebraPrinterPlugin::submitSheets(PrinterTools tools,
    QString printerName, QList<app::LabelLayout> labels, SheetLayout sheets, QString title)
{
    const QString path = newJobPath(tools.jobDirectory, QStringLiteral(".pdf"));
    // Drawing the pages takes longer than a frame (the fonts are embedded): a QPainter may draw
    // on a QPrinter off the UI thread. Creating and removing a file of a few hundred kilobytes
    // takes milliseconds too. The work is named first (hacking: GCC 12 and co_await
    // temporaries).
    enum class Made
    {
        NoFile,
        NotDrawn,
        Drawn
    };
    std::function<Made()> draw = [labels = std::move(labels), sheets, path] {
        QFile file(path);
        if (!createJobFile(file)) {
            HostLog::write(QStringLiteral("Label PDF failed: ") + file.errorString());
            return Made::NoFile;
        }
        file.close();
        return LabelDocument::writePdf(labels, sheets, path) ? Made::Drawn : Made::NotDrawn;
    };
    const Made made = co_await app::inBackground(std::move(draw));
    // A path that could not be created as a new file is not this job's to remove.
    if (made == Made::NoFile)
        co_return Submitted {};
    Submitted handed;
    if (made == Made::Drawn) {
        QStringList pageOption;
        if (!sheets.pageSizeOption.isEmpty())
            pageOption
                = { QStringLiteral("-o"), QStringLiteral("PageSize=") + sheets.pageSizeOption };
        handed = co_await submitFile(
            tools, printerName, pageOption, path, QStringLiteral("pdf"), title);
    }
    // lp has handed the file to the scheduler when it returns, so it may go now.
    std::function<bool()> remove = [path] { return QFile::remove(path); };
    co_await app::inBackground(std::move(remove));
    co_return handed;
}

} // namespace kavrin::host
