#pragma once

#include "app/app_export.h"

#include <QString>

#include <chrono>

class QUrl;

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
    // in the background; zero for never, a day at most.
    static std::chrono::seconds participantSyncInterval();
    // How long a print job may take before the desk calls it a printer problem.
    static std::chrono::seconds printStall();
    static std::chrono::minutes fullSyncInterval();

    // KAVRIN_ALLOW_PLAIN_HTTP=1: the access code and the token may cross plain HTTP to another
    // machine, for a closed venue network.
    static bool plainHttpAllowed();
    // Whether the access code and the API token may be sent to `url`: over https://, to this
    // machine, or where plain HTTP is allowed.
    static bool maySendSecretsTo(const QUrl &url);
};

} // namespace kavrin::app
