/*
 * Carries byte messages from a sender to the handler registered for a channel and brings one reply
 * back. send() suspends on a PendingReply while a queued call runs the handler on its context's
 * thread. The BinaryReply passed to the handler shares one State, which queues the answer back to
 * the sender's thread, or an empty one when the last copy dies unanswered. Both hops need a
 * running event loop in the thread they land on.
 */
#include "engine/binarymessenger.h"

#include <qcoro/qcorosignal.h>

#include <QMetaObject>

namespace kavrin::engine {

struct BinaryReply::State
{
    // Weak, because the sending coroutine owns the PendingReply and may be destroyed before the
    // receiver answers.
    QPointer<PendingReply> pending;
    bool answered = false;

    ~State()
    {
        if (!answered)
            post(QByteArray());
    }

    // An empty reply is no answer: every encoded answer has at least its tag byte.
    void post(QByteArray reply) const
    {
        if (!pending)
            return;
        // The sender may live on another thread; its reply is handed over there.
        QMetaObject::invokeMethod(
            pending.data(),
            [target = pending, reply = std::move(reply)] {
                if (target)
                    target->deliver(reply);
            },
            Qt::QueuedConnection);
    }
};

BinaryReply::BinaryReply(PendingReply *pending)
    : m_state(std::make_shared<State>())
{
    m_state->pending = pending;
}

void BinaryReply::send(const QByteArray &reply) const
{
    Q_ASSERT_X(m_state, "BinaryReply::send", "reply without a message");
    Q_ASSERT_X(!m_state->answered, "BinaryReply::send", "a message was answered twice");
    // Where assertions are compiled out, a second answer is dropped and the first one stands.
    if (!m_state || m_state->answered)
        return;
    // Set even for an empty reply, so that the destructor does not post another one.
    m_state->answered = true;
    m_state->post(reply);
}

bool BinaryReply::isAnswered() const
{
    return m_state && m_state->answered;
}

BinaryMessenger::BinaryMessenger(QObject *parent)
    : QObject(parent)
{ }

BinaryMessenger::~BinaryMessenger() = default;

void BinaryMessenger::setMessageHandler(
    const QString &channel, QObject *context, MessageHandler handler)
{
    // A null context can never own a live handler, so passing one only clears an entry whose
    // context has died.
    if (!handler || !context) {
        // Only the listener itself can stop listening; a caller on the same channel cannot.
        const auto it = m_handlers.constFind(channel);
        if (it != m_handlers.cend() && (!it->context || it->context == context))
            m_handlers.remove(channel);
        return;
    }
    // Replaces an earlier handler even if another context registered it; that context's later
    // removal then leaves this one in place.
    m_handlers.insert(channel, Handler { context, std::move(handler) });
}

bool BinaryMessenger::hasMessageHandler(const QString &channel) const
{
    const auto it = m_handlers.constFind(channel);
    // The entry of a destroyed context stays in the hash but counts as no handler.
    return it != m_handlers.cend() && it->context;
}

// Both parameters are taken by value because the coroutine outlives the caller's full expression.
QCoro::Task<std::optional<QByteArray>> BinaryMessenger::send(QString channel, QByteArray message)
{
    auto pending = std::make_unique<PendingReply>();
    // Moved into the queued lambda below, so the suspended coroutine keeps no copy. A copy held
    // here would keep State alive, and a handler that drops its reply would leave the wait without
    // an end.
    BinaryReply reply(pending.get());

    const auto it = m_handlers.constFind(channel);
    if (it == m_handlers.cend() || !it->context) {
        reply = BinaryReply();
        pending->deliver(QByteArray());
        co_return std::nullopt;
    }

    // Delivered from the receiver's event loop, never inside the sender's call.
    QMetaObject::invokeMethod(
        it->context.data(),
        [handler = it->handler, message = std::move(message), reply = std::move(reply)] {
            // This is a copy of the handler, so replacing the registration does not affect a
            // message already queued.
            handler(message, reply);
        },
        Qt::QueuedConnection);

    PendingReply *waiting = pending.get();
    // Replies arrive through this thread's event loop, so the signal cannot fire before the
    // coroutine is waiting for it.
    co_await qCoro(waiting, &PendingReply::delivered);
    const QByteArray answer = pending->reply();
    if (answer.isEmpty())
        co_return std::nullopt;
    co_return answer;
}

PendingReply::PendingReply(QObject *parent)
    : QObject(parent)
{ }

PendingReply::~PendingReply() = default;

void PendingReply::deliver(QByteArray reply)
{
    if (m_done)
        return;
    // The flag and the reply are set before the signal, because the resumed sender reads reply().
    m_done = true;
    m_reply = std::move(reply);
    Q_EMIT delivered();
}

} // namespace kavrin::engine
