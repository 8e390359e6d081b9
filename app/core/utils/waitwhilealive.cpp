#include "app/core/utils/waitwhilealive.h"

#include <QPointer>
#include <QTimer>

#include <coroutine>
#include <memory>

namespace kavrin::app {
namespace {

// Resumes the waiting coroutine at the timer's timeout or at the owner's `destroyed`, at once
// and only once. QCoro moves an awaiter into the frame: the timer lives behind a pointer.
class Wake
{
public:
    Wake(QObject *owner, std::chrono::milliseconds duration)
        : m_state(std::make_unique<State>(owner, duration))
    { }

    bool await_ready() const noexcept { return !m_state->owner; }

    void await_suspend(std::coroutine_handle<> waiting)
    {
        State *state = m_state.get();
        state->waiting = waiting;
        state->timeout
            = QObject::connect(&state->timer, &QTimer::timeout, [state] { state->finish(); });
        state->gone = QObject::connect(state->owner, &QObject::destroyed, [state] {
            // A widget says it is destroyed before its pointers are cleared.
            state->ownerGone = true;
            state->finish();
        });
        state->timer.start(state->duration);
    }

    bool await_resume() const noexcept { return !m_state->ownerGone && !m_state->owner.isNull(); }

private:
    struct State
    {
        State(QObject *owner, std::chrono::milliseconds duration)
            : owner(owner)
            , duration(duration)
        {
            timer.setSingleShot(true);
        }

        void finish()
        {
            QObject::disconnect(timeout);
            QObject::disconnect(gone);
            timer.stop();
            // The coroutine may end here and free this state with it: nothing of it is
            // touched after the resume.
            const std::coroutine_handle<> resumed = waiting;
            resumed.resume();
        }

        QPointer<QObject> owner;
        std::chrono::milliseconds duration;
        QTimer timer;
        QMetaObject::Connection timeout;
        QMetaObject::Connection gone;
        std::coroutine_handle<> waiting;
        bool ownerGone = false;
    };

    std::unique_ptr<State> m_state;
};

} // namespace

QCoro::Task<bool> waitWhileAlive(QObject *owner, std::chrono::milliseconds duration)
{
    co_return co_await Wake(owner, duration);
}

} // namespace kavrin::app
