/*
 * Turns this desk's prints into MQTT topics and JSON bodies, and turns a topic with its body back
 * into a print or a badge design, or into a reason for dropping it. Both directions share the same
 * topic layout and the same percent-encoding of ids. A print read goes from size and topic checks
 * to a table of named texts, filled by a quick byte reader or by Qt's parser, and then through one
 * set of field checks whichever reader filled it. Designs leave their JSON to BadgeDesign and take
 * their desk id from the topic. Nothing is kept from one call to the next, so calls need no
 * particular order.
 */
#include "app/clients/hub/hubmessage.h"

#include "app/model/badgelayout.h"

#include "printing/oneline.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QStringDecoder>
#include <QUrl>
#include <QVarLengthArray>

#include <algorithm>
#include <array>

namespace kavrin::app {
namespace {

const QByteArray Root = QByteArrayLiteral("kavrin/v1/");
// Counted in UTF-16 units of the decoded id, so the percent-encoded level in a topic can be
// longer.
constexpr qsizetype MostIdLength = 200;
// A desk's clock may run a little ahead of this one's; a print from further ahead is no print.
constexpr qint64 MostSecondsAhead = 24 * 60 * 60;

// An id may hold what a topic level cannot ('/', '+', '#'): each level is percent-encoded.
QByteArray level(const QString &id)
{
    // An id "a/b" becomes "a%2Fb" and stays one level. Unencoded, it would add a level and the
    // topic would fail the level count when read back.
    return QUrl::toPercentEncoding(id);
}

// Text shown on one line as typed: a character beyond the first 65,536 (an emoji, say) is a
// pair of surrogates, fine as a pair; a surrogate alone is no text.
bool isPlainText(const QString &text, qsizetype most)
{
    // `most` counts UTF-16 units, so an emoji takes two. Empty text is refused too, which lets
    // callers use this as their test for a missing id.
    if (text.isEmpty() || text.size() > most)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The bound on i + 1 comes before the look at the next unit: a high surrogate that ends
        // the text falls through to the test below and is refused.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            if (breaksALine(QChar::surrogateToUcs4(c, text.at(i + 1))))
                return false;
            // Passes the low half, which would otherwise be taken for a surrogate alone on the
            // next turn.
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

// Compares against the names that bodyOf() writes, so writing and reading cannot drift apart. A
// state missing from this list is read as unknown, and its print is dropped.
std::optional<PrintRecord::State> stateOf(const QString &name)
{
    for (const auto state : { PrintRecord::State::Sent, PrintRecord::State::Printed,
             PrintRecord::State::NotPrinted, PrintRecord::State::Unconfirmed }) {
        if (PrintRecord::stateName(state) == name)
            return state;
    }
    return std::nullopt;
}

// The parts are views into `topic`, which must outlive them. Empty levels are kept: "a//b" gives
// "a", "" and "b", so the count of parts is the count of levels.
QList<QByteArrayView> levelsOf(QByteArrayView topic)
{
    QList<QByteArrayView> parts;
    qsizetype from = 0;
    // Runs one step past the last byte, so that the end of the topic closes the last level as a
    // '/' would.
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

// A topic level as the id it encodes.
QString decoded(QByteArrayView part)
{
    // Without a '%' there is nothing to decode, which spares most plain ids the general decoder.
    if (!part.contains('%'))
        return QString::fromUtf8(part);
    return QUrl::fromPercentEncoding(part.toByteArray());
}

// The members of a print's body by name: a text, or none for a member that is no text.
class Fields
{
public:
    // Does not look for an earlier member of the same name; the caller sees to it that names are
    // unique.
    void add(QByteArray name, std::optional<QString> value)
    {
        m_members.append({ std::move(name), std::move(value) });
    }
    bool has(QByteArrayView name) const { return find(name); }
    bool isText(QByteArrayView name) const
    {
        const std::optional<QString> *value = find(name);
        return value && value->has_value();
    }
    // Gives an empty text both for a missing member and for one that is no text; has() and
    // isText() tell these apart.
    QString text(QByteArrayView name) const
    {
        const std::optional<QString> *value = find(name);
        return value ? value->value_or(QString()) : QString();
    }
    qsizetype size() const { return m_members.size(); }

private:
    // The pointer holds only until the next add(), which may move the members. The search is
    // linear, which suits the nine members a print has at most.
    const std::optional<QString> *find(QByteArrayView name) const
    {
        for (const auto &[key, value] : m_members) {
            if (key == name)
                return &value;
        }
        return nullptr;
    }

    QVarLengthArray<std::pair<QByteArray, std::optional<QString>>, 10> m_members;
};

// What Qt's JSON parser reads of `body`; nothing when it is no JSON object.
std::optional<Fields> fieldsByTheParser(QByteArrayView body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    Fields fields;
    for (auto it = object.begin(); it != object.end(); ++it)
        fields.add(it.key().toUtf8(),
            it.value().isString() ? std::optional(it.value().toString()) : std::nullopt);
    return fields;
}

// A body as desks write it, {"at":"...","desk":"...",...}, read from its bytes: one object whose
// members are all texts, under plain keys given once, with no escapes and no control
// characters, in valid UTF-8. Nothing for any other, which the parser then reads or refuses.
std::optional<Fields> fieldsAsWritten(QByteArrayView body)
{
    // `at` is the one cursor that the helpers below move forward. After a failure it is left where
    // it stopped, so the whole read is given up.
    const char *at = body.data();
    const char *const end = at + body.size();
    const auto space = [&] {
        while (at < end && (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r'))
            ++at;
    };
    // The bytes of a text up to its closing quote, the quote passed; nothing when it holds an
    // escape or a control character, or does not end.
    const auto quoted = [&]() -> std::optional<QByteArrayView> {
        if (at == end || *at != '"')
            return std::nullopt;
        const char *start = ++at;
        while (at < end && *at != '"') {
            // The cast matters where char is signed: a byte of a UTF-8 sequence, 0x80 or above,
            // would be negative there and pass for a control character.
            if (*at == '\\' || static_cast<unsigned char>(*at) < 0x20)
                return std::nullopt;
            ++at;
        }
        if (at == end)
            return std::nullopt;
        // The length is taken before the cursor passes the quote: for "ab" it is 2, and `at` ends
        // just behind the closing quote.
        return QByteArrayView(start, at++ - start);
    };
    Fields fields;
    space();
    if (at == end || *at++ != '{')
        return std::nullopt;
    space();
    if (at < end && *at == '}') {
        ++at;
    } else {
        for (;;) {
            space();
            const std::optional<QByteArrayView> key = quoted();
            // A repeated key is left for the parser to settle. The limit of 16 keeps the search
            // for repeats short, and is well above what a print may carry.
            if (!key || fields.has(*key) || fields.size() >= 16)
                return std::nullopt;
            for (const char c : *key) {
                if (static_cast<unsigned char>(c) >= 0x80)
                    return std::nullopt;
            }
            space();
            if (at == end || *at++ != ':')
                return std::nullopt;
            space();
            const std::optional<QByteArrayView> value = quoted();
            if (!value)
                return std::nullopt;
            // As the parser does, a byte order mark that opens a text is left out.
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            // The decoder converts only on assignment to a QString, so hasError() means something
            // only after this line.
            QString text = utf8(*value);
            if (utf8.hasError())
                return std::nullopt;
            // The body outlives the fields: the key is its bytes, not a copy.
            fields.add(QByteArray::fromRawData(key->data(), key->size()), std::move(text));
            space();
            if (at == end)
                return std::nullopt;
            if (*at == '}') {
                ++at;
                break;
            }
            // After a comma the loop asks for another key, so a trailing comma as in {"a":"b",} is
            // not taken here.
            if (*at++ != ',')
                return std::nullopt;
        }
    }
    space();
    // Bytes after the closing brace, other than white space, mean this is not a single object.
    if (at != end)
        return std::nullopt;
    return fields;
}

// "2026-11-01T09:01:37.250Z", as desks write a moment, without the general parser; any other
// form through it.
QDateTime momentOf(const QString &text)
{
    // Gives -1 at the first character that is no ASCII digit, signs and spaces included. The
    // caller has checked the length, so the index stays in range.
    const auto number = [&text](qsizetype from, qsizetype length) {
        int value = 0;
        for (qsizetype i = from; i < from + length; ++i) {
            const char16_t c = text.at(i).unicode();
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    if (text.size() == 24 && text.at(4) == u'-' && text.at(7) == u'-' && text.at(10) == u'T'
        && text.at(13) == u':' && text.at(16) == u':' && text.at(19) == u'.'
        && text.at(23) == u'Z') {
        // For "2026-11-01T09:01:37.250Z" the parts are 2026, 11, 1, 9, 1, 37 and 250.
        const std::array parts { number(0, 4), number(5, 2), number(8, 2), number(11, 2),
            number(14, 2), number(17, 2), number(20, 3) };
        // A part that is no number would make a year before Christ of -1.
        if (std::ranges::none_of(parts, [](int part) { return part < 0; })) {
            const QDate date(parts[0], parts[1], parts[2]);
            const QTime time(parts[3], parts[4], parts[5], parts[6]);
            // Digits that make no real date or time, such as month 13, go on to the general parser
            // below, which has the last word.
            if (date.isValid() && time.isValid())
                return QDateTime(date, time, Qt::UTC);
        }
    }
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

HubMessage::Read readPrint(
    QByteArrayView topic, QByteArrayView body, const QString &eventId, bool direct)
{
    // Tested before the topic, so an empty body gives an empty reason whatever topic it came on.
    if (body.isEmpty())
        return drop(QString());
    if (body.size() > HubMessage::MaxSize || topic.size() > HubMessage::MaxSize)
        return drop(QStringLiteral("larger than %1 bytes").arg(HubMessage::MaxSize));

    // kavrin/v1/<event>/prints/<registration>/<desk>
    const QList<QByteArrayView> levels = levelsOf(topic);
    // Encoded ids hold no '/', so a print's topic has exactly six levels.
    if (levels.size() != 6 || levels[0] != "kavrin" || levels[1] != "v1" || levels[3] != "prints")
        return drop(QStringLiteral("not a print's topic"));
    // Decoded before comparing, since two encodings of one id, such as "%2F" and "%2f", name the
    // same event.
    if (decoded(levels[2]) != eventId)
        return drop(QStringLiteral("another event's print"));

    // `direct` only picks the first reader to try. A body the byte reader gives up on is not
    // dropped yet: the parser decides.
    std::optional<Fields> fields = direct ? fieldsAsWritten(body) : std::nullopt;
    if (!fields)
        fields = fieldsByTheParser(body);
    if (!fields)
        return drop(QStringLiteral("not a JSON object"));
    static const QList<QByteArrayView> names { "event", "registration", "desk", "deskName", "kind",
        "state", "at" };
    // "run" and "source" came later: a desk from before sends neither.
    const bool hasRun = fields->has("run");
    const bool hasSource = fields->has("source");
    // Seven names, plus one for each optional member present, so at most nine. Names are unique in
    // either reader, so this count together with the loop below proves that no unknown member is
    // there.
    if (fields->size() != names.size() + (hasRun ? 1 : 0) + (hasSource ? 1 : 0))
        return drop(QStringLiteral("unknown or missing fields"));
    if (hasRun && !fields->isText("run"))
        return drop(QStringLiteral("\"run\" is no text"));
    if (hasSource && !fields->isText("source"))
        return drop(QStringLiteral("\"source\" is no text"));
    for (const QByteArrayView name : names) {
        if (!fields->isText(name))
            return drop(QStringLiteral("\"%1\" is missing or no text").arg(QLatin1String(name)));
    }

    HubPrint print;
    print.eventId = fields->text("event");
    print.registrationId = fields->text("registration");
    print.deskId = fields->text("desk");
    print.deskName = fields->text("deskName");
    print.kind = fields->text("kind");
    print.run = fields->text("run");
    // A source a later desk knows and this one does not tells it nothing: the print stays.
    print.source = PrintRecord::sourceFromName(fields->text("source"));
    // A missing "run" is accepted and leaves the run empty, but a "run" that is present and empty
    // is dropped.
    if (hasRun && !isPlainText(print.run, MostIdLength))
        return drop(QStringLiteral("a run that is empty, too long or not text"));
    // Ties the body to the topic it came on, so a print cannot be filed under one registration or
    // desk and speak for another.
    if (print.eventId != eventId || print.registrationId != decoded(levels[4])
        || print.deskId != decoded(levels[5]))
        return drop(QStringLiteral("the body and the topic disagree"));
    if (!isPlainText(print.registrationId, MostIdLength) || !isPlainText(print.deskId, MostIdLength)
        || !isPlainText(print.deskName, HubMessage::MostNameLength))
        return drop(QStringLiteral("an id or a desk name that is empty, too long or not text"));
    if (!isKnownKind(print.kind))
        return drop(QStringLiteral("an unknown kind of label"));
    const std::optional<PrintRecord::State> state = stateOf(fields->text("state"));
    if (!state)
        return drop(QStringLiteral("an unknown state"));
    print.state = *state;
    const QString at = fields->text("at");
    print.at = momentOf(at);
    // An offset such as "+01:00" may parse as a valid moment, yet is refused: the text itself must
    // end in Z.
    if (!print.at.isValid() || !at.endsWith(QLatin1Char('Z')))
        return drop(QStringLiteral("a time that is not UTC"));
    print.at = print.at.toUTC();
    // Positive when the print lies ahead: 86,400 seconds still passes, 86,401 does not. A print
    // may be as old as it likes.
    if (QDateTime::currentDateTimeUtc().secsTo(print.at) > MostSecondsAhead)
        return drop(QStringLiteral("a time more than a day ahead"));
    return { std::move(print), QString() };
}

} // namespace

QByteArray HubMessage::topicOf(const HubPrint &print)
{
    return Root + level(print.eventId) + "/prints/" + level(print.registrationId) + '/'
        + level(print.deskId);
}

// Each '+' matches exactly one level, here the registration and the desk. An id cannot bring in a
// wildcard of its own, as its '+' is encoded.
QByteArray HubMessage::subscriptionOf(const QString &eventId)
{
    return Root + level(eventId) + "/prints/+/+";
}

// The time is turned to UTC so that it ends in the Z that readPrint() demands. A text with a quote
// or a backslash comes out escaped, and is then read by the parser instead of from its bytes.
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
    // Left out when empty, because the reader drops a print whose "run" is there but empty.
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

// Five levels against a print's six. It says nothing of which event or desk the topic names;
// readDesign() checks those.
bool HubMessage::isDesignTopic(QByteArrayView topic)
{
    const QList<QByteArrayView> parts = levelsOf(topic);
    return parts.size() == 5 && parts[0] == "kavrin" && parts[1] == "v1" && parts[3] == "design";
}

HubMessage::DesignRead HubMessage::readDesign(
    QByteArrayView topic, QByteArrayView body, const QString &eventId)
{
    // Neither a design nor a reason: the sign of a cleared topic, as for prints.
    if (body.isEmpty())
        return {};
    // The body has the design's own limit, while the topic keeps the limit that prints have.
    if (body.size() > BadgeDesign::MostBytes || topic.size() > MaxSize)
        return { std::nullopt,
            QStringLiteral("a design larger than %1 bytes").arg(BadgeDesign::MostBytes) };
    if (!isDesignTopic(topic))
        return { std::nullopt, QStringLiteral("not a design's topic") };
    const QList<QByteArrayView> parts = levelsOf(topic);
    if (decoded(parts[2]) != eventId)
        return { std::nullopt, QStringLiteral("another event's design") };
    const QString deskId = decoded(parts[4]);
    // An empty last level still counts as a level in the topic test, so a missing desk id is
    // caught here.
    if (!isPlainText(deskId, MostIdLength))
        return { std::nullopt, QStringLiteral("a design of no desk") };
    BadgeDesignRead read = BadgeDesign::fromJson(body.toByteArray());
    if (!read.design)
        return { std::nullopt, QStringLiteral("not a badge design") };
    if (read.design->eventId != eventId)
        return { std::nullopt, QStringLiteral("another event's design") };
    // An invalid time is refused before the comparison. The limit ahead matters because the newest
    // design is the one used: a clock far ahead would keep its design in front of later ones.
    if (!read.design->savedAt.isValid()
        || read.design->savedAt > QDateTime::currentDateTimeUtc().addSecs(MostSecondsAhead))
        return { std::nullopt, QStringLiteral("a design of no time") };
    read.design->deskId = deskId;
    // A long name is cut to fit here, where a print with such a name is dropped.
    read.design->deskName = fitDeskName(read.design->deskName);
    return { std::move(read.design), QString() };
}

HubMessage::Read HubMessage::read(QByteArrayView topic, QByteArrayView body, const QString &eventId)
{
    return readPrint(topic, body, eventId, true);
}

HubMessage::Read HubMessage::readByTheParser(
    QByteArrayView topic, QByteArrayView body, const QString &eventId)
{
    return readPrint(topic, body, eventId, false);
}

QString HubMessage::fitDeskName(const QString &name)
{
    const QString fit = oneLine(name);
    if (fit.size() <= MostNameLength)
        return fit;
    // Leaves one unit for the "…": a name of 120 units keeps 99 and ends up at 100. If the 99th is
    // the first half of a pair, 98 are kept. Trimming can only shorten it further, so the result
    // stays within what readPrint() takes.
    qsizetype cut = MostNameLength - 1;
    if (fit.at(cut - 1).isHighSurrogate())
        --cut;
    return fit.left(cut).trimmed() + QChar(0x2026);
}

} // namespace kavrin::app
