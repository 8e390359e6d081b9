#pragma once

#include "app/app_export.h"

#include <QString>
#include <QUrl>

#include <chrono>

namespace kavrin::app {

// The settings of this run: read once from the environment when the desk is built, with the
// defaults the build was configured with. There is no configuration file. Tests build their own.
struct KAVRIN_APP_EXPORT AppSettings
{
    // Scheme, host and optional port of the event backend, without a trailing slash.
    QString backendUrl;
    // Sent as "Bearer <token>" on POSTs. Never logged, never shown.
    QString apiToken;
    // What the reachability probe fetches.
    QString probeUrl;
    // How often a signed-in desk fetches the participant list, and the whole registration list,
    // in the background; zero for never, a day at most.
    std::chrono::seconds participantSyncInterval { 0 };
    std::chrono::minutes fullSyncInterval { 0 };
    // How long a print job may take before the desk calls it a printer problem.
    std::chrono::seconds printStall { 1 };

    // The venue hub, mqtt://host:1883 or mqtts://host:8883; empty for a desk that works alone.
    QUrl hubUrl;
    QString hubUser;
    // A secret, under the same rule as the access code: never logged, never shown.
    QString hubPassword;
    // The certificates an mqtts:// hub is checked against, in a PEM file; the system's own
    // when empty.
    QString hubCaFile;
    // This desk's certificate and key for a hub that admits desks by certificate, in PEM files
    // (the key not encrypted); both or neither.
    QString hubCertFile;
    QString hubKeyFile;
    // What staff call this desk: shown at the other desks.
    QString deskName;
    // The language the desk speaks ("de", "fr_CA", "en") when its system speaks another; empty
    // for the system's.
    QString language;

    // KAVRIN_ALLOW_PLAIN_HTTP=1: the access code and the token may cross plain HTTP to another
    // machine, for a closed venue network.
    bool plainHttpAllowed = false;

    // The environment's settings; the build's default where one is not set, the host name for
    // the desk's name.
    static AppSettings fromEnvironment();
    // The build's defaults and the host name, whatever the environment says.
    static AppSettings builtIn();

    // Whether the access code, the API token or the hub's password may be sent to `url`: over
    // https:// or mqtts://, to this machine, or where plain HTTP is allowed.
    bool maySendSecretsTo(const QUrl &url) const;
    // Whether what goes to `url` is encrypted or stays on this machine.
    static bool staysPrivate(const QUrl &url);
};

} // namespace kavrin::app
