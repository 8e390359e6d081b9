#include "app/core/session/sharedutils.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QThreadPool>
#include <QUrl>

#include <utility>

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

// QSettings writes its file behind a lock file and flushes both to the disk: done on the UI
// thread at each sync, a slow disk would hold up a frame every time. The sync times are written
// on the thread pool instead, the newest of each event, one writer at a time so that an older
// time never lands after a newer one. Until a time is on the disk it is read from here.
struct PendingTimes
{
    QMutex lock;
    QHash<QString, QString> values; // key -> time, not yet on the disk
    bool queued = false; // a writer is on its way to take `values`
    QMutex writing; // held by the writer from taking `values` until they are on the disk
};

PendingTimes &pending()
{
    static PendingTimes times;
    return times;
}

void writePendingTimes()
{
    PendingTimes &times = pending();
    const QMutexLocker writer(&times.writing);
    QHash<QString, QString> values;
    {
        const QMutexLocker locked(&times.lock);
        times.queued = false;
        values = times.values;
    }
    if (values.isEmpty())
        return;
    {
        QSettings settings;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
    const QMutexLocker locked(&times.lock);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (times.values.value(it.key()) == it.value())
            times.values.remove(it.key());
    }
}

} // namespace

std::optional<QDateTime> SharedUtils::syncedAt(const QString &eventId)
{
    const QString key = syncedAtKey(eventId);
    std::optional<QString> text;
    {
        PendingTimes &times = pending();
        const QMutexLocker locked(&times.lock);
        if (const auto it = times.values.constFind(key); it != times.values.cend())
            text = *it;
    }
    if (!text) {
        QSettings settings;
        text = settings.value(key).toString();
        if (settings.status() != QSettings::NoError)
            return std::nullopt;
    }
    const QDateTime at = QDateTime::fromString(*text, Qt::ISODateWithMs);
    if (!at.isValid())
        return std::nullopt;
    return at;
}

void SharedUtils::setSyncedAt(const QString &eventId, const QDateTime &at)
{
    PendingTimes &times = pending();
    {
        const QMutexLocker locked(&times.lock);
        times.values.insert(syncedAtKey(eventId), at.toUTC().toString(Qt::ISODateWithMs));
        if (std::exchange(times.queued, true))
            return;
    }
    // The application waits for the pool as it ends, so the last time is kept too.
    QThreadPool::globalInstance()->start(&writePendingTimes);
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
    // A sync time still to be written would come back after the wipe.
    PendingTimes &times = pending();
    const QMutexLocker writer(&times.writing);
    {
        const QMutexLocker locked(&times.lock);
        times.values.clear();
    }
    QSettings settings;
    settings.remove(eventIdKey);
    settings.remove(QStringLiteral("syncedAt"));
    settings.sync();
    check(settings, "clear preferences");
}

} // namespace kavrin::app
