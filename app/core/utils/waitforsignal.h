#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <coroutine>
#include <memory>

namespace kavrin::app {

enum class WaitEnd
{
    Signalled,
    TimedOut,
    // `owner` went: it must not be touched.
    OwnerGone,
};

namespace detail {

// Resumes the waiting coroutine at the signal, at the time-out or at the owner's `destroyed`,
// at once and only once. QCoro's own signal await never resumes when its sender dies and resumes
// through a call queued to the sender, which a deletion drops: this one resumes in the signal's
// emission itself.
template<class Owner, class Signal> class SignalWake
{
public:
    SignalWake(Owner *owner, Signal signal, std::chrono::milliseconds timeout)
        : m_state(std::make_unique<State>(owner, timeout))
        , m_signal(signal)
    { }

    bool await_ready() const noexcept { return !m_state->owner; }

    void await_suspend(std::coroutine_handle<> waiting)
    {
        State *state = m_state.get();
        state->waiting = waiting;
        state->fired = QObject::connect(static_cast<Owner *>(state->owner.data()), m_signal,
            [state] { state->finish(WaitEnd::Signalled); });
        state->gone = QObject::connect(
            state->owner, &QObject::destroyed, [state] { state->finish(WaitEnd::OwnerGone); });
        if (state->timeout.count() >= 0) {
            state->timedOut = QObject::connect(
                &state->timer, &QTimer::timeout, [state] { state->finish(WaitEnd::TimedOut); });
            state->timer.start(state->timeout);
        }
    }

    WaitEnd await_resume() const noexcept
    {
        return m_state->owner.isNull() ? WaitEnd::OwnerGone : m_state->end;
    }

private:
    struct State
    {
        State(QObject *owner, std::chrono::milliseconds timeout)
            : owner(owner)
            , timeout(timeout)
        {
            timer.setSingleShot(true);
        }

        void finish(WaitEnd how)
        {
            QObject::disconnect(fired);
            QObject::disconnect(gone);
            QObject::disconnect(timedOut);
            timer.stop();
            end = how;
            // The coroutine may end here and free this state with it: nothing of it is touched
            // after the resume.
            const std::coroutine_handle<> resumed = waiting;
            resumed.resume();
        }

        QPointer<QObject> owner;
        std::chrono::milliseconds timeout;
        QTimer timer;
        QMetaObject::Connection fired;
        QMetaObject::Connection gone;
        QMetaObject::Connection timedOut;
        std::coroutine_handle<> waiting;
        WaitEnd end = WaitEnd::OwnerGone;
    };

    std::unique_ptr<State> m_state;
    Signal m_signal;
};

} // namespace detail

// Waits for `owner` to emit `signal` (a signal without arguments), for at most `timeout` when
// one is given, or until `owner` goes.
template<class Owner, class Signal>
QCoro::Task<WaitEnd> waitForSignal(
    Owner *owner, Signal signal, std::chrono::milliseconds timeout = std::chrono::milliseconds(-1))
{
    co_return co_await detail::SignalWake<Owner, Signal>(owner, signal, timeout);
}

} // namespace kavrin::app
