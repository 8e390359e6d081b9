/*
 * Wraps Qt's callback look-up in a coroutine: the callback stores the outcome in a local QObject,
 * then emits the signal being awaited.
 */
#include "app/core/utils/networkutils.h"

#include <QHostInfo>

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
    // `result` lives in the coroutine's frame during the wait; as the context object, it cancels
    // the callback if destroyed first.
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

} // namespace kavrin::app

#include "networkutils.moc"
