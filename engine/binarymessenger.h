#pragma once

#include "engine/engine_export.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace kavrin::engine {

class PendingReply;

// The one answer a receiver owes for a message. Copies share the duty: the first answer is
// delivered, a second one is a programming error. When the last copy goes without an answer the
// sender gets the empty reply, so no sender waits for ever.
class KAVRIN_ENGINE_EXPORT BinaryReply
{
public:
    BinaryReply() = default;
    explicit BinaryReply(PendingReply *pending);

    void send(const QByteArray &reply) const;
    bool isAnswered() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// Carries opaque messages between the two sides by channel name. A message reaches the handler
// registered under its channel asynchronously, on the thread of the handler's context object,
// and the sender receives exactly one reply. Without a handler the reply is empty at once.
class KAVRIN_ENGINE_EXPORT BinaryMessenger final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BinaryMessenger)

public:
    using MessageHandler = std::function<void(const QByteArray &message, BinaryReply reply)>;

    explicit BinaryMessenger(QObject *parent = nullptr);
    ~BinaryMessenger() override;

    // A null handler removes the handler that `context` registered. The handler goes with its
    // context.
    void setMessageHandler(const QString &channel, QObject *context, MessageHandler handler);
    bool hasMessageHandler(const QString &channel) const;

    // Gives nothing when no handler answered (none registered, or the not-implemented reply).
    QCoro::Task<std::optional<QByteArray>> send(QString channel, QByteArray message);

private:
    struct Handler
    {
        QPointer<QObject> context;
        MessageHandler handler;
    };
    QHash<QString, Handler> m_handlers;
};

// Internal: where the reply of one message arrives, on the sender's thread.
class KAVRIN_ENGINE_EXPORT PendingReply final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PendingReply)

public:
    explicit PendingReply(QObject *parent = nullptr);
    ~PendingReply() override;

    // Empty when there was no answer.
    QByteArray reply() const { return m_reply; }
    void deliver(QByteArray reply);

Q_SIGNALS:
    void delivered();

private:
    QByteArray m_reply;
    bool m_done = false;
};

} // namespace kavrin::engine
