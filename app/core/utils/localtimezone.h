#pragma once

#include "app/app_export.h"

namespace kavrin::app {

// Names the system's time zone file in TZ when TZ is not set. With TZ unset, the C library
// looks at /etc/localtime again for every local time Qt works out: reading a hundred thousand
// cached registrations would stat that file a hundred thousand times. The zone is the same.
// Call at start, before any other thread runs: it changes the environment.
KAVRIN_APP_EXPORT void pinLocalTimeZone();

} // namespace kavrin::app
