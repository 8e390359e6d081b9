#pragma once

#include "app/app_export.h"
#include "app/model/registrationlist.h"
#include "app/model/ticketregistrationlist.h"

#include <QJsonValue>
#include <QList>

#include <vector>

namespace kavrin::app {

// The event an access code belongs to.
struct KAVRIN_APP_EXPORT Event
{
    std::optional<QString> id;
    std::optional<QString> value;
    static Event fromJson(const QJsonObject &json);
};

// One access code.
struct KAVRIN_APP_EXPORT Response
{
    std::optional<QString> id;
    std::optional<QString> accessCode;
    std::optional<Event> event;
    std::optional<bool> used;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<qint64> v;
    static Response fromJson(const QJsonObject &json);
};

// The answer of the access-code login.
struct KAVRIN_APP_EXPORT GetAccessCodeResponseModel
{
    std::optional<bool> success;
    std::optional<QString> message;
    QList<Response> response;
    std::optional<qint64> count;
    std::optional<qint64> totalCount;
    std::optional<qint64> filterCount;
    static GetAccessCodeResponseModel fromJson(const QJsonObject &json);
};

// All registrations of the event.
struct KAVRIN_APP_EXPORT RegistrationListModel
{
    std::optional<bool> success;
    std::optional<QString> message;
    RegistrationList response;
    std::optional<qint64> totalCount;
    static RegistrationListModel fromJson(const QJsonObject &json);
};

// The participants of the event; the answer must name its event as a text.
struct KAVRIN_APP_EXPORT ParticipantRegistrationListModel
{
    std::optional<bool> success;
    RegistrationList data;
    static ParticipantRegistrationListModel fromJson(const QJsonObject &json);
};

// One ticket type offered by the event.
struct KAVRIN_APP_EXPORT TicketList
{
    std::optional<QJsonValue> lastBulkSend;
    std::optional<QString> id;
    std::optional<QString> title;
    static TicketList fromJson(const QJsonObject &json);
};

// The ticket types of the event.
struct KAVRIN_APP_EXPORT GetTicketListResponseModel
{
    std::optional<bool> success;
    std::optional<QString> message;
    QList<TicketList> response;
    std::optional<qint64> count;
    std::optional<qint64> totalCount;
    std::optional<qint64> filterCount;
    static GetTicketListResponseModel fromJson(const QJsonObject &json);
};

// Readers of whole answers: they throw JsonReadError and keep nothing on any wrong value.
KAVRIN_APP_EXPORT GetAccessCodeResponseModel getAccessCodeResponseModelFromJson(
    const QString &text);
KAVRIN_APP_EXPORT RegistrationListModel registrationListModelFromJson(const QString &text);
KAVRIN_APP_EXPORT RegistrationListModel registrationListModelFromJson(const QByteArray &utf8);
class KnownRecords;
// As above, taking the records whose bytes `known` holds from there, and giving in `hashes` the
// hash of each record's bytes (0 for each, for an answer read through the tree).
KAVRIN_APP_EXPORT RegistrationListModel registrationListModelFromJson(
    const QByteArray &utf8, const KnownRecords *known, std::vector<quint64> &hashes);
KAVRIN_APP_EXPORT ParticipantRegistrationListModel participantRegistrationListModelFromJson(
    const QString &text);
KAVRIN_APP_EXPORT GetTicketListResponseModel getTicketListResponseModelFromJson(
    const QString &text);

} // namespace kavrin::app
