#pragma once

#include "host/labeldocument.h"
#include "host/printertools.h"

#include "printing/labellayout.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace kavrin::host {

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
