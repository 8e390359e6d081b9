/*
 * Puts the store, which holds the registrations, and the sync, which fetches them, behind one
 * object for the screens. Both work with one ListThread, and their signals are passed on as this
 * object's own. When the session ends, both are emptied.
 */
#include "app/state/ticketregistrationprovider.h"

#include "app/core/utils/backgroundtask.h"
#include "app/state/sessionprovider.h"

namespace kavrin::app {

TicketRegistrationProvider::TicketRegistrationProvider(
    DatabaseService &database, GetServiceUtils &backend, SessionProvider &session, QObject *parent)
    : ChangeNotifier(parent)
    , m_lists(std::make_shared<ListThread>())
    , m_store(m_lists, database, session)
    , m_sync(m_lists, m_store, backend, session)
{
    connect(&session, &SessionProvider::ended, this, &TicketRegistrationProvider::endSession);
    // A store change also reaches index through the connection made below, so index must not
    // announce a change on every call, or the two would go round without end.
    connect(&m_store, &ChangeNotifier::changed, this, [this] { notifyListeners(); });
    connect(&m_sync, &ChangeNotifier::changed, this, [this] { notifyListeners(); });
    // Whatever changed, a new list gets its ids taken.
    connect(this, &ChangeNotifier::changed, &m_store, &RegistrationStore::index);
    connect(&m_store, &RegistrationStore::registrationIdsChanged, this,
        &TicketRegistrationProvider::registrationIdsChanged);
    connect(&m_sync, &RegistrationSync::syncStatusChanged, this,
        &TicketRegistrationProvider::syncStatusChanged);
    connect(&m_sync, &RegistrationSync::registrationFetchStarted, this,
        &TicketRegistrationProvider::registrationFetchStarted);
    connect(&m_sync, &RegistrationSync::participantFetchStarted, this,
        &TicketRegistrationProvider::participantFetchStarted);
    connect(&m_sync, &RegistrationSync::fetchProgressChanged, this,
        &TicketRegistrationProvider::fetchProgressChanged);
}

TicketRegistrationProvider::~TicketRegistrationProvider() = default;

void TicketRegistrationProvider::endSession()
{
    // Both halves are emptied before the last call, so the listeners it tells find nothing of the
    // old event.
    m_store.clear();
    m_sync.clear();
    notifyListeners();
}

} // namespace kavrin::app
