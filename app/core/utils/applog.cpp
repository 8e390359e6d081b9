#include "app/core/utils/applog.h"

namespace kavrin::app {

Q_LOGGING_CATEGORY(lcApp, "kavrin.app")

} // namespace kavrin::app
