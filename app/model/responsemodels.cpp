/*
 * Builds the records of the backend's answers from JSON. Each fromJson picks its members out of an
 * object by key through the json helpers, and the answer types build their lists from the record
 * types, so a wrong value deep in a record fails the whole answer. The functions at the end are
 * the entry points for raw text or bytes. Registration and participant lists try the byte reader
 * first and go through the QJsonObject tree only when it gives nothing; the access-code and
 * ticket-type answers go straight to the tree.
 */
#include "app/model/responsemodels.h"

#include "app/model/jsonreader.h"
#include "app/model/registrationreader.h"

namespace kavrin::app {

Event Event::fromJson(const QJsonObject &json)
{
    return { json::text(json, QLatin1String("_id")), json::text(json, QLatin1String("value")) };
}

Response Response::fromJson(const QJsonObject &json)
{
    Response r;
    r.id = json::text(json, QLatin1String("_id"));
    r.accessCode = json::text(json, QLatin1String("accessCode"));
    r.event = json::nested<Event>(json, QLatin1String("event"));
    r.used = json::boolean(json, QLatin1String("used"));
    r.createdAt = json::dateTime(json, QLatin1String("createdAt"));
    r.updatedAt = json::dateTime(json, QLatin1String("updatedAt"));
    r.v = json::integer(json, QLatin1String("__v"));
    return r;
}

GetAccessCodeResponseModel GetAccessCodeResponseModel::fromJson(const QJsonObject &json)
{
    GetAccessCodeResponseModel m;
    m.success = json::boolean(json, QLatin1String("success"));
    m.message = json::text(json, QLatin1String("message"));
    m.response = json::list<Response>(json, QLatin1String("response"));
    m.count = json::integer(json, QLatin1String("count"));
    m.totalCount = json::integer(json, QLatin1String("totalCount"));
    m.filterCount = json::integer(json, QLatin1String("filterCount"));
    return m;
}

RegistrationListModel RegistrationListModel::fromJson(const QJsonObject &json)
{
    RegistrationListModel m;
    m.success = json::boolean(json, QLatin1String("success"));
    m.message = json::text(json, QLatin1String("message"));
    m.response = json::list<TicketRegistrationList>(json, QLatin1String("response"));
    m.totalCount = json::integer(json, QLatin1String("totalCount"));
    return m;
}

ParticipantRegistrationListModel ParticipantRegistrationListModel::fromJson(const QJsonObject &json)
{
    ParticipantRegistrationListModel m;
    m.success = json::boolean(json, QLatin1String("success"));
    // The event is only checked for, not kept: the model has no member for it. The check comes
    // before the list is read, so an answer without it fails before any record is built.
    if (!json::text(json, QLatin1String("event")))
        throw JsonReadError("\"event\" is missing from the participant answer");
    m.data = json::list<TicketRegistrationList>(json, QLatin1String("data"));
    return m;
}

TicketList TicketList::fromJson(const QJsonObject &json)
{
    TicketList t;
    // Kept as the raw JSON value, whatever its kind. QJsonObject gives Undefined for an absent key
    // and Null for an explicit null; both leave the optional empty, so a value held here is a real
    // one.
    const QJsonValue lastBulkSend = json.value(QStringLiteral("lastBulkSend"));
    if (!lastBulkSend.isNull() && !lastBulkSend.isUndefined())
        t.lastBulkSend = lastBulkSend;
    t.id = json::text(json, QLatin1String("_id"));
    t.title = json::text(json, QLatin1String("title"));
    return t;
}

GetTicketListResponseModel GetTicketListResponseModel::fromJson(const QJsonObject &json)
{
    GetTicketListResponseModel m;
    m.success = json::boolean(json, QLatin1String("success"));
    m.message = json::text(json, QLatin1String("message"));
    m.response = json::list<TicketList>(json, QLatin1String("response"));
    m.count = json::integer(json, QLatin1String("count"));
    m.totalCount = json::integer(json, QLatin1String("totalCount"));
    m.filterCount = json::integer(json, QLatin1String("filterCount"));
    return m;
}

GetAccessCodeResponseModel getAccessCodeResponseModelFromJson(const QString &text)
{
    return GetAccessCodeResponseModel::fromJson(json::parseObject(text));
}

RegistrationListModel registrationListModelFromJson(const QString &text)
{
    return registrationListModelFromJson(text.toUtf8());
}

RegistrationListModel registrationListModelFromJson(const QByteArray &utf8)
{
    // An empty result is no error yet, only a sign to take the slower way below. The move is
    // spelled out because `*model` is not itself a local variable, so a plain return would copy
    // the model.
    if (auto model = readRegistrationList(utf8))
        return std::move(*model);
    return RegistrationListModel::fromJson(json::parseObject(utf8));
}

RegistrationListModel registrationListModelFromJson(
    const QByteArray &utf8, const KnownRecords *known, std::vector<quint64> &hashes)
{
    if (auto model = readRegistrationList(utf8, known, hashes))
        return std::move(*model);
    RegistrationListModel model = RegistrationListModel::fromJson(json::parseObject(utf8));
    // Keeps `hashes` in step with the records, replacing whatever it held before: an answer of
    // three records gives {0, 0, 0}. As hashOf() never gives 0, none of these can match later, and
    // the next sync reads those records anew.
    hashes.assign(std::size_t(model.response.size()), 0);
    return model;
}

ParticipantRegistrationListModel participantRegistrationListModelFromJson(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // The text is encoded once, and both ways read the same bytes. If the tree refuses them too,
    // its JsonReadError goes on to the caller.
    if (auto model = readParticipantList(utf8))
        return std::move(*model);
    return ParticipantRegistrationListModel::fromJson(json::parseObject(utf8));
}

GetTicketListResponseModel getTicketListResponseModelFromJson(const QString &text)
{
    return GetTicketListResponseModel::fromJson(json::parseObject(text));
}

} // namespace kavrin::app
