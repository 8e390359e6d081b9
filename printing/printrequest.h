#pragma once

#include "printing/labellayout.h"
#include "printing/printerchannel.h"
#include "printing/printing_export.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace kavrin::app {

// One label to print, as it crosses the printer channel ("printZPL" and "printJob"). Each side
// turns the call's map into this, or this into the map, at once: nothing further along reads a
// map.
struct KAVRIN_PRINTING_EXPORT PrintRequest
{
    // The queue the print names; empty for the one the host holds connected.
    QString queue;
    // What a raw queue takes.
    QString zpl;
    // What a driver queue draws; a print of ZPL alone has none.
    std::optional<LabelLayout> label;
    // The CUPS job's name as staff read it in the queue; empty lets CUPS name it.
    QString jobName;

    QVariantMap toArguments() const;
};

// A "printZPL" or "printJob" call as the host reads it.
struct KAVRIN_PRINTING_EXPORT PrintCall
{
    // The queue is read even from a call that is wrong otherwise: a host that has no queue to
    // print on says so first.
    PrintRequest request;
    // Why the call is not a print, for an "INVALID_ARGUMENTS" answer; empty when it is one.
    QString invalid;

    // The call whose arguments are `arguments`.
    static PrintCall read(const QVariant &arguments);
};

// What the host made of a print: the state of the job it handed to CUPS ("pending" once CUPS
// has it, "aborted" when no tool took it), the job's id when CUPS named one, and why it failed.
struct KAVRIN_PRINTING_EXPORT PrintResult
{
    printerchannel::JobState state = printerchannel::JobState::Aborted;
    int jobId = 0;
    QString reason;

    // CUPS has the label; with a job id it can be followed to paper.
    bool accepted() const { return state == printerchannel::JobState::Pending; }

    // The "printJob" answer: Accepted, JobId, PrinterName and, for a failure, Reason.
    QVariantMap toAnswer(const QString &queue) const;
    // Nothing for an answer of another shape.
    static std::optional<PrintResult> fromAnswer(const QVariant &answer);
};

} // namespace kavrin::app
