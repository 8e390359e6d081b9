#pragma once

#include "app/clients/backend/backendresult.h"
#include "app/core/session/synctimes.h"
#include "app/core/utils/uicontext.h"
#include "app/state/changenotifier.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace kavrin::app {

// The one owner of the desk's session: the event it is signed in to, kept in the preference
// "eventId" across restarts. Requests, saves and fetches are handed the event id from here.
class KAVRIN_APP_EXPORT SessionProvider final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SessionProvider)

public:
    explicit SessionProvider(QObject *parent = nullptr);
    ~SessionProvider() override;

    // The signed-in event; empty when the desk is signed out.
    QString eventId() const { return m_eventId; }
    // When each event's lists last synced; they go when the backend rejects the desk.
    SyncTimes &syncTimes() { return m_syncTimes; }

    // The event stored at the last sign-in becomes the current one, and is returned; empty when
    // none is stored. Throws PreferenceStoreError when the store cannot be read.
    QCoro::Task<QString> restore();
    // Stores `eventId` and makes it the current event. Throws PreferenceStoreError.
    QCoro::Task<> signIn(QString eventId);
    // Ends the session at once; the returned task clears the stored event. Throws
    // PreferenceStoreError when the store cannot be written.
    QCoro::Task<> signOut();
    // Makes `eventId` current without storing it, for a desk whose store is set up elsewhere.
    // The session of the event before ends, and so does any session when `eventId` is empty.
    void setEventId(const QString &eventId);

    // Whom a failure is told to: the desk, or (a background fetch's) only a rejection, which
    // signs out whatever asked.
    enum class Telling
    {
        Desk,
        OnlyRejection
    };
    // Tells the desk once what went wrong with a read from the backend. When the backend no
    // longer accepts the desk's credentials, the desk is signed out (every setting of the app
    // is wiped) and goes back to the splash screen, which then asks for an access code. A fetch
    // that no screen started passes no context: its rejection is shown on the desk's.
    QCoro::Task<> reportFailure(
        BackendFailure failure, UiContextPtr context, Telling telling = Telling::Desk);
    // Whatever the desk shows at the time, for a rejection met by a fetch of no screen's.
    void setDesk(UiContextPtr desk) { m_desk = std::move(desk); }

Q_SIGNALS:
    // The session of `eventId` is over: a logout, a desk the backend no longer accepts, or
    // another event signed in. Whatever belonged to it goes, before the change is announced.
    void ended(const QString &eventId);

private:
    QString m_eventId;
    UiContextPtr m_desk;
    SyncTimes m_syncTimes;
};

// What a failed request has to tell the desk, while the screen that made it is shown.
KAVRIN_APP_EXPORT void showFailure(const BackendFailure &failure, const UiContextPtr &context);

} // namespace kavrin::app
