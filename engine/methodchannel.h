#pragma once

#include "engine/binarymessenger.h"
#include "engine/engine_export.h"
#include "engine/standardcodec.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

namespace kavrin::engine {

// Why a method call did not give a value.
class KAVRIN_ENGINE_EXPORT MethodCallError : public std::exception
{
public:
    enum class Kind
    {
        ErrorReply, // the receiver answered with an error result
        NotImplemented, // the receiver does not know the method
        NoHandler, // nothing is listening on the channel
        Malformed, // the reply could not be read
    };

    MethodCallError(Kind kind, QString code, QString message, QVariant details = {});

    Kind kind() const { return m_kind; }
    QString code() const { return m_code; }
    QString message() const { return m_message; }
    QVariant details() const { return m_details; }
    // One line for a log: "PlatformException(CODE, message, details)" and the like.
    QString toString() const;
    const char *what() const noexcept override { return m_what.constData(); }

private:
    Kind m_kind;
    QString m_code;
    QString m_message;
    QVariant m_details;
    QByteArray m_what;
};

// What a method call gave: its value, or why there is none.
struct KAVRIN_ENGINE_EXPORT MethodAnswer
{
    std::optional<QVariant> value;
    // Set exactly when there is no value.
    std::optional<MethodCallError> error;
};

// The answering side's handle on one call: exactly one of its three operations is called once.
class KAVRIN_ENGINE_EXPORT MethodResult
{
public:
    explicit MethodResult(BinaryReply reply);

    void success(const QVariant &value = {}) const;
    void error(const QString &code, const QString &message, const QVariant &details = {}) const;
    void notImplemented() const;

private:
    BinaryReply m_reply;
};

// A named channel of method calls over a messenger, as both sides see it.
class KAVRIN_ENGINE_EXPORT MethodChannel final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MethodChannel)

public:
    using Handler = std::function<void(const MethodCall &call, MethodResult result)>;

    MethodChannel(QString name, BinaryMessenger *messenger, QObject *parent = nullptr);
    ~MethodChannel() override;

    QString name() const { return m_name; }

    // Gives the answer's value; throws MethodCallError for any other reply.
    QCoro::Task<QVariant> invokeMethod(QString method, QVariant arguments = {}) const;
    // The same, with a failure as a value: nothing is thrown.
    QCoro::Task<MethodAnswer> call(QString method, QVariant arguments = {}) const;

    // Calls arrive on this object's thread; a null handler stops listening.
    void setMethodCallHandler(Handler handler);

private:
    QString m_name;
    QPointer<BinaryMessenger> m_messenger;
};

} // namespace kavrin::engine
