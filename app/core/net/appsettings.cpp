/*
 * Reads the desk's settings from environment variables, with values fixed at build time behind
 * some of them. Nothing is cached: each call reads the environment again. apiToken and probeUrl
 * build on backendUrl, so another backend can also change which token is sent and which address is
 * probed. maySendSecretsTo judges a URL by its scheme and host, unless plainHttpAllowed lifts the
 * limit.
 */
#include "app/core/net/appsettings.h"

#include "app/core/utils/applog.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QUrl>

namespace kavrin::app {
namespace {
QString setting(const char *name, const char *fallback)
{
    const QString value = qEnvironmentVariable(name);
    // A variable set to nothing counts as not set, so it cannot switch a default off.
    return value.isEmpty() ? QString::fromUtf8(fallback) : value;
}

// A whole number from 0 to `most`; more is `most`, anything else the build's default. A timer
// counts in milliseconds in an int: a longer interval would wrap round to a short one.
qint64 count(const char *name, const char *fallback, qint64 most)
{
    const QString text = qEnvironmentVariable(name).trimmed();
    const qint64 byDefault = QString::fromUtf8(fallback).toLongLong();
    if (text.isEmpty())
        return byDefault;
    bool ok = false;
    // Text too large for 64 bits fails here just as letters do, and gives the default, as -5 does.
    // With a day as `most`, 100000 seconds become 86400, which is 86400000 milliseconds and fits
    // an int.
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
} // namespace

QString AppSettings::backendUrl()
{
    QString url = setting("KAVRIN_BACKEND_URL", KAVRIN_DEFAULT_BACKEND_URL);
    // Every trailing slash goes: "/api//" becomes "/api". apiToken compares the result with the
    // built-in address, which must therefore be written without one for the built-in token to be
    // used.
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

QString AppSettings::apiToken()
{
    const QString token = qEnvironmentVariable("KAVRIN_API_TOKEN");
    if (!token.isEmpty())
        return token;
    // The built-in token belongs to the built-in backend: a desk pointed elsewhere sends none.
    if (backendUrl() != QString::fromUtf8(KAVRIN_DEFAULT_BACKEND_URL))
        return QString();
    return QString::fromUtf8(KAVRIN_DEFAULT_API_TOKEN);
}

QString AppSettings::probeUrl()
{
    const QString probe = setting("KAVRIN_PROBE_URL", KAVRIN_DEFAULT_PROBE_URL);
    if (!probe.isEmpty())
        return probe;
    // Without a probe address of its own, a desk asks the backend it posts to.
    const QUrl backend(backendUrl());
    // Scheme, host and port stay and the path gives way to "/": a backend under /api/v2 is probed
    // at the root of its server.
    return backend.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString()
        + QLatin1Char('/');
}

std::chrono::seconds AppSettings::participantSyncInterval()
{
    return std::chrono::seconds(
        count("KAVRIN_PARTICIPANT_SYNC_SECONDS", KAVRIN_DEFAULT_PARTICIPANT_SYNC_SECONDS,
            std::chrono::seconds(std::chrono::days(1)).count()));
}

std::chrono::seconds AppSettings::printStall()
{
    // count accepts 0; here it is raised to 1, so the stall time is never zero.
    return std::chrono::seconds(std::max<qint64>(1,
        count("KAVRIN_PRINT_STALL_SECONDS", KAVRIN_DEFAULT_PRINT_STALL_SECONDS,
            std::chrono::seconds(std::chrono::hours(1)).count())));
}

std::chrono::minutes AppSettings::fullSyncInterval()
{
    return std::chrono::minutes(count("KAVRIN_FULL_SYNC_MINUTES", KAVRIN_DEFAULT_FULL_SYNC_MINUTES,
        std::chrono::minutes(std::chrono::days(1)).count()));
}

QUrl AppSettings::hubUrl()
{
    return QUrl(setting("KAVRIN_HUB_URL", KAVRIN_DEFAULT_HUB_URL).trimmed());
}

QString AppSettings::hubUser()
{
    return qEnvironmentVariable("KAVRIN_HUB_USER");
}

QString AppSettings::hubPassword()
{
    return qEnvironmentVariable("KAVRIN_HUB_PASSWORD");
}

QString AppSettings::hubCaFile()
{
    return qEnvironmentVariable("KAVRIN_HUB_CA_FILE");
}

QString AppSettings::deskName()
{
    const QString name = qEnvironmentVariable("KAVRIN_DESK_NAME").trimmed();
    return name.isEmpty() ? QHostInfo::localHostName() : name;
}

bool AppSettings::plainHttpAllowed()
{
    // Only 1 turns it on; "true" or "yes" leaves it off.
    return qEnvironmentVariable("KAVRIN_ALLOW_PLAIN_HTTP").trimmed() == QLatin1String("1");
}

bool AppSettings::maySendSecretsTo(const QUrl &url)
{
    return staysPrivate(url) || plainHttpAllowed();
}

bool AppSettings::staysPrivate(const QUrl &url)
{
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        || url.scheme().compare(QLatin1String("mqtts"), Qt::CaseInsensitive) == 0)
        return true;
    // What goes to this machine never crosses the venue's network.
    const QString host = url.host();
    // QHostAddress makes a null address of a host name, which is no loopback, and no name is
    // looked up. Loopback addresses in numbers match, while another name for this machine does
    // not.
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
        || QHostAddress(host).isLoopback())
        return true;
    return false;
}

} // namespace kavrin::app
