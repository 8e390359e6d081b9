#include "app/model/ticketregistrationlist.h"

#include "app/model/jsonreader.h"

namespace kavrin::app {

Ticket Ticket::fromJson(const QJsonObject &json)
{
    Ticket ticket;
    ticket.id = json::text(json, QStringLiteral("_id"));
    ticket.title = json::text(json, QStringLiteral("title"));
    ticket.thumbnail = json::text(json, QStringLiteral("thumbnail"));
    return ticket;
}

FormData FormData::fromJson(const QJsonObject &json)
{
    FormData form;
    form.phoneNumberLength = json::anyAsText(json, QStringLiteral("PhoneNumberLength"));
    form.gender = json::text(json, QStringLiteral("gender"));
    form.age = json::text(json, QStringLiteral("age"));
    form.district = json::text(json, QStringLiteral("district"));
    form.place = json::text(json, QStringLiteral("place"));
    form.businessCompanyName = json::text(json, QStringLiteral("businessCompanyName"));
    // Designation and company come only under these keys, never under "designation" or
    // "company".
    form.designation = json::text(json, QStringLiteral("designation0102")).value_or(QString());
    form.company = json::text(json, QStringLiteral("company0103")).value_or(QString());
    form.category = json::text(json, QStringLiteral("category"));
    form.info = json::text(json, QStringLiteral("info"));
    return form;
}

TicketRegistrationList TicketRegistrationList::fromJson(const QJsonObject &json)
{
    TicketRegistrationList registration;
    registration.id = json::text(json, QStringLiteral("_id"));
    registration.firstName = json::text(json, QStringLiteral("firstName"));
    registration.fullName = json::text(json, QStringLiteral("fullName"));
    registration.authenticationId = json::text(json, QStringLiteral("authenticationId"));
    registration.keyImage = json::text(json, QStringLiteral("keyImage"));
    registration.emailId = json::text(json, QStringLiteral("emailId"));
    registration.phoneCode = json::text(json, QStringLiteral("phoneCode"));
    registration.formattedTicketNumber = json::text(json, QStringLiteral("formattedTicketNumber"));
    registration.ticketNumber = json::integer(json, QStringLiteral("ticketNumber")).value_or(0);
    registration.ticket = json::nested<Ticket>(json, QStringLiteral("ticket"));
    registration.formData = json::nested<FormData>(json, QStringLiteral("formData"));
    registration.createdAt = json::dateTime(json, QStringLiteral("createdAt"));
    return registration;
}

} // namespace kavrin::app
