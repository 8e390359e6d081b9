#include "app/core/session/synctimes.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QThreadPool>
#include <QUrl>

#include <utility>

namespace kavrin::app {

struct SyncTimes::Pending
{
    QMutex lock;
    QHash<QString, QString> values; // key -> time, not yet on the disk
    bool queued = false; // a writer is on its way to take `values`
    QMutex writing; // held by the writer from taking `values` until they are on the disk
};

namespace {

// One key per event below "syncedAt"; an id may hold any character, a slash too.
QString syncedAtKey(const QString &eventId)
{
    return QStringLiteral("syncedAt/") + QString::fromLatin1(QUrl::toPercentEncoding(eventId));
}

void writePending(SyncTimes::Pending &times)
{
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

SyncTimes::SyncTimes()
    : m_pending(std::make_shared<Pending>())
{ }

SyncTimes::~SyncTimes()
{
    writePending(*m_pending);
}

std::optional<QDateTime> SyncTimes::syncedAt(const QString &eventId) const
{
    const QString key = syncedAtKey(eventId);
    std::optional<QString> text;
    {
        const QMutexLocker locked(&m_pending->lock);
        if (const auto it = m_pending->values.constFind(key); it != m_pending->values.cend())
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

void SyncTimes::setSyncedAt(const QString &eventId, const QDateTime &at)
{
    {
        const QMutexLocker locked(&m_pending->lock);
        m_pending->values.insert(syncedAtKey(eventId), at.toUTC().toString(Qt::ISODateWithMs));
        if (std::exchange(m_pending->queued, true))
            return;
    }
    // The writer holds the times it writes, so they are written when this is gone too; the
    // application waits for the pool as it ends.
    QThreadPool::globalInstance()->start([pending = m_pending] { writePending(*pending); });
}

void SyncTimes::clear()
{
    // A time still to be written would come back after the wipe.
    const QMutexLocker writer(&m_pending->writing);
    {
        const QMutexLocker locked(&m_pending->lock);
        m_pending->values.clear();
    }
    QSettings settings;
    settings.remove(QStringLiteral("syncedAt"));
    settings.sync();
}

} // namespace kavrin::app
