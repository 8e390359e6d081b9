#include "app/clients/hub/hubmessage.h"

#include "app/model/badgelayout.h"

#include "printing/oneline.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QUrl>

namespace kavrin::app {
namespace {

const QByteArray Root = QByteArrayLiteral("kavrin/v1/");
constexpr qsizetype MostIdLength = 200;
// A desk's clock may run a little ahead of this one's; a print from further ahead is no print.
constexpr qint64 MostSecondsAhead = 24 * 60 * 60;

// An id may hold what a topic level cannot ('/', '+', '#'): each level is percent-encoded.
QByteArray level(const QString &id)
{
    return QUrl::toPercentEncoding(id);
}

// Text shown on one line as typed: a character beyond the first 65,536 (an emoji, say) is a
// pair of surrogates, fine as a pair; a surrogate alone is no text.
bool isPlainText(const QString &text, qsizetype most)
{
    if (text.isEmpty() || text.size() > most)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            if (breaksALine(QChar::surrogateToUcs4(c, text.at(i + 1))))
                return false;
            ++i;
            continue;
        }
        if (c.isSurrogate() || breaksALine(c.unicode()))
            return false;
    }
    return true;
}

bool isKnownKind(const QString &kind)
{
    return allPrintKinds().contains(kind);
}

std::optional<PrintRecord::State> stateOf(const QString &name)
{
    for (const auto state : { PrintRecord::State::Sent, PrintRecord::State::Printed,
             PrintRecord::State::NotPrinted, PrintRecord::State::Unconfirmed }) {
        if (PrintRecord::stateName(state) == name)
            return state;
    }
    return std::nullopt;
}

QList<QByteArrayView> levelsOf(QByteArrayView topic)
{
    QList<QByteArrayView> parts;
    qsizetype from = 0;
    for (qsizetype at = 0; at <= topic.size(); ++at) {
        if (at == topic.size() || topic[at] == '/') {
            parts.append(topic.sliced(from, at - from));
            from = at + 1;
        }
    }
    return parts;
}

HubMessage::Read drop(const QString &why)
{
    return { std::nullopt, why };
}

} // namespace

QByteArray HubMessage::topicOf(const HubPrint &print)
{
    return Root + level(print.eventId) + "/prints/" + level(print.registrationId) + '/'
        + level(print.deskId);
}

QByteArray HubMessage::subscriptionOf(const QString &eventId)
{
    return Root + level(eventId) + "/prints/+/+";
}

QByteArray HubMessage::bodyOf(const HubPrint &print)
{
    QJsonObject body {
        { QStringLiteral("event"), print.eventId },
        { QStringLiteral("registration"), print.registrationId },
        { QStringLiteral("desk"), print.deskId },
        { QStringLiteral("deskName"), print.deskName },
        { QStringLiteral("kind"), print.kind },
        { QStringLiteral("state"), PrintRecord::stateName(print.state) },
        { QStringLiteral("at"), print.at.toUTC().toString(Qt::ISODateWithMs) },
    };
    if (!print.run.isEmpty())
        body.insert(QStringLiteral("run"), print.run);
    if (const QString source = PrintRecord::sourceName(print.source); !source.isEmpty())
        body.insert(QStringLiteral("source"), source);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

QByteArray HubMessage::designTopicOf(const QString &eventId, const QString &deskId)
{
    return Root + level(eventId) + "/design/" + level(deskId);
}

QByteArray HubMessage::designSubscriptionOf(const QString &eventId)
{
    return Root + level(eventId) + "/design/+";
}

bool HubMessage::isDesignTopic(QByteArrayView topic)
{
    const QList<QByteArrayView> parts = levelsOf(topic);
    return parts.size() == 5 && parts[0] == "kavrin" && parts[1] == "v1" && parts[3] == "design";
}

HubMessage::DesignRead HubMessage::readDesign(
    QByteArrayView topic, QByteArrayView body, const QString &eventId)
{
    if (body.isEmpty())
        return {};
    if (body.size() > BadgeDesign::MostBytes || topic.size() > MaxSize)
        return { std::nullopt,
            QStringLiteral("a design larger than %1 bytes").arg(BadgeDesign::MostBytes) };
    if (!isDesignTopic(topic))
        return { std::nullopt, QStringLiteral("not a design's topic") };
    const QList<QByteArrayView> parts = levelsOf(topic);
    const auto decoded
        = [](QByteArrayView part) { return QUrl::fromPercentEncoding(part.toByteArray()); };
    if (decoded(parts[2]) != eventId)
        return { std::nullopt, QStringLiteral("another event's design") };
    const QString deskId = decoded(parts[4]);
    if (!isPlainText(deskId, MostIdLength))
        return { std::nullopt, QStringLiteral("a design of no desk") };
    BadgeDesignRead read = BadgeDesign::fromJson(body.toByteArray());
    if (!read.design)
        return { std::nullopt, QStringLiteral("not a badge design") };
    if (read.design->eventId != eventId)
        return { std::nullopt, QStringLiteral("another event's design") };
    if (!read.design->savedAt.isValid()
        || read.design->savedAt > QDateTime::currentDateTimeUtc().addSecs(MostSecondsAhead))
        return { std::nullopt, QStringLiteral("a design of no time") };
    read.design->deskId = deskId;
    read.design->deskName = fitDeskName(read.design->deskName);
    return { std::move(read.design), QString() };
}

HubMessage::Read HubMessage::read(QByteArrayView topic, QByteArrayView body, const QString &eventId)
{
    if (body.isEmpty())
        return drop(QString());
    if (body.size() > MaxSize || topic.size() > MaxSize)
        return drop(QStringLiteral("larger than %1 bytes").arg(MaxSize));

    // kavrin/v1/<event>/prints/<registration>/<desk>
    const QList<QByteArrayView> levels = levelsOf(topic);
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
    // "run" and "source" came later: a desk from before sends neither.
    const bool hasRun = object.contains(QStringLiteral("run"));
    const bool hasSource = object.contains(QStringLiteral("source"));
    if (object.size() != fields.size() + (hasRun ? 1 : 0) + (hasSource ? 1 : 0))
        return drop(QStringLiteral("unknown or missing fields"));
    if (hasRun && !object.value(QStringLiteral("run")).isString())
        return drop(QStringLiteral("\"run\" is no text"));
    if (hasSource && !object.value(QStringLiteral("source")).isString())
        return drop(QStringLiteral("\"source\" is no text"));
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
    print.run = object.value(QStringLiteral("run")).toString();
    // A source a later desk knows and this one does not tells it nothing: the print stays.
    print.source = PrintRecord::sourceFromName(object.value(QStringLiteral("source")).toString());
    if (hasRun && !isPlainText(print.run, MostIdLength))
        return drop(QStringLiteral("a run that is empty, too long or not text"));
    if (print.eventId != eventId || print.registrationId != decoded(levels[4])
        || print.deskId != decoded(levels[5]))
        return drop(QStringLiteral("the body and the topic disagree"));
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
    if (!print.at.isValid() || !at.endsWith(QLatin1Char('Z')))
        return drop(QStringLiteral("a time that is not UTC"));
    print.at = print.at.toUTC();
    if (QDateTime::currentDateTimeUtc().secsTo(print.at) > MostSecondsAhead)
        return drop(QStringLiteral("a time more than a day ahead"));
    return { std::move(print), QString() };
}

QString HubMessage::fitDeskName(const QString &name)
{
    const QString fit = oneLine(name);
    if (fit.size() <= MostNameLength)
        return fit;
    qsizetype cut = MostNameLength - 1;
    if (fit.at(cut - 1).isHighSurrogate())
        --cut;
    return fit.left(cut).trimmed() + QChar(0x2026);
}

} // namespace kavrin::app
