/*
 * Two single-shot timers start two coroutines, one for the participant list and one for the whole
 * list, and each coroutine arms its own timer again once its fetch is over. `m_eventId` ties them
 * to the session: `followSession()` stops and restarts both timers when the event changes, and a
 * coroutine that wakes up under another event ends without arming anything. Only the participant
 * fetch backs off after a failure.
 */
#include "app/desk/backgroundsync.h"

#include "app/core/settings/appsettings.h"
#include "app/core/utils/applog.h"
#include "app/state/sessionprovider.h"
#include "app/state/ticketregistrationprovider.h"

#include <QPointer>

#include <algorithm>

namespace kavrin::app {

BackgroundSync::Intervals BackgroundSync::fromSettings(const AppSettings &settings)
{
    return { settings.participantSyncInterval, settings.fullSyncInterval, std::chrono::minutes(5) };
}

BackgroundSync::BackgroundSync(TicketRegistrationProvider &registrations, SessionProvider &session,
    Intervals intervals, QObject *parent)
    : QObject(parent)
    , m_registrations(registrations)
    , m_session(session)
    , m_intervals(intervals)
    , m_participantDelay(intervals.participants)
{
    m_participantTimer.setSingleShot(true);
    m_fullTimer.setSingleShot(true);
    connect(&m_participantTimer, &QTimer::timeout, this, [this] { syncParticipants(); });
    connect(&m_fullTimer, &QTimer::timeout, this, [this] { syncAll(); });
    connect(&m_session, &SessionProvider::changed, this, &BackgroundSync::followSession);
    // A session that is already signed in sends no signal for it, so its event is picked up here.
    followSession();
}

BackgroundSync::~BackgroundSync() = default;

void BackgroundSync::schedule(QTimer &timer, std::chrono::milliseconds delay)
{
    // A zero interval would otherwise fire at once, over and over. With no event the chain of
    // timers ends here, until `followSession()` sees the next sign-in.
    if (delay > std::chrono::milliseconds::zero() && !m_eventId.isEmpty())
        timer.start(delay);
}

void BackgroundSync::followSession()
{
    const QString eventId = m_session.eventId();
    // Starting the timers again for the same event would push the next fetch back each time.
    if (eventId == m_eventId)
        return;
    m_eventId = eventId;
    m_participantTimer.stop();
    m_fullTimer.stop();
    // A sign-in loads both lists: the first background fetch is one interval later.
    m_participantDelay = m_intervals.participants;
    schedule(m_participantTimer, m_participantDelay);
    schedule(m_fullTimer, m_intervals.full);
}

QCoro::Task<> BackgroundSync::syncParticipants()
{
    // The object may be destroyed during the fetch, so after the wait `self` is tested before a
    // member is read.
    const QPointer<BackgroundSync> self(this);
    const QString eventId = m_eventId;
    if (!m_registrations.isParticipantFetchRunning()) {
        // No screen asked: a rejection goes to the session's desk. Named first (hacking: GCC 12
        // and co_await temporaries).
        const UiContextPtr noScreen;
        co_await m_registrations.fetchParticipantList(
            noScreen, TicketRegistrationProvider::Notices::Quiet);
        if (!self || self->m_eventId != eventId)
            co_return;
    }
    if (self->m_registrations.isOffline() || self->m_registrations.isBackendFailing()) {
        // With an interval of 30 s and `longestRetry` at 5 min, failures in a row give 60, 120,
        // 240 and then 300 s.
        self->m_participantDelay
            = std::min(self->m_participantDelay * 2, self->m_intervals.longestRetry);
        // An interval of 10 min would be cut to the 5 min of `longestRetry` above; this puts it
        // back, so a failure never makes the fetches more frequent.
        self->m_participantDelay
            = std::max(self->m_participantDelay, self->m_intervals.participants);
        qCDebug(lcApp).noquote() << QStringLiteral("Background sync: %1, next try in %2 s")
                                        .arg(self->m_registrations.isOffline()
                                                ? QStringLiteral("offline")
                                                : QStringLiteral("backend failing"))
                                        .arg(self->m_participantDelay.count() / 1000.0);
    } else {
        self->m_participantDelay = self->m_intervals.participants;
    }
    self->schedule(self->m_participantTimer, self->m_participantDelay);
}

QCoro::Task<> BackgroundSync::syncAll()
{
    const QPointer<BackgroundSync> self(this);
    const QString eventId = m_eventId;
    // Offline, the participant fetch finds out when the backend is back; a whole list is not
    // asked of a backend that is not there, or not answering.
    if (!m_registrations.isRegistrationFetchRunning() && !m_registrations.isOffline()
        && !m_registrations.isBackendFailing()) {
        const UiContextPtr noScreen;
        co_await m_registrations.fetchTicketRegistrationData(
            noScreen, TicketRegistrationProvider::Notices::Quiet);
        if (!self || self->m_eventId != eventId)
            co_return;
    }
    // Also reached when the fetch was skipped: the next try comes one full interval later, with no
    // backing off.
    self->schedule(self->m_fullTimer, self->m_intervals.full);
}

} // namespace kavrin::app
