#include "app/provider/ticketregistrationprovider.h"

#include "app/core/utils/apiurls.h"
#include "app/core/utils/applog.h"
#include "app/core/utils/backgroundtask.h"
#include "app/core/utils/currentevent.h"
#include "app/core/utils/getserviceutils.h"
#include "app/database/databaseservice.h"

#include <QHash>
#include <QPointer>
#include <QSet>

#include <typeinfo>

namespace kavrin::app {
namespace {

void log(const QString &line)
{
    qCDebug(lcApp).noquote() << line;
}

} // namespace

// Counts a fetch as running for as long as its coroutine lives, on every way out of it.
class TicketRegistrationProvider::Running
{
public:
    Running(QPointer<TicketRegistrationProvider> provider, int TicketRegistrationProvider::*count)
        : m_provider(std::move(provider))
        , m_count(count)
    {
        ++((*m_provider).*m_count);
    }
    ~Running()
    {
        if (!m_provider)
            return;
        --((*m_provider).*m_count);
        m_provider->notifyListeners();
    }
    Q_DISABLE_COPY_MOVE(Running)

private:
    QPointer<TicketRegistrationProvider> m_provider;
    int TicketRegistrationProvider::*m_count;
};

namespace {

// What the cache can hold: the first record of each id. A record without an id stays on screen
// but cannot be cached (nor scanned); a repeated id would fail the whole save on the key.
TicketRegistrationProvider::Registrations cacheable(
    const TicketRegistrationProvider::Registrations &list)
{
    TicketRegistrationProvider::Registrations rows;
    rows.reserve(list.size());
    QSet<QString> seen;
    for (const TicketRegistrationList &record : list) {
        if (!record.id || record.id->isEmpty() || seen.contains(*record.id))
            continue;
        seen.insert(*record.id);
        rows.append(record);
    }
    return rows;
}

QString describe(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

// Lets go of a large list on the thread pool: freeing a hundred thousand records takes the UI
// thread longer than a frame.
template<class T> void releaseInBackground(std::optional<T> &slot)
{
    if (!slot)
        return;
    auto held = std::make_shared<T>(std::move(*slot));
    slot.reset();
    detail::startInPool([held]() mutable { held.reset(); });
}

} // namespace

TicketRegistrationProvider::TicketRegistrationProvider(DatabaseService &database, QObject *parent)
    : ChangeNotifier(parent)
    , m_database(database)
{ }

TicketRegistrationProvider::~TicketRegistrationProvider() = default;

void TicketRegistrationProvider::setDataLoading(bool value)
{
    m_isDataLoading = value;
    notifyListeners();
}

TicketRegistrationProvider::Registrations TicketRegistrationProvider::withParticipants(
    Registrations list, const Registrations &participants)
{
    QHash<QString, qsizetype> byId;
    byId.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].id)
            byId.insert(*list[i].id, i);
    }
    for (const TicketRegistrationList &participant : participants) {
        const auto it = participant.id ? byId.constFind(*participant.id) : byId.cend();
        if (it != byId.cend()) {
            list[*it].isParticipant = true;
            continue;
        }
        if (participant.id)
            byId.insert(*participant.id, list.size());
        list.append(participant);
    }
    return list;
}

void TicketRegistrationProvider::endSession()
{
    m_registrationListModel.reset();
    m_participantListModel.reset();
    m_registrationList.reset();
    m_participants.reset();
    m_participantsEventId.clear();
    m_listIsCacheOf.clear();
    notifyListeners();
}

struct TicketRegistrationProvider::Fetched
{
    RegistrationListModel model; // the first page's answer, its list holding every page
    Registrations cached; // of model.response, what the cache can hold
};

QCoro::Task<TicketRegistrationProvider::Fetched> TicketRegistrationProvider::fetchAllPages(
    QString eventId, qint64 pageSize, UiContextPtr context)
{
    const qint64 PageSize = std::max<qint64>(pageSize, 1);
    // Filled page by page on the thread pool; one page is read at a time, so never at once.
    struct Pages
    {
        RegistrationListModel first;
        QSet<QString> ids;
        qsizetype lastAdded = 0;
        qsizetype lastSize = 0;
    };
    auto pages = std::make_shared<Pages>();
    qint64 pagesWanted = 1;
    for (qint64 page = 0; page < pagesWanted; ++page) {
        const qint64 skip = page * PageSize;
        GetServiceUtils::Body body = co_await GetServiceUtils::fetchBody(
            ApiUrls::registerList(eventId, skip, PageSize), context);
        std::function<bool()> read = [pages, body = std::move(body), page]() mutable {
            RegistrationListModel parsed = registrationListModelFromJson(body.toUtf8());
            body = {};
            Pages &all = *pages;
            Registrations records = std::move(parsed.response);
            parsed.response = Registrations();
            all.lastSize = records.size();
            if (page == 0) {
                all.first = std::move(parsed);
                all.first.response.reserve(
                    std::max<qsizetype>(all.first.totalCount.value_or(0), records.size()));
            }
            const qsizetype before = all.first.response.size();
            // A record of an earlier page (the list moved on between pages, or the backend
            // does not page at all) is kept once. Repeats within one answer stay as they came.
            QSet<QString> pageIds;
            for (TicketRegistrationList &record : records) {
                if (record.id && !record.id->isEmpty()) {
                    if (all.ids.contains(*record.id))
                        continue;
                    pageIds.insert(*record.id);
                }
                all.first.response.append(std::move(record));
            }
            all.ids.unite(pageIds);
            all.lastAdded = all.first.response.size() - before;
            return true;
        };
        co_await inBackground(std::move(read));
        if (page == 0) {
            const std::optional<qint64> total = pages->first.totalCount;
            if (total && *total > PageSize)
                pagesWanted = (*total + PageSize - 1) / PageSize;
            else if (!total && pages->lastSize >= PageSize)
                log(QStringLiteral("The backend gave no total count: only the first %1 "
                                   "registrations were fetched")
                        .arg(pages->lastSize));
        } else if (pages->lastAdded == 0 && pages->lastSize > 0) {
            log(QStringLiteral("The backend sent registrations it had already sent for skip=%1: "
                               "kept the %2 distinct ones")
                    .arg(skip)
                    .arg(pages->first.response.size()));
            break;
        }
        if (pages->lastSize < PageSize)
            break;
    }
    co_return Fetched { std::move(pages->first), {} };
}

QCoro::Task<> TicketRegistrationProvider::fetchTicketRegistrationData(UiContextPtr context)
{
    const QPointer<TicketRegistrationProvider> self(this);
    const Running running(self, &TicketRegistrationProvider::m_registrationFetches);
    DatabaseService *database = &m_database;
    // The fetch belongs to the event it was started for, whatever happens while it runs.
    const QString eventId = currentEventId();
    Q_EMIT registrationFetchStarted(eventId);
    m_registrationListModel.reset();

    std::optional<QString> failure;
    try {
        // The list in memory is the cache's content already: reading it again would only cost.
        const bool inMemory = m_registrationList && m_listIsCacheOf == eventId;
        bool hasLocal = false;
        if (!inMemory) {
            hasLocal = co_await database->hasLocalRegistrations();
            if (!self)
                co_return;
        }
        if (inMemory) {
            log(QStringLiteral("Kept %1 registrations of the local database in memory")
                    .arg(m_registrationList->size()));
        } else if (hasLocal) {
            Registrations local = co_await database->getTicketRegistrations();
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

        Fetched fetched = co_await fetchAllPages(eventId, m_pageSize, context);
        if (!self)
            co_return;
        // A hundred thousand registrations are merged with the participants, and what the
        // cache can hold picked out, off the UI thread. Only this event's participants join.
        const Registrations participants = self->m_participantsEventId == eventId
            ? self->m_participants.value_or(Registrations())
            : Registrations();
        std::function<Fetched()> merge = [fetched = std::move(fetched), participants]() mutable {
            fetched.model.response
                = withParticipants(std::move(fetched.model.response), participants);
            fetched.cached = cacheable(fetched.model.response);
            return std::move(fetched);
        };
        Fetched merged = co_await inBackground(std::move(merge));
        if (!self)
            co_return;
        RegistrationListModel &model = merged.model;
        const Registrations list = model.response;
        const Registrations rows = std::move(merged.cached);
        // Another event is on screen now: this answer only goes to its own event's cache.
        const bool current = currentEventId() == eventId;
        if (current) {
            releaseInBackground(self->m_registrationListModel);
            releaseInBackground(self->m_registrationList);
            self->m_registrationListModel = model;
            self->m_registrationList = list;
            self->m_listIsCacheOf.clear();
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
                if (self && !self->m_saveFailureShown) {
                    self->m_saveFailureShown = true;
                    showWhileMounted(context,
                        QStringLiteral("Could not save the registrations for offline use"));
                }
                throw;
            }
            log(QStringLiteral("Saved %1 registrations to local database").arg(rows.size()));
            if (self && current && currentEventId() == eventId)
                self->m_listIsCacheOf = eventId;
        }
        log(QStringLiteral("Ticket registration data fetched successfully"));
        log(QStringLiteral("Total registrations: %1")
                .arg(model.totalCount ? QString::number(*model.totalCount)
                                      : QStringLiteral("null")));
        log(QStringLiteral("Success: %1")
                .arg(model.success
                        ? (*model.success ? QStringLiteral("true") : QStringLiteral("false"))
                        : QStringLiteral("null")));
        log(QStringLiteral("Message: %1").arg(orNull(model.message)));
        if (self) {
            self->setDataLoading(false);
            log(QStringLiteral("Ticket Registration Data fetched successfully"));
        }
    } catch (const std::exception &error) {
        failure = describe(error);
        if (self) {
            self->m_isDataLoading = false;
            self->notifyListeners();
        }
        log(QStringLiteral("Ticket Registration Data Error: ") + *failure);
        log(QStringLiteral("Stack trace: ") + QString::fromLatin1(typeid(error).name()));
    }
    if (self)
        self->notifyListeners();
}

QCoro::Task<> TicketRegistrationProvider::fetchParticipantList(UiContextPtr context)
{
    const QPointer<TicketRegistrationProvider> self(this);
    const Running running(self, &TicketRegistrationProvider::m_participantFetches);
    const QString eventId = currentEventId();
    Q_EMIT participantFetchStarted(eventId);
    setDataLoading(true);
    try {
        const QString url = ApiUrls::participantList(eventId);
        const QString body = co_await GetServiceUtils::fetchData(url, context);
        if (!self)
            co_return;
        ParticipantRegistrationListModel model = participantRegistrationListModelFromJson(body);
        for (TicketRegistrationList &participant : model.data)
            participant.isParticipant = true;
        if (currentEventId() != eventId) {
            // Participants join only the list of their own event.
            log(QStringLiteral("The participants of an event signed out meanwhile are dropped"));
        } else {
            self->m_participantListModel = model;
            self->m_participants = model.data;
            self->m_participantsEventId = eventId;
        }
        log(QStringLiteral("Participant list fetched successfully. Count: %1")
                .arg(model.data.size()));
    } catch (const std::exception &error) {
        log(QStringLiteral("Participant List Error: ") + describe(error));
        log(QStringLiteral("Stack trace: ") + QString::fromLatin1(typeid(error).name()));
    }
    if (!self)
        co_return;
    self->setDataLoading(false);
    self->notifyListeners();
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
