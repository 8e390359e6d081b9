#include "host/printertools.h"

#include "host/hostlog.h"

#include <QCoreApplication>
#include <QFuture>
#include <QFutureWatcher>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPromise>
#include <QStringDecoder>
#include <QThread>

#include <qcoro/qcoroprocess.h>
#include <qcoro/qcorosignal.h>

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

} // namespace kavrin::host

#include "printertools.moc"
