#pragma once

#include "app/clients/backend/registrationfetch.h"
#include "app/core/utils/uicontext.h"
#include "app/model/registrationids.h"
#include "app/model/registrationlist.h"
#include "app/model/responsemodels.h"
#include "app/model/syncstatus.h"
#include "app/state/changenotifier.h"
#include "app/state/registrationstore.h"
#include "app/state/registrationsync.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QSet>

#include <chrono>
#include <memory>
#include <optional>

namespace kavrin::app {

class DatabaseService;
class GetServiceUtils;
class SessionProvider;

// The registrations of the current event for every screen: the local cache first, so the desk
// works at once and offline, then the backend's list with the participants added, which is
// written back to the cache. What it holds is the store's (`RegistrationStore`), what it
// fetches the sync's (`RegistrationSync`).
class KAVRIN_APP_EXPORT TicketRegistrationProvider final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TicketRegistrationProvider)

public:
    using Registrations = RegistrationList;
    using Notices = RegistrationSync::Notices;
    using FetchProgress = RegistrationSync::FetchProgress;

    // Fetches and saves for the session's event.
    TicketRegistrationProvider(DatabaseService &database, GetServiceUtils &backend,
        SessionProvider &session, QObject *parent = nullptr);
    ~TicketRegistrationProvider() override;

    bool isDataLoading() const { return m_sync.isDataLoading(); }
    const std::optional<RegistrationListModel> &registrationListModel() const
    {
        return m_store.registrationListModel();
    }
    const std::optional<ParticipantRegistrationListModel> &participantListModel() const
    {
        return m_store.participantListModel();
    }
    // Absent until the cache or the backend has given a list.
    const std::optional<Registrations> &registrationList() const
    {
        return m_store.registrationList();
    }
    const std::optional<Registrations> &participants() const { return m_store.participants(); }

    void setDataLoading(bool value) { m_sync.setDataLoading(value); }
    // A fetch of that kind is under way. Both share the loading flag, so it alone cannot tell.
    bool isRegistrationFetchRunning() const { return m_sync.isRegistrationFetchRunning(); }
    bool isParticipantFetchRunning() const { return m_sync.isParticipantFetchRunning(); }

    // How far the registrations of a fetch staff wait for have come: absent when none runs or
    // the one running is a background sync, which keeps quiet.
    const std::optional<FetchProgress> &fetchProgress() const { return m_sync.fetchProgress(); }

    // How many registrations are asked for at a time. Tests use small pages.
    void setPageSize(qint64 size) { m_sync.setPageSize(size); }

    // Forgets the signed-out event's lists, so the next event starts from its own. Runs by
    // itself whenever the session ends.
    void endSession();

    // When this event's lists last synced, and whether the backend answers now.
    const SyncStatus &syncStatus() const { return m_sync.syncStatus(); }
    std::optional<QDateTime> syncedAt() const { return syncStatus().syncedAt; }
    bool isOffline() const { return m_sync.isOffline(); }
    bool isBackendFailing() const { return syncStatus().backend == SyncStatus::Backend::Failing; }

    // The cached list of `eventId` read into memory, for a start that shows it as soon as the
    // home screen does: it is the list at once when the session is on that event, else as soon
    // as the session or a fetch for that event wants it; the fetch then keeps it instead of
    // reading it again. Nothing when a list is in memory already. Fails towards nobody.
    QCoro::Task<> loadCache(QString eventId) { return m_store.loadCache(std::move(eventId)); }

    // Neither fetch fails towards its caller: failures end in the log, with the flag cleared.
    QCoro::Task<> fetchTicketRegistrationData(
        UiContextPtr context, Notices notices = Notices::Shown)
    {
        return m_sync.fetchTicketRegistrationData(std::move(context), notices);
    }
    // The participants, merged into the list on screen and into the cache as they come.
    QCoro::Task<> fetchParticipantList(UiContextPtr context, Notices notices = Notices::Shown)
    {
        return m_sync.fetchParticipantList(std::move(context), notices);
    }
    // A ticket that is not in the list may be a walk-in of another desk: the participants are
    // fetched (or the fetch under way is waited for), for at most `timeout`. True when they
    // came in time; false at once when the backend could not be reached last time.
    QCoro::Task<bool> fetchParticipantsFor(std::chrono::milliseconds timeout, UiContextPtr context)
    {
        return m_sync.fetchParticipantsFor(timeout, std::move(context));
    }
    // The participants, then the registrations, so the new member is in the saved list.
    QCoro::Task<> refreshAfterAdd(UiContextPtr context)
    {
        return m_sync.refreshAfterAdd(std::move(context));
    }

    // The backend list with the participants at its end. A participant already in the list is
    // marked there instead of appearing twice: two rows with one id would break every save.
    static Registrations withParticipants(Registrations list, const Registrations &participants)
    {
        return RegistrationFetch::withParticipants(std::move(list), participants);
    }

    // The ids of the registrations listed for the event, as a set: given again, off the UI
    // thread, whenever the list changes. Nothing before the first list.
    std::shared_ptr<const RegistrationIds> registrationIds() const
    {
        return m_store.registrationIds();
    }
    std::shared_ptr<const TicketSearchIndex> searchIndex() const { return m_store.searchIndex(); }
    void wantSearchIndex() { m_store.wantSearchIndex(); }

Q_SIGNALS:
    void syncStatusChanged();
    void registrationIdsChanged();
    // Which event a load was started for.
    void registrationFetchStarted(const QString &eventId);
    void participantFetchStarted(const QString &eventId);
    void fetchProgressChanged();

private:
    // The thread the lists are built on, the list and the cache, then what fetches into them:
    // the sync goes first.
    const std::shared_ptr<ListThread> m_lists;
    RegistrationStore m_store;
    RegistrationSync m_sync;
};

} // namespace kavrin::app
