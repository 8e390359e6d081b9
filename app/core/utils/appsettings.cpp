/*
 * Gives the settings from the environment, read anew at each call, or the default compiled into
 * the build.
 */
#include "app/core/utils/appsettings.h"

namespace kavrin::app {
namespace {
QString setting(const char *name, const char *fallback)
{
    const QString value = qEnvironmentVariable(name);
    // A variable set to the empty text counts as unset, so it cannot be used to blank a default.
    return value.isEmpty() ? QString::fromUtf8(fallback) : value;
}
} // namespace

QString AppSettings::backendUrl()
{
    QString url = setting("KAVRIN_BACKEND_URL", KAVRIN_DEFAULT_BACKEND_URL);
    // Every slash at the end goes, not just one: "host/api//" gives "host/api".
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

QString AppSettings::apiToken()
{
    return setting("KAVRIN_API_TOKEN", KAVRIN_DEFAULT_API_TOKEN);
}

QString AppSettings::probeUrl()
{
    return setting("KAVRIN_PROBE_URL", KAVRIN_DEFAULT_PROBE_URL);
}

} // namespace kavrin::app
