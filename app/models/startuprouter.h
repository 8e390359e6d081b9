#pragma once

#include "app/app_export.h"
#include "app/core/utils/uicontext.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace kavrin::app {

class SessionProvider;
class TicketRegistrationProvider;

// Where the desk starts, decided while the splash shows: the stored event's cached list is read
// at once, the session is restored after the wait, and a desk signed in goes home, one that is
// not to the sign-in. A store that cannot be read goes home after a second wait, restoring and
// loading nothing.
class KAVRIN_APP_EXPORT StartupRouter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StartupRouter)

public:
    struct Delays
    {
        std::chrono::milliseconds initial { 2000 };
        std::chrono::milliseconds afterFailure { 2000 };
    };

    enum class Destination
    {
        Login,
        // Signed in: the event's lists are loaded once the home screen shows.
        Home,
        // The session could not be restored: home, with nothing loaded.
        HomeAfterFailure,
    };

    StartupRouter(SessionProvider &session, TicketRegistrationProvider &registrations,
        Delays delays, QObject *parent = nullptr);
    ~StartupRouter() override;

    // Nothing when the router went while it waited: it routes nowhere and sets nothing.
    QCoro::Task<std::optional<Destination>> route();
    // The signed-in event's registrations and participants, fetched with their messages for
    // `context`, the page on screen: called once the home screen shows, the router gone by then.
    static void loadForHome(TicketRegistrationProvider &registrations, const UiContextPtr &context);

private:
    SessionProvider &m_session;
    TicketRegistrationProvider &m_registrations;
    const Delays m_delays;
};

} // namespace kavrin::app
