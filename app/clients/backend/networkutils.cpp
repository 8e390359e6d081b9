#include "app/clients/backend/networkutils.h"

#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <qcoro/qcorosignal.h>

namespace kavrin::app {
namespace {

// Carries the answer of a host look-up to the waiting coroutine.
class LookupResult final : public QObject
{
    Q_OBJECT

public:
    bool reachable = false;

Q_SIGNALS:
    void done();
};

} // namespace

QCoro::Task<bool> NetworkUtils::canReachHost(QString host)
{
    LookupResult result;
    QHostInfo::lookupHost(host, &result, [&result](const QHostInfo &info) {
        for (const QHostAddress &address : info.addresses()) {
            if (!address.isNull())
                result.reachable = true;
        }
        Q_EMIT result.done();
    });
    co_await qCoro(&result, &LookupResult::done);
    co_return result.reachable;
}

QCoro::Task<bool> NetworkUtils::hasInternet(
    QNetworkAccessManager &manager, QString probeUrl, std::chrono::milliseconds timeout)
{
    QNetworkRequest request { QUrl(probeUrl) };
    QNetworkReply *reply = manager.get(request);
    const auto finished = co_await qCoro(reply, &QNetworkReply::finished, timeout);
    if (!finished && !reply->isFinished()) {
        abandon(reply);
        co_return false;
    }
    const bool ok = statusOf(reply) == 200;
    reply->deleteLater();
    co_return ok;
}

int NetworkUtils::statusOf(const QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

void NetworkUtils::abandon(QNetworkReply *reply)
{
    // A hung backend would keep the connection open for as long as it likes, and every Sync
    // would add one more.
    if (!reply->isFinished())
        reply->abort();
    reply->deleteLater();
}

} // namespace kavrin::app

#include "networkutils.moc"
