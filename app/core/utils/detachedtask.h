#pragma once

#include "app/app_export.h"
#include "app/core/utils/uicontext.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace kavrin::app {

// Lets `task` run on with nobody awaiting it, without losing its failure: the failure is logged
// as "{what} failed: {error}" and, when `message` is not empty, shown on `context`.
KAVRIN_APP_EXPORT void startDetached(
    QCoro::Task<> task, QString what, UiContextPtr context = {}, QString message = {});

} // namespace kavrin::app
