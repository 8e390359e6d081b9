#pragma once

#include "printing/oneline.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// The printer channel between the app and the host: its name, methods, argument and status keys
// and error codes. Both sides, and the tests' stand-in for the host, speak it from here.
namespace kavrin::app::printerchannel {

inline const QString Name = QStringLiteral("zebra_printer_channel");

namespace method {
inline const QString Initialize = QStringLiteral("initialize");
inline const QString GetAvailablePrinters = QStringLiteral("getAvailablePrinters");
// A map from each queue's name to its kind, "raw" or "driver".
inline const QString GetQueueKinds = QStringLiteral("getQueueKinds");
inline const QString GetDefaultPrinter = QStringLiteral("getDefaultPrinter");
inline const QString ConnectToDefaultPrinter = QStringLiteral("connectToDefaultPrinter");
inline const QString ConnectToPrinter = QStringLiteral("connectToPrinter");
// Prints "zplCommands" on "printerName" when the call names a queue, else on the connected one.
// A driver queue takes the same label drawn as a page from "label", the layout as plain values.
inline const QString PrintZpl = QStringLiteral("printZPL");
// As PrintZpl, answered with a map: Accepted, JobId (0 when the scheduler gave none) and
// PrinterName.
inline const QString PrintJob = QStringLiteral("printJob");
// The state of the queue PrinterName and of its jobs JobIds: a map of Known, State ("idle",
// "processing", "stopped"), Reasons, Message and Jobs (each id's state: "pending", "held",
// "processing", "stopped", "cancelled", "aborted", "completed" or "unknown").
inline const QString FollowJobs = QStringLiteral("followJobs");
// Cancels JobIds on PrinterName; true when each was cancelled.
inline const QString CancelJobs = QStringLiteral("cancelJobs");
// Releases the held JobIds on PrinterName, so that they print; true when each was released.
inline const QString ReleaseJobs = QStringLiteral("releaseJobs");
// Starts the stopped queue PrinterName again: one of the resume answers.
inline const QString ResumePrinter = QStringLiteral("resumePrinter");
// The jobs CUPS keeps for PrinterName, done or not: a map of Known and Jobs, a list of maps of
// JobId, JobName and CreatedAt (milliseconds since 1970, UTC). A queue CUPS no longer has is
// known and holds none.
inline const QString ListJobs = QStringLiteral("listJobs");
// How a batch of labels of LabelWidth x LabelHeight inches goes to PrinterName: a map of Known,
// Kind, PerPage (labels on each page; 1 on a raw queue) and Paper (the page's name, "Letter",
// "A4", ...; empty on a raw queue). OnePerPage asks a driver queue for one label on each page
// rather than sheets.
inline const QString BatchLayout = QStringLiteral("batchLayout");
// Labels in one job on PrinterName: ZplCommands, one ^XA...^XZ block for each, on a raw queue;
// Labels (each a label) laid out as BatchLayout says on a driver queue. Answered as PrintJob.
inline const QString PrintBatch = QStringLiteral("printBatch");
inline const QString GetPrinterStatus = QStringLiteral("getPrinterStatus");
inline const QString Disconnect = QStringLiteral("disconnect");
} // namespace method

namespace key {
inline const QString PrinterName = QStringLiteral("printerName");
inline const QString ZplCommands = QStringLiteral("zplCommands");
inline const QString Label = QStringLiteral("label");
// Of PrintZpl and PrintJob, optional: the CUPS job's name, as staff read it in the queue.
inline const QString JobName = QStringLiteral("jobName");
// Of the status map, beside PrinterName.
inline const QString Connected = QStringLiteral("connected");
inline const QString Error = QStringLiteral("error");
inline const QString Accepted = QStringLiteral("accepted");
inline const QString JobId = QStringLiteral("jobId");
// Of a print's answer, optional: why no tool took the label, in the host's words.
inline const QString Reason = QStringLiteral("reason");
inline const QString JobIds = QStringLiteral("jobIds");
inline const QString Known = QStringLiteral("known");
inline const QString State = QStringLiteral("state");
inline const QString Reasons = QStringLiteral("reasons");
inline const QString Message = QStringLiteral("message");
inline const QString Jobs = QStringLiteral("jobs");
inline const QString Labels = QStringLiteral("labels");
inline const QString LabelWidth = QStringLiteral("labelWidth");
inline const QString LabelHeight = QStringLiteral("labelHeight");
inline const QString OnePerPage = QStringLiteral("onePerPage");
inline const QString Kind = QStringLiteral("kind");
inline const QString PerPage = QStringLiteral("perPage");
inline const QString Paper = QStringLiteral("paper");
// Of FollowJobs: false asks of the jobs only, not of the queue's state.
inline const QString WithQueue = QStringLiteral("withQueue");
inline const QString CreatedAt = QStringLiteral("createdAt");
} // namespace key

namespace resume {
inline const QString Resumed = QStringLiteral("resumed");
inline const QString Forbidden = QStringLiteral("forbidden");
inline const QString Failed = QStringLiteral("failed");
} // namespace resume

// How a queue takes a job: a raw queue passes ZPL to a label printer as it is; a driver queue has
// CUPS convert a document for its printer.
enum class QueueKind
{
    Raw,
    Driver
};

namespace kind {
inline const QString Raw = QStringLiteral("raw");
inline const QString Driver = QStringLiteral("driver");
} // namespace kind

inline QString kindName(QueueKind kind)
{
    return kind == QueueKind::Raw ? kind::Raw : kind::Driver;
}

// A CUPS job's state, as the channel names it: "pending", "held", "processing", "stopped",
// "cancelled", "aborted", "completed", or "unknown" for a job CUPS does not know (any more).
// Each side turns the name into this at once.
enum class JobState
{
    Pending,
    Held,
    Processing,
    Stopped,
    Cancelled,
    Aborted,
    Completed,
    Unknown,
};

inline QString jobStateName(JobState state)
{
    switch (state) {
    case JobState::Pending:
        return QStringLiteral("pending");
    case JobState::Held:
        return QStringLiteral("held");
    case JobState::Processing:
        return QStringLiteral("processing");
    case JobState::Stopped:
        return QStringLiteral("stopped");
    case JobState::Cancelled:
        return QStringLiteral("cancelled");
    case JobState::Aborted:
        return QStringLiteral("aborted");
    case JobState::Completed:
        return QStringLiteral("completed");
    case JobState::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

// A name the channel does not use is a state nobody can act on: unknown.
inline JobState jobStateFromName(const QString &name)
{
    for (const JobState state : { JobState::Pending, JobState::Held, JobState::Processing,
             JobState::Stopped, JobState::Cancelled, JobState::Aborted, JobState::Completed })
        if (name == jobStateName(state))
            return state;
    return JobState::Unknown;
}

// The text under `key` when `arguments` is a non-empty map that holds one: how a host reads the
// text arguments of a call.
inline std::optional<QString> textArgument(const QVariant &arguments, const QString &key)
{
    if (arguments.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = arguments.toMap();
    const auto it = map.constFind(key);
    if (map.isEmpty() || it == map.cend() || it->typeId() != QMetaType::QString)
        return std::nullopt;
    return it->toString();
}

namespace error {
inline const QString NoPrinter = QStringLiteral("NO_PRINTER");
inline const QString InvalidArguments = QStringLiteral("INVALID_ARGUMENTS");
} // namespace error

// The name CUPS gives a job asked to be named `name`: one line, of at most the 255 bytes it takes.
inline QString jobTitle(const QString &name)
{
    QString line = oneLine(name);
    constexpr qsizetype MostBytes = 255;
    while (line.toUtf8().size() > MostBytes)
        line.chop(line.size() >= 2 && line.at(line.size() - 1).isLowSurrogate() ? 2 : 1);
    return line;
}

} // namespace kavrin::app::printerchannel
