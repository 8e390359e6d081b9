/*
 * Carries a cached registration as plain values: the members without optional are those whose
 * columns are NOT NULL.
 */
#pragma once

#include "app/app_export.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace kavrin::app {

// One row of ticket_registrations, column for column.
struct KAVRIN_APP_EXPORT TicketRegistration
{
    QString id;
    QString eventId;
    std::optional<QString> firstName;
    std::optional<QString> fullName;
    std::optional<QString> designation;
    std::optional<QString> companyName;
    std::optional<QString> authenticationId;
    std::optional<QString> keyImage;
    std::optional<QString> emailId;
    std::optional<QString> phoneCode;
    std::optional<qint64> ticketNumber;
    std::optional<QString> ticketId;
    std::optional<QString> ticketTitle;
    std::optional<QString> ticketThumbnail;
    bool isParticipant = false;
    QDateTime createdAt;

    // An absent text differs from an empty one, but a null QString equals an empty one. createdAt
    // is compared as a moment, whatever its time zone.
    bool operator==(const TicketRegistration &other) const = default;
};

} // namespace kavrin::app
