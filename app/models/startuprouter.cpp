#include "app/models/startuprouter.h"

#include "app/core/session/sharedutils.h"
#include "app/core/utils/applog.h"
#include "app/core/utils/detachedtask.h"
#include "app/core/utils/waitwhilealive.h"
#include "app/state/sessionprovider.h"
#include "app/state/ticketregistrationprovider.h"

#include <QPointer>

namespace kavrin::app {

StartupRouter::StartupRouter(SessionProvider &session, TicketRegistrationProvider &registrations,
    Delays delays, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_registrations(registrations)
    , m_delays(delays)
{ }

StartupRouter::~StartupRouter() = default;

QCoro::Task<std::optional<StartupRouter::Destination>> StartupRouter::route()
{
    const QPointer<StartupRouter> self(this);
    const Delays delays = m_delays;

    // The stored event's cached list is read while the splash shows, so that the home screen
    // opens with it. The session is restored only after the wait, as always.
    QString stored;
    try {
        stored = SharedUtils::getString();
    } catch (const std::exception &) {
        // Restoring the session below meets the same failure and reports it.
    }
    if (!stored.isEmpty())
        startDetached(
            m_registrations.loadCache(stored), QStringLiteral("Reading the cache at start"));

    QString failure;
    try {
        const bool waited = co_await waitWhileAlive(this, delays.initial);
        if (!waited || !self)
            co_return std::nullopt;
        const QString eventId = co_await self->m_session.restore();
        if (!self)
            co_return std::nullopt;
        if (eventId.isEmpty())
            co_return Destination::Login;
        // The list read meanwhile is the home screen's from its first frame.
        startDetached(
            self->m_registrations.loadCache(eventId), QStringLiteral("Reading the cache at start"));
        co_return Destination::Home;
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }

    qCDebug(lcApp).noquote() << QStringLiteral("Error initializing ticket registration data: ")
            + failure;
    const bool waited = co_await waitWhileAlive(self, delays.afterFailure);
    if (!waited || !self)
        co_return std::nullopt;
    co_return Destination::HomeAfterFailure;
}

void StartupRouter::loadForHome(
    TicketRegistrationProvider &registrations, const UiContextPtr &context)
{
    registrations.fetchTicketRegistrationData(context);
    registrations.fetchParticipantList(context);
}

} // namespace kavrin::app
