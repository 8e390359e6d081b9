#include "app/state/ticketregistrationprovider.h"

#include "app/clients/backend/apiurls.h"
#include "app/clients/backend/getserviceutils.h"
#include "app/clients/backend/registrationfetch.h"
#include "app/core/session/sharedutils.h"
#include "app/core/utils/applog.h"
#include "app/core/utils/backgroundtask.h"
#include "app/core/utils/detachedtask.h"
#include "app/core/utils/waitforsignal.h"
#include "app/database/databaseservice.h"
#include "app/model/jsonreader.h"
#include "app/state/sessionprovider.h"

#include <QElapsedTimer>
#include <QPointer>

#include <typeinfo>

namespace kavrin::app {
namespace {

using Registrations = TicketRegistrationProvider::Registrations;

void log(const QString &line)
{
    qCDebug(lcApp).noquote() << line;
}

} // namespace

// Counts a fetch as running for as long as its coroutine lives, on every way out of it; the
// last of its kind to end says so with `ended`, when given, which whoever waits for them awaits.
class TicketRegistrationProvider::Running
{
public:
    using Ended = void (TicketRegistrationProvider::*)();

    Running(QPointer<TicketRegistrationProvider> provider, int TicketRegistrationProvider::*count,
        Ended ended)
        : m_provider(std::move(provider))
        , m_count(count)
        , m_ended(ended)
    {
        ++((*m_provider).*m_count);
    }
    ~Running()
    {
        if (!m_provider)
            return;
        if (--((*m_provider).*m_count) == 0 && m_ended)
            Q_EMIT((*m_provider).*m_ended)();
        // A waiter resumed by the signal may have ended the provider.
        if (m_provider)
            m_provider->notifyListeners();
    }
    Q_DISABLE_COPY_MOVE(Running)

private:
    QPointer<TicketRegistrationProvider> m_provider;
    int TicketRegistrationProvider::*m_count;
    Ended m_ended;
};

namespace {

QString describe(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

SessionProvider::Telling tellingOf(TicketRegistrationProvider::Notices notices)
{
    return notices == TicketRegistrationProvider::Notices::Quiet
        ? SessionProvider::Telling::OnlyRejection
        : SessionProvider::Telling::Desk;
}

} // namespace

TicketRegistrationProvider::TicketRegistrationProvider(
    DatabaseService &database, GetServiceUtils &backend, SessionProvider &session, QObject *parent)
    : ChangeNotifier(parent)
    , m_database(database)
    , m_backend(backend)
    , m_session(session)
{
    connect(&m_session, &SessionProvider::ended, this, &TicketRegistrationProvider::endSession);
    connect(this, &ChangeNotifier::changed, this, [this] {
        if (!m_indexing)
            startDetached(indexIds(), QStringLiteral("Listing the registrations' ids"));
    });
}

TicketRegistrationProvider::~TicketRegistrationProvider() = default;

QCoro::Task<> TicketRegistrationProvider::indexIds()
{
    const QPointer<TicketRegistrationProvider> self(this);
    m_indexing = true;
    // A list shares its data with its copies: the same data is the same list.
    while (self && self->m_registrationList
        && self->m_registrationList->constData() != self->m_indexedList) {
        self->m_indexedList = self->m_registrationList->constData();
        // A hundred thousand ids take longer than a frame to hash. The copy of the list lives in
        // the job alone: when a newer list replaced it meanwhile, it is freed on the pool's
        // thread, not here.
        std::function<std::shared_ptr<const QSet<QString>>()> index
            = [list = *self->m_registrationList] {
                  auto ids = std::make_shared<QSet<QString>>();
                  ids->reserve(list.size());
                  for (const TicketRegistrationList &registration : list)
                      if (registration.id)
                          ids->insert(*registration.id);
                  return std::shared_ptr<const QSet<QString>>(std::move(ids));
              };
        std::shared_ptr<const QSet<QString>> ids = co_await inBackground(std::move(index));
        if (!self)
            co_return;
        self->m_registrationIds = std::move(ids);
        Q_EMIT self->registrationIdsChanged();
    }
    if (!self)
        co_return;
    self->m_indexing = false;
    if (!self->m_registrationList && self->m_indexedList) {
        self->m_indexedList = nullptr;
        self->m_registrationIds.reset();
        Q_EMIT self->registrationIdsChanged();
    }
}

void TicketRegistrationProvider::setDataLoading(bool value)
{
    m_isDataLoading = value;
    notifyListeners();
}

void TicketRegistrationProvider::setFetchProgress(std::optional<FetchProgress> progress)
{
    m_fetchProgress = progress;
    Q_EMIT fetchProgressChanged();
}

RegistrationFetch::Progress TicketRegistrationProvider::progressOf(const QString &eventId)
{
    // A piece of a page arrives every few milliseconds on a fast link: the line changes at most
    // ten times a second, and whenever a total is reached.
    constexpr qint64 EveryMs = 100;
    const QPointer<TicketRegistrationProvider> self(this);
    auto shown = std::make_shared<QElapsedTimer>();
    return [self, eventId, shown](qint64 received, std::optional<qint64> total) {
        if (!self || self->m_session.eventId() != eventId)
            return;
        const bool complete = total && received >= *total;
        if (shown->isValid() && shown->elapsed() < EveryMs && !complete)
            return;
        shown->start();
        self->setFetchProgress(FetchProgress { received, total });
    };
}

void TicketRegistrationProvider::endSession()
{
    releaseInBackground(m_registrationListModel);
    releaseInBackground(m_participantListModel);
    releaseInBackground(m_registrationList);
    releaseInBackground(m_participants);
    m_participantsEventId.clear();
    m_listIsCacheOf.clear();
    m_sync.clear();
    if (m_preloaded) {
        releaseInBackground(m_preloaded->second);
        m_preloaded.reset();
    }
    if (m_fetchProgress)
        setFetchProgress(std::nullopt);
    notifyListeners();
}

void TicketRegistrationProvider::showSaveFailure(const UiContextPtr &context)
{
    if (m_saveFailureShown)
        return;
    m_saveFailureShown = true;
    showWhileMounted(context, tr("Could not save the registrations for offline use"));
}

QCoro::Task<Registrations> TicketRegistrationProvider::participantsToMerge(
    QPointer<TicketRegistrationProvider> self, QString eventId)
{
    // "Sync" fetches the participants beside the registrations: the ones it fetches belong in
    // the list it saves, whichever answer comes first. The wait ends with the participant
    // request, within its time-out; the wait ends at once when the provider goes meanwhile.
    while (self && self->m_participantFetches > 0) {
        const WaitEnd end = co_await waitForSignal(
            self.data(), &TicketRegistrationProvider::participantFetchesEnded);
        if (end == WaitEnd::OwnerGone)
            co_return Registrations();
    }
    // Only this event's participants join its list.
    if (!self || self->m_participantsEventId != eventId)
        co_return Registrations();
    co_return self->m_participants.value_or(Registrations());
}

bool TicketRegistrationProvider::adoptPreloaded()
{
    if (!m_preloaded || m_registrationList || m_preloaded->first != m_session.eventId())
        return false;
    m_registrationList = std::move(m_preloaded->second);
    m_listIsCacheOf = m_preloaded->first;
    m_preloaded.reset();
    notifyListeners();
    return true;
}

QCoro::Task<> TicketRegistrationProvider::loadCache(QString eventId)
{
    if (eventId.isEmpty() || adoptPreloaded() || m_registrationList || m_cacheLoads > 0)
        co_return;
    const QPointer<TicketRegistrationProvider> self(this);
    const Running running(self, &TicketRegistrationProvider::m_cacheLoads,
        &TicketRegistrationProvider::cacheLoadsEnded);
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
        log(QStringLiteral("Ticket Registration Data Error: ") + describe(error));
    }
}

QCoro::Task<> TicketRegistrationProvider::fetchTicketRegistrationData(
    UiContextPtr context, Notices notices)
{
    const QPointer<TicketRegistrationProvider> self(this);
    const Running running(self, &TicketRegistrationProvider::m_registrationFetches, nullptr);
    DatabaseService *database = &m_database;
    // The fetch belongs to the event it was started for, whatever happens while it runs.
    const QString eventId = m_session.eventId();
    Q_EMIT registrationFetchStarted(eventId);
    releaseInBackground(m_registrationListModel);

    const QPointer<SessionProvider> session(&m_session);
    m_sync.restore(eventId);
    std::optional<QString> failure;
    std::optional<BackendFailure> refused;
    bool unreadable = false;
    try {
        // A start reads the cache while the splash shows: the fetch keeps what it read, and
        // lets go of a list read for another event.
        while (self && self->m_cacheLoads > 0) {
            const WaitEnd end
                = co_await waitForSignal(self.data(), &TicketRegistrationProvider::cacheLoadsEnded);
            if (end == WaitEnd::OwnerGone)
                co_return;
        }
        if (!self)
            co_return;
        if (!self->adoptPreloaded() && self->m_preloaded) {
            releaseInBackground(self->m_preloaded->second);
            self->m_preloaded.reset();
        }
        // The list in memory is the cache's content already: reading it again would only cost.
        const bool inMemory = m_registrationList && m_listIsCacheOf == eventId;
        bool hasLocal = false;
        if (!inMemory) {
            hasLocal = co_await database->hasLocalRegistrations(eventId);
            if (!self)
                co_return;
        }
        if (inMemory) {
            log(QStringLiteral("Kept %1 registrations of the local database in memory")
                    .arg(m_registrationList->size()));
        } else if (hasLocal) {
            Registrations local = co_await database->getTicketRegistrations(eventId);
            if (!self)
                co_return;
            log(QStringLiteral("Loaded %1 registrations from local database").arg(local.size()));
            // No notification: screens read the list when they next look.
            releaseInBackground(self->m_registrationList);
            self->m_registrationList = std::move(local);
            self->m_listIsCacheOf = eventId;
        } else {
            self->setDataLoading(true);
        }

        std::function<QCoro::Task<Registrations>()> participants
            = [self, eventId] { return participantsToMerge(self, eventId); };
        // Named first (hacking: GCC 12 and co_await temporaries).
        RegistrationFetch::Progress progress;
        if (notices == Notices::Shown)
            progress = progressOf(eventId);
        BackendResult<RegistrationFetch::Fetched> answer
            = co_await RegistrationFetch::fetchAllPages(m_backend, eventId, m_pageSize,
                std::move(participants), self->m_registrationList.value_or(Registrations()),
                std::move(progress));
        if (!self)
            co_return;
        if (answer) {
            // Named first (hacking: GCC 12 and co_await temporaries).
            QCoro::Task<> keeping = self->keepAnswer(eventId, std::move(*answer), context);
            co_await std::move(keeping);
        } else {
            // The desk goes on with the list it has.
            refused = answer.failure();
            if (self->m_session.eventId() == eventId)
                self->m_sync.noteAnswer(eventId, refused);
            self->m_isDataLoading = false;
            self->notifyListeners();
            log(QStringLiteral("Ticket Registration Data Error: ") + refused->message);
        }
    } catch (const std::exception &error) {
        failure = describe(error);
        unreadable = dynamic_cast<const JsonReadError *>(&error) != nullptr;
        if (unreadable && self && self->m_session.eventId() == eventId)
            self->m_sync.noteUnreadable(eventId);
        if (self) {
            self->m_isDataLoading = false;
            self->notifyListeners();
        }
        log(QStringLiteral("Ticket Registration Data Error: ") + *failure);
        log(QStringLiteral("Stack trace: ") + QString::fromLatin1(typeid(error).name()));
    }
    if (refused && session)
        co_await session->reportFailure(*refused, context, tellingOf(notices));
    // The desk goes on with the list it has; staff who asked for a sync learn why it did not
    // change.
    if (unreadable && notices == Notices::Shown)
        showWhileMounted(context, tr("The backend's answer could not be read"));
    if (self && notices == Notices::Shown && self->m_fetchProgress
        && self->m_session.eventId() == eventId)
        self->setFetchProgress(std::nullopt);
    if (self)
        self->notifyListeners();
}

QCoro::Task<> TicketRegistrationProvider::keepAnswer(
    QString eventId, RegistrationFetch::Fetched merged, UiContextPtr context)
{
    const QPointer<TicketRegistrationProvider> self(this);
    DatabaseService *database = &m_database;
    RegistrationListModel &model = merged.model;
    const Registrations list = model.response;
    const Registrations rows = std::move(merged.cached);
    // Another event is on screen now: this answer only goes to its own event's cache.
    const bool current = m_session.eventId() == eventId;
    if (current) {
        releaseToSystem(m_registrationListModel, m_registrationList);
        m_registrationListModel = model;
        m_registrationList = list;
        m_listIsCacheOf.clear();
        m_sync.noteAnswer(eventId, std::nullopt);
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
            co_await database->saveTicketRegistrations(rows, eventId);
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
    if (self) {
        self->setDataLoading(false);
        log(QStringLiteral("Ticket Registration Data fetched successfully"));
    }
}

QCoro::Task<> TicketRegistrationProvider::fetchParticipantList(
    UiContextPtr context, Notices notices)
{
    const QPointer<TicketRegistrationProvider> self(this);
    const Running running(self, &TicketRegistrationProvider::m_participantFetches,
        &TicketRegistrationProvider::participantFetchesEnded);
    const QString eventId = m_session.eventId();
    Q_EMIT participantFetchStarted(eventId);
    // A background fetch leaves the screens as they are: no loading state every minute.
    const bool shown = notices == Notices::Shown;
    if (shown)
        setDataLoading(true);
    const QPointer<SessionProvider> session(&m_session);
    m_sync.restore(eventId);
    std::optional<BackendFailure> refused;
    try {
        const QString url = m_backend.urls().participantList(eventId);
        const BackendResult<QString> body = co_await m_backend.fetchData(url);
        if (!body) {
            // The desk goes on with the participants it has.
            refused = body.failure();
            if (self && self->m_session.eventId() == eventId)
                self->m_sync.noteAnswer(eventId, refused);
            log(QStringLiteral("Participant List Error: ") + refused->message);
        } else {
            if (!self)
                co_return;
            ParticipantRegistrationListModel model;
            try {
                // A thousand participants take the UI thread longer than a frame to read.
                std::function<ParticipantRegistrationListModel()> read
                    = [text = *body] { return participantRegistrationListModelFromJson(text); };
                model = co_await inBackground(std::move(read));
            } catch (const JsonReadError &) {
                if (self && self->m_session.eventId() == eventId)
                    self->m_sync.noteUnreadable(eventId);
                throw;
            }
            if (!self)
                co_return;
            if (self->m_session.eventId() == eventId)
                self->m_sync.noteAnswer(eventId, std::nullopt);
            for (TicketRegistrationList &participant : model.data)
                participant.isParticipant = true;
            if (self->m_session.eventId() != eventId) {
                // Participants join only the list of their own event.
                log(QStringLiteral(
                    "The participants of an event signed out meanwhile are dropped"));
            } else {
                self->m_participantListModel = model;
                self->m_participants = model.data;
                self->m_participantsEventId = eventId;
            }
            log(QStringLiteral("Participant list fetched successfully. Count: %1")
                    .arg(model.data.size()));
            // Still counted as running: whoever waits for the participants finds them listed.
            if (self->m_session.eventId() == eventId)
                co_await self->mergeParticipants(eventId, context);
        }
    } catch (const std::exception &error) {
        log(QStringLiteral("Participant List Error: ") + describe(error));
        log(QStringLiteral("Stack trace: ") + QString::fromLatin1(typeid(error).name()));
    }
    if (refused && session)
        co_await session->reportFailure(*refused, context, tellingOf(notices));
    if (!self)
        co_return;
    if (shown)
        self->setDataLoading(false);
    self->notifyListeners();
}

QCoro::Task<> TicketRegistrationProvider::mergeParticipants(QString eventId, UiContextPtr context)
{
    if (!m_registrationList || !m_participants || m_participantsEventId != eventId)
        co_return;
    const QPointer<TicketRegistrationProvider> self(this);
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
    RegistrationFetch::Joining joining = co_await onListThread(std::move(find));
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
        list[at].isParticipant = true;
        rows.append(list[at]);
    }
    list.append(joining.add);
    rows.append(joining.add);
    log(QStringLiteral("Merged %1 new participants into the list").arg(joining.add.size()));
    self->notifyListeners();

    DatabaseService *database = &self->m_database;
    try {
        co_await database->putTicketRegistrations(std::move(rows), eventId);
    } catch (const std::exception &error) {
        log(QStringLiteral("Could not save the participants: ") + describe(error));
        if (self)
            self->showSaveFailure(context);
        co_return;
    }
    if (self)
        self->m_saveFailureShown = false;
}

QCoro::Task<bool> TicketRegistrationProvider::fetchParticipantsFor(
    std::chrono::milliseconds timeout, UiContextPtr context)
{
    if (isOffline())
        co_return false;
    const QPointer<TicketRegistrationProvider> self(this);
    if (m_participantFetches == 0)
        fetchParticipantList(context, Notices::Quiet);
    QElapsedTimer clock;
    clock.start();
    // The fetch goes on after the wait gives up; its participants are merged when they come.
    while (self && self->m_participantFetches > 0 && clock.elapsed() < timeout.count()) {
        const WaitEnd end = co_await waitForSignal(self.data(),
            &TicketRegistrationProvider::participantFetchesEnded,
            timeout - std::chrono::milliseconds(clock.elapsed()));
        if (end == WaitEnd::OwnerGone)
            co_return false;
    }
    co_return self && self->m_participantFetches == 0 && !self->isOffline();
}

QCoro::Task<> TicketRegistrationProvider::refreshAfterAdd(UiContextPtr context)
{
    const QPointer<TicketRegistrationProvider> self(this);
    notifyListeners();
    try {
        co_await fetchParticipantList(context);
        if (!self)
            co_return;
        co_await self->fetchTicketRegistrationData(context);
    } catch (...) {
        if (self)
            self->notifyListeners();
        throw;
    }
    if (self)
        self->notifyListeners();
}

} // namespace kavrin::app
