#include "app/state/registrationstore.h"

#include "app/core/utils/applog.h"
#include "app/core/utils/backgroundtask.h"
#include "app/core/utils/detachedtask.h"
#include "app/core/utils/waitforsignal.h"
#include "app/database/databaseservice.h"
#include "app/state/sessionprovider.h"

#include <QPointer>
#include <QScopeGuard>

namespace kavrin::app {
namespace {

using Registrations = RegistrationStore::Registrations;

void log(const QString &line)
{
    qCDebug(lcApp).noquote() << line;
}

} // namespace

RegistrationStore::RegistrationStore(std::shared_ptr<ListThread> lists, DatabaseService &database,
    SessionProvider &session, QObject *parent)
    : ChangeNotifier(parent)
    , m_lists(std::move(lists))
    , m_database(database)
    , m_session(session)
{ }

RegistrationStore::~RegistrationStore() = default;

Registrations RegistrationStore::participantsOf(const QString &eventId) const
{
    if (m_participantsEventId != eventId)
        return {};
    return m_participants.value_or(Registrations());
}

void RegistrationStore::index()
{
    if (!m_indexing)
        startDetached(indexIds(), QStringLiteral("Listing the registrations' ids"));
    if (m_searchWanted && !m_searchIndexing)
        startDetached(indexForSearch(), QStringLiteral("Indexing the registrations for search"));
}

QCoro::Task<> RegistrationStore::indexIds()
{
    const QPointer<RegistrationStore> self(this);
    m_indexing = true;
    // A list shares its data with its copies: the same data is the same list.
    while (self && self->m_registrationList
        && self->m_registrationList->constData() != self->m_indexedList) {
        self->m_indexedList = self->m_registrationList->constData();
        // A hundred thousand ids take longer than a frame to hash. The copy of the list lives in
        // the job alone: when a newer list replaced it meanwhile, it is freed on the pool's
        // thread, not here.
        std::function<std::shared_ptr<const RegistrationIds>()> index
            = [list = *self->m_registrationList] {
                  return std::shared_ptr<const RegistrationIds>(
                      std::make_shared<RegistrationIds>(list));
              };
        std::shared_ptr<const RegistrationIds> ids = co_await inBackground(std::move(index));
        if (!self)
            co_return;
        // The ids they replace go on the pool's thread: freeing a million takes longer than
        // a frame.
        releaseInBackground(self->m_registrationIds);
        self->m_registrationIds = std::move(ids);
        Q_EMIT self->registrationIdsChanged();
    }
    if (!self)
        co_return;
    self->m_indexing = false;
    if (!self->m_registrationList && self->m_indexedList) {
        self->m_indexedList = nullptr;
        releaseInBackground(self->m_registrationIds);
        Q_EMIT self->registrationIdsChanged();
    }
}

void RegistrationStore::wantSearchIndex()
{
    m_searchWanted = true;
    index();
}

QCoro::Task<> RegistrationStore::indexForSearch()
{
    const QPointer<RegistrationStore> self(this);
    m_searchIndexing = true;
    // Made from the index of the list before: after a sync, a search does not wait for a
    // million records' texts to be read again. The first is made once the desk first searches:
    // a desk that never does holds none.
    while (self && self->m_registrationList
        && !(self->m_searchIndex && self->m_searchIndex->isOf(*self->m_registrationList))) {
        std::function<std::shared_ptr<const TicketSearchIndex>()> searchable
            = [list = *self->m_registrationList, earlier = self->m_searchIndex] {
                  return TicketSearchIndex::following(earlier, list);
              };
        std::shared_ptr<const TicketSearchIndex> search
            = co_await inBackground(std::move(searchable));
        if (!self)
            co_return;
        releaseInBackground(self->m_searchIndex);
        self->m_searchIndex = std::move(search);
    }
    if (!self)
        co_return;
    self->m_searchIndexing = false;
    if (!self->m_registrationList)
        releaseInBackground(self->m_searchIndex);
}

void RegistrationStore::clear()
{
    releaseInBackground(m_registrationListModel);
    releaseInBackground(m_participantListModel);
    releaseInBackground(m_registrationList);
    releaseInBackground(m_participants);
    releaseInBackground(m_recordHashes);
    m_participantsEventId.clear();
    m_listIsCacheOf.clear();
    if (m_preloaded) {
        releaseInBackground(m_preloaded->second);
        m_preloaded.reset();
    }
}

void RegistrationStore::showSaveFailure(const UiContextPtr &context)
{
    if (m_saveFailureShown)
        return;
    m_saveFailureShown = true;
    showWhileMounted(context, tr("Could not save the registrations for offline use"));
}

bool RegistrationStore::adoptPreloaded()
{
    if (!m_preloaded || m_registrationList || m_preloaded->first != m_session.eventId())
        return false;
    m_registrationList = std::move(m_preloaded->second);
    m_listIsCacheOf = m_preloaded->first;
    releaseInBackground(m_recordHashes);
    m_preloaded.reset();
    notifyListeners();
    return true;
}

QCoro::Task<> RegistrationStore::loadCache(QString eventId)
{
    if (eventId.isEmpty() || adoptPreloaded() || m_registrationList || m_cacheLoads > 0)
        co_return;
    const QPointer<RegistrationStore> self(this);
    ++m_cacheLoads;
    // On every way out: whoever waits for the cache goes on.
    const auto ended = qScopeGuard([self] {
        if (!self)
            return;
        if (--self->m_cacheLoads == 0)
            Q_EMIT self->cacheLoadsEnded();
        // A waiter resumed by the signal may have ended the store.
        if (self)
            self->notifyListeners();
    });
    DatabaseService *database = &m_database;
    try {
        const bool hasLocal = co_await database->hasLocalRegistrations(eventId);
        if (!hasLocal || !self || self->m_registrationList)
            co_return;
        Registrations local = co_await database->getTicketRegistrations(eventId);
        // A list that came meanwhile is newer than the cache.
        if (!self || self->m_registrationList)
            co_return;
        log(QStringLiteral("Loaded %1 registrations from local database").arg(local.size()));
        self->m_preloaded = std::pair(eventId, std::move(local));
        self->adoptPreloaded();
    } catch (const std::exception &error) {
        // The fetch that follows reads the cache again and reports what it finds.
        log(QStringLiteral("Ticket Registration Data Error: ") + QString::fromUtf8(error.what()));
    }
}

QCoro::Task<bool> RegistrationStore::begin(QString eventId)
{
    const QPointer<RegistrationStore> self(this);
    DatabaseService *database = &m_database;
    releaseInBackground(m_registrationListModel);
    // A start reads the cache while the splash shows: the fetch keeps what it read, and lets go
    // of a list read for another event.
    while (self && self->m_cacheLoads > 0) {
        const WaitEnd end
            = co_await waitForSignal(self.data(), &RegistrationStore::cacheLoadsEnded);
        if (end == WaitEnd::OwnerGone)
            co_return false;
    }
    if (!self)
        co_return false;
    if (!self->adoptPreloaded() && self->m_preloaded) {
        releaseInBackground(self->m_preloaded->second);
        self->m_preloaded.reset();
    }
    // The list in memory is the cache's content already: reading it again would only cost.
    if (self->m_registrationList && self->m_listIsCacheOf == eventId) {
        log(QStringLiteral("Kept %1 registrations of the local database in memory")
                .arg(self->m_registrationList->size()));
        co_return true;
    }
    const bool hasLocal = co_await database->hasLocalRegistrations(eventId);
    if (!self || !hasLocal)
        co_return false;
    Registrations local = co_await database->getTicketRegistrations(eventId);
    if (!self)
        co_return false;
    log(QStringLiteral("Loaded %1 registrations from local database").arg(local.size()));
    // No notification: screens read the list when they next look.
    releaseInBackground(self->m_registrationList);
    self->m_registrationList = std::move(local);
    self->m_listIsCacheOf = eventId;
    releaseInBackground(self->m_recordHashes);
    co_return true;
}

QCoro::Task<> RegistrationStore::keep(
    QString eventId, RegistrationFetch::Fetched merged, UiContextPtr context)
{
    const QPointer<RegistrationStore> self(this);
    DatabaseService *database = &m_database;
    RegistrationListModel &model = merged.model;
    const Registrations list = model.response;
    const Registrations rows = std::move(merged.cached);
    // Another event is on screen now: this answer only goes to its own event's cache.
    const bool current = m_session.eventId() == eventId;
    // The list it replaces is what the cache holds, when it was read from it or saved to it
    // since: the save then writes only what changed.
    Registrations held;
    if (current && m_registrationList && m_listIsCacheOf == eventId)
        held = *m_registrationList;
    if (current) {
        releaseToSystem(m_registrationListModel, m_registrationList);
        m_registrationListModel = model;
        m_registrationList = list;
        m_listIsCacheOf.clear();
        // A million hashes are 8 MB: let go of on the pool's thread.
        releaseInBackground(m_recordHashes);
        m_recordHashes = merged.hashes;
    } else {
        log(QStringLiteral(
            "The registrations of an event signed out meanwhile are kept for it only"));
    }
    log(QStringLiteral("Ticket Registration List length: %1").arg(list.size()));

    // An empty answer is not saved: the cache keeps the event's earlier rows.
    if (!list.isEmpty()) {
        if (rows.size() < list.size())
            log(QStringLiteral("Left %1 registrations out of the local database: their id is "
                               "missing or repeated")
                    .arg(list.size() - rows.size()));
        try {
            co_await database->saveTicketRegistrations(rows, eventId, std::move(held));
        } catch (const std::exception &error) {
            // The list on screen is the new one; the desk must know the cache is not.
            if (self)
                self->showSaveFailure(context);
            throw;
        }
        log(QStringLiteral("Saved %1 registrations to local database").arg(rows.size()));
        if (self)
            self->m_saveFailureShown = false;
        if (self && current && self->m_session.eventId() == eventId)
            self->m_listIsCacheOf = eventId;
    }
    log(QStringLiteral("Ticket registration data fetched successfully"));
    log(QStringLiteral("Total registrations: %1")
            .arg(model.totalCount ? QString::number(*model.totalCount) : QStringLiteral("null")));
    log(QStringLiteral("Success: %1")
            .arg(model.success ? (*model.success ? QStringLiteral("true") : QStringLiteral("false"))
                               : QStringLiteral("null")));
    log(QStringLiteral("Message: %1").arg(orNull(model.message)));
}

void RegistrationStore::keepParticipants(QString eventId, ParticipantRegistrationListModel model)
{
    m_participants = model.data;
    m_participantListModel = std::move(model);
    m_participantsEventId = std::move(eventId);
}

QCoro::Task<> RegistrationStore::mergeParticipants(QString eventId, UiContextPtr context)
{
    if (!m_registrationList || !m_participants || m_participantsEventId != eventId)
        co_return;
    const QPointer<RegistrationStore> self(this);
    const void *before = m_registrationList->constData();
    const qsizetype size = m_registrationList->size();
    // The list is searched on the pool; the job lets go of its copy before it answers, so the
    // list on screen is not shared when it changes below.
    std::function<RegistrationFetch::Joining()> find
        = [list = *m_registrationList, participants = *m_participants]() mutable {
              RegistrationFetch::Joining joining = RegistrationFetch::joiningOf(list, participants);
              list = Registrations();
              participants = Registrations();
              return joining;
          };
    RegistrationFetch::Joining joining = co_await ListThread::run(m_lists, std::move(find));
    if (!self || self->m_session.eventId() != eventId || !self->m_registrationList
        || self->m_registrationList->constData() != before
        || self->m_registrationList->size() != size)
        co_return; // another list came meanwhile, merged by its own fetch
    if (joining.mark.isEmpty() && joining.add.isEmpty())
        co_return;

    Registrations &list = *self->m_registrationList;
    Registrations rows;
    rows.reserve(joining.mark.size() + joining.add.size());
    for (const qsizetype at : std::as_const(joining.mark)) {
        list.edit(at).isParticipant = true;
        rows.appendShared(list, at);
    }
    list.append(joining.add);
    rows.append(joining.add);
    log(QStringLiteral("Merged %1 new participants into the list").arg(joining.add.size()));
    // A marked row is written again at the end of the cache, out of the list's order: the next
    // save writes the cache whole.
    if (!joining.mark.isEmpty() && self->m_listIsCacheOf == eventId)
        self->m_listIsCacheOf.clear();
    self->notifyListeners();

    DatabaseService *database = &self->m_database;
    try {
        co_await database->putTicketRegistrations(std::move(rows), eventId);
    } catch (const std::exception &error) {
        log(QStringLiteral("Could not save the participants: ") + QString::fromUtf8(error.what()));
        if (self) {
            // The list on screen holds them; the cache does not.
            if (self->m_listIsCacheOf == eventId)
                self->m_listIsCacheOf.clear();
            self->showSaveFailure(context);
        }
        co_return;
    }
    if (self)
        self->m_saveFailureShown = false;
}

} // namespace kavrin::app
