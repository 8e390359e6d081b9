#include "app/core/session/sharedutils.h"

#include <QSettings>
#include <QUrl>

namespace kavrin::app {
namespace {

void check(const QSettings &settings, const char *what)
{
    switch (settings.status()) {
    case QSettings::NoError:
        return;
    case QSettings::AccessError:
        throw PreferenceStoreError(
            std::string(what) + ": cannot access " + settings.fileName().toStdString());
    case QSettings::FormatError:
        throw PreferenceStoreError(
            std::string(what) + ": unreadable " + settings.fileName().toStdString());
    }
}

// One key per event below "syncedAt"; an id may hold any character, a slash too.
QString syncedAtKey(const QString &eventId)
{
    return QStringLiteral("syncedAt/") + QString::fromLatin1(QUrl::toPercentEncoding(eventId));
}

} // namespace

std::optional<QDateTime> SharedUtils::syncedAt(const QString &eventId)
{
    QSettings settings;
    const QDateTime at
        = QDateTime::fromString(settings.value(syncedAtKey(eventId)).toString(), Qt::ISODateWithMs);
    if (settings.status() != QSettings::NoError || !at.isValid())
        return std::nullopt;
    return at;
}

void SharedUtils::setSyncedAt(const QString &eventId, const QDateTime &at)
{
    QSettings settings;
    settings.setValue(syncedAtKey(eventId), at.toUTC().toString(Qt::ISODateWithMs));
}

QString SharedUtils::getString()
{
    QSettings settings;
    check(settings, "read preferences");
    return settings.value(eventIdKey).toString();
}

void SharedUtils::setString(const QString &value)
{
    QSettings settings;
    settings.setValue(eventIdKey, value);
    settings.sync();
    check(settings, "write preferences");
}

void SharedUtils::clear()
{
    QSettings settings;
    settings.clear();
    settings.sync();
    check(settings, "clear preferences");
}

} // namespace kavrin::app
