/*
 * Builds one registration from its JSON object, with the ticket and the form as nested records
 * read by their own fromJson. Keys are looked up by name, so their order in the answer does not
 * matter. The result is a plain value that refers to nothing in the JSON object's tree.
 */
#include "app/model/ticketregistrationlist.h"

#include "app/model/jsonreader.h"

namespace kavrin::app {

Ticket Ticket::fromJson(const QJsonObject &json)
{
    Ticket ticket;
    ticket.id = json::text(json, QLatin1String("_id"));
    ticket.title = json::text(json, QLatin1String("title"));
    ticket.thumbnail = json::text(json, QLatin1String("thumbnail"));
    return ticket;
}

FormData FormData::fromJson(const QJsonObject &json)
{
    FormData form;
    // Unlike the other form fields this one does not go through json::text: the body that
    // AddTicketRegistrationProvider posts writes the same key as a bare number, 10, and not as a
    // quoted text.
    form.phoneNumberLength = json::anyAsText(json, QLatin1String("PhoneNumberLength"));
    form.gender = json::text(json, QLatin1String("gender"));
    form.age = json::text(json, QLatin1String("age"));
    form.district = json::text(json, QLatin1String("district"));
    form.place = json::text(json, QLatin1String("place"));
    form.businessCompanyName = json::text(json, QLatin1String("businessCompanyName"));
    // Designation and company come only under these keys, never under "designation" or
    // "company".
    form.designation = json::text(json, QLatin1String("designation0102")).value_or(QString());
    form.company = json::text(json, QLatin1String("company0103")).value_or(QString());
    form.category = json::text(json, QLatin1String("category"));
    form.info = json::text(json, QLatin1String("info"));
    return form;
}

TicketRegistrationList TicketRegistrationList::fromJson(const QJsonObject &json)
{
    TicketRegistrationList registration;
    registration.id = json::text(json, QLatin1String("_id"));
    registration.firstName = json::text(json, QLatin1String("firstName"));
    registration.fullName = json::text(json, QLatin1String("fullName"));
    registration.authenticationId = json::text(json, QLatin1String("authenticationId"));
    registration.keyImage = json::text(json, QLatin1String("keyImage"));
    registration.emailId = json::text(json, QLatin1String("emailId"));
    registration.phoneCode = json::text(json, QLatin1String("phoneCode"));
    registration.formattedTicketNumber = json::text(json, QLatin1String("formattedTicketNumber"));
    // The member is a plain number, so 0 stands for a missing ticket number and cannot be told
    // from a 0 in the answer.
    registration.ticketNumber = json::integer(json, QLatin1String("ticketNumber")).value_or(0);
    // The ticket lands in a shared block of its own: two registrations read here with the same
    // ticket compare equal by content but do not share it yet.
    registration.ticket = json::nested<Ticket>(json, QLatin1String("ticket"));
    registration.formData = json::nested<FormData>(json, QLatin1String("formData"));
    registration.createdAt = json::dateTime(json, QLatin1String("createdAt"));
    return registration;
}

} // namespace kavrin::app
