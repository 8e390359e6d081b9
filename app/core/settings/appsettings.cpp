/*
 * Builds the settings of a run from a function that maps a variable's name to its text, and
 * decides which URLs may carry secrets. fromEnvironment() looks the names up in the environment,
 * while builtIn() answers each with an empty text, so both take the same path through read() and
 * its defaults. The order within read() counts: the backend URL is settled first, because the
 * token and the probe URL depend on it.
 */
#include "app/core/settings/appsettings.h"

#include "app/core/utils/applog.h"

#include <QHostAddress>
#include <QHostInfo>

#include <functional>

namespace kavrin::app {
namespace {

using Variable = std::function<QString(const char *name)>;

QString setting(const Variable &variable, const char *name, const char *fallback)
{
    const QString value = variable(name);
    // A variable that is set but empty counts as not set, so it cannot blank out a default.
    return value.isEmpty() ? QString::fromUtf8(fallback) : value;
}

// A whole number from 0 to `most`; more is `most`, anything else the build's default. A timer
// counts in milliseconds in an int: a longer interval would wrap round to a short one.
qint64 count(const Variable &variable, const char *name, const char *fallback, qint64 most)
{
    const QString text = variable(name).trimmed();
    const qint64 byDefault = QString::fromUtf8(fallback).toLongLong();
    if (text.isEmpty())
        return byDefault;
    bool ok = false;
    // With a `most` of 3600, "5000" gives 3600, while "-1" and "5m" give the default. A number too
    // large for 64 bits fails to convert as well, so it also ends at the default and not at
    // `most`.
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < 0) {
        qCDebug(lcApp).noquote() << QStringLiteral("%1 is no whole number of 0 or more: %2 is used")
                                        .arg(QString::fromLatin1(name))
                                        .arg(byDefault);
        return byDefault;
    }
    if (value > most) {
        qCDebug(lcApp).noquote() << QStringLiteral("%1 is more than a day: %2 is used")
                                        .arg(QString::fromLatin1(name))
                                        .arg(most);
        return most;
    }
    return value;
}

AppSettings read(const Variable &variable)
{
    using namespace std::chrono;
    AppSettings settings;
    settings.backendUrl = setting(variable, "KAVRIN_BACKEND_URL", KAVRIN_DEFAULT_BACKEND_URL);
    while (settings.backendUrl.endsWith(QLatin1Char('/')))
        settings.backendUrl.chop(1);

    settings.apiToken = variable("KAVRIN_API_TOKEN");
    // The built-in token belongs to the built-in backend: a desk pointed elsewhere sends none.
    if (settings.apiToken.isEmpty()
        && settings.backendUrl == QString::fromUtf8(KAVRIN_DEFAULT_BACKEND_URL))
        settings.apiToken = QString::fromUtf8(KAVRIN_DEFAULT_API_TOKEN);

    settings.probeUrl = setting(variable, "KAVRIN_PROBE_URL", KAVRIN_DEFAULT_PROBE_URL);
    // Without a probe address of its own, a desk asks the backend it posts to.
    if (settings.probeUrl.isEmpty()) {
        // Scheme, host and port are kept and the rest is cut: a backend at port 8443 with the path
        // /api is probed at / on port 8443.
        settings.probeUrl
            = QUrl(settings.backendUrl)
                  .adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
                  .toString()
            + QLatin1Char('/');
    }

    settings.participantSyncInterval = seconds(count(variable, "KAVRIN_PARTICIPANT_SYNC_SECONDS",
        KAVRIN_DEFAULT_PARTICIPANT_SYNC_SECONDS, seconds(days(1)).count()));
    settings.fullSyncInterval = minutes(count(variable, "KAVRIN_FULL_SYNC_MINUTES",
        KAVRIN_DEFAULT_FULL_SYNC_MINUTES, minutes(days(1)).count()));
    // Zero means "never" for the two intervals above but has no such meaning here, so the lower
    // bound is 1: a variable of 0 gives 1 second, and one of 5000 gives 3600.
    settings.printStall = seconds(std::max<qint64>(1,
        count(variable, "KAVRIN_PRINT_STALL_SECONDS", KAVRIN_DEFAULT_PRINT_STALL_SECONDS,
            seconds(hours(1)).count())));

    settings.hubUrl = QUrl(setting(variable, "KAVRIN_HUB_URL", KAVRIN_DEFAULT_HUB_URL).trimmed());
    settings.hubUser = variable("KAVRIN_HUB_USER");
    settings.hubPassword = variable("KAVRIN_HUB_PASSWORD");
    settings.hubCaFile = variable("KAVRIN_HUB_CA_FILE");
    settings.hubCertFile = variable("KAVRIN_HUB_CERT_FILE");
    settings.hubKeyFile = variable("KAVRIN_HUB_KEY_FILE");
    settings.deskName = variable("KAVRIN_DESK_NAME").trimmed();
    if (settings.deskName.isEmpty())
        settings.deskName = QHostInfo::localHostName();
    settings.language = variable("KAVRIN_LANGUAGE").trimmed();

    // Only the text 1, spaces aside, switches this on; "true" or "yes" leaves it off.
    settings.plainHttpAllowed = variable("KAVRIN_ALLOW_PLAIN_HTTP").trimmed() == QLatin1String("1");
    return settings;
}

} // namespace

AppSettings AppSettings::fromEnvironment()
{
    return read([](const char *name) { return qEnvironmentVariable(name); });
}

AppSettings AppSettings::builtIn()
{
    return read([](const char *) { return QString(); });
}

bool AppSettings::maySendSecretsTo(const QUrl &url) const
{
    return staysPrivate(url) || plainHttpAllowed;
}

bool AppSettings::staysPrivate(const QUrl &url)
{
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        || url.scheme().compare(QLatin1String("mqtts"), Qt::CaseInsensitive) == 0)
        return true;
    // What goes to this machine never crosses the venue's network.
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
        || QHostAddress(host).isLoopback())
        return true;
    return false;
}

} // namespace kavrin::app
