#pragma once

#include "app/app_export.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <chrono>

namespace kavrin::app {

// Waits `duration`, or until `owner` goes, whichever comes first. A coroutine that waits for a
// page (a splash held for an hour, say) is woken in the page's destructor instead of waiting on
// a timer nobody fires any more, which would leave its frame behind, never freed. True when the
// whole time passed with `owner` still there; after false, `owner` must not be touched.
KAVRIN_APP_EXPORT QCoro::Task<bool> waitWhileAlive(
    QObject *owner, std::chrono::milliseconds duration);

} // namespace kavrin::app
