/*
 * Wraps the CupsQueue calls as coroutines: the arguments are captured by value in a std::function,
 * which app::inBackground runs while the caller awaits its result. Cancelling and releasing share
 * one loop and differ just in the CupsQueue function they pass to it.
 */
#include "host/jobfollower.h"

#include "host/hostlog.h"

#include "app/core/utils/backgroundtask.h"

#include <functional>
#include <utility>

namespace kavrin::host {

QCoro::Task<JobFollower::Report> JobFollower::follow(
    QString queue, QList<int> jobIds, bool withQueue)
{
    // Named first (hacking: GCC 12 and co_await temporaries).
    std::function<Report()> ask = [queue, jobIds, withQueue] {
        // Braces evaluate left to right, so the queue's state is asked for before the jobs'
        // states.
        return Report { withQueue ? CupsQueue::state(queue) : CupsQueue::State {},
            CupsQueue::jobStates(queue, jobIds) };
    };
    co_return co_await app::inBackground(std::move(ask));
}

QCoro::Task<std::optional<QList<CupsQueue::Job>>> JobFollower::list(QString queue)
{
    std::function<std::optional<QList<CupsQueue::Job>>()> ask
        = [queue] { return CupsQueue::jobs(queue); };
    co_return co_await app::inBackground(std::move(ask));
}

QCoro::Task<bool> JobFollower::cancel(QString queue, QList<int> jobIds)
{
    return eachJob(std::move(queue), std::move(jobIds), &CupsQueue::cancel);
}

QCoro::Task<bool> JobFollower::release(QString queue, QList<int> jobIds)
{
    return eachJob(std::move(queue), std::move(jobIds), &CupsQueue::release);
}

QCoro::Task<bool> JobFollower::eachJob(
    QString queue, QList<int> jobIds, bool (*action)(const QString &, int))
{
    std::function<bool()> each = [queue, jobIds, action] {
        bool all = true;
        // The action stands before the && so that one failure does not stop the rest: with jobs 7,
        // 8 and 9 where 8 fails, 9 is still tried and the result is false. An empty list gives
        // true.
        for (int id : jobIds)
            all = action(queue, id) && all;
        return all;
    };
    co_return co_await app::inBackground(std::move(each));
}

QCoro::Task<CupsQueue::Resume> JobFollower::resume(QString queue)
{
    // The scheduler's words are kept on the thread that asked.
    using Answer = std::pair<CupsQueue::Resume, QString>;
    std::function<Answer()> resume = [queue] {
        const CupsQueue::Resume answer = CupsQueue::resume(queue);
        return Answer { answer, CupsQueue::lastError() };
    };
    const Answer answer = co_await app::inBackground(std::move(resume));
    // The switch only logs: the answer goes back to the caller unchanged, and Resumed leaves no
    // entry.
    switch (answer.first) {
    case CupsQueue::Resume::Resumed:
        break;
    case CupsQueue::Resume::Forbidden:
        HostLog::write(QStringLiteral("CUPS does not let this user resume ") + queue);
        break;
    case CupsQueue::Resume::Failed:
        HostLog::write(QStringLiteral("Resuming %1 failed: %2").arg(queue, answer.second));
        break;
    }
    co_return answer.first;
}

} // namespace kavrin::host
