#pragma once

#include "app/app_export.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace kavrin::engine {
class Engine;
}

namespace kavrin::app {

class Desk;

// The application's entry point, run by the host's engine.
KAVRIN_APP_EXPORT void appMain(engine::Engine &engine);

// Runs `prepare`, then shows the app around `desk` in the engine's view. When `prepare` fails,
// the view shows why instead, and the failure is logged: the desk never faces an empty window.
KAVRIN_APP_EXPORT void startApp(
    engine::Engine &engine, std::function<QCoro::Task<>()> prepare, std::unique_ptr<Desk> desk);

} // namespace kavrin::app
