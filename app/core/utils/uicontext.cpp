/*
 * Gives UiContext its destructor and drops a message whose context is null or no longer mounted.
 */
#include "app/core/utils/uicontext.h"

namespace kavrin::app {

UiContext::~UiContext() = default;

void showWhileMounted(const UiContextPtr &context, const QString &message)
{
    if (context && context->isMounted())
        context->showSnackBar(message);
}

} // namespace kavrin::app
