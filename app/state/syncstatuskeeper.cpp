#include "app/state/syncstatuskeeper.h"

namespace kavrin::app {

SyncStatusKeeper::SyncStatusKeeper(SyncTimes &times, std::function<void()> changed)
    : m_times(times)
    , m_changed(std::move(changed))
{ }

void SyncStatusKeeper::set(SyncStatus status)
{
    if (status == m_status)
        return;
    m_status = std::move(status);
    m_changed();
}

void SyncStatusKeeper::clear()
{
    m_syncedAtOf.clear();
    set({});
}

void SyncStatusKeeper::restore(const QString &eventId)
{
    // A restart offline still says how old the local copy is.
    if (m_syncedAtOf == eventId || eventId.isEmpty())
        return;
    m_syncedAtOf = eventId;
    set({ .syncedAt = m_times.syncedAt(eventId), .backend = m_status.backend });
}

void SyncStatusKeeper::noteAnswer(
    const QString &eventId, const std::optional<BackendFailure> &failure)
{
    using Kind = BackendFailure::Kind;
    using Backend = SyncStatus::Backend;
    if (!failure) {
        const QDateTime now = QDateTime::currentDateTime();
        m_syncedAtOf = eventId;
        m_times.setSyncedAt(m_syncedAtOf, now);
        set({ .syncedAt = now, .backend = Backend::Answering });
        return;
    }
    // A backend that answered with an error is there; one that did not answer is not. One that
    // fails on its side, or sends what cannot be read, has not synced the desk either.
    Backend backend = Backend::Answering;
    if (failure->kind == Kind::Unreachable || failure->kind == Kind::Network
        || failure->kind == Kind::TimedOut)
        backend = Backend::Unreachable;
    else if (failure->kind == Kind::BadBody
        || (failure->kind == Kind::Status && failure->status >= 500))
        backend = Backend::Failing;
    set({ .syncedAt = m_status.syncedAt, .backend = backend });
}

void SyncStatusKeeper::noteUnreadable(const QString &eventId)
{
    noteAnswer(eventId,
        BackendFailure { BackendFailure::Kind::BadBody, 200,
            QStringLiteral("The answer could not be read"), BackendFailure::Notice::None, {} });
}

} // namespace kavrin::app
