#pragma once

#include "app/app_export.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace kavrin::app {

// When the backend last answered a fetch of each event's lists, kept across restarts under
// "syncedAt" in the settings. QSettings writes its file behind a lock file and flushes both to
// the disk: done on the UI thread at each sync, a slow disk would hold up a frame every time. The
// times are written on the thread pool instead, the newest of each event, one writer at a time
// so that an older time never lands after a newer one; until a time is on the disk it is read
// from here. The session owns the one the desk uses.
class KAVRIN_APP_EXPORT SyncTimes final
{
    Q_DISABLE_COPY_MOVE(SyncTimes)

public:
    SyncTimes();
    // What is still to be written is written first: the next start reads it.
    ~SyncTimes();

    // Nothing when it never synced or the store cannot be read.
    std::optional<QDateTime> syncedAt(const QString &eventId) const;
    // Never throws: a time not kept only makes the next offline start less precise.
    void setSyncedAt(const QString &eventId, const QDateTime &at);
    // Every time goes, those still to be written too.
    void clear();

    struct Pending;

private:
    const std::shared_ptr<Pending> m_pending;
};

} // namespace kavrin::app
