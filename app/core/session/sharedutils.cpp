/*
 * Reads, writes and wipes the stored event id in the default QSettings store. Every operation
 * opens its own QSettings and has check() turn a bad status into a PreferenceStoreError, so a
 * caller meets a failed store as an exception.
 */
#include "app/core/session/sharedutils.h"

#include <QSettings>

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

} // namespace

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
    // setValue() changes only the copy in memory; sync() writes it out, so the status checked next
    // covers the write too.
    settings.sync();
    check(settings, "write preferences");
}

void SharedUtils::clear(SyncTimes &times)
{
    times.clear();
    QSettings settings;
    settings.remove(eventIdKey);
    settings.remove(QStringLiteral("syncedAt"));
    settings.sync();
    check(settings, "clear preferences");
}

} // namespace kavrin::app
