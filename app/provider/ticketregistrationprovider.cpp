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
    notifyListeners();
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
        const bool hasLocal = co_await database->hasLocalRegistrations();
        if (!self)
            co_return;
        if (hasLocal) {
            Registrations local = co_await database->getTicketRegistrations();
            if (!self)
                co_return;
            log(QStringLiteral("Loaded %1 registrations from local database").arg(local.size()));
            // No notification: screens read the list when they next look.
            self->m_registrationList = std::move(local);
        } else {
            self->setDataLoading(true);
        }

        const QString url = ApiUrls::registerList(eventId);
        const QString body = co_await GetServiceUtils::fetchData(url, context);
        if (!self)
            co_return;
        // Ten thousand registrations are read, and the participants added, off the UI thread.
        // Only this event's participants join its list.
        const Registrations participants = self->m_participantsEventId == eventId
            ? self->m_participants.value_or(Registrations())
            : Registrations();
        std::function<RegistrationListModel()> read = [body, participants] {
            RegistrationListModel parsed = registrationListModelFromJson(body);
            parsed.response = withParticipants(std::move(parsed.response), participants);
            return parsed;
        };
        RegistrationListModel model = co_await inBackground(std::move(read));
        if (!self)
            co_return;
        const Registrations list = model.response;
        // Another event is on screen now: this answer only goes to its own event's cache.
        const bool current = currentEventId() == eventId;
        if (current) {
            self->m_registrationListModel = model;
            self->m_registrationList = list;
        } else {
            log(QStringLiteral(
                "The registrations of an event signed out meanwhile are kept for it only"));
        }
        log(QStringLiteral("Ticket Registration List length: %1").arg(list.size()));

        // An empty answer is not saved: the cache keeps the event's earlier rows.
        if (!list.isEmpty()) {
            const Registrations rows = cacheable(list);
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
