#pragma once

#include "app/app_export.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

namespace kavrin::app {

// Whether a request can succeed at all, and the plumbing that every request shares.
class KAVRIN_APP_EXPORT NetworkUtils
{
public:
    // True when the name resolves to at least one address. Only a name look-up: a host that
    // resolves may still refuse the connection.
    static QCoro::Task<bool> canReachHost(QString host);

    // Whether a GET of `probeUrl` through `manager` answers 200 within `timeout`.
    static QCoro::Task<bool> hasInternet(
        QNetworkAccessManager &manager, QString probeUrl, std::chrono::milliseconds timeout);

    // The HTTP status of a finished reply, 0 when there was no answer.
    static int statusOf(const QNetworkReply *reply);
    // Ends a reply that nobody waits for any more: aborted when still running, then gone.
    static void abandon(QNetworkReply *reply);
};

} // namespace kavrin::app
