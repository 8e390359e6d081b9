/*
 * Holds the state of the add-member form: the chosen country, the event's tickets with the
 * selected one, and the loading and submitting flags. Each setter notifies listeners after its
 * change, and getTicketsList fills the list that setSelectedTicket searches.
 */
#include "app/provider/addticketregistrationprovider.h"

#include "app/core/utils/apiurls.h"
#include "app/core/utils/getserviceutils.h"

#include <QPointer>

namespace kavrin::app {

AddTicketRegistrationProvider::AddTicketRegistrationProvider(QObject *parent)
    : ChangeNotifier(parent)
{ }

AddTicketRegistrationProvider::~AddTicketRegistrationProvider() = default;

void AddTicketRegistrationProvider::setDataLoading(bool value)
{
    m_isDataLoading = value;
    notifyListeners();
}

void AddTicketRegistrationProvider::setSubmitting(bool value)
{
    m_isSubmitting = value;
    notifyListeners();
}

void AddTicketRegistrationProvider::setCountry(const QString &flag, const QString &dialCode)
{
    m_countryDialCode = dialCode;
    m_countryFlag = flag;
    notifyListeners();
}

// Selects by title, and the first match wins. Without a list the selection is cleared; a title
// that is not in the list changes nothing and notifies nobody.
void AddTicketRegistrationProvider::setSelectedTicket(const QString &title)
{
    if (!m_tickets) {
        m_selectedTicket.reset();
        m_selectedTicketId.reset();
        notifyListeners();
        return;
    }
    for (const TicketList &ticket : std::as_const(*m_tickets)) {
        if (ticket.title == title) {
            m_selectedTicket = ticket;
            m_selectedTicketId = ticket.id;
            notifyListeners();
            return;
        }
    }
}

QCoro::Task<> AddTicketRegistrationProvider::getTicketsList(UiContextPtr context, QString eventId)
{
    // The provider may be destroyed while the request runs, so after the wait its members are
    // reached only through this pointer.
    const QPointer<AddTicketRegistrationProvider> self(this);
    setDataLoading(true);
    try {
        const QString url = ApiUrls::getTicketList(eventId);
        const QString body = co_await GetServiceUtils::fetchData(url, context);
        if (!self)
            co_return;
        // The fields change quietly; the notification at the end publishes them.
        self->m_ticketListResponse = getTicketListResponseModelFromJson(body);
        self->m_tickets = self->m_ticketListResponse->response;
        // The first ticket is preselected only when none is chosen yet, so a reload keeps the
        // earlier choice. An empty list selects nothing.
        if (!self->m_selectedTicket && !self->m_tickets->isEmpty()) {
            self->m_selectedTicket = self->m_tickets->first();
            self->m_selectedTicketId = self->m_selectedTicket->id;
        }
    } catch (const std::exception &) {
        // The request wrapper has shown what went wrong; a chosen ticket stays chosen.
        if (self)
            self->m_tickets.reset();
    }
    if (self)
        self->setDataLoading(false);
}

} // namespace kavrin::app
