#pragma once

#include "app/app_export.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>

namespace kavrin::app {

struct AppSettings;
class SessionProvider;
class TicketRegistrationProvider;

// Keeps a signed-in desk's list fresh without anyone pressing "Sync": the participant list (the
// walk-ins every desk registers) often, the whole registration list now and then, each merged
// and saved as "Sync" does. A fetch of a kind already running is not started again. A backend
// that cannot be reached, or fails on its side, is not announced; the participant fetch is then
// tried less and less often, up to `longestRetry` apart, until it answers.
class KAVRIN_APP_EXPORT BackgroundSync final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BackgroundSync)

public:
    struct Intervals
    {
        // Zero: that fetch never runs in the background.
        std::chrono::milliseconds participants { 0 };
        std::chrono::milliseconds full { 0 };
        std::chrono::milliseconds longestRetry { std::chrono::minutes(5) };
    };
    // The intervals the desk's settings name.
    static Intervals fromSettings(const AppSettings &settings);

    // A desk the backend rejects is signed out by the session, from wherever the desk is.
    BackgroundSync(TicketRegistrationProvider &registrations, SessionProvider &session,
        Intervals intervals, QObject *parent = nullptr);
    ~BackgroundSync() override;

    // How long until the next participant fetch, as it stands after backing off.
    std::chrono::milliseconds participantDelay() const { return m_participantDelay; }

private:
    void followSession();
    QCoro::Task<> syncParticipants();
    QCoro::Task<> syncAll();
    void schedule(QTimer &timer, std::chrono::milliseconds delay);

    TicketRegistrationProvider &m_registrations;
    SessionProvider &m_session;
    const Intervals m_intervals;
    std::chrono::milliseconds m_participantDelay;
    QString m_eventId;
    QTimer m_participantTimer;
    QTimer m_fullTimer;
};

} // namespace kavrin::app
