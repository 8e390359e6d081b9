#pragma once

#include "engine/engine_export.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

namespace kavrin::engine {

// A call as it travels over a channel: the method's name and its arguments.
struct MethodCall
{
    QString method;
    QVariant arguments;
};

// The answer to a call: a value, an error made of code, message and details, or nothing at all
// (the not-implemented reply).
struct MethodEnvelope
{
    enum class Kind
    {
        Success,
        Error,
        NotImplemented
    };
    Kind kind = Kind::NotImplemented;
    QVariant value;
    QString code;
    QString message;
    QVariant details;
};

// Copies values to bytes and back. It knows null, booleans, 64-bit integers, doubles, texts,
// lists and maps from text to value; nothing else crosses a channel, so neither side can hold
// an object of the other.
class KAVRIN_ENGINE_EXPORT StandardCodec
{
public:
    static QByteArray encode(const QVariant &value);
    // Gives nothing when the bytes are not exactly one encoded value.
    static std::optional<QVariant> decode(const QByteArray &bytes);

    static QByteArray encodeMethodCall(const MethodCall &call);
    static std::optional<MethodCall> decodeMethodCall(const QByteArray &bytes);

    static QByteArray encodeSuccess(const QVariant &value);
    static QByteArray encodeError(
        const QString &code, const QString &message, const QVariant &details);
    // An empty reply is the not-implemented reply; nothing else decodes to it.
    static std::optional<MethodEnvelope> decodeEnvelope(const QByteArray &bytes);

    // Whether `value` is made only of kinds that the codec carries.
    static bool isEncodable(const QVariant &value);
};

} // namespace kavrin::engine
