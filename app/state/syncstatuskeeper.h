#pragma once

#include "app/app_export.h"
#include "app/clients/backend/backendresult.h"
#include "app/core/session/synctimes.h"
#include "app/model/syncstatus.h"

#include <QString>

#include <functional>
#include <optional>

namespace kavrin::app {

// Keeps what the desk's fetches found of the backend: when the signed-in event last synced
// (kept across restarts), and whether the backend answers, fails, or cannot be reached.
class KAVRIN_APP_EXPORT SyncStatusKeeper
{
public:
    // `changed` runs whenever the status changes; the times are kept in `times`.
    SyncStatusKeeper(SyncTimes &times, std::function<void()> changed);

    const SyncStatus &status() const { return m_status; }
    // Nothing known: the session ended.
    void clear();
    // The time `eventId` last synced, as kept from an earlier run.
    void restore(const QString &eventId);
    // A fetch for `eventId` was answered, or failed as `failure` says.
    void noteAnswer(const QString &eventId, const std::optional<BackendFailure> &failure);
    // A fetch for `eventId` got an answer that could not be read.
    void noteUnreadable(const QString &eventId);

private:
    void set(SyncStatus status);

    SyncTimes &m_times;
    std::function<void()> m_changed;
    SyncStatus m_status;
    // The event m_status belongs to.
    QString m_syncedAtOf;
};

} // namespace kavrin::app
