#pragma once

#include "app/app_export.h"

#include <QString>

namespace kavrin::app {

// The settings of this build, read from the environment, with the defaults the build was
// configured with. There is no configuration file.
class KAVRIN_APP_EXPORT AppSettings
{
public:
    // Scheme, host and optional port of the event backend, without a trailing slash.
    static QString backendUrl();
    // Sent as "Bearer <token>" on POSTs. Never logged, never shown.
    static QString apiToken();
    // What hasInternet fetches.
    static QString probeUrl();
};

} // namespace kavrin::app
