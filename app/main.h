#pragma once

#include "app/app_export.h"

#include <qcoro/qcorotask.h>

#include <functional>

namespace kavrin::engine {
class Engine;
}

namespace kavrin::app {

// The application's entry point, run by the host's engine.
KAVRIN_APP_EXPORT void appMain(engine::Engine &engine);

// Runs `prepare`, then shows the app in the engine's view. When `prepare` fails, the view shows
// why instead, and the failure is logged: the desk never faces an empty window.
KAVRIN_APP_EXPORT void startApp(engine::Engine &engine, std::function<QCoro::Task<>()> prepare);

} // namespace kavrin::app
