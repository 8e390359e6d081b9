#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace kavrin::app {

// The ticket type of a registration.
struct Ticket
{
    std::optional<QString> id;
    std::optional<QString> title;
    std::optional<QString> thumbnail;
};

// The answers of the registration form.
struct FormData
{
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
};

// One attendee registration, as the list, the cache, search, scanning and badges share it.
struct TicketRegistrationList
{
    std::optional<QString> id;
    std::optional<QString> firstName;
    std::optional<QString> fullName;
    std::optional<QString> authenticationId;
    std::optional<QString> keyImage;
    std::optional<QString> emailId;
    std::optional<QString> phoneCode;
    std::optional<QString> formattedTicketNumber;
    qint64 ticketNumber = 0;
    std::optional<Ticket> ticket;
    std::optional<FormData> formData;
    std::optional<QDateTime> createdAt;
    bool isParticipant = false;
};

} // namespace kavrin::app
