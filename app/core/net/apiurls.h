#pragma once

#include "app/app_export.h"

#include <QString>

namespace kavrin::app {

// The addresses of the backend's operations. Inserted values are percent-encoded, so an access
// code with "&" or "#" stays one query value.
class KAVRIN_APP_EXPORT ApiUrls
{
public:
    static QString baseUrl();
    static QString appLogin(const QString &accessCode);
    // How many registrations one page of registerList holds at most.
    static constexpr qint64 registrationPageSize = 10000;
    // The event's registrations; `skip` asks for a later page.
    static QString registerList(
        const QString &eventId, qint64 skip = 0, qint64 limit = registrationPageSize);
    static QString participantList(const QString &eventId);
    static QString getTicketList(const QString &eventId);
    static QString postTicketRegistration(const QString &ticketId);
};

} // namespace kavrin::app
