#include "app/core/utils/backgroundtask.h"

namespace kavrin::app::detail {

void startInPool(std::function<void()> work)
{
    QThreadPool::globalInstance()->start(std::move(work));
}

} // namespace kavrin::app::detail
