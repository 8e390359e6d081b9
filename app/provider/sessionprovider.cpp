/*
 * Keeps the signed-in event id in memory and in the stored settings, and notifies listeners when
 * it changes. restore brings the stored id back, and an empty id stands for signed out.
 */
#include "app/provider/sessionprovider.h"

#include "app/core/session/sharedutils.h"

#include <QPointer>

namespace kavrin::app {

SessionProvider::SessionProvider(QObject *parent)
    : ChangeNotifier(parent)
{ }

SessionProvider::~SessionProvider() = default;

void SessionProvider::setEventId(const QString &eventId)
{
    m_eventId = eventId;
    notifyListeners();
}

QCoro::Task<QString> SessionProvider::restore()
{
    const QPointer<SessionProvider> self(this);
    const QString eventId = co_await SharedUtils::getString();
    if (self)
        self->setEventId(eventId);
    co_return eventId;
}

QCoro::Task<> SessionProvider::signIn(QString eventId)
{
    const QPointer<SessionProvider> self(this);
    // Stored before it is published, so listeners hear of the event only once the write has
    // finished.
    co_await SharedUtils::setString(eventId);
    if (self)
        self->setEventId(eventId);
}

QCoro::Task<> SessionProvider::signOut()
{
    // The session ends now: nothing started after this may use the old event.
    setEventId(QString());
    co_await SharedUtils::setString(QString());
}

} // namespace kavrin::app
