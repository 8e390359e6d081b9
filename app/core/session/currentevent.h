#pragma once

#include "app/app_export.h"

#include <QString>

namespace kavrin::app {

// The id of the event this desk works for in this run. Written by the splash routing and by the
// login, read by the backend client, the database and the member registration.
KAVRIN_APP_EXPORT QString currentEventId();
KAVRIN_APP_EXPORT void setCurrentEventId(const QString &eventId);

} // namespace kavrin::app
