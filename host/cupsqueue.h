#pragma once

#include "printing/printerchannel.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

namespace kavrin::host {

// What CUPS says of a queue and its jobs, asked through libcups over IPP. Every call blocks on
// the scheduler: callers run them off the UI thread. No call ever asks for a password.
class CupsQueue
{
public:
    // A job's state as the scheduler keeps it; Unknown when it does not know the job, or could
    // not be asked.
    using JobState = app::printerchannel::JobState;

    struct State
    {
        // False when the scheduler could not be asked.
        bool known = false;
        // "idle", "processing" or "stopped".
        QString state;
        // printer-state-reasons without the "-report", "-warning" and "-error" suffixes, and
        // without "none".
        QStringList reasons;
        QString message;
    };

    enum class Resume
    {
        Resumed,
        // The scheduler refuses this user the operation.
        Forbidden,
        Failed,
    };

    // The paper a queue prints on unless told otherwise, in points.
    struct Media
    {
        // As IPP names it: "na_letter_8.5x11in", "iso_a4_210x297mm", ...
        QString name;
        QSizeF size;
        // What the printer cannot print on; nothing for a borderless page.
        QMarginsF margins;
    };

    // A job as the scheduler lists it.
    struct Job
    {
        int id = 0;
        QString title;
        QDateTime createdAt;
        JobState state = JobState::Unknown;
    };

    static State state(const QString &queue);
    // The state of each of `jobIds` on `queue`; a job the scheduler has forgotten is Unknown.
    // Nothing when the scheduler could not be asked.
    static std::optional<QMap<int, JobState>> jobStates(
        const QString &queue, const QList<int> &jobIds);
    // Every job the scheduler keeps for `queue`, done or not, oldest first; none for a queue it
    // does not have. Nothing when it could not be asked.
    static std::optional<QList<Job>> jobs(const QString &queue);
    // The newest job of this user on `queue`, whatever its state; 0 when there is none.
    static int newestJob(const QString &queue);
    // Nothing when the scheduler could not say.
    static std::optional<Media> defaultMedia(const QString &queue);
    static bool cancel(const QString &queue, int jobId);
    // Lets a held job print.
    static bool release(const QString &queue, int jobId);
    static Resume resume(const QString &queue);

    // What the scheduler said of this thread's last request.
    static QString lastError();
};

} // namespace kavrin::host
