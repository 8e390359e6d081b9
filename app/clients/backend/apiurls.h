#pragma once

#include "app/app_export.h"

#include <QString>

namespace kavrin::app {

// The addresses of the backend's operations at one backend. Inserted values are
// percent-encoded, so an access code with "&" or "#" stays one query value.
class KAVRIN_APP_EXPORT ApiUrls
{
public:
    // `backendUrl`: scheme, host and optional port, without a trailing slash.
    explicit ApiUrls(QString backendUrl);

    QString baseUrl() const;
    QString appLogin(const QString &accessCode) const;
    // How many registrations one page of registerList holds at most.
    static constexpr qint64 registrationPageSize = 10000;
    // The event's registrations; `skip` asks for a later page.
    QString registerList(
        const QString &eventId, qint64 skip = 0, qint64 limit = registrationPageSize) const;
    QString participantList(const QString &eventId) const;
    QString getTicketList(const QString &eventId) const;
    QString postTicketRegistration(const QString &ticketId) const;

private:
    QString m_backendUrl;
};

} // namespace kavrin::app
