#pragma once

#include "app/app_export.h"

#include <QString>

#include <chrono>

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
    // How often a signed-in desk fetches the participant list, and the whole registration list,
    // in the background; zero for never.
    static std::chrono::seconds participantSyncInterval();
    static std::chrono::minutes fullSyncInterval();
};

} // namespace kavrin::app
