#include "host/printertools.h"

#include "host/hostlog.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringDecoder>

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

std::optional<QString> ToolRunner::decodeUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QCoro::Task<std::optional<QString>> ToolRunner::runShellOut(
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

QCoro::Task<ToolStatus> ToolRunner::runShellStatus(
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

QCoro::Task<ToolStatus> ToolRunner::runShellStatusWithInput(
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
