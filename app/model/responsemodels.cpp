#include "app/model/responsemodels.h"

#include "app/model/jsonreader.h"

namespace kavrin::app {

Event Event::fromJson(const QJsonObject &json)
{
    return { json::text(json, QStringLiteral("_id")), json::text(json, QStringLiteral("value")) };
}

Response Response::fromJson(const QJsonObject &json)
{
    Response r;
    r.id = json::text(json, QStringLiteral("_id"));
    r.accessCode = json::text(json, QStringLiteral("accessCode"));
    r.event = json::nested<Event>(json, QStringLiteral("event"));
    r.used = json::boolean(json, QStringLiteral("used"));
    r.createdAt = json::dateTime(json, QStringLiteral("createdAt"));
    r.updatedAt = json::dateTime(json, QStringLiteral("updatedAt"));
    r.v = json::integer(json, QStringLiteral("__v"));
    return r;
}

GetAccessCodeResponseModel GetAccessCodeResponseModel::fromJson(const QJsonObject &json)
{
    GetAccessCodeResponseModel m;
    m.success = json::boolean(json, QStringLiteral("success"));
    m.message = json::text(json, QStringLiteral("message"));
    m.response = json::list<Response>(json, QStringLiteral("response"));
    m.count = json::integer(json, QStringLiteral("count"));
    m.totalCount = json::integer(json, QStringLiteral("totalCount"));
    m.filterCount = json::integer(json, QStringLiteral("filterCount"));
    return m;
}

RegistrationListModel RegistrationListModel::fromJson(const QJsonObject &json)
{
    RegistrationListModel m;
    m.success = json::boolean(json, QStringLiteral("success"));
    m.message = json::text(json, QStringLiteral("message"));
    m.response = json::list<TicketRegistrationList>(json, QStringLiteral("response"));
    m.totalCount = json::integer(json, QStringLiteral("totalCount"));
    return m;
}

ParticipantRegistrationListModel ParticipantRegistrationListModel::fromJson(const QJsonObject &json)
{
    ParticipantRegistrationListModel m;
    m.success = json::boolean(json, QStringLiteral("success"));
    if (!json::text(json, QStringLiteral("event")))
        throw JsonReadError("\"event\" is missing from the participant answer");
    m.data = json::list<TicketRegistrationList>(json, QStringLiteral("data"));
    return m;
}

TicketList TicketList::fromJson(const QJsonObject &json)
{
    TicketList t;
    const QJsonValue lastBulkSend = json.value(QStringLiteral("lastBulkSend"));
    if (!lastBulkSend.isNull() && !lastBulkSend.isUndefined())
        t.lastBulkSend = lastBulkSend;
    t.id = json::text(json, QStringLiteral("_id"));
    t.title = json::text(json, QStringLiteral("title"));
    return t;
}

GetTicketListResponseModel GetTicketListResponseModel::fromJson(const QJsonObject &json)
{
    GetTicketListResponseModel m;
    m.success = json::boolean(json, QStringLiteral("success"));
    m.message = json::text(json, QStringLiteral("message"));
    m.response = json::list<TicketList>(json, QStringLiteral("response"));
    m.count = json::integer(json, QStringLiteral("count"));
    m.totalCount = json::integer(json, QStringLiteral("totalCount"));
    m.filterCount = json::integer(json, QStringLiteral("filterCount"));
    return m;
}

GetAccessCodeResponseModel getAccessCodeResponseModelFromJson(const QString &text)
{
    return GetAccessCodeResponseModel::fromJson(json::parseObject(text));
}

RegistrationListModel registrationListModelFromJson(const QString &text)
{
    return RegistrationListModel::fromJson(json::parseObject(text));
}

ParticipantRegistrationListModel participantRegistrationListModelFromJson(const QString &text)
{
    return ParticipantRegistrationListModel::fromJson(json::parseObject(text));
}

GetTicketListResponseModel getTicketListResponseModelFromJson(const QString &text)
{
    return GetTicketListResponseModel::fromJson(json::parseObject(text));
}

} // namespace kavrin::app
