#pragma once

#include "app/app_export.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

namespace kavrin::app {

namespace detail {

// What a job gave, or what it threw. QtConcurrent would wrap an exception that is not a
// QException into QUnhandledException; carried as a value, it comes back as it was thrown.
template<class T> struct Outcome
{
    std::optional<T> value;
    std::exception_ptr error;
};

template<> struct Outcome<void>
{
    std::exception_ptr error;
};

KAVRIN_APP_EXPORT void startInPool(std::function<void()> work);
KAVRIN_APP_EXPORT void returnFreeMemory();

} // namespace detail

// Runs `work` on `pool` and gives its result to the awaiting coroutine on its own thread; an
// exception of `work` is rethrown there.
template<class T> QCoro::Task<T> onPool(QThreadPool *pool, std::function<T()> work)
{
    using Outcome = detail::Outcome<T>;
    QFuture<Outcome> future = QtConcurrent::run(pool, [work = std::move(work)] {
        Outcome outcome;
        try {
            if constexpr (std::is_void_v<T>)
                work();
            else
                outcome.value = work();
        } catch (...) {
            outcome.error = std::current_exception();
        }
        return outcome;
    });
    Outcome outcome = co_await future;
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    if constexpr (!std::is_void_v<T>)
        co_return std::move(*outcome.value);
}

// `work` on Qt's global thread pool: pure CPU work, such as reading a large answer, that would
// otherwise hold up the UI thread.
template<class T> QCoro::Task<T> inBackground(std::function<T()> work)
{
    return onPool(QThreadPool::globalInstance(), std::move(work));
}

// The thread that builds and reads the registration lists, one of its own: the UI thread keeps a
// core to itself while a sync reads a hundred thousand records, and each list is built in the
// memory the list before it left free, not beside it in another thread's. The registrations own
// it; a run holds it until its work is done.
class KAVRIN_APP_EXPORT ListThread final
{
    Q_DISABLE_COPY_MOVE(ListThread)

public:
    ListThread();
    // Waits for the work given to it.
    ~ListThread();

    template<class T>
    static QCoro::Task<T> run(std::shared_ptr<ListThread> thread, std::function<T()> work)
    {
        // Named first (hacking: GCC 12 and co_await temporaries).
        QCoro::Task<T> running = onPool(&thread->m_pool, std::move(work));
        co_return co_await std::move(running);
    }

private:
    QThreadPool m_pool;
};

// Lets go of `value` on the thread pool and leaves it empty: freeing a hundred thousand records
// takes the UI thread longer than a frame. Moved into the job, so the caller never holds the
// last reference.
template<class T> void releaseInBackground(T &value)
{
    auto held = std::make_shared<T>(std::move(value));
    value = T();
    detail::startInPool([held = std::move(held)]() mutable { held.reset(); });
}

// As releaseInBackground(), for a whole list that a newer one replaced, and then hands the
// memory the allocator holds free back to the system. The allocator keeps what a list of tens of
// megabytes left behind, scattered among what is still in use, and a desk that syncs all day
// would grow with each sync. When nothing was held (a first sign-in) there is nothing to hand
// back, and no trim: it locks each of the allocator's arenas in turn, and a thread that
// allocates meanwhile waits.
template<class... T> void releaseToSystem(T &...values)
{
    if (!(values.has_value() || ...))
        return;
    auto held = std::make_shared<std::tuple<T...>>(std::move(values)...);
    ((values = T()), ...);
    detail::startInPool([held = std::move(held)]() mutable {
        held.reset();
        detail::returnFreeMemory();
    });
}

} // namespace kavrin::app
