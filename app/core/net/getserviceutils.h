#pragma once

#include "app/app_export.h"
#include "app/core/net/requesttimeouts.h"
#include "app/core/utils/uicontext.h"

#include <QJsonObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>
#include <stdexcept>

namespace kavrin::app {

// Why a GET gave no body; what() is the text callers log ("Request timeout", ...).
class KAVRIN_APP_EXPORT FetchError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The requests to the backend: a GET for the four reading operations and a POST for the one
// that writes. Both show their own messages on the caller's screen while it is on screen.
class KAVRIN_APP_EXPORT GetServiceUtils
{
public:
    using Timeouts = RequestTimeouts;
    // Tests shorten them; nobody else changes them.
    static void setTimeouts(Timeouts timeouts) { RequestTimeouts::setCurrent(timeouts); }
    static Timeouts timeouts() { return RequestTimeouts::current(); }

    // The body of a 200 answer. Throws FetchError with "Cannot reach server: {host}",
    // "Request timeout" or "Failed to get Data"; a failure of the connection itself comes
    // through as a FetchError with the network's own description.
    static QCoro::Task<QString> fetchData(QString url, UiContextPtr context);

    // A 200 answer's bytes as they came, with the content type it declared.
    struct Body
    {
        QByteArray bytes;
        QString contentType;
        // The text as UTF-8, decoded from the declared set when it is another. Throws FetchError
        // when the bytes are not valid in that set. May run on any thread.
        QByteArray toUtf8() const;
    };
    // fetchData without decoding: the same checks, messages and failures.
    static QCoro::Task<Body> fetchBody(QString url, UiContextPtr context);

    // The decoded answer of a 200 or 201, nothing otherwise. Never throws.
    static QCoro::Task<std::optional<QJsonObject>> postData(
        QString url, QJsonObject body, UiContextPtr context);
    // The same with a body already written as JSON, for a peer that reads its keys in order.
    static QCoro::Task<std::optional<QJsonObject>> postJson(
        QString url, QByteArray body, UiContextPtr context);
};

} // namespace kavrin::app
