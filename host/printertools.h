#pragma once

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace kavrin::host {

// Where the CUPS tools are and how long one may take. Tests point them at scripts.
struct PrinterTools
{
    QString lpstat = QStringLiteral("/usr/bin/lpstat");
    QString lp = QStringLiteral("/usr/bin/lp");
    QString lpr = QStringLiteral("/usr/bin/lpr");
    QString lpoptions = QStringLiteral("/usr/bin/lpoptions");
    // Where job files go. Empty: a folder of this run's own below `jobBase` (the user's
    // temporary directory unless a test says otherwise), removed when the run ends.
    QString jobDirectory;
    QString jobBase;
    std::chrono::milliseconds toolTimeout { 60000 };
    // The operating system's printer names, for when lpstat gives none.
    std::function<QStringList()> systemPrinterNames;
};

struct ToolStatus
{
    int status = -1;
    std::optional<QString> errorOutput;
    // False when the tool could not be started at all: it cannot have handed anything over.
    bool started = false;
    // What it printed; lp names the job it queued there.
    std::optional<QString> output;
};

// The three ways the plug-in runs a tool: directly, never through a shell, with every pipe read
// while the tool runs so that a chatty tool cannot stall on a full pipe. The tools start and run
// on a thread of their own; the result comes back on the caller's thread.
class ToolRunner
{
public:
    // The standard output, or nothing when the tool could not start or wrote no valid UTF-8.
    static QCoro::Task<std::optional<QString>> runShellOut(
        QString tool, QStringList arguments, std::chrono::milliseconds timeout);
    static QCoro::Task<ToolStatus> runShellStatus(
        QString tool, QStringList arguments, std::chrono::milliseconds timeout);
    static QCoro::Task<ToolStatus> runShellStatusWithInput(
        QString tool, QStringList arguments, QString input, std::chrono::milliseconds timeout);

    static std::optional<QString> decodeUtf8(const QByteArray &bytes);

private:
    // The same, on the thread that calls them.
    static QCoro::Task<std::optional<QString>> shellOutHere(
        QString tool, QStringList arguments, std::chrono::milliseconds timeout);
    static QCoro::Task<ToolStatus> shellStatusHere(
        QString tool, QStringList arguments, std::chrono::milliseconds timeout);
    static QCoro::Task<ToolStatus> shellStatusWithInputHere(
        QString tool, QStringList arguments, QString input, std::chrono::milliseconds timeout);
};

} // namespace kavrin::host
