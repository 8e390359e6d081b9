#pragma once

#include "app/app_export.h"
#include "app/clients/backend/registrationfetch.h"
#include "app/core/utils/ticketsearchindex.h"
#include "app/core/utils/uicontext.h"
#include "app/model/registrationids.h"
#include "app/model/registrationlist.h"
#include "app/model/responsemodels.h"
#include "app/state/changenotifier.h"

#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <utility>

namespace kavrin::app {

class DatabaseService;
class ListThread;
class SessionProvider;

// The registrations of the session's event as the desk holds them: the list in memory, what
// the cache has of it, the participants joined to it, and the set of ids of the list. What the
// backend answers is kept here by the sync (`RegistrationSync`).
class KAVRIN_APP_EXPORT RegistrationStore final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RegistrationStore)

public:
    using Registrations = RegistrationList;

    // What is searched or merged in a list is done on `lists`.
    RegistrationStore(std::shared_ptr<ListThread> lists, DatabaseService &database,
        SessionProvider &session, QObject *parent = nullptr);
    ~RegistrationStore() override;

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
    // Of the records of the list that the backend gave, the hash of the bytes each came in; none
    // for a list read from the cache.
    std::shared_ptr<const std::vector<quint64>> recordHashes() const { return m_recordHashes; }
    const std::optional<Registrations> &participants() const { return m_participants; }
    // The ids of the listed registrations, given again off the UI thread whenever the list
    // changes; nothing before the first list.
    std::shared_ptr<const RegistrationIds> registrationIds() const { return m_registrationIds; }
    // The search's index of the list, or of the one before while the list's is being made.
    std::shared_ptr<const TicketSearchIndex> searchIndex() const { return m_searchIndex; }
    // The participants that join the list of `eventId`: only its own.
    Registrations participantsOf(const QString &eventId) const;

    // A read of the cache at the start is under way.
    bool isLoadingCache() const { return m_cacheLoads > 0; }
    // See `TicketRegistrationProvider::loadCache`.
    QCoro::Task<> loadCache(QString eventId);
    // What a fetch of `eventId` begins with: the list a start read (another event's is let
    // go), the list in memory when it is the cache's already, else the cache's rows. False when
    // there is nothing to show meanwhile.
    QCoro::Task<bool> begin(QString eventId);
    // The backend's list for `eventId`: on screen when it is still the session's, and in its
    // cache. Throws when the cache cannot be written.
    QCoro::Task<> keep(QString eventId, RegistrationFetch::Fetched merged, UiContextPtr context);
    // The participants the backend gave for the session's event.
    void keepParticipants(QString eventId, ParticipantRegistrationListModel model);
    // The participants of `eventId` into the list on screen and the cache: the ones not yet
    // listed are appended, the listed ones marked.
    QCoro::Task<> mergeParticipants(QString eventId, UiContextPtr context);
    // Forgets the signed-out event's lists.
    void clear();
    // Takes the ids of a list that changed, off the UI thread, and its search index once the
    // desk has searched.
    void index();
    // The desk searches: the list's search index is made, and kept up to date from then on.
    void wantSearchIndex();

Q_SIGNALS:
    void registrationIdsChanged();
    // The last read of the cache under way ended.
    void cacheLoadsEnded();

private:
    QCoro::Task<> indexIds();
    QCoro::Task<> indexForSearch();
    // The list loadCache read becomes the list, when it is the session's event's and no other
    // list came first.
    bool adoptPreloaded();
    // The cache could not be written: the desk is told once, until a save succeeds again.
    void showSaveFailure(const UiContextPtr &context);

    const std::shared_ptr<ListThread> m_lists;
    DatabaseService &m_database;
    SessionProvider &m_session;
    int m_cacheLoads = 0;
    bool m_saveFailureShown = false;
    std::optional<std::pair<QString, Registrations>> m_preloaded; // event id, its cached list
    std::optional<RegistrationListModel> m_registrationListModel;
    std::optional<ParticipantRegistrationListModel> m_participantListModel;
    std::optional<Registrations> m_registrationList;
    std::optional<Registrations> m_participants;
    std::shared_ptr<const RegistrationIds> m_registrationIds;
    std::shared_ptr<const TicketSearchIndex> m_searchIndex;
    bool m_searchWanted = false;
    bool m_searchIndexing = false;
    // The list the ids were taken from, and whether they are being taken.
    const void *m_indexedList = nullptr;
    bool m_indexing = false;
    QString m_participantsEventId;
    // The event whose cached rows m_registrationList holds as it is, when it does.
    QString m_listIsCacheOf;
    std::shared_ptr<const std::vector<quint64>> m_recordHashes;
};

} // namespace kavrin::app
