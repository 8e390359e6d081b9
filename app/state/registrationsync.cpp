#include "app/state/registrationsync.h"

#include "app/clients/backend/getserviceutils.h"
#include "app/core/utils/applog.h"
#include "app/core/utils/backgroundtask.h"
#include "app/core/utils/waitforsignal.h"
#include "app/model/jsonreader.h"
#include "app/state/registrationstore.h"
#include "app/state/sessionprovider.h"

#include <QElapsedTimer>

#include <typeinfo>

namespace kavrin::app {
namespace {

using Registrations = RegistrationFetch::Registrations;

void log(const QString &line)
{
    qCDebug(lcApp).noquote() << line;
}

QString describe(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

SessionProvider::Telling tellingOf(RegistrationSync::Notices notices)
{
    return notices == RegistrationSync::Notices::Quiet ? SessionProvider::Telling::OnlyRejection
                                                       : SessionProvider::Telling::Desk;
}

} // namespace

// Counts a fetch as running for as long as its coroutine lives, on every way out of it; the
// last of its kind to end says so with `ended`, when given, which whoever waits for them awaits.
class RegistrationSync::Running
{
public:
    using Ended = void (RegistrationSync::*)();

    Running(QPointer<RegistrationSync> sync, int RegistrationSync::*count, Ended ended)
        : m_sync(std::move(sync))
        , m_count(count)
        , m_ended(ended)
    {
        ++((*m_sync).*m_count);
    }
    ~Running()
    {
        if (!m_sync)
            return;
        if (--((*m_sync).*m_count) == 0 && m_ended)
            Q_EMIT((*m_sync).*m_ended)();
        // A waiter resumed by the signal may have ended the sync.
        if (m_sync)
            m_sync->notifyListeners();
    }
    Q_DISABLE_COPY_MOVE(Running)

private:
    QPointer<RegistrationSync> m_sync;
    int RegistrationSync::*m_count;
    Ended m_ended;
};

RegistrationSync::RegistrationSync(std::shared_ptr<ListThread> lists, RegistrationStore &store,
    GetServiceUtils &backend, SessionProvider &session, QObject *parent)
    : ChangeNotifier(parent)
    , m_lists(std::move(lists))
    , m_store(store)
    , m_backend(backend)
    , m_session(session)
    , m_sync(session.syncTimes(), [this] { Q_EMIT syncStatusChanged(); })
{ }

RegistrationSync::~RegistrationSync() = default;

void RegistrationSync::setDataLoading(bool value)
{
    m_isDataLoading = value;
    notifyListeners();
}

void RegistrationSync::setFetchProgress(std::optional<FetchProgress> progress)
{
    m_fetchProgress = progress;
    Q_EMIT fetchProgressChanged();
}

void RegistrationSync::clear()
{
    m_sync.clear();
    if (m_fetchProgress)
        setFetchProgress(std::nullopt);
}

RegistrationFetch::Progress RegistrationSync::progressOf(const QString &eventId)
{
    // A piece of a page arrives every few milliseconds on a fast link: the line changes at most
    // ten times a second, and whenever a total is reached.
    constexpr qint64 EveryMs = 100;
    const QPointer<RegistrationSync> self(this);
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

QCoro::Task<Registrations> RegistrationSync::participantsToMerge(
    QPointer<RegistrationSync> self, QString eventId)
{
    // "Sync" fetches the participants beside the registrations: the ones it fetches belong in
    // the list it saves, whichever answer comes first. The wait ends with the participant
    // request, within its time-out; the wait ends at once when the sync goes meanwhile.
    while (self && self->m_participantFetches > 0) {
        const WaitEnd end
            = co_await waitForSignal(self.data(), &RegistrationSync::participantFetchesEnded);
        if (end == WaitEnd::OwnerGone)
            co_return Registrations();
    }
    // Only this event's participants join its list.
    if (!self)
        co_return Registrations();
    co_return self->m_store.participantsOf(eventId);
}

QCoro::Task<> RegistrationSync::fetchTicketRegistrationData(UiContextPtr context, Notices notices)
{
    const QPointer<RegistrationSync> self(this);
    const Running running(self, &RegistrationSync::m_registrationFetches, nullptr);
    const QString eventId = m_session.eventId();
    Q_EMIT registrationFetchStarted(eventId);

    const QPointer<SessionProvider> session(&m_session);
    m_sync.restore(eventId);
    std::optional<QString> failure;
    std::optional<BackendFailure> refused;
    bool unreadable = false;
    try {
        QCoro::Task<bool> beginning = m_store.begin(eventId);
        const bool shown = co_await std::move(beginning);
        if (!self)
            co_return;
        if (!shown)
            self->setDataLoading(true);

        std::function<QCoro::Task<Registrations>()> participants
            = [self, eventId] { return participantsToMerge(self, eventId); };
        // Named first (hacking: GCC 12 and co_await temporaries).
        RegistrationFetch::Progress progress;
        if (notices == Notices::Shown)
            progress = self->progressOf(eventId);
        BackendResult<RegistrationFetch::Fetched> answer
            = co_await RegistrationFetch::fetchAllPages(self->m_lists, self->m_backend, eventId,
                self->m_pageSize, std::move(participants),
                self->m_store.registrationList().value_or(Registrations()),
                self->m_store.recordHashes(), std::move(progress));
        if (!self)
            co_return;
        if (answer) {
            if (self->m_session.eventId() == eventId)
                self->m_sync.noteAnswer(eventId, std::nullopt);
            // Named first (hacking: GCC 12 and co_await temporaries).
            QCoro::Task<> keeping = self->m_store.keep(eventId, std::move(*answer), context);
            co_await std::move(keeping);
            if (self) {
                self->setDataLoading(false);
                log(QStringLiteral("Ticket Registration Data fetched successfully"));
            }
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

QCoro::Task<> RegistrationSync::fetchParticipantList(UiContextPtr context, Notices notices)
{
    const QPointer<RegistrationSync> self(this);
    const Running running(
        self, &RegistrationSync::m_participantFetches, &RegistrationSync::participantFetchesEnded);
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
            for (qsizetype i = 0; i < model.data.size(); ++i)
                model.data.edit(i).isParticipant = true;
            const qsizetype count = model.data.size();
            if (self->m_session.eventId() != eventId) {
                // Participants join only the list of their own event.
                log(QStringLiteral(
                    "The participants of an event signed out meanwhile are dropped"));
            } else {
                self->m_store.keepParticipants(eventId, std::move(model));
            }
            log(QStringLiteral("Participant list fetched successfully. Count: %1").arg(count));
            // Still counted as running: whoever waits for the participants finds them listed.
            if (self->m_session.eventId() == eventId) {
                QCoro::Task<> merging = self->m_store.mergeParticipants(eventId, context);
                co_await std::move(merging);
            }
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

QCoro::Task<bool> RegistrationSync::fetchParticipantsFor(
    std::chrono::milliseconds timeout, UiContextPtr context)
{
    if (isOffline())
        co_return false;
    const QPointer<RegistrationSync> self(this);
    if (m_participantFetches == 0)
        fetchParticipantList(context, Notices::Quiet);
    QElapsedTimer clock;
    clock.start();
    // The fetch goes on after the wait gives up; its participants are merged when they come.
    while (self && self->m_participantFetches > 0 && clock.elapsed() < timeout.count()) {
        const WaitEnd end
            = co_await waitForSignal(self.data(), &RegistrationSync::participantFetchesEnded,
                timeout - std::chrono::milliseconds(clock.elapsed()));
        if (end == WaitEnd::OwnerGone)
            co_return false;
    }
    co_return self && self->m_participantFetches == 0 && !self->isOffline();
}

QCoro::Task<> RegistrationSync::refreshAfterAdd(UiContextPtr context)
{
    const QPointer<RegistrationSync> self(this);
    notifyListeners();
    try {
        co_await fetchParticipantList(context, Notices::Shown);
        if (!self)
            co_return;
        co_await self->fetchTicketRegistrationData(context, Notices::Shown);
    } catch (...) {
        if (self)
            self->notifyListeners();
        throw;
    }
    if (self)
        self->notifyListeners();
}

} // namespace kavrin::app
