#pragma once

#include "app/app_export.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <stdexcept>

namespace kavrin::app {

// A backend answer that does not have the shape the app reads. One wrong value fails the
// whole answer: the app never works on half a record.
class KAVRIN_APP_EXPORT JsonReadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The strict rules by which every record reads its keys: a missing key or null is absent, a
// value of another kind fails.
namespace json {

KAVRIN_APP_EXPORT QJsonObject parseObject(const QString &text);
KAVRIN_APP_EXPORT QJsonObject parseObject(const QByteArray &utf8);

KAVRIN_APP_EXPORT std::optional<QString> text(const QJsonObject &object, QLatin1StringView key);
KAVRIN_APP_EXPORT std::optional<qint64> integer(const QJsonObject &object, QLatin1StringView key);
KAVRIN_APP_EXPORT std::optional<bool> boolean(const QJsonObject &object, QLatin1StringView key);
// ISO 8601; with an offset or "Z" the time is UTC, without one it is local time.
KAVRIN_APP_EXPORT std::optional<QDateTime> dateTime(
    const QJsonObject &object, QLatin1StringView key);
// The same reading of a text already taken from the answer; `key` names it in the error.
KAVRIN_APP_EXPORT QDateTime dateTimeFromText(const QString &written, QLatin1StringView key);
// The text form of whatever value stands there: 10 gives "10".
KAVRIN_APP_EXPORT std::optional<QString> anyAsText(
    const QJsonObject &object, QLatin1StringView key);
KAVRIN_APP_EXPORT std::optional<QJsonObject> object(
    const QJsonObject &object, QLatin1StringView key);
// Missing or null is the empty list; every element must be an object.
KAVRIN_APP_EXPORT QList<QJsonObject> objectList(const QJsonObject &object, QLatin1StringView key);

template<class T> std::optional<T> nested(const QJsonObject &from, QLatin1StringView key)
{
    if (const auto inner = object(from, key))
        return T::fromJson(*inner);
    return std::nullopt;
}

template<class T> QList<T> list(const QJsonObject &from, QLatin1StringView key)
{
    QList<T> items;
    const QList<QJsonObject> objects = objectList(from, key);
    items.reserve(objects.size());
    for (const QJsonObject &item : objects)
        items.append(T::fromJson(item));
    return items;
}

} // namespace json
} // namespace kavrin::app
