#include "app/core/utils/uicontext.h"

namespace kavrin::app {

UiContext::~UiContext() = default;

} // namespace kavrin::app
