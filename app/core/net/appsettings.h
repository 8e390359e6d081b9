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

    // The venue hub, mqtt://host:1883 or mqtts://host:8883; empty for a desk that works alone.
    static QUrl hubUrl();
    static QString hubUser();
    // A secret, under the same rule as the access code: never logged, never shown.
    static QString hubPassword();
    // The certificates an mqtts:// hub is checked against, in a PEM file; the system's own
    // when empty.
    static QString hubCaFile();
    // What staff call this desk: shown at the other desks. The host name when not set.
    static QString deskName();

    // KAVRIN_ALLOW_PLAIN_HTTP=1: the access code and the token may cross plain HTTP to another
    // machine, for a closed venue network.
    static bool plainHttpAllowed();
    // Whether the access code, the API token or the hub's password may be sent to `url`: over
    // https:// or mqtts://, to this machine, or where plain HTTP is allowed.
    static bool maySendSecretsTo(const QUrl &url);
    // Whether what goes to `url` is encrypted or stays on this machine.
    static bool staysPrivate(const QUrl &url);
};

} // namespace kavrin::app
