/*
 * Carries method calls over a BinaryMessenger: the calling side encodes a call, awaits the reply
 * bytes and decodes them, while the receiving side decodes the call and answers through a
 * MethodResult. StandardCodec does the encoding both ways. Failures travel inside call() as a
 * MethodAnswer holding either a value or a MethodCallError, and invokeMethod() turns the error
 * into an exception.
 */
#include "engine/methodchannel.h"

namespace kavrin::engine {

// toString() reads the four members before it, and members are initialised in declaration order,
// so m_what must stay declared after them.
MethodCallError::MethodCallError(Kind kind, QString code, QString message, QVariant details)
    : m_kind(kind)
    , m_code(std::move(code))
    , m_message(std::move(message))
    , m_details(std::move(details))
    , m_what(toString().toUtf8())
{ }

// An error reply with code "denied", message "No access" and null details reads
// PlatformException(denied, No access, null). The other three kinds share one wording and differ
// only in kind and message.
QString MethodCallError::toString() const
{
    switch (m_kind) {
    case Kind::ErrorReply: {
        const QString details = m_details.isNull() ? QStringLiteral("null") : m_details.toString();
        return QStringLiteral("PlatformException(%1, %2, %3)").arg(m_code, m_message, details);
    }
    case Kind::NotImplemented:
    case Kind::NoHandler:
    case Kind::Malformed:
        return QStringLiteral("MissingPluginException(%1)").arg(m_message);
    }
    return m_message;
}

MethodResult::MethodResult(BinaryReply reply)
    : m_reply(std::move(reply))
{ }

void MethodResult::success(const QVariant &value) const
{
    Q_ASSERT_X(StandardCodec::isEncodable(value), "MethodResult::success",
        "value of a kind the codec does not carry");
    m_reply.send(StandardCodec::encodeSuccess(value));
}

void MethodResult::error(const QString &code, const QString &message, const QVariant &details) const
{
    m_reply.send(StandardCodec::encodeError(code, message, details));
}

// The empty reply reaches the caller as no reply at all, which call() reports as NotImplemented.
void MethodResult::notImplemented() const
{
    m_reply.send(QByteArray());
}

MethodChannel::MethodChannel(QString name, BinaryMessenger *messenger, QObject *parent)
    : QObject(parent)
    , m_name(std::move(name))
    , m_messenger(messenger)
{ }

MethodChannel::~MethodChannel()
{
    if (m_messenger)
        m_messenger->setMessageHandler(m_name, this, nullptr);
}

QCoro::Task<QVariant> MethodChannel::invokeMethod(QString method, QVariant arguments) const
{
    // Named first (hacking: GCC 12 and co_await temporaries).
    QCoro::Task<MethodAnswer> calling = call(std::move(method), std::move(arguments));
    MethodAnswer answer = co_await std::move(calling);
    if (answer.error)
        throw *answer.error;
    // Dereferencing is valid because call() fills in the value whenever it leaves the error empty.
    co_return std::move(*answer.value);
}

QCoro::Task<MethodAnswer> MethodChannel::call(QString method, QVariant arguments) const
{
    // The channel object may be destroyed while the call is suspended, so the name and a guarded
    // messenger pointer are copied into the coroutine, and nothing after the co_await touches
    // `this`.
    const QString channel = m_name;
    const QPointer<BinaryMessenger> messenger = m_messenger;
    const auto missing = [&](MethodCallError::Kind kind, const QString &why) {
        return MethodAnswer { std::nullopt,
            MethodCallError(kind, QString(),
                QStringLiteral("%1 on channel %2: %3").arg(method, channel, why)) };
    };
    // Checked up front because send() gives nothing both for a missing handler and for a
    // not-implemented reply; this test lets the error tell them apart.
    if (!messenger || !messenger->hasMessageHandler(channel))
        co_return missing(MethodCallError::Kind::NoHandler, QStringLiteral("no handler"));

    // The message is named first (hacking: GCC 12 and co_await temporaries).
    QByteArray message = StandardCodec::encodeMethodCall(MethodCall { method, arguments });
    const auto reply = co_await messenger->send(channel, std::move(message));
    if (!reply)
        co_return missing(MethodCallError::Kind::NotImplemented, QStringLiteral("not implemented"));

    const auto envelope = StandardCodec::decodeEnvelope(*reply);
    if (!envelope)
        co_return missing(MethodCallError::Kind::Malformed, QStringLiteral("unreadable reply"));
    if (envelope->kind == MethodEnvelope::Kind::Error)
        co_return MethodAnswer { std::nullopt,
            MethodCallError(MethodCallError::Kind::ErrorReply, envelope->code, envelope->message,
                envelope->details) };
    co_return MethodAnswer { envelope->value, std::nullopt };
}

void MethodChannel::setMethodCallHandler(Handler handler)
{
    if (!m_messenger)
        return;
    if (!handler) {
        m_messenger->setMessageHandler(m_name, this, nullptr);
        return;
    }
    // The channel is the context object, so the handler is dropped along with it. The lambda owns
    // the callable, which must outlive this function.
    m_messenger->setMessageHandler(
        m_name, this, [handler = std::move(handler)](const QByteArray &message, BinaryReply reply) {
            const auto call = StandardCodec::decodeMethodCall(message);
            // Built before the check so that an unreadable call is answered too, with an error
            // instead of the empty reply. A handler may keep the result and answer later.
            MethodResult result(std::move(reply));
            if (!call) {
                result.error(
                    QStringLiteral("MALFORMED_CALL"), QStringLiteral("The call could not be read"));
                return;
            }
            handler(*call, std::move(result));
        });
}

} // namespace kavrin::engine
