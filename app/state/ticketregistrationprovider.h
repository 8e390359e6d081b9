#pragma once

#include "app/clients/backend/apiurls.h"
#include "app/clients/backend/backendresult.h"
#include "app/clients/backend/registrationfetch.h"
#include "app/core/utils/uicontext.h"
#include "app/model/responsemodels.h"
#include "app/model/syncstatus.h"
#include "app/state/changenotifier.h"
#include "app/state/syncstatuskeeper.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QPointer>

#include <QSet>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

namespace kavrin::app {

class DatabaseService;
class GetServiceUtils;
class SessionProvider;

// The registrations of the current event for every screen: the local cache first, so the desk
// works at once and offline, then the backend's list with the participants added, which is
// written back to the cache.
class KAVRIN_APP_EXPORT TicketRegistrationProvider final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TicketRegistrationProvider)

public:
    using Registrations = QList<TicketRegistrationList>;
    // Whether a fetch that failed tells the desk. A background sync keeps quiet about a backend
    // it cannot reach; a desk the backend rejects is signed out either way.
    enum class Notices
    {
        Shown,
        Quiet
    };

    // Fetches and saves for the session's event.
    TicketRegistrationProvider(DatabaseService &database, GetServiceUtils &backend,
        SessionProvider &session, QObject *parent = nullptr);
    ~TicketRegistrationProvider() override;

    bool isDataLoading() const { return m_isDataLoading; }
    const std::optional<RegistrationListModel> &registrationListModel() const
    {
        return m_registrationListModel;
    }
    const std::optional<ParticipantRegistrationListModel> &participantListModel() const
    {
        return m_participantListModel;
    }
    // Absent until the cache or the backend has given a list.
    const std::optional<Registrations> &registrationList() const { return m_registrationList; }
    const std::optional<Registrations> &participants() const { return m_participants; }

    void setDataLoading(bool value);
    // A fetch of that kind is under way. Both share the loading flag, so it alone cannot tell.
    bool isRegistrationFetchRunning() const { return m_registrationFetches > 0; }
    bool isParticipantFetchRunning() const { return m_participantFetches > 0; }

    // How far the registrations of a fetch staff wait for have come: absent when none runs or
    // the one running is a background sync, which keeps quiet. `total` is absent until the
    // backend has named it.
    struct FetchProgress
    {
        qint64 received = 0;
        std::optional<qint64> total;
    };
    const std::optional<FetchProgress> &fetchProgress() const { return m_fetchProgress; }

    // How many registrations are asked for at a time. Tests use small pages.
    void setPageSize(qint64 size) { m_pageSize = size; }

    // Forgets the signed-out event's lists, so the next event starts from its own. Runs by
    // itself whenever the session ends.
    void endSession();

    // When this event's lists last synced, and whether the backend answers now.
    const SyncStatus &syncStatus() const { return m_sync.status(); }
    std::optional<QDateTime> syncedAt() const { return m_sync.status().syncedAt; }
    bool isOffline() const { return m_sync.status().backend == SyncStatus::Backend::Unreachable; }
    bool isBackendFailing() const
    {
        return m_sync.status().backend == SyncStatus::Backend::Failing;
    }

    // The cached list of `eventId` read into memory, for a start that shows it as soon as the
    // home screen does: it is the list at once when the session is on that event, else as soon
    // as the session or a fetch for that event wants it; the fetch then keeps it instead of
    // reading it again. Nothing when a list is in memory already. Fails towards nobody.
    QCoro::Task<> loadCache(QString eventId);

    // Neither fetch fails towards its caller: failures end in the log, with the flag cleared.
    QCoro::Task<> fetchTicketRegistrationData(
        UiContextPtr context, Notices notices = Notices::Shown);
    // The participants, merged into the list on screen and into the cache as they come.
    QCoro::Task<> fetchParticipantList(UiContextPtr context, Notices notices = Notices::Shown);
    // A ticket that is not in the list may be a walk-in of another desk: the participants are
    // fetched (or the fetch under way is waited for), for at most `timeout`. True when they
    // came in time; false at once when the backend could not be reached last time.
    QCoro::Task<bool> fetchParticipantsFor(std::chrono::milliseconds timeout, UiContextPtr context);
    // The participants, then the registrations, so the new member is in the saved list.
    QCoro::Task<> refreshAfterAdd(UiContextPtr context);

    // The backend list with the participants at its end. A participant already in the list is
    // marked there instead of appearing twice: two rows with one id would break every save.
    static Registrations withParticipants(Registrations list, const Registrations &participants)
    {
        return RegistrationFetch::withParticipants(std::move(list), participants);
    }

    // The ids of the registrations listed for the event, as a set: given again, off the UI
    // thread, whenever the list changes. Nothing before the first list.
    std::shared_ptr<const QSet<QString>> registrationIds() const { return m_registrationIds; }

Q_SIGNALS:
    void syncStatusChanged();
    void registrationIdsChanged();
    // Which event a load was started for.
    void registrationFetchStarted(const QString &eventId);
    void participantFetchStarted(const QString &eventId);
    void fetchProgressChanged();
    // The last fetch or cache load of its kind under way ended: whoever waits for it goes on.
    void participantFetchesEnded();
    void cacheLoadsEnded();

private:
    class Running;

    QCoro::Task<> indexIds();

    // The participants that join the event's list, once a participant fetch under way is done.
    static QCoro::Task<Registrations> participantsToMerge(
        QPointer<TicketRegistrationProvider> self, QString eventId);
    // The participants fetched for `eventId` into the list on screen and the cache: the ones
    // not yet listed are appended, the listed ones marked.
    QCoro::Task<> mergeParticipants(QString eventId, UiContextPtr context);
    // The registrations the backend gave for `eventId`: on screen when it is still the session's,
    // and in its cache. Throws when the cache cannot be written.
    QCoro::Task<> keepAnswer(
        QString eventId, RegistrationFetch::Fetched merged, UiContextPtr context);
    // The cache could not be written: the desk is told once, until a save succeeds again.
    void showSaveFailure(const UiContextPtr &context);
    void setFetchProgress(std::optional<FetchProgress> progress);
    // The list loadCache read becomes the list, when it is the session's event's and no other
    // list came first.
    bool adoptPreloaded();
    // What fetchAllPages reports, for a fetch of `eventId` that staff wait for.
    RegistrationFetch::Progress progressOf(const QString &eventId);

    DatabaseService &m_database;
    GetServiceUtils &m_backend;
    SessionProvider &m_session;
    bool m_isDataLoading = false;
    std::optional<FetchProgress> m_fetchProgress;
    qint64 m_pageSize = ApiUrls::registrationPageSize;
    int m_registrationFetches = 0;
    bool m_saveFailureShown = false;
    int m_participantFetches = 0;
    int m_cacheLoads = 0;
    std::optional<std::pair<QString, Registrations>> m_preloaded; // event id, its cached list
    std::optional<RegistrationListModel> m_registrationListModel;
    std::optional<ParticipantRegistrationListModel> m_participantListModel;
    std::optional<Registrations> m_registrationList;
    std::optional<Registrations> m_participants;
    std::shared_ptr<const QSet<QString>> m_registrationIds;
    // The list the ids were taken from, and whether they are being taken.
    const void *m_indexedList = nullptr;
    bool m_indexing = false;
    QString m_participantsEventId;
    // The event whose cached rows m_registrationList holds as it is, when it does.
    QString m_listIsCacheOf;
    SyncStatusKeeper m_sync { [this] { Q_EMIT syncStatusChanged(); } };
};

} // namespace kavrin::app
