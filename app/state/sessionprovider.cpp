/*
 * Keeps the signed-in event in memory and in the preference store, and ends the session when the
 * event changes or the backend rejects the desk. Restoring, signing in, signing out and a
 * rejection all go through setEventId, which swaps the id, then emits ended if a session is over,
 * then notifies listeners. Other failures leave the session alone and end in the log or in
 * notices.
 */
#include "app/state/sessionprovider.h"

#include "app/core/session/sharedutils.h"
#include "app/core/utils/applog.h"
#include "app/state/failurenotice.h"

#include <utility>

namespace kavrin::app {

SessionProvider::SessionProvider(QObject *parent)
    : ChangeNotifier(parent)
{ }

SessionProvider::~SessionProvider() = default;

void SessionProvider::setEventId(const QString &eventId)
{
    const QString previous = std::exchange(m_eventId, eventId);
    // Going from A to B ends A; from none to A, or from A to A, ends nothing. An empty id emits
    // even if none was set. Slots already find the new id in m_eventId.
    if (eventId.isEmpty() || (!previous.isEmpty() && previous != eventId))
        Q_EMIT ended(previous);
    notifyListeners();
}

QCoro::Task<QString> SessionProvider::restore()
{
    const QString eventId = SharedUtils::getString();
    setEventId(eventId);
    co_return eventId;
}

QCoro::Task<> SessionProvider::signIn(QString eventId)
{
    // Stored first: if the store throws, the current event stays as it was.
    SharedUtils::setString(eventId);
    setEventId(eventId);
    co_return;
}

QCoro::Task<> SessionProvider::signOut()
{
    // The session ends now: nothing started after this may use the old event.
    setEventId(QString());
    SharedUtils::setString(QString());
    co_return;
}

QCoro::Task<> SessionProvider::reportFailure(
    BackendFailure failure, UiContextPtr context, Telling telling)
{
    if (telling == Telling::OnlyRejection && !failure.isRejection()) {
        qCDebug(lcApp).noquote() << QStringLiteral("Background sync: ") + failure.message;
        co_return;
    }
    if (!failure.isRejection()) {
        showFailure(failure, context);
        co_return;
    }
    // The backend no longer accepts this desk: it is signed out.
    if (!context)
        context = m_desk;
    // Comes before the wipe, so the session is over even if clearing the store throws.
    setEventId(QString());
    try {
        SharedUtils::clear(m_syncTimes);
    } catch (const PreferenceStoreError &error) {
        qCDebug(lcApp).noquote() << QString::fromUtf8(error.what());
        co_return;
    }
    if (context && context->isMounted()) {
        context->replaceWith(UiContext::Page::Splash);
        for (const QString &notice : FailureNotice::of(failure))
            context->showSnackBar(notice);
    }
}

void showFailure(const BackendFailure &failure, const UiContextPtr &context)
{
    for (const QString &notice : FailureNotice::of(failure))
        showWhileMounted(context, notice);
}

} // namespace kavrin::app
