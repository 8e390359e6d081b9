/*
 * Turns a print into an MQTT topic and a JSON body, and such a pair back into a print. read undoes
 * topicOf and bodyOf and is strict: the first failed check drops the message, and the ids in the
 * topic have to agree with those in the body. A field, state or kind added on the writing side
 * must be added to read's checks too, or the receiving desks drop the message.
 */
#include "app/core/hub/hubmessage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QUrl>

namespace kavrin::app {
namespace {

// read compares the first two levels with "kavrin" and "v1" as literals, so a change here has to
// be made there too.
const QByteArray Root = QByteArrayLiteral("kavrin/v1/");
constexpr qsizetype MostIdLength = 200;
constexpr qsizetype MostNameLength = 100;

// An id may hold what a topic level cannot ('/', '+', '#'): each level is percent-encoded.
QByteArray level(const QString &id)
{
    return QUrl::toPercentEncoding(id);
}

bool isPlainText(const QString &text, qsizetype most)
{
    if (text.isEmpty() || text.size() > most)
        return false;
    // Surrogates are refused, so characters beyond the first 65536 code points, such as many
    // emoji, make a text invalid, as do line breaks and invisible format marks.
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || c.isSurrogate())
            return false;
    }
    return true;
}

bool isKnownKind(const QString &kind)
{
    static const QStringList kinds { QStringLiteral("badge-3x1.5"), QStringLiteral("badge-2x1"),
        QStringLiteral("badge-9x4"), QrOnlyKind };
    return kinds.contains(kind);
}

std::optional<PrintRecord::State> stateOf(const QString &name)
{
    // The names come from stateName itself, so both directions agree. A state missing from this
    // list cannot be read back.
    for (const auto state :
        { PrintRecord::State::Sent, PrintRecord::State::Printed, PrintRecord::State::NotPrinted }) {
        if (PrintRecord::stateName(state) == name)
            return state;
    }
    return std::nullopt;
}

HubMessage::Read drop(const QString &why)
{
    return { std::nullopt, why };
}

} // namespace

QByteArray HubMessage::topicOf(const HubPrint &print)
{
    // A second print of the same registration at the same desk goes to the same topic, where a
    // retained message replaces the one before. The id "A/7" becomes "A%2F7" and stays one level.
    return Root + level(print.eventId) + "/prints/" + level(print.registrationId) + '/'
        + level(print.deskId);
}

QByteArray HubMessage::subscriptionOf(const QString &eventId)
{
    return Root + level(eventId) + "/prints/+/+";
}

QByteArray HubMessage::bodyOf(const HubPrint &print)
{
    // The time is put in UTC so that its text ends in Z, as read demands: 10:00 at +02:00 becomes
    // 08:00:00.000Z.
    const QJsonObject body {
        { QStringLiteral("event"), print.eventId },
        { QStringLiteral("registration"), print.registrationId },
        { QStringLiteral("desk"), print.deskId },
        { QStringLiteral("deskName"), print.deskName },
        { QStringLiteral("kind"), print.kind },
        { QStringLiteral("state"), PrintRecord::stateName(print.state) },
        { QStringLiteral("at"), print.at.toUTC().toString(Qt::ISODateWithMs) },
    };
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

HubMessage::Read HubMessage::read(QByteArrayView topic, QByteArrayView body, const QString &eventId)
{
    // In MQTT an empty retained message clears its topic, so this is no malformed print and the
    // reason stays empty.
    if (body.isEmpty())
        return drop(QString());
    if (body.size() > MaxSize || topic.size() > MaxSize)
        return drop(QStringLiteral("larger than %1 bytes").arg(MaxSize));

    // kavrin/v1/<event>/prints/<registration>/<desk>
    const QList<QByteArrayView> levels = [&] {
        QList<QByteArrayView> parts;
        qsizetype from = 0;
        // The loop runs one past the last byte so that the final level, which no '/' ends, is
        // added too. Splitting comes before decoding, or an encoded slash in an id would make an
        // extra level.
        for (qsizetype at = 0; at <= topic.size(); ++at) {
            if (at == topic.size() || topic[at] == '/') {
                parts.append(topic.sliced(from, at - from));
                from = at + 1;
            }
        }
        return parts;
    }();
    if (levels.size() != 6 || levels[0] != "kavrin" || levels[1] != "v1" || levels[3] != "prints")
        return drop(QStringLiteral("not a print's topic"));
    const auto decoded
        = [](QByteArrayView part) { return QUrl::fromPercentEncoding(part.toByteArray()); };
    if (decoded(levels[2]) != eventId)
        return drop(QStringLiteral("another event's print"));

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return drop(QStringLiteral("not a JSON object"));
    const QJsonObject object = document.object();
    static const QStringList fields { QStringLiteral("event"), QStringLiteral("registration"),
        QStringLiteral("desk"), QStringLiteral("deskName"), QStringLiteral("kind"),
        QStringLiteral("state"), QStringLiteral("at") };
    // Seven keys here, and the seven named text fields found below, together prove that there is
    // no unknown field.
    if (object.size() != fields.size())
        return drop(QStringLiteral("unknown or missing fields"));
    for (const QString &field : fields) {
        if (!object.value(field).isString())
            return drop(QStringLiteral("\"%1\" is missing or no text").arg(field));
    }

    HubPrint print;
    print.eventId = object.value(QStringLiteral("event")).toString();
    print.registrationId = object.value(QStringLiteral("registration")).toString();
    print.deskId = object.value(QStringLiteral("desk")).toString();
    print.deskName = object.value(QStringLiteral("deskName")).toString();
    print.kind = object.value(QStringLiteral("kind")).toString();
    if (print.eventId != eventId || print.registrationId != decoded(levels[4])
        || print.deskId != decoded(levels[5]))
        return drop(QStringLiteral("the body and the topic disagree"));
    // The event id needs no check of its own, as it already equals the caller's.
    if (!isPlainText(print.registrationId, MostIdLength) || !isPlainText(print.deskId, MostIdLength)
        || !isPlainText(print.deskName, MostNameLength))
        return drop(QStringLiteral("an id or a desk name that is empty, too long or not text"));
    if (!isKnownKind(print.kind))
        return drop(QStringLiteral("an unknown kind of label"));
    const std::optional<PrintRecord::State> state
        = stateOf(object.value(QStringLiteral("state")).toString());
    if (!state)
        return drop(QStringLiteral("an unknown state"));
    print.state = *state;
    const QString at = object.value(QStringLiteral("at")).toString();
    print.at = QDateTime::fromString(at, Qt::ISODateWithMs);
    // fromString also takes a time with an offset or with no zone at all; only the Z form is let
    // through.
    if (!print.at.isValid() || !at.endsWith(QLatin1Char('Z')))
        return drop(QStringLiteral("a time that is not UTC"));
    print.at = print.at.toUTC();
    return { std::move(print), QString() };
}

} // namespace kavrin::app
