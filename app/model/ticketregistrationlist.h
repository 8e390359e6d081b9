#pragma once

#include "app/app_export.h"
#include "app/model/optionaltext.h"
#include "app/model/sharedoptional.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace kavrin::app {

// The ticket type of a registration.
struct KAVRIN_APP_EXPORT Ticket
{
    static Ticket fromJson(const QJsonObject &json);

    OptionalText id;
    OptionalText title;
    OptionalText thumbnail;

    friend bool operator==(const Ticket &, const Ticket &) = default;
};

// The answers of the registration form.
struct KAVRIN_APP_EXPORT FormData
{
    static FormData fromJson(const QJsonObject &json);

    std::optional<QString> phoneNumberLength;
    std::optional<QString> gender;
    std::optional<QString> age;
    std::optional<QString> district;
    std::optional<QString> place;
    std::optional<QString> businessCompanyName;
    QString designation;
    QString company;
    std::optional<QString> category;
    std::optional<QString> info;

    friend bool operator==(const FormData &, const FormData &) = default;
};

// One attendee registration, as the list, the cache, search, scanning and badges share it.
struct KAVRIN_APP_EXPORT TicketRegistrationList
{
    // isParticipant is not part of the answer: it is set by the participant load.
    static TicketRegistrationList fromJson(const QJsonObject &json);

    OptionalText id;
    OptionalText firstName;
    OptionalText fullName;
    OptionalText authenticationId;
    OptionalText keyImage;
    OptionalText emailId;
    OptionalText phoneCode;
    OptionalText formattedTicketNumber;
    qint64 ticketNumber = 0;
    // Held once for all the copies of a record, and for equal records of a list read again.
    SharedOptional<Ticket> ticket;
    SharedOptional<FormData> formData;
    std::optional<QDateTime> createdAt;
    bool isParticipant = false;

    // What its badge's QR code carries, on every badge, QR-only label and preview: the
    // registration id, or "N/A" without one. A scan reads it back as the id.
    QString qrPayload() const { return id.value_or(QStringLiteral("N/A")); }

    // Field by field; two date-times that name the same moment are equal, in UTC or local time.
    friend bool operator==(const TicketRegistrationList &, const TicketRegistrationList &)
        = default;
};

} // namespace kavrin::app

// Its members move as their bytes (texts, shared pointers, a date-time), so a QList of records
// grows by reallocating its block rather than moving each record into a new one.
Q_DECLARE_TYPEINFO(kavrin::app::TicketRegistrationList, Q_RELOCATABLE_TYPE);
