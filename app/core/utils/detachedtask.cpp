/*
 * Runs the task inside a second coroutine, whose frame owns it until it ends and catches what
 * derives from std::exception.
 */
#include "app/core/utils/detachedtask.h"

#include "app/core/utils/applog.h"

namespace kavrin::app {
namespace {

// The parameters are taken by value, so they live in the coroutine's frame after startDetached has
// returned.
QCoro::Task<> watch(QCoro::Task<> task, QString what, UiContextPtr context, QString message)
{
    try {
        co_await std::move(task);
    } catch (const std::exception &error) {
        qCDebug(lcApp).noquote() << what + QStringLiteral(" failed: ")
                + QString::fromUtf8(error.what());
        if (!message.isEmpty())
            showWhileMounted(context, message);
    }
}

} // namespace

void startDetached(QCoro::Task<> task, QString what, UiContextPtr context, QString message)
{
    watch(std::move(task), std::move(what), std::move(context), std::move(message));
}

} // namespace kavrin::app
