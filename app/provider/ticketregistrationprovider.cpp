#include "app/provider/ticketregistrationprovider.h"

#include "app/core/utils/currentevent.h"
#include "app/database/databaseservice.h"

#include <QDebug>

namespace kavrin::app {

TicketRegistrationProvider::TicketRegistrationProvider(DatabaseService &database, QObject *parent)
    : ChangeNotifier(parent)
    , m_database(database)
{ }

TicketRegistrationProvider::~TicketRegistrationProvider() = default;

QCoro::Task<> TicketRegistrationProvider::fetchTicketRegistrationData(UiContextPtr context)
{
    Q_UNUSED(context);
    qDebug().noquote() << QStringLiteral("Loading registrations of event") << currentEventId();
    Q_EMIT registrationFetchStarted(currentEventId());
    co_return;
}

QCoro::Task<> TicketRegistrationProvider::fetchParticipantList(UiContextPtr context)
{
    Q_UNUSED(context);
    qDebug().noquote() << QStringLiteral("Loading participants of event") << currentEventId();
    Q_EMIT participantFetchStarted(currentEventId());
    co_return;
}

} // namespace kavrin::app
