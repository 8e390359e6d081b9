#include "app/core/utils/waitforsignal.h"

#include <QPointer>
#include <QTimer>

#include <coroutine>
#include <memory>

namespace kavrin::app::detail {
namespace {

// Resumes the waiting coroutine at the signal, the timer's timeout or the owner's `destroyed`,
// at once and only once. QCoro moves an awaiter into the frame: the timer lives behind a
// pointer.
class Wake
{
public:
    Wake(QObject *owner, SignalConnector connect, std::chrono::milliseconds timeout)
        : m_state(std::make_unique<State>(owner, std::move(connect), timeout))
    { }

    bool await_ready() const noexcept { return !m_state->owner; }

    void await_suspend(std::coroutine_handle<> waiting)
    {
        State *state = m_state.get();
        state->waiting = waiting;
        if (state->connect)
            state->fired = state->connect([state] { state->finish(WaitEnd::Signalled); });
        // A widget says it is destroyed before its pointers are cleared.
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
        State(QObject *owner, SignalConnector connect, std::chrono::milliseconds timeout)
            : owner(owner)
            , connect(std::move(connect))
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
        SignalConnector connect;
        std::chrono::milliseconds timeout;
        QTimer timer;
        QMetaObject::Connection fired;
        QMetaObject::Connection gone;
        QMetaObject::Connection timedOut;
        std::coroutine_handle<> waiting;
        WaitEnd end = WaitEnd::OwnerGone;
    };

    std::unique_ptr<State> m_state;
};

} // namespace

QCoro::Task<WaitEnd> waitFor(
    QObject *owner, SignalConnector connect, std::chrono::milliseconds timeout)
{
    co_return co_await Wake(owner, std::move(connect), timeout);
}

} // namespace kavrin::app::detail
