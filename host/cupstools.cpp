#include "host/cupstools.h"

#include "host/cupsqueue.h"
#include "host/hostlog.h"

#include "app/core/utils/backgroundtask.h"
#include "printing/zplgenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QLocale>
#include <QPageSize>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPromise>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QThread>
#include <QUuid>

#include <qcoro/qcoroprocess.h>
#include <qcoro/qcorosignal.h>

#include <functional>

namespace kavrin::host {
namespace {

// CUPS translates what it prints; the parsing reads the English text. CUPS on macOS only
// honours the locale once SOFTWARE is set.
QProcessEnvironment toolEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    environment.insert(QStringLiteral("SOFTWARE"), QString());
    return environment;
}

int exitStatusOf(const QProcess &process)
{
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Tells once a process has left the starting state. A program that is not there never emits
// started(); QProcess's state signals carry a private tag that qCoro cannot await directly.
class StartWatcher final : public QObject
{
    Q_OBJECT

public:
    explicit StartWatcher(QProcess &process)
    {
        connect(&process, &QProcess::stateChanged, this, [this](QProcess::ProcessState state) {
            if (state != QProcess::Starting)
                Q_EMIT settled();
        });
    }

Q_SIGNALS:
    void settled();
};

QCoro::Task<bool> started(QProcess &process)
{
    if (process.state() == QProcess::Starting) {
        StartWatcher watcher(process);
        co_await qCoro(&watcher, &StartWatcher::settled);
    }
    co_return process.state() == QProcess::Running;
}

QCoro::Task<bool> finish(QProcess &process, std::chrono::milliseconds timeout)
{
    // The wrappers are named first (hacking: GCC 12 and co_await temporaries).
    auto awaitable = qCoro(process);
    const bool finished = co_await awaitable.waitForFinished(timeout);
    if (!finished) {
        process.kill();
        co_await awaitable.waitForFinished(std::chrono::milliseconds(5000));
    }
    co_return finished;
}

} // namespace

namespace {

ToolStatus notRun()
{
    return ToolStatus { -1, QStringLiteral("not run"), false, std::nullopt };
}

// Runs the coroutine `run` makes on the tools' thread and gives its result to the awaiting
// coroutine on its own thread; `fallback` when the tools' thread has stopped.
template<class T>
QCoro::Task<T> onToolThread(
    std::shared_ptr<ToolThread> thread, std::function<QCoro::Task<T>()> run, T fallback)
{
    if (!thread)
        co_return fallback;
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    // This frame holds the thread until the tool it started has ended.
    QObject *context = thread->context();
    QMetaObject::invokeMethod(
        context,
        [promise, run = std::move(run), context] {
            QCoro::connect(run(), context, [promise](T value) {
                promise->addResult(std::move(value));
                promise->finish();
            });
        },
        Qt::QueuedConnection);
    // A watcher rather than awaiting the future: a promise dropped unfinished, when the tools'
    // thread stopped, cancels the future, which has no result then.
    QFutureWatcher<T> watcher;
    watcher.setFuture(future);
    if (!future.isFinished())
        co_await qCoro(&watcher, &QFutureWatcherBase::finished);
    if (future.isCanceled() || future.resultCount() == 0)
        co_return fallback;
    co_return future.result();
}

} // namespace

ToolThread::ToolThread()
    : m_context(new QObject)
{
    m_thread.setObjectName(QStringLiteral("kavrin-tools"));
    m_context->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
    m_thread.start();
}

// Every run holds the thread while its tool runs, so none is left behind here.
ToolThread::~ToolThread()
{
    m_thread.quit();
    m_thread.wait();
}

std::optional<QString> ToolRunner::decodeUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QCoro::Task<std::optional<QString>> ToolRunner::runShellOut(std::shared_ptr<ToolThread> thread,
    QString tool, QStringList arguments, std::chrono::milliseconds timeout)
{
    std::function<QCoro::Task<std::optional<QString>>()> run
        = [tool, arguments, timeout] { return shellOutHere(tool, arguments, timeout); };
    co_return co_await onToolThread(std::move(thread), std::move(run), std::optional<QString>());
}

QCoro::Task<ToolStatus> ToolRunner::runShellStatus(std::shared_ptr<ToolThread> thread, QString tool,
    QStringList arguments, std::chrono::milliseconds timeout)
{
    std::function<QCoro::Task<ToolStatus>()> run
        = [tool, arguments, timeout] { return shellStatusHere(tool, arguments, timeout); };
    co_return co_await onToolThread(std::move(thread), std::move(run), notRun());
}

QCoro::Task<ToolStatus> ToolRunner::runShellStatusWithInput(std::shared_ptr<ToolThread> thread,
    QString tool, QStringList arguments, QString input, std::chrono::milliseconds timeout)
{
    std::function<QCoro::Task<ToolStatus>()> run = [tool, arguments, input, timeout] {
        return shellStatusWithInputHere(tool, arguments, input, timeout);
    };
    co_return co_await onToolThread(std::move(thread), std::move(run), notRun());
}

QCoro::Task<std::optional<QString>> ToolRunner::shellOutHere(
    QString tool, QStringList arguments, std::chrono::milliseconds timeout)
{
    QProcess process;
    process.setProcessEnvironment(toolEnvironment());
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(tool, arguments);
    if (!co_await started(process)) {
        HostLog::write(QStringLiteral("runShellOut error: ") + process.errorString());
        co_return std::nullopt;
    }
    if (!co_await finish(process, timeout))
        co_return std::nullopt;
    co_return decodeUtf8(process.readAllStandardOutput());
}

QCoro::Task<ToolStatus> ToolRunner::shellStatusHere(
    QString tool, QStringList arguments, std::chrono::milliseconds timeout)
{
    QProcess process;
    process.setProcessEnvironment(toolEnvironment());
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(tool, arguments);
    if (!co_await started(process))
        co_return ToolStatus { -1, process.errorString(), false, std::nullopt };
    if (!co_await finish(process, timeout))
        co_return ToolStatus { -1, QStringLiteral("timed out"), true, std::nullopt };
    co_return ToolStatus { exitStatusOf(process), decodeUtf8(process.readAllStandardError()), true,
        decodeUtf8(process.readAllStandardOutput()) };
}

QCoro::Task<ToolStatus> ToolRunner::shellStatusWithInputHere(
    QString tool, QStringList arguments, QString input, std::chrono::milliseconds timeout)
{
    QProcess process;
    process.setProcessEnvironment(toolEnvironment());
    process.start(tool, arguments);
    if (!co_await started(process)) {
        HostLog::write(QStringLiteral("runShellStatusWithInput error: ") + process.errorString());
        co_return ToolStatus { -1, process.errorString(), false, std::nullopt };
    }
    // QProcess writes the input from the event loop while it reads both outputs.
    process.write(input.toUtf8());
    process.closeWriteChannel();
    if (!co_await finish(process, timeout))
        co_return ToolStatus { -1, QStringLiteral("timed out"), true, std::nullopt };
    const std::optional<QString> error = decodeUtf8(process.readAllStandardError());
    if (error && !error->trimmed().isEmpty())
        HostLog::write(tool + QStringLiteral(" stdin failed: ") + *error);
    co_return ToolStatus { exitStatusOf(process), error, true,
        decodeUtf8(process.readAllStandardOutput()) };
}

namespace {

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

std::optional<int> PrintSubmission::jobIdFromLp(const QString &lpOutput)
{
    static const QRegularExpression requestId(QStringLiteral("request id is \\S+-(\\d+)"));
    const QRegularExpressionMatch match = requestId.match(lpOutput);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int id = match.captured(1).toInt(&ok);
    return ok && id > 0 ? std::optional(id) : std::nullopt;
}

QCoro::Task<Submitted> PrintSubmission::handedOver(
    QString queue, int before, std::optional<QString> lpOutput)
{
    // `lpOutput` is there when the tool said yes: it was believed before a job could be
    // followed, and still is.
    const bool accepted = lpOutput.has_value();
    if (lpOutput) {
        if (const std::optional<int> id = PrintSubmission::jobIdFromLp(*lpOutput))
            co_return Submitted { true, *id, true, {} };
    }
    const int newest = co_await newestJobOn(queue);
    co_return Submitted { accepted || newest > before, newest > before ? newest : 0, true, {} };
}

QCoro::Task<Submitted> PrintSubmission::submitFile(PrinterTools tools, QString queue,
    QStringList options, QString path, QString what, QString title)
{
    return submitThroughTools(std::move(tools), std::move(queue), std::move(options),
        std::move(path), QString(), std::move(what), std::move(title));
}

QCoro::Task<Submitted> PrintSubmission::submitThroughTools(PrinterTools tools, QString queue,
    QStringList options, std::optional<QString> path, QString input, QString what, QString title)
{
    // A tool that ran may have queued the job before it failed or was stopped: the queue is
    // asked then, and the label is never sent a second time.
    const int before = co_await newestJobOn(queue);
    QString failure;
    for (const bool useLp : { true, false }) {
        // lp and lpr say the same in their own words.
        QStringList arguments { useLp ? QStringLiteral("-d") : QStringLiteral("-P"), queue };
        if (!title.isEmpty())
            arguments += { useLp ? QStringLiteral("-t") : QStringLiteral("-T"), title };
        arguments += options;
        arguments.append(path.value_or(QStringLiteral("-")));
        const QString &tool = useLp ? tools.lp : tools.lpr;
        ToolStatus ran;
        if (path)
            ran = co_await ToolRunner::runShellStatus(
                tools.thread, tool, arguments, tools.toolTimeout);
        else
            ran = co_await ToolRunner::runShellStatusWithInput(
                tools.thread, tool, arguments, input, tools.toolTimeout);
        if (ran.status == 0)
            co_return co_await handedOver(queue, before, ran.output.value_or(QString()));
        failure = QStringLiteral("%1(%2) failed (status %3): %4")
                      .arg(useLp ? QStringLiteral("lp") : QStringLiteral("lpr"), what)
                      .arg(ran.status)
                      .arg(ran.errorOutput.value_or(QString()).trimmed());
        HostLog::write(failure);
        if (ran.started) {
            Submitted handed = co_await handedOver(queue, before, std::nullopt);
            if (!handed.accepted)
                handed.reason = failure;
            co_return handed;
        }
    }
    co_return Submitted { false, 0, false, failure };
}

QCoro::Task<Submitted> PrintSubmission::submitZpl(
    PrinterTools tools, QString queue, QString zpl, QString title)
{
    if (!zpl.contains(QLatin1String("^XZ")))
        zpl += QLatin1String("^XZ");
    const QString text = app::normalizeZplLineEndings(zpl);
    const QStringList raw { QStringLiteral("-o"), QStringLiteral("raw") };
    if (const std::optional<QString> path = writeJobFile(tools.jobDirectory, text)) {
        const Submitted handed
            = co_await submitFile(tools, queue, raw, *path, QStringLiteral("file"), title);
        // lp and lpr have handed the file to the scheduler when they exit, so it may go now.
        QFile::remove(*path);
        // Standard input is for a file that could not be written, or tools that could not start.
        if (handed.accepted || handed.toolRan)
            co_return handed;
    }

    co_return co_await submitThroughTools(std::move(tools), std::move(queue), raw, std::nullopt,
        text, QStringLiteral("standard input"), std::move(title));
}

QCoro::Task<Submitted> PrintSubmission::submitLabel(
    PrinterTools tools, QString queue, app::LabelLayout label, QString options, QString title)
{
    SheetLayout page = LabelDocument::onePerPage(label.inches(), options);
    return submitSheets(std::move(tools), std::move(queue),
        QList<app::LabelLayout> { std::move(label) }, std::move(page), std::move(title));
}

QCoro::Task<Submitted> PrintSubmission::submitSheets(PrinterTools tools, QString queue,
    QList<app::LabelLayout> labels, SheetLayout sheets, QString title)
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
        co_return Submitted { false, 0, false,
            QStringLiteral("the label's PDF could not be created") };
    Submitted handed { false, 0, false, QStringLiteral("the label's PDF could not be drawn") };
    if (made == Made::Drawn) {
        QStringList pageOption;
        if (!sheets.pageSizeOption.isEmpty())
            pageOption
                = { QStringLiteral("-o"), QStringLiteral("PageSize=") + sheets.pageSizeOption };
        handed = co_await submitFile(tools, queue, pageOption, path, QStringLiteral("pdf"), title);
    }
    // lp has handed the file to the scheduler when it returns, so it may go now.
    std::function<bool()> remove = [path] { return QFile::remove(path); };
    co_await app::inBackground(std::move(remove));
    co_return handed;
}

namespace {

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

} // namespace

QCoro::Task<SheetLayout> PrinterQueues::sheetLayout(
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

QCoro::Task<std::optional<PrinterQueues::QueueInfo>> PrinterQueues::ask(
    PrinterTools tools, QString queue)
{
    // The arguments are named first (hacking: GCC 12 and co_await temporaries).
    const QStringList optionsOfQueue { QStringLiteral("-p"), queue };
    const std::optional<QString> options = co_await ToolRunner::runShellOut(
        tools.thread, tools.lpoptions, optionsOfQueue, tools.toolTimeout);
    if (!options || options->trimmed().isEmpty())
        co_return std::nullopt;
    QueueInfo info { parseQueueKind(*options), QString() };
    if (info.kind == QueueKind::Driver) {
        const QStringList choicesOfQueue { QStringLiteral("-p"), queue, QStringLiteral("-l") };
        const std::optional<QString> list = co_await ToolRunner::runShellOut(
            tools.thread, tools.lpoptions, choicesOfQueue, tools.toolTimeout);
        info.options = list.value_or(QString());
    }
    co_return info;
}

QStringList PrinterQueues::parseQueueList(const QString &lpstatAccepting)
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

std::optional<QString> PrinterQueues::parseDefaultQueue(const QString &lpstatDefault)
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

PrinterQueues::QueueKind PrinterQueues::parseQueueKind(const QString &lpoptions)
{
    // A queue without a driver reports no make and model at all.
    const QString value
        = optionValues(lpoptions).value(QStringLiteral("printer-make-and-model")).trimmed();
    return value.isEmpty() || value == QLatin1String("Local Raw Printer") ? QueueKind::Raw
                                                                          : QueueKind::Driver;
}

QStringList PrinterQueues::cleanNames(const QStringList &names)
{
    QStringList cleaned;
    for (const QString &name : names) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty() && !cleaned.contains(trimmed))
            cleaned.append(trimmed);
    }
    return cleaned;
}

QCoro::Task<QStringList> PrinterQueues::names(PrinterTools tools)
{
    const QStringList arguments { QStringLiteral("-a") };
    const std::optional<QString> output = co_await ToolRunner::runShellOut(
        tools.thread, tools.lpstat, arguments, tools.toolTimeout);
    if (output) {
        const QStringList listed = parseQueueList(*output);
        if (!listed.isEmpty())
            co_return listed;
    }
    co_return cleanNames(tools.systemPrinterNames());
}

QCoro::Task<std::optional<QString>> PrinterQueues::defaultName(PrinterTools tools)
{
    const QStringList arguments { QStringLiteral("-d") };
    const std::optional<QString> output = co_await ToolRunner::runShellOut(
        tools.thread, tools.lpstat, arguments, tools.toolTimeout);
    if (output) {
        if (const auto name = parseDefaultQueue(*output))
            co_return name;
    }
    const QStringList all = co_await names(tools);
    if (all.isEmpty())
        co_return std::nullopt;
    co_return all.first();
}

} // namespace kavrin::host

#include "cupstools.moc"
