#include "app/core/utils/waitwhilealive.h"

#include "app/core/utils/waitforsignal.h"

namespace kavrin::app {

QCoro::Task<bool> waitWhileAlive(QObject *owner, std::chrono::milliseconds duration)
{
    // Named first (hacking: GCC 12 and co_await temporaries).
    QCoro::Task<WaitEnd> waiting = detail::waitFor(owner, detail::SignalConnector(), duration);
    const WaitEnd end = co_await std::move(waiting);
    co_return end == WaitEnd::TimedOut;
}

} // namespace kavrin::app
