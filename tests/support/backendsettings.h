#pragma once

#include "app/core/settings/appsettings.h"

#include <QString>

namespace testsupport {

// The settings of a desk that talks to the backend at `url` with the demo backend's token, the
// build's defaults otherwise.
inline kavrin::app::AppSettings settingsFor(const QString &url)
{
    kavrin::app::AppSettings settings = kavrin::app::AppSettings::builtIn();
    settings.backendUrl = url;
    settings.probeUrl = url + QLatin1Char('/');
    settings.apiToken = QStringLiteral("demo-token");
    return settings;
}

} // namespace testsupport
