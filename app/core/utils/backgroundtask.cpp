/*
 * Holds the parts of the background helpers that need no template: starting a job on the global
 * pool, giving free heap memory back, and the setup and end of ListThread's pool.
 */
#include "app/core/utils/backgroundtask.h"

#include "app/core/utils/applog.h"

#include <QElapsedTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kavrin::app::detail {

void startInPool(std::function<void()> work)
{
    QThreadPool::globalInstance()->start(std::move(work));
}

// Does nothing where the C library is not glibc.
void returnFreeMemory()
{
#if defined(__GLIBC__)
    QElapsedTimer clock;
    clock.start();
    malloc_trim(0);
    qCDebug(lcApp).noquote() << QStringLiteral("Returned free memory to the system in %1 ms")
                                    .arg(clock.nsecsElapsed() / 1e6, 0, 'f', 1);
#endif
}

} // namespace kavrin::app::detail

namespace kavrin::app {

ListThread::ListThread()
{
    m_pool.setMaxThreadCount(1);
    // The thread stays, and with it the memory it allocates from.
    m_pool.setExpiryTimeout(-1);
}

ListThread::~ListThread()
{
    m_pool.waitForDone();
}

} // namespace kavrin::app
