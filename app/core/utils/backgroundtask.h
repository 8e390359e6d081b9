#pragma once

#include "app/app_export.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace kavrin::app {

namespace detail {

// Where a background job's end is announced, on the thread that waits for it.
class KAVRIN_APP_EXPORT JobSignal final : public QObject
{
    Q_OBJECT

public:
    JobSignal();
    ~JobSignal() override;
    // Callable from any thread: announces the end on this object's thread.
    void finish();

Q_SIGNALS:
    void finished();
};

KAVRIN_APP_EXPORT void startInPool(std::function<void()> work);
KAVRIN_APP_EXPORT QCoro::Task<> waitFor(std::shared_ptr<JobSignal> signal);

} // namespace detail

// Runs `work` on Qt's global thread pool and gives its result to the awaiting coroutine on its
// own thread; an exception of `work` is rethrown there. For pure CPU work, such as reading a
// large answer, that would otherwise hold up the UI thread.
template<class T> QCoro::Task<T> inBackground(std::function<T()> work)
{
    auto result = std::make_shared<std::optional<T>>();
    auto error = std::make_shared<std::exception_ptr>();
    const std::shared_ptr<detail::JobSignal> signal(
        new detail::JobSignal, [](detail::JobSignal *s) { s->deleteLater(); });
    detail::startInPool([work = std::move(work), result, error, signal] {
        try {
            *result = work();
        } catch (...) {
            *error = std::current_exception();
        }
        signal->finish();
    });
    co_await detail::waitFor(signal);
    if (*error)
        std::rethrow_exception(*error);
    co_return std::move(**result);
}

// Lets go of `value` on the thread pool and leaves it empty: freeing a hundred thousand records
// takes the UI thread longer than a frame. Moved into the job, so the caller never holds the
// last reference.
template<class T> void releaseInBackground(T &value)
{
    auto held = std::make_shared<T>(std::move(value));
    value = T();
    detail::startInPool([held = std::move(held)]() mutable { held.reset(); });
}

} // namespace kavrin::app
