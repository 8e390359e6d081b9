/*
 * Waits by running a local event loop while a coroutine awaits the task and stores its outcome in
 * the waiting function's locals. The coroutine starts first, and the loop runs only if it has not
 * finished by then.
 */
#pragma once

#include <QEventLoop>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>
#include <stdexcept>

// QCoro::waitFor never returns when the task throws, so tests wait through this instead: it
// hands back the task's value or rethrows its exception.
namespace testsupport {
namespace detail {

template<class T>
QCoro::Task<> collect(QCoro::Task<T> task, std::optional<T> &result, std::exception_ptr &error,
    bool &done, QEventLoop &loop)
{
    try {
        result = co_await task;
    } catch (...) {
        // Nobody awaits collect's own task, so an exception leaving it would never reach the test.
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

inline QCoro::Task<> collect(
    QCoro::Task<> task, std::exception_ptr &error, bool &done, QEventLoop &loop)
{
    try {
        co_await task;
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

inline void run(QEventLoop &loop, const bool &done, int timeoutMs)
{
    // A task that never suspends is done before the loop starts; its quit() has no effect then,
    // and exec() would wait out the whole timeout.
    if (done)
        return;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    // The timer and collect both quit the loop; only `done` tells them apart.
    if (!done)
        throw std::runtime_error("the task did not finish in time");
}

} // namespace detail

template<class T> T awaitTask(QCoro::Task<T> task, int timeoutMs = 20000)
{
    QEventLoop loop;
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    detail::collect(std::move(task), result, error, done, loop);
    detail::run(loop, done, timeoutMs);
    if (error)
        std::rethrow_exception(error);
    // With no error and `done` set, `result` holds a value.
    return std::move(*result);
}

inline void awaitTask(QCoro::Task<> task, int timeoutMs = 20000)
{
    QEventLoop loop;
    std::exception_ptr error;
    bool done = false;
    detail::collect(std::move(task), error, done, loop);
    detail::run(loop, done, timeoutMs);
    if (error)
        std::rethrow_exception(error);
}

} // namespace testsupport
