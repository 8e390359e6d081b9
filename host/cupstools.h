#pragma once

// What the desk does through the CUPS tools: how they run, what they say of the queues, and how
// a job reaches the scheduler through lp or lpr.

#include "host/labeldocument.h"

#include "printing/labellayout.h"
#include "printing/printerchannel.h"

#include <QList>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QThread>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace kavrin::host {

// The thread the tools are started from and followed on. Starting a process holds the thread
// that starts it until the child runs, which on a machine busy drawing and converting pages
// takes tens of milliseconds: the UI thread never waits for that. The plug-in owns it; each
// run holds it too, so it ends after the last tool it started.
class ToolThread final
{
    Q_DISABLE_COPY_MOVE(ToolThread)

public:
    ToolThread();
    ~ToolThread();

    // Lives on the thread: what runs there is queued to it.
    QObject *context() const { return m_context; }

private:
    QThread m_thread;
    QObject *m_context;
};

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
    // Where they run; the plug-in starts one when none is given. Without one nothing runs.
    std::shared_ptr<ToolThread> thread;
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
    static QCoro::Task<std::optional<QString>> runShellOut(std::shared_ptr<ToolThread> thread,
        QString tool, QStringList arguments, std::chrono::milliseconds timeout);
    static QCoro::Task<ToolStatus> runShellStatus(std::shared_ptr<ToolThread> thread, QString tool,
        QStringList arguments, std::chrono::milliseconds timeout);
    static QCoro::Task<ToolStatus> runShellStatusWithInput(std::shared_ptr<ToolThread> thread,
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

// What the CUPS tools say of the queues: their names, the default one, how each takes a job and
// how labels go on a driver queue's pages.
class PrinterQueues
{
public:
    using QueueKind = app::printerchannel::QueueKind;

    // What CUPS told of a queue: its kind, and for a driver queue its page sizes.
    struct QueueInfo
    {
        QueueKind kind = QueueKind::Raw;
        QString options;
    };

    static QCoro::Task<QStringList> names(PrinterTools tools);
    static QCoro::Task<std::optional<QString>> defaultName(PrinterTools tools);
    // Nothing when CUPS could not tell of `queue`.
    static QCoro::Task<std::optional<QueueInfo>> ask(PrinterTools tools, QString queue);
    // How labels of `labelInches` go on the driver queue's pages: sheets of its default paper
    // inside the margins it reports, or one on each page.
    static QCoro::Task<SheetLayout> sheetLayout(
        QString queue, QSizeF labelInches, bool onePerPage, QString options);

    // The parsing of lpstat's output, on its own so it can be checked against captured output.
    static QStringList parseQueueList(const QString &lpstatAccepting);
    // Gives nothing when the output names no default queue.
    static std::optional<QString> parseDefaultQueue(const QString &lpstatDefault);
    static QStringList cleanNames(const QStringList &names);
    // How a queue takes a job, from `lpoptions -p QUEUE`.
    static QueueKind parseQueueKind(const QString &lpoptions);
};

// What became of a hand-over: whether the scheduler has the job, and its id when known.
struct Submitted
{
    bool accepted = false;
    int jobId = 0;
    // A tool ran: it may have queued the job, so nothing else may send it again.
    bool toolRan = false;
    // Why the scheduler does not have it, in the tools' words.
    QString reason;
};

// How a job reaches the scheduler: a file written new and owner-only, handed to lp, or lpr when
// lp cannot start, never through a shell. Each names its CUPS job `title` when one is given (see
// `printerchannel::jobTitle`), else CUPS names it.
class PrintSubmission
{
public:
    // The job id in lp's answer, "request id is Kavrin_Virtual_Zebra-123 (1 file(s))".
    static std::optional<int> jobIdFromLp(const QString &lpOutput);

    // ZPL as a raw job; on standard input when its file cannot be written.
    static QCoro::Task<Submitted> submitZpl(
        PrinterTools tools, QString queue, QString zpl, QString title = {});
    // One label drawn as a page of its own size for a driver queue with `options`.
    static QCoro::Task<Submitted> submitLabel(PrinterTools tools, QString queue,
        app::LabelLayout label, QString options, QString title = {});
    // `labels` as one PDF laid out as `sheets`, drawn off the UI thread.
    static QCoro::Task<Submitted> submitSheets(PrinterTools tools, QString queue,
        QList<app::LabelLayout> labels, SheetLayout sheets, QString title = {});

private:
    // `path` through lp, or lpr when lp cannot start, with `options`; logs each failure as
    // being of `what`.
    static QCoro::Task<Submitted> submitFile(PrinterTools tools, QString queue, QStringList options,
        QString path, QString what, QString title);
    // The one way a job goes to the scheduler: the file at `path`, or `input` on standard input
    // when there is no file, through lp, or lpr when lp cannot start.
    static QCoro::Task<Submitted> submitThroughTools(PrinterTools tools, QString queue,
        QStringList options, std::optional<QString> path, QString input, QString what,
        QString title);
    // The job a tool that ran has queued: the id lp printed, else the newest job of this user
    // on `queue` when it is newer than `before`.
    static QCoro::Task<Submitted> handedOver(
        QString queue, int before, std::optional<QString> lpOutput);
};

} // namespace kavrin::host
