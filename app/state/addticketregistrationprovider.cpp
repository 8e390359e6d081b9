/*
 * Keeps the state behind adding a walk-in: the dialling code, the event's ticket types, the chosen
 * ticket and two busy flags, with listeners told of changes. getTicketsList() fills the list and
 * sees to it that a ticket is chosen if there is one; submitTicketRegistration() posts the person
 * with that ticket and then refreshes the registrations. Both are coroutines that may outlive this
 * object or the session they began in, so they hold guarded pointers and look again after waiting.
 * The end of the session clears the tickets and the choice.
 */
#include "app/state/addticketregistrationprovider.h"

#include "app/clients/backend/apiurls.h"
#include "app/clients/backend/getserviceutils.h"
#include "app/core/utils/applog.h"
#include "app/core/utils/countrylist.h"
#include "app/state/sessionprovider.h"
#include "app/state/ticketregistrationprovider.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QPointer>

#include <algorithm>

namespace kavrin::app {

AddTicketRegistrationProvider::AddTicketRegistrationProvider(
    GetServiceUtils &backend, SessionProvider &session, QObject *parent)
    : ChangeNotifier(parent)
    , m_backend(backend)
    , m_session(session)
{
    connect(&m_session, &SessionProvider::ended, this, &AddTicketRegistrationProvider::endSession);
    // Most walk-ins have a number of the country the desk is in: its code is offered first,
    // India's when the desk's locale names no country.
    const QString region = QLocale::territoryToCode(QLocale().territory());
    for (const Country &country : CountryList::all()) {
        if (country.regionCode != region)
            continue;
        // Kept with its plus sign, as setCountry() is given it; registrationBody() takes the sign
        // off again, so 44 is held as "+44" and sent as 44.
        m_countryDialCode = QLatin1Char('+') + QString::number(country.dialCode);
        m_countryFlag = country.flag;
        break;
    }
}

AddTicketRegistrationProvider::~AddTicketRegistrationProvider() = default;

// Notifies even when the value stays the same. The closing call of getTicketsList() depends on
// that notification to publish the ticket fields as well.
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

// Without a list the choice is cleared. With one, the first ticket of that title is taken, so of
// two with the same title the earlier wins; an unknown title leaves the choice as it was and
// notifies nobody.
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

// The country and the busy flags stay: a load or submission still under way resets its own flag
// when it ends.
void AddTicketRegistrationProvider::endSession()
{
    m_ticketListResponse.reset();
    m_tickets.reset();
    m_selectedTicket.reset();
    m_selectedTicketId.reset();
    notifyListeners();
}

QCoro::Task<> AddTicketRegistrationProvider::getTicketsList(UiContextPtr context, QString eventId)
{
    // Either object may be destroyed while the request is out. The session has a pointer of its
    // own, so a refusal can still be reported when this provider is gone.
    const QPointer<AddTicketRegistrationProvider> self(this);
    const QPointer<SessionProvider> session(&m_session);
    setDataLoading(true);
    // A refusal is kept for reporting after the try block. `failed` also covers an exception,
    // which clears the list but is not reported.
    std::optional<BackendFailure> refused;
    bool failed = false;
    try {
        const QString url = m_backend.urls().getTicketList(eventId);
        const BackendResult<QString> body = co_await m_backend.fetchData(url);
        if (!body) {
            refused = body.failure();
            failed = true;
        } else if (!self) {
            co_return;
        } else if (self->m_session.eventId() != eventId) {
            // A sign-out and a sign-in came meanwhile: another event's ticket types would post a
            // walk-in with a ticket of the wrong event.
            qCDebug(lcApp).noquote()
                << QStringLiteral("The ticket types of an event signed out meanwhile are dropped");
        } else {
            self->applyTicketList(getTicketListResponseModelFromJson(*body));
        }
    } catch (const std::exception &) {
        failed = true;
    }
    // Reporting waits too, and the user may sign out meanwhile. That is why the provider and the
    // event are checked once more before the list is dropped: a late failure must not clear
    // another event's tickets.
    if (refused && session)
        co_await session->reportFailure(*refused, context);
    // A chosen ticket stays chosen.
    if (failed && self && self->m_session.eventId() == eventId)
        self->m_tickets.reset();
    if (self)
        self->setDataLoading(false);
}

void AddTicketRegistrationProvider::applyTicketList(GetTicketListResponseModel model)
{
    // The fields change quietly; the notification at the end of the load publishes them.
    m_ticketListResponse = std::move(model);
    // Set before the choice is examined, since the checks below read the new list.
    m_tickets = m_ticketListResponse->response;
    // A choice from another event's list is no choice here.
    if (m_selectedTicket
        && std::none_of(m_tickets->cbegin(), m_tickets->cend(),
            [&](const TicketList &ticket) { return ticket.id == m_selectedTicketId; })) {
        m_selectedTicket.reset();
        m_selectedTicketId.reset();
    }
    // With ticket "b" chosen and a new list of "a" and "c", the choice was dropped above and "a"
    // takes its place. An empty list leaves nothing chosen, and a submission then ends without a
    // request.
    if (!m_selectedTicket && !m_tickets->isEmpty()) {
        m_selectedTicket = m_tickets->first();
        m_selectedTicketId = m_selectedTicket->id;
    }
}

namespace {

// A JSON string, quotes and escapes included.
QByteArray jsonText(const QString &text)
{
    // The array lets QJsonDocument do the escaping; its two brackets are then cut off. Ann becomes
    // ["Ann"], 7 bytes, of which the 5 from the second on are the quoted name.
    const QByteArray array = QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

QByteArray AddTicketRegistrationProvider::registrationBody(const QString &emailId,
    const QString &eventId, const QString &firstName, const QString &mobileNumber) const
{
    // "+44" gives 44. A code that is empty or no whole number once the plus signs are gone, such
    // as "+1-684", falls back to 91.
    QString digits = m_countryDialCode;
    digits.remove(QLatin1Char('+'));
    bool parsed = false;
    int country = digits.toInt(&parsed, 10);
    if (!parsed)
        country = 91;
    // QJsonObject sorts its keys, and "authenticationId" must keep number, country,
    // numberLength: the body is written by hand.
    return QByteArray("{\"PhoneNumberLength\":10,\"authenticationId\":{\"number\":")
        + jsonText(mobileNumber) + ",\"country\":" + QByteArray::number(country)
        + ",\"numberLength\":10},\"emailId\":" + jsonText(emailId)
        + ",\"event\":" + jsonText(eventId) + ",\"firstName\":" + jsonText(firstName)
        + ",\"notifyUser\":false,\"ticket\":" + jsonText(m_selectedTicketId.value_or(QString()))
        + "}";
}

void AddTicketRegistrationProvider::showAnswerMessage(
    const QJsonObject &answer, const UiContextPtr &context)
{
    // Going through a variant also turns a message that is a number into text, where toString() on
    // the JSON value would give an empty string. A missing message comes out empty and is not
    // shown.
    const QString message = answer.value(QStringLiteral("message")).toVariant().toString();
    if (answer.value(QStringLiteral("success")).toBool()) {
        // The backend's note that it texted the attendee is no news at the desk.
        if (!message.contains(QLatin1String("OTP sent")) && !message.isEmpty())
            showWhileMounted(context, message);
    } else {
        qCDebug(lcApp).noquote() << message;
        if (!message.isEmpty())
            showWhileMounted(context, message);
    }
}

QCoro::Task<bool> AddTicketRegistrationProvider::submitTicketRegistration(UiContextPtr context,
    TicketRegistrationProvider &registrations, QString emailId, QString eventId, QString firstName,
    QString mobileNumber)
{
    const QPointer<AddTicketRegistrationProvider> self(this);
    const QPointer<TicketRegistrationProvider> refresh(&registrations);
    setSubmitting(true);
    // Declared outside the try block so that it survives an exception: a refresh that throws still
    // returns true, while a throw before the answer was judged returns false.
    bool accepted = false;
    try {
        // No ticket, no request. This early return skips the end of the function, so it resets the
        // busy flag itself.
        if (!m_selectedTicketId) {
            setSubmitting(false);
            co_return false;
        }
        const QString endpoint = m_backend.urls().postTicketRegistration(*m_selectedTicketId);
        qCDebug(lcApp).noquote() << QStringLiteral("endpoint: ") + endpoint;
        // Address and body are both made before the wait, from the same choice; picking another
        // ticket while the request is out does not alter it.
        const QByteArray body = registrationBody(emailId, eventId, firstName, mobileNumber);
        // The body is the walk-in's name, e-mail address and number: the log keeps ids only.
        qCDebug(lcApp).noquote() << QStringLiteral("payload: a walk-in with ticket %1 for event %2")
                                        .arg(*m_selectedTicketId, eventId);
        const BackendResult<QJsonObject> answer = co_await m_backend.postJson(endpoint, body);
        if (answer)
            showAnswerMessage(*answer, context);
        else
            showFailure(answer.failure(), context);
        qCDebug(lcApp).noquote() << QStringLiteral("response: ")
                + (answer ? QStringLiteral("status \"%1\"")
                                .arg(answer->value(QStringLiteral("status")).toString())
                          : QStringLiteral("null"));
        // The "status" text decides the outcome, whereas showAnswerMessage() goes by the separate
        // "success" flag.
        accepted = answer
            && answer->value(QStringLiteral("status")).toString() == QLatin1String("success");
        if (accepted)
            showWhileMounted(context, tr("%1 was added").arg(firstName));
        // This asks for the registrations alone, not for this provider: the new attendee is
        // fetched even if the provider has gone meanwhile.
        if (accepted && refresh)
            co_await refresh->refreshAfterAdd(context);
    } catch (const std::exception &error) {
        // A refresh that fails after the backend took the member is not a failed registration.
        qCDebug(lcApp).noquote() << QStringLiteral("Refresh after adding a member failed: ")
                + QString::fromUtf8(error.what());
    }
    if (self)
        self->setSubmitting(false);
    co_return accepted;
}

} // namespace kavrin::app
