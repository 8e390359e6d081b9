#include "app/core/utils/backgroundtask.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kavrin::app::detail {

void startInPool(std::function<void()> work)
{
    QThreadPool::globalInstance()->start(std::move(work));
}

void returnFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

QThreadPool *listPool()
{
    static QThreadPool *const pool = [] {
        auto *created = new QThreadPool;
        created->setMaxThreadCount(1);
        // The thread stays, and with it the memory it allocates from.
        created->setExpiryTimeout(-1);
        return created;
    }();
    return pool;
}

} // namespace kavrin::app::detail
