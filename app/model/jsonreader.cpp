/*
 * Reads JSON into Qt types and throws JsonReadError at the first value of the wrong kind.
 * `parseObject` turns a text into an object; the readers then look up one key through `present`,
 * which folds missing and null into an empty optional, and report a mismatch through `fail`. They
 * keep no state between calls.
 */
#include "app/model/jsonreader.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QTimeZone>

#include <cmath>

namespace kavrin::app::json {
namespace {

// The readers rely on this not returning: otherwise `text` would hand out an empty string for a
// number. The view need not end in a null byte, hence the explicit length.
[[noreturn]] void fail(QLatin1StringView key, const char *expected)
{
    throw JsonReadError(
        "\"" + std::string(key.data(), size_t(key.size())) + "\" is not " + expected);
}

// The value under `key`, or nothing when it is missing or null.
std::optional<QJsonValue> present(const QJsonObject &object, QLatin1StringView key)
{
    const auto it = object.constFind(key);
    if (it == object.constEnd() || it->isNull() || it->isUndefined())
        return std::nullopt;
    return *it;
}

// "Z", or an offset such as +02:00, -0530 or +02 after the time.
bool hasZoneDesignator(const QString &value)
{
    // Only a sign after the "T" is an offset, since the date has dashes of its own: in
    // YYYY-MM-DDThh:mm:ss the last "-" is at 7 and the "T" at 10, so there is none.
    const qsizetype timeAt = value.indexOf(QLatin1Char('T'));
    if (timeAt < 0)
        return false;
    if (value.endsWith(QLatin1Char('Z'), Qt::CaseInsensitive))
        return true;
    const qsizetype sign
        = std::max(value.lastIndexOf(QLatin1Char('+')), value.lastIndexOf(QLatin1Char('-')));
    return sign > timeAt;
}

} // namespace

QJsonObject parseObject(const QString &text)
{
    return parseObject(text.toUtf8());
}

QJsonObject parseObject(const QByteArray &utf8)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError)
        throw JsonReadError("not JSON: " + error.errorString().toStdString());
    // A list such as "[1]" is valid JSON and still fails here.
    if (!document.isObject())
        throw JsonReadError("the answer is not a JSON object");
    return document.object();
}

std::optional<QString> text(const QJsonObject &object, QLatin1StringView key)
{
    const auto value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isString())
        fail(key, "a text");
    return value->toString();
}

std::optional<qint64> integer(const QJsonObject &object, QLatin1StringView key)
{
    const auto value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isDouble())
        fail(key, "a whole number");
    // QJsonValue keeps integers that fit 64 bits exactly; a fraction is refused.
    const QVariant variant = value->toVariant();
    // An integer held as such skips the detour through double, which would round values beyond
    // 2^53.
    if (variant.typeId() == QMetaType::LongLong)
        return variant.toLongLong();
    const double number = value->toDouble();
    // 10.0 passes as 10, and 10.5 fails. The bound lies just under 2^63, about 9.223e18, because
    // casting a double outside the range of qint64 is undefined.
    if (std::trunc(number) != number || std::abs(number) > 9.2e18)
        fail(key, "a whole number");
    return qint64(number);
}

std::optional<bool> boolean(const QJsonObject &object, QLatin1StringView key)
{
    const auto value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isBool())
        fail(key, "true or false");
    return value->toBool();
}

std::optional<QDateTime> dateTime(const QJsonObject &object, QLatin1StringView key)
{
    if (const auto textValue = text(object, key))
        return dateTimeFromText(*textValue, key);
    return std::nullopt;
}

QDateTime dateTimeFromText(const QString &written, QLatin1StringView key)
{
    const QString value = written.trimmed();
    const bool hasOffset = hasZoneDesignator(value);
    QDateTime parsed = QDateTime::fromString(value, Qt::ISODateWithMs);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(value, Qt::ISODate);
    // The length test asks for at least a full date: YYYY-MM-DD has ten characters.
    if (!parsed.isValid() || value.size() < 10)
        fail(key, "an ISO 8601 date-time");
    // With an offset the instant is kept and the clock reading changes: 10:00 at +02:00 becomes
    // 08:00 UTC. Without one the reading stays and belongs to the computer's own zone.
    if (hasOffset)
        return parsed.toUTC();
    parsed.setTimeSpec(Qt::LocalTime);
    return parsed;
}

std::optional<QString> anyAsText(const QJsonObject &object, QLatin1StringView key)
{
    const auto value = present(object, key);
    if (!value)
        return std::nullopt;
    switch (value->type()) {
    case QJsonValue::String:
        return value->toString();
    case QJsonValue::Bool:
        return value->toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const QVariant variant = value->toVariant();
        if (variant.typeId() == QMetaType::LongLong)
            return QString::number(variant.toLongLong());
        const double number = value->toDouble();
        // Whole numbers below 1e15 are written without an exponent; the rest get up to 17
        // significant digits, enough to read back the same double, so 0.1 becomes
        // "0.10000000000000001".
        if (std::trunc(number) == number && std::abs(number) < 1e15)
            return QString::number(qint64(number));
        return QString::number(number, 'g', 17);
    }
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value->toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value->toObject()).toJson(QJsonDocument::Compact));
    // Null and undefined have already left through `present`.
    default:
        return std::nullopt;
    }
}

std::optional<QJsonObject> object(const QJsonObject &from, QLatin1StringView key)
{
    const auto value = present(from, key);
    if (!value)
        return std::nullopt;
    if (!value->isObject())
        fail(key, "an object");
    return value->toObject();
}

QList<QJsonObject> objectList(const QJsonObject &from, QLatin1StringView key)
{
    const auto value = present(from, key);
    if (!value)
        return {};
    if (!value->isArray())
        fail(key, "a list");
    QList<QJsonObject> objects;
    const QJsonArray array = value->toArray();
    objects.reserve(array.size());
    for (const QJsonValue &item : array) {
        // A null element fails the whole list, while a null under the key itself gives an empty
        // one.
        if (!item.isObject())
            fail(key, "a list of objects");
        objects.append(item.toObject());
    }
    return objects;
}

} // namespace kavrin::app::json
