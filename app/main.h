#pragma once

#include "app/app_export.h"

namespace kavrin::engine {
class Engine;
}

namespace kavrin::app {

// The application's entry point, run by the host's engine.
KAVRIN_APP_EXPORT void appMain(engine::Engine &engine);

} // namespace kavrin::app
