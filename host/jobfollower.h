#pragma once

#include "host/cupsqueue.h"

#include <QList>
#include <QMap>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace kavrin::host {

// Jobs followed to paper: what the scheduler says of a queue and its jobs, and what the desk may
// do to them. Each asks libcups off the UI thread and answers on the caller's.
class JobFollower
{
public:
    struct Report
    {
        // Not asked for when only the jobs were: then it is not known.
        CupsQueue::State queue;
        // Each job's state; nothing when the scheduler could not say, so the jobs are then
        // neither done nor lost.
        std::optional<QMap<int, CupsQueue::JobState>> jobs;
    };

    static QCoro::Task<Report> follow(QString queue, QList<int> jobIds, bool withQueue);
    // Nothing when the scheduler could not be asked.
    static QCoro::Task<std::optional<QList<CupsQueue::Job>>> list(QString queue);
    // True when each was cancelled.
    static QCoro::Task<bool> cancel(QString queue, QList<int> jobIds);
    // True when each was released.
    static QCoro::Task<bool> release(QString queue, QList<int> jobIds);
    // A refusal or failure is logged with the scheduler's words.
    static QCoro::Task<CupsQueue::Resume> resume(QString queue);

private:
    // `action` done to each of `jobIds` on `queue`; true when it was done to each.
    static QCoro::Task<bool> eachJob(
        QString queue, QList<int> jobIds, bool (*action)(const QString &, int));
};

} // namespace kavrin::host
