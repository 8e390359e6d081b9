#include "app/core/net/requesttimeouts.h"

#include <QMutex>
#include <QMutexLocker>

namespace kavrin::app {
namespace {

// Long answers are taken on the network thread, which reads them while a test may set them.
QMutex guard;

RequestTimeouts &stored()
{
    static RequestTimeouts timeouts;
    return timeouts;
}

} // namespace

RequestTimeouts RequestTimeouts::current()
{
    const QMutexLocker locked(&guard);
    return stored();
}

void RequestTimeouts::setCurrent(RequestTimeouts timeouts)
{
    const QMutexLocker locked(&guard);
    stored() = timeouts;
}

} // namespace kavrin::app
