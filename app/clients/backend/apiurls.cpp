/*
 * Builds request addresses as plain text: each operation appends its path and query to the
 * versioned base and percent-encodes the caller's strings. Nothing is sent or checked here.
 */
#include "app/clients/backend/apiurls.h"

#include <QUrl>

namespace kavrin::app {
namespace {
QString encoded(const QString &value)
{
    // The value is encoded as UTF-8 first, so "é" gives "%C3%A9"; the result is pure ASCII, which
    // Latin-1 reads without loss.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

ApiUrls::ApiUrls(QString backendUrl)
    : m_backendUrl(std::move(backendUrl))
{ }

QString ApiUrls::baseUrl() const
{
    return m_backendUrl + QStringLiteral("/api/v1");
}

QString ApiUrls::appLogin(const QString &accessCode) const
{
    return baseUrl() + QStringLiteral("/access-code?accessCode=") + encoded(accessCode);
}

QString ApiUrls::registerList(const QString &eventId, qint64 skip, qint64 limit) const
{
    // The numbers are filled into the last literal before joining: in the whole address, an id's
    // "%2F" would be taken for the marker %2.
    return baseUrl() + QStringLiteral("/ticket-registration/all?event=") + encoded(eventId)
        + QStringLiteral("&ticket=&searchkey=&type=Ticket&skip=%1&limit=%2").arg(skip).arg(limit);
}

QString ApiUrls::participantList(const QString &eventId) const
{
    return baseUrl() + QStringLiteral("/ticket-registration/participant-type?event=")
        + encoded(eventId) + QStringLiteral("&limit=1000");
}

QString ApiUrls::getTicketList(const QString &eventId) const
{
    return baseUrl() + QStringLiteral("/ticket?event=") + encoded(eventId)
        + QStringLiteral("&type=Ticket");
}

QString ApiUrls::postTicketRegistration(const QString &ticketId) const
{
    // An id "A/1" becomes "A%2F1" and stays one path segment.
    return baseUrl() + QStringLiteral("/ticket-registration/") + encoded(ticketId);
}

} // namespace kavrin::app
