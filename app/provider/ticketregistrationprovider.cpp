#include "app/provider/ticketregistrationprovider.h"

#include "app/core/net/apiurls.h"
#include "app/core/net/getserviceutils.h"
#include "app/core/session/sharedutils.h"
#include "app/core/utils/applog.h"
#include "app/core/utils/backgroundtask.h"
#include "app/database/databaseservice.h"
#include "app/model/jsonreader.h"
#include "app/provider/sessionprovider.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QSet>

#include <qcoro/qcorotimer.h>

#include <deque>
#include <typeinfo>

namespace kavrin::app {
namespace {

using Registrations = TicketRegistrationProvider::Registrations;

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
// but cannot be cached (nor scanned); a repeated id would fail the whole save on the key. When
// every record can be cached, as is usual, the answer is `list` itself, shared, not a copy.
Registrations cacheable(const Registrations &list)
{
    std::optional<Registrations> rows; // from the first left out
    QSet<QString> seen;
    seen.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        const TicketRegistrationList &record = list.at(i);
        const bool keep = record.id && !record.id->isEmpty() && !seen.contains(*record.id);
        if (keep)
            seen.insert(*record.id);
        if (!keep && !rows)
            rows = list.first(i);
        else if (keep && rows)
            rows->append(record);
    }
    return rows ? *rows : list;
}

// Marks each participant already in `list` (found through `byId`, which it keeps up to date)
// and appends the others at its end: a participant listed twice would break every save.
void addParticipants(
    Registrations &list, QHash<QString, qsizetype> &byId, const Registrations &participants)
{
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
}

QString describe(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

// A rejected desk is signed out whatever asked; a quiet fetch tells nothing else.
QCoro::Task<> reportQuietly(SessionProvider &session, BackendFailure failure, UiContextPtr context,
    TicketRegistrationProvider::Notices notices)
{
    if (notices == TicketRegistrationProvider::Notices::Quiet && !failure.isRejection()) {
        log(QStringLiteral("Background sync: ") + failure.message);
        co_return;
    }
    co_await session.reportFailure(std::move(failure), std::move(context));
}

} // namespace

TicketRegistrationProvider::TicketRegistrationProvider(
    DatabaseService &database, SessionProvider &session, QObject *parent)
    : ChangeNotifier(parent)
    , m_database(database)
    , m_session(session)
{
    connect(&m_session, &SessionProvider::ended, this, &TicketRegistrationProvider::endSession);
}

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
    addParticipants(list, byId, participants);
    return list;
}

void TicketRegistrationProvider::endSession()
{
    releaseInBackground(m_registrationListModel);
    releaseInBackground(m_participantListModel);
    releaseInBackground(m_registrationList);
    releaseInBackground(m_participants);
    m_participantsEventId.clear();
    m_listIsCacheOf.clear();
    m_syncedAt.reset();
    m_syncedAtOf.clear();
    m_offline = false;
    m_failing = false;
    notifyListeners();
}

void TicketRegistrationProvider::restoreSyncedAt(const QString &eventId)
{
    // A restart offline still says how old the local copy is.
    if (m_syncedAtOf == eventId || eventId.isEmpty())
        return;
    m_syncedAtOf = eventId;
    m_syncedAt = SharedUtils::syncedAt(eventId);
}

void TicketRegistrationProvider::noteAnswer(const std::optional<BackendFailure> &failure)
{
    using Kind = BackendFailure::Kind;
    if (!failure) {
        m_syncedAt = QDateTime::currentDateTime();
        m_syncedAtOf = m_session.eventId();
        SharedUtils::setSyncedAt(m_syncedAtOf, *m_syncedAt);
        m_offline = false;
        m_failing = false;
        return;
    }
    // A backend that answered with an error is there; one that did not answer is not. One that
    // fails on its side, or sends what cannot be read, has not synced the desk either.
    m_offline = failure->kind == Kind::Unreachable || failure->kind == Kind::Network
        || failure->kind == Kind::TimedOut;
    m_failing = failure->kind == Kind::BadBody
        || (failure->kind == Kind::Status && failure->status >= 500);
}

void TicketRegistrationProvider::noteUnreadable()
{
    noteAnswer(BackendFailure {
        BackendFailure::Kind::BadBody, 200, QStringLiteral("The answer could not be read"), {} });
}

void TicketRegistrationProvider::showSaveFailure(const UiContextPtr &context)
{
    if (m_saveFailureShown)
        return;
    m_saveFailureShown = true;
    showWhileMounted(context, tr("Could not save the registrations for offline use"));
}

namespace {

struct Fetched
{
    RegistrationListModel model; // the first page's answer, its list holding every page
    Registrations cached; // of model.response, what the cache can hold
    qsizetype fromPages = 0; // how many of model.response the pages gave
};

// The pages in their order, each id once, then the participants: one already listed is marked
// there, the others follow at the end.
Fetched mergePages(RegistrationListModel first, std::vector<Registrations> later,
    const Registrations &participants)
{
    later.insert(later.begin(), std::move(first.response));
    first.response = Registrations();
    qsizetype total = participants.size();
    for (const Registrations &page : later)
        total += page.size();
    Registrations all;
    all.reserve(total);
    QHash<QString, qsizetype> byId;
    byId.reserve(total);
    for (Registrations &page : later) {
        const qsizetype pageStart = all.size();
        for (TicketRegistrationList &record : page) {
            // A record of an earlier page (the list moved on between pages, or the backend does
            // not page at all) is kept once. Repeats within one answer stay as they came.
            if (record.id && !record.id->isEmpty()) {
                const auto seen = byId.constFind(*record.id);
                if (seen != byId.cend() && *seen < pageStart)
                    continue;
                byId.insert(*record.id, all.size());
            }
            all.append(std::move(record));
        }
        page = Registrations();
    }
    const qsizetype fromPages = all.size();
    addParticipants(all, byId, participants);
    first.response = std::move(all);
    Registrations cached = cacheable(first.response);
    return { std::move(first), std::move(cached), fromPages };
}

// The list on screen, by id, for the next answer to share its texts with. A sync of a hundred
// thousand registrations would otherwise hold every name twice while the new list is built.
struct Held
{
    Registrations list;
    QHash<QString, qsizetype> byId;
};

void share(std::optional<QString> &fresh, const std::optional<QString> &held)
{
    if (fresh && held && *fresh == *held)
        fresh = held;
}

// The ticket or form of the record on screen, when the fresh one is the same: one copy for both.
template<class T> void share(SharedOptional<T> &fresh, const SharedOptional<T> &held)
{
    if (fresh && held && !fresh.isSharedWith(held) && *fresh == *held)
        fresh = held;
}

// Each text of `fresh` that equals the one `held` has becomes that one, shared: the record's
// values stay exactly as the answer gave them.
void shareTexts(TicketRegistrationList &fresh, const TicketRegistrationList &held)
{
    share(fresh.id, held.id);
    share(fresh.firstName, held.firstName);
    share(fresh.fullName, held.fullName);
    share(fresh.authenticationId, held.authenticationId);
    share(fresh.keyImage, held.keyImage);
    share(fresh.emailId, held.emailId);
    share(fresh.phoneCode, held.phoneCode);
    share(fresh.formattedTicketNumber, held.formattedTicketNumber);
    share(fresh.ticket, held.ticket);
    share(fresh.formData, held.formData);
}

void shareTexts(Registrations &records, const Held *held)
{
    if (!held)
        return;
    for (TicketRegistrationList &record : records) {
        if (!record.id)
            continue;
        if (const auto at = held->byId.constFind(*record.id); at != held->byId.cend())
            shareTexts(record, held->list.at(*at));
    }
}

// Every page of the event's registrations, each id once, with the participants that
// `participants` gives once the pages are in merged in; read and merged off the UI thread.
QCoro::Task<BackendResult<Fetched>> fetchAllPages(QString eventId, qint64 pageSize,
    std::function<QCoro::Task<Registrations>()> participants, Registrations onScreen)
{
    const qint64 PageSize = std::max<qint64>(pageSize, 1);
    // Indexed while the first page is on its way.
    std::function<std::shared_ptr<const Held>()> index = [onScreen = std::move(onScreen)] {
        if (onScreen.isEmpty())
            return std::shared_ptr<const Held>();
        auto held = std::make_shared<Held>();
        held->list = onScreen;
        held->byId.reserve(onScreen.size());
        for (qsizetype i = 0; i < onScreen.size(); ++i) {
            if (onScreen[i].id)
                held->byId.insert(*onScreen[i].id, i);
        }
        return std::shared_ptr<const Held>(std::move(held));
    };
    QCoro::Task<std::shared_ptr<const Held>> indexing = onListThread(std::move(index));
    const auto url = [&eventId, PageSize](qint64 page) {
        return ApiUrls::registerList(eventId, page * PageSize, PageSize);
    };
    std::shared_ptr<const Held> held;
    const auto records = [&held](GetServiceUtils::Body body) {
        return std::function<RegistrationListModel()>([body = std::move(body), held] {
            RegistrationListModel model = registrationListModelFromJson(body.toUtf8());
            shareTexts(model.response, held.get());
            return model;
        });
    };

    // The first page tells how many there are.
    BackendResult<GetServiceUtils::Body> body = co_await GetServiceUtils::fetchBody(url(0));
    held = co_await std::move(indexing);
    if (!body)
        co_return body.failure();
    QByteArray previous = body->bytes;
    std::function<RegistrationListModel()> readFirst = records(std::move(*body));
    RegistrationListModel first = co_await onListThread(std::move(readFirst));
    qint64 pagesWanted = 1;
    const std::optional<qint64> total = first.totalCount;
    if (first.response.size() >= PageSize && total && *total > PageSize)
        pagesWanted = (*total + PageSize - 1) / PageSize;
    else if (first.response.size() >= PageSize && !total)
        log(QStringLiteral("The backend gave no total count: only the first %1 registrations "
                           "were fetched")
                .arg(first.response.size()));

    // Each later page is read on the thread pool while the next one is on its way. No more than
    // two wait to be read: a fast backend would otherwise pile up every page's text and its
    // parse at once, on top of the list on screen.
    constexpr std::size_t MostUnread = 2;
    std::deque<QCoro::Task<RegistrationListModel>> reading;
    std::vector<Registrations> later;
    bool lastPageIn = false; // a page shorter than a full one ends the list
    std::optional<qint64> repeatedAt;
    for (qint64 page = 1; page < pagesWanted && !lastPageIn; ++page) {
        while (reading.size() >= MostUnread && !lastPageIn) {
            RegistrationListModel model = co_await std::move(reading.front());
            reading.pop_front();
            later.push_back(std::move(model.response));
            lastPageIn = later.back().size() < PageSize;
        }
        if (lastPageIn)
            break;
        body = co_await GetServiceUtils::fetchBody(url(page));
        if (!body)
            co_return body.failure();
        if (body->bytes == previous) {
            // The backend does not page: asking on would only bring the same again.
            repeatedAt = page * PageSize;
            break;
        }
        previous = body->bytes;
        std::function<RegistrationListModel()> read = records(std::move(*body));
        reading.push_back(onListThread(std::move(read)));
    }
    previous.clear();
    while (!reading.empty() && !lastPageIn) {
        RegistrationListModel model = co_await std::move(reading.front());
        reading.pop_front();
        later.push_back(std::move(model.response));
        lastPageIn = later.back().size() < PageSize;
    }
    reading.clear();
    // The index holds a node for every registration on screen: it goes on the thread pool.
    releaseInBackground(held);

    Registrations joining = co_await participants();
    std::function<Fetched()> merge = [first = std::move(first), later = std::move(later),
                                         joining = std::move(joining)]() mutable {
        return mergePages(std::move(first), std::move(later), joining);
    };
    Fetched fetched = co_await onListThread(std::move(merge));
    if (repeatedAt)
        log(QStringLiteral("The backend sent registrations it had already sent for skip=%1: "
                           "kept the %2 distinct ones")
                .arg(*repeatedAt)
                .arg(fetched.fromPages));
    co_return fetched;
}

} // namespace

QCoro::Task<Registrations> TicketRegistrationProvider::participantsToMerge(
    QPointer<TicketRegistrationProvider> self, QString eventId)
{
    // "Sync" fetches the participants beside the registrations: the ones it fetches belong in
    // the list it saves, whichever answer comes first. The wait ends with the participant
    // request, within its time-out; a timer, unlike a signal of the provider, fires even when
    // the provider is gone meanwhile.
    while (self && self->m_participantFetches > 0)
        co_await QCoro::sleepFor(std::chrono::milliseconds(10));
    // Only this event's participants join its list.
    if (!self || self->m_participantsEventId != eventId)
        co_return Registrations();
    co_return self->m_participants.value_or(Registrations());
}

QCoro::Task<> TicketRegistrationProvider::fetchTicketRegistrationData(
    UiContextPtr context, Notices notices)
{
    const QPointer<TicketRegistrationProvider> self(this);
    const Running running(self, &TicketRegistrationProvider::m_registrationFetches);
    DatabaseService *database = &m_database;
    // The fetch belongs to the event it was started for, whatever happens while it runs.
    const QString eventId = m_session.eventId();
    Q_EMIT registrationFetchStarted(eventId);
    releaseInBackground(m_registrationListModel);

    const QPointer<SessionProvider> session(&m_session);
    restoreSyncedAt(eventId);
    std::optional<QString> failure;
    std::optional<BackendFailure> refused;
    bool unreadable = false;
    try {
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
        BackendResult<Fetched> answer = co_await fetchAllPages(eventId, m_pageSize,
            std::move(participants), self->m_registrationList.value_or(Registrations()));
        if (!answer) {
            refused = answer.failure();
            if (self && self->m_session.eventId() == eventId)
                self->noteAnswer(refused);
            throw FetchError(refused->message.toStdString());
        }
        if (!self)
            co_return;
        Fetched &merged = *answer;
        RegistrationListModel &model = merged.model;
        const Registrations list = model.response;
        const Registrations rows = std::move(merged.cached);
        // Another event is on screen now: this answer only goes to its own event's cache.
        const bool current = self->m_session.eventId() == eventId;
        if (current) {
            releaseInBackground(self->m_registrationListModel);
            releaseInBackground(self->m_registrationList);
            self->m_registrationListModel = model;
            self->m_registrationList = list;
            self->m_listIsCacheOf.clear();
            self->noteAnswer(std::nullopt);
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
        unreadable = dynamic_cast<const JsonReadError *>(&error) != nullptr;
        if (unreadable && self && self->m_session.eventId() == eventId)
            self->noteUnreadable();
        if (self) {
            self->m_isDataLoading = false;
            self->notifyListeners();
        }
        log(QStringLiteral("Ticket Registration Data Error: ") + *failure);
        log(QStringLiteral("Stack trace: ") + QString::fromLatin1(typeid(error).name()));
    }
    if (refused && session)
        co_await reportQuietly(*session, *refused, context, notices);
    // The desk goes on with the list it has; staff who asked for a sync learn why it did not
    // change.
    if (unreadable && notices == Notices::Shown)
        showWhileMounted(context, tr("The backend's answer could not be read"));
    if (self)
        self->notifyListeners();
}

QCoro::Task<> TicketRegistrationProvider::fetchParticipantList(
    UiContextPtr context, Notices notices)
{
    const QPointer<TicketRegistrationProvider> self(this);
    const Running running(self, &TicketRegistrationProvider::m_participantFetches);
    const QString eventId = m_session.eventId();
    Q_EMIT participantFetchStarted(eventId);
    // A background fetch leaves the screens as they are: no loading state every minute.
    const bool shown = notices == Notices::Shown;
    if (shown)
        setDataLoading(true);
    const QPointer<SessionProvider> session(&m_session);
    restoreSyncedAt(eventId);
    std::optional<BackendFailure> refused;
    try {
        const QString url = ApiUrls::participantList(eventId);
        const BackendResult<QString> body = co_await GetServiceUtils::fetchData(url);
        if (!body) {
            refused = body.failure();
            if (self && self->m_session.eventId() == eventId)
                self->noteAnswer(refused);
            throw FetchError(refused->message.toStdString());
        }
        if (!self)
            co_return;
        ParticipantRegistrationListModel model;
        try {
            model = participantRegistrationListModelFromJson(*body);
        } catch (const JsonReadError &) {
            if (self->m_session.eventId() == eventId)
                self->noteUnreadable();
            throw;
        }
        if (self->m_session.eventId() == eventId)
            self->noteAnswer(std::nullopt);
        for (TicketRegistrationList &participant : model.data)
            participant.isParticipant = true;
        if (self->m_session.eventId() != eventId) {
            // Participants join only the list of their own event.
            log(QStringLiteral("The participants of an event signed out meanwhile are dropped"));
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
    } catch (const std::exception &error) {
        log(QStringLiteral("Participant List Error: ") + describe(error));
        log(QStringLiteral("Stack trace: ") + QString::fromLatin1(typeid(error).name()));
    }
    if (refused && session)
        co_await reportQuietly(*session, *refused, context, notices);
    if (!self)
        co_return;
    if (shown)
        self->setDataLoading(false);
    self->notifyListeners();
}

namespace {

// What joining the participants changes in a list: the rows to mark, the participants to add.
struct Joining
{
    QList<qsizetype> mark;
    Registrations add;
};

Joining joiningOf(const Registrations &list, const Registrations &participants)
{
    QHash<QString, qsizetype> wanted; // participant id -> its place in `participants`
    wanted.reserve(participants.size());
    for (qsizetype i = 0; i < participants.size(); ++i) {
        const std::optional<QString> &id = participants[i].id;
        // One without an id cannot be cached nor scanned: the next whole sync lists it.
        if (id && !id->isEmpty() && !wanted.contains(*id))
            wanted.insert(*id, i);
    }
    Joining joining;
    QSet<QString> listed;
    for (qsizetype i = 0; i < list.size() && !wanted.isEmpty(); ++i) {
        const TicketRegistrationList &record = list[i];
        if (!record.id)
            continue;
        const auto it = wanted.constFind(*record.id);
        if (it == wanted.cend() || listed.contains(*record.id))
            continue;
        listed.insert(*record.id);
        if (!record.isParticipant)
            joining.mark.append(i);
    }
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        if (!listed.contains(it.key()))
            joining.add.append(participants[it.value()]);
    }
    // In the backend's order, as a whole sync would list them.
    std::sort(joining.add.begin(), joining.add.end(),
        [&wanted](const TicketRegistrationList &a, const TicketRegistrationList &b) {
            return wanted.value(*a.id) < wanted.value(*b.id);
        });
    return joining;
}

} // namespace

QCoro::Task<> TicketRegistrationProvider::mergeParticipants(QString eventId, UiContextPtr context)
{
    if (!m_registrationList || !m_participants || m_participantsEventId != eventId)
        co_return;
    const QPointer<TicketRegistrationProvider> self(this);
    const void *before = m_registrationList->constData();
    const qsizetype size = m_registrationList->size();
    // The list is searched on the pool; the job lets go of its copy before it answers, so the
    // list on screen is not shared when it changes below.
    std::function<Joining()> find
        = [list = *m_registrationList, participants = *m_participants]() mutable {
              Joining joining = joiningOf(list, participants);
              list = Registrations();
              participants = Registrations();
              return joining;
          };
    Joining joining = co_await onListThread(std::move(find));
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
    if (m_offline)
        co_return false;
    const QPointer<TicketRegistrationProvider> self(this);
    if (m_participantFetches == 0)
        fetchParticipantList(context, Notices::Quiet);
    QElapsedTimer clock;
    clock.start();
    // The fetch goes on after the wait gives up; its participants are merged when they come.
    while (self && self->m_participantFetches > 0 && clock.elapsed() < timeout.count())
        co_await QCoro::sleepFor(std::chrono::milliseconds(10));
    co_return self && self->m_participantFetches == 0 && !self->m_offline;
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
