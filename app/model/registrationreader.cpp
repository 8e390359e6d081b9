#include "app/model/registrationreader.h"
#include "app/model/registrationlist.h"

#include "app/model/jsonreader.h"

#include <QDate>
#include <QHash>
#include <QTime>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstring>

namespace kavrin::app {
namespace {

// An answer this reader leaves to the tree.
struct Unusual
{
};

// Being `[[noreturn]]`, it can end a branch of a function that returns a value, as in the catch
// block of `dateTime`, without a dummy return. The throw unwinds through the nested lambdas and
// readers to the public function that started them.
[[noreturn]] void unusual()
{
    throw Unusual();
}

// Nesting deeper than this, in a value the desk does not read, is left to the tree and its own
// limit.
constexpr int MaxDepth = 64;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The keys of one object that the desk reads. Each is taken once: the tree keeps one value of a
// key given twice, so such an answer is left to it.
class Seen
{
public:
    // Whether `key` is `name`, which it then marks as taken.
    template<qsizetype N> bool is(QByteArrayView key, const char (&name)[N])
    {
        // N counts the literal's closing zero, so "_id" has N = 4 and three bytes are compared.
        // The sizes are compared first, which keeps `memcmp` within the key.
        if (key.size() != N - 1 || std::memcmp(key.data(), name, N - 1) != 0)
            return false;
        // Reached only when the name matched, so just the keys asked for are guarded: a repeated
        // key that nobody reads goes to `skip` each time.
        if (m_taken.contains(key))
            unusual();
        // Keeps a view of the literal, which lives as long as the program, rather than of the
        // answer's bytes.
        m_taken.append(QByteArrayView(name, N - 1));
        return true;
    }

private:
    // Twelve is the number of keys `readRecord` asks for, the largest set here, so a record needs
    // no heap allocation for this. More keys would still work, but would allocate.
    QVarLengthArray<QByteArrayView, 12> m_taken;
};

// The form the backend writes, "2026-11-01T09:01:37.000Z", read without QDateTime's general
// parser, which costs more than the rest of a record. Every other form goes through that parser.
std::optional<QDateTime> utcStamp(const QString &written)
{
    const qsizetype size = written.size();
    // Twenty characters is the form without milliseconds, "2026-11-01T09:01:37Z"; twenty-four has
    // them. The check also keeps every fixed index below inside the string.
    if (size != 20 && size != 24)
        return std::nullopt;
    const QChar *at = written.constData();
    // Gives -1 for a range holding anything but ASCII digits. A sign is refused too, so a negative
    // value can only mean failure.
    const auto number = [at](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = at[i].unicode();
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    if (at[4] != u'-' || at[7] != u'-' || at[10] != u'T' || at[13] != u':' || at[16] != u':'
        || at[size - 1] != u'Z' || (size == 24 && at[19] != u'.')) {
        return std::nullopt;
    }
    // "2026-11-01T09:01:37.000Z" gives 2026, 11, 1, 9, 1, 37 and 0. In the short form position 20
    // is already past the end, so the milliseconds are set to 0 without looking there.
    const int parts[] = { number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2),
        number(17, 2), size == 24 ? number(20, 3) : 0 };
    for (const int part : parts) {
        if (part < 0)
            return std::nullopt;
    }
    const QDate date(parts[0], parts[1], parts[2]);
    const QTime time(parts[3], parts[4], parts[5], parts[6]);
    // Digits in the right places can still name no real moment, such as month 13 or 30 February;
    // those go to the general parser as well.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

// A cursor over the answer's bytes that reads values as the desk's records want them and
// checks the JSON of everything else it steps over, as strictly as the tree would.
class Reader
{
public:
    // Keeps pointers into the caller's bytes and copies nothing, so the bytes must outlive the
    // reader and the key views it hands out.
    explicit Reader(QByteArrayView utf8)
        : m_at(utf8.data())
        , m_end(utf8.data() + utf8.size())
    { }

    // After the answer's one object, only white space.
    void finish()
    {
        // `next` gives '\0' at the end but also for a zero byte in the text; comparing the
        // pointers tells the two apart.
        if (next() != '\0' || m_at != m_end)
            unusual();
    }

    // read(key) takes each member's value.
    template<class Read> void members(Read read)
    {
        // `read` starts after the colon and must consume exactly one value. The empty object is
        // handled before the loop because the loop insists on a key, which is also why a comma
        // before the closing brace is refused.
        take('{');
        if (next() == '}') {
            ++m_at;
            return;
        }
        for (;;) {
            const QByteArrayView name = key();
            take(':');
            read(name);
            if (endOf('}'))
                return;
        }
    }

    // read() takes each element.
    template<class Read> void elements(Read read)
    {
        take('[');
        if (next() == ']') {
            ++m_at;
            return;
        }
        for (;;) {
            read();
            if (endOf(']'))
                return;
        }
    }

    // Consumes the word only when it is there; otherwise the cursor has moved past white space at
    // most, and the caller can go on to read the value. Another word starting with 'n' throws.
    bool null()
    {
        if (next() != 'n')
            return false;
        word("null");
        return true;
    }

    // Null gives nothing while "" gives an empty string, so the two stay distinct in the model. A
    // value of any other type throws in `string`.
    std::optional<QString> text()
    {
        if (null())
            return std::nullopt;
        QString value;
        string(&value);
        return value;
    }

    std::optional<qint64> integer()
    {
        if (null())
            return std::nullopt;
        return wholeNumber();
    }

    std::optional<bool> boolean()
    {
        if (null())
            return std::nullopt;
        return truth();
    }

    // Takes a value that may come as a number or as text: 10 and "10" both give "10". An object or
    // array lands in the default branch, where `wholeNumber` finds no digit and throws.
    std::optional<QString> anyAsText()
    {
        switch (next()) {
        case 'n':
            word("null");
            return std::nullopt;
        case '"': {
            QString value;
            string(&value);
            return value;
        }
        case 't':
        case 'f':
            return truth() ? QStringLiteral("true") : QStringLiteral("false");
        default:
            return QString::number(wholeNumber());
        }
    }

    std::optional<QDateTime> dateTime(QLatin1StringView key)
    {
        const std::optional<QString> written = text();
        if (!written)
            return std::nullopt;
        if (auto stamp = utcStamp(*written))
            return stamp;
        // The public functions catch only `Unusual`, so the parser's own error has to be
        // translated here or it would escape them.
        try {
            return json::dateTimeFromText(*written, key);
        } catch (const JsonReadError &) {
            unusual();
        }
    }

    // Where the next value starts, after white space; and back there.
    const char *valueStart()
    {
        next();
        return m_at;
    }
    const char *position() const { return m_at; }
    void rewind(const char *at) { m_at = at; }

    // A value the desk does not read.
    void skip(int depth = 0)
    {
        // The outermost container is at depth 0, so 64 nested levels pass and the 65th throws.
        // This bounds the recursion, and with it the stack that an answer can use.
        switch (next()) {
        case '{':
            if (depth >= MaxDepth)
                unusual();
            ++m_at;
            if (next() == '}') {
                ++m_at;
                return;
            }
            for (;;) {
                // Unlike `key`, this accepts escapes in the name, since the name is compared with
                // nothing.
                string(nullptr);
                take(':');
                skip(depth + 1);
                if (endOf('}'))
                    return;
            }
        case '[':
            if (depth >= MaxDepth)
                unusual();
            ++m_at;
            if (next() == ']') {
                ++m_at;
                return;
            }
            for (;;) {
                skip(depth + 1);
                if (endOf(']'))
                    return;
            }
        case '"':
            string(nullptr);
            return;
        case 't':
        case 'f':
            truth();
            return;
        case 'n':
            word("null");
            return;
        default:
            // Also meets the end of the input and stray characters, which `number` refuses for
            // want of a digit.
            number();
            return;
        }
    }

private:
    // The next byte that is not white space, or '\0' at the end.
    char next()
    {
        // Just the four characters JSON counts as white space. The byte returned is not consumed,
        // so calling this again gives the same one.
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
        return m_at < m_end ? *m_at : '\0';
    }

    void take(char c)
    {
        if (next() != c)
            unusual();
        ++m_at;
    }

    // After a member or an element: true at the closing bracket, false at a comma.
    bool endOf(char close)
    {
        const char c = next();
        if (c != close && c != ',')
            unusual();
        ++m_at;
        return c == close;
    }

    template<qsizetype N> void word(const char (&letters)[N])
    {
        // The length is checked before comparing, so a word cut off at the end of the answer is
        // not read past it. What follows is left to the caller: in "nullx" the word passes and
        // `endOf` then refuses the 'x'.
        if (m_end - m_at < N - 1 || std::memcmp(m_at, letters, N - 1) != 0)
            unusual();
        m_at += N - 1;
    }

    // Whatever does not start with 't' must spell "false", so a number or a string given for a
    // boolean throws here.
    bool truth()
    {
        if (next() == 't') {
            word("true");
            return true;
        }
        word("false");
        return false;
    }

    // A key as its bytes: a key written with escapes is left to the tree.
    QByteArrayView key()
    {
        take('"');
        const char *start = m_at;
        bool ascii = true;
        while (m_at < m_end && *m_at != '"') {
            // Where `char` is signed, bytes from 0x80 up are negative and would pass for control
            // characters without this cast.
            const auto c = uchar(*m_at);
            if (c == '\\' || c < 0x20)
                unusual();
            ascii = ascii && c < 0x80;
            ++m_at;
        }
        if (m_at == m_end)
            unusual();
        const QByteArrayView name(start, m_at - start);
        ++m_at;
        // Pure ASCII is valid UTF-8 already, so the full check is paid for only when a high byte
        // was met.
        if (!ascii && !name.isValidUtf8())
            unusual();
        return name;
    }

    // Reads a string into `value`, or only checks it when `value` is null. Escapes that would
    // leave half a surrogate pair, and characters the JSON text should have escaped, are left
    // to the tree.
    void string(QString *value)
    {
        // Works in runs of plain bytes, each ended by a quote or a backslash: `a\nb` is the run
        // "a", one escape, then the run "b". Quotes and backslashes never occur inside a
        // multi-byte UTF-8 character, so a run cannot split one and can be checked on its own.
        take('"');
        for (;;) {
            const char *start = m_at;
            bool ascii = true;
            while (m_at < m_end) {
                const auto c = uchar(*m_at);
                if (c == '"' || c == '\\' || c < 0x20)
                    break;
                ascii = ascii && c < 0x80;
                ++m_at;
            }
            if (m_at == m_end || uchar(*m_at) < 0x20)
                unusual();
            const QByteArrayView run(start, m_at - start);
            if (!ascii && !run.isValidUtf8())
                unusual();
            if (value) {
                // A string without escapes is one run and is assigned whole, sparing the append.
                if (value->isEmpty() && *m_at == '"')
                    *value = ascii ? QString::fromLatin1(run) : QString::fromUtf8(run);
                else
                    value->append(ascii ? QString::fromLatin1(run) : QString::fromUtf8(run));
            }
            // Steps over the closing quote or the backslash; `escape` relies on starting just
            // after the latter.
            if (*m_at++ == '"')
                return;
            escape(value);
        }
    }

    void escape(QString *value)
    {
        if (m_at == m_end)
            unusual();
        char16_t unit = 0;
        switch (*m_at++) {
        case '"':
            unit = u'"';
            break;
        case '\\':
            unit = u'\\';
            break;
        case '/':
            unit = u'/';
            break;
        case 'b':
            unit = u'\b';
            break;
        case 'f':
            unit = u'\f';
            break;
        case 'n':
            unit = u'\n';
            break;
        case 'r':
            unit = u'\r';
            break;
        case 't':
            unit = u'\t';
            break;
        case 'u':
            unit = hex();
            if (QChar::isLowSurrogate(unit))
                unusual();
            if (QChar::isHighSurrogate(unit)) {
                if (m_end - m_at < 6 || m_at[0] != '\\' || m_at[1] != 'u')
                    unusual();
                m_at += 2;
                const char16_t low = hex();
                if (!QChar::isLowSurrogate(low))
                    unusual();
                if (value) {
                    value->append(QChar(unit));
                    value->append(QChar(low));
                }
                return;
            }
            break;
        default:
            unusual();
        }
        if (value)
            value->append(QChar(unit));
    }

    char16_t hex()
    {
        // One length check covers all four reads below. "00e9" builds up as 0, 0, 14 and then 14 *
        // 16 + 9 = 233.
        if (m_end - m_at < 4)
            unusual();
        char16_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *m_at++;
            int digit = 0;
            if (isDigit(c))
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                unusual();
            unit = char16_t(unit * 16 + digit);
        }
        return unit;
    }

    // A whole number that fits 64 bits with room to spare; a fraction, an exponent or more
    // digits are left to the tree, which decides whether the value is whole.
    qint64 wholeNumber()
    {
        // Called only to step over white space; the byte it returns is looked at again below.
        next();
        const bool negative = m_at < m_end && *m_at == '-';
        if (negative)
            ++m_at;
        const char *digits = m_at;
        qint64 value = 0;
        while (m_at < m_end && isDigit(*m_at)) {
            // Eighteen digits always fit; the count is checked before the nineteenth could
            // overflow.
            if (m_at - digits == 18)
                unusual();
            value = value * 10 + (*m_at - '0');
            ++m_at;
        }
        // Refuses a missing number, a lone minus and leading zeros: "0" passes, "007" does not.
        if (m_at == digits || (m_at - digits > 1 && *digits == '0'))
            unusual();
        if (m_at < m_end && (*m_at == '.' || *m_at == 'e' || *m_at == 'E'))
            unusual();
        return negative ? -value : value;
    }

    // Any number of JSON's grammar short enough that it cannot overflow or vanish as a double.
    void number()
    {
        // Expects the cursor on the number's first byte, as `skip` leaves it after calling `next`.
        const char *start = m_at;
        if (m_at < m_end && *m_at == '-')
            ++m_at;
        const auto digits = [this] {
            const char *from = m_at;
            while (m_at < m_end && isDigit(*m_at))
                ++m_at;
            return m_at - from;
        };
        const char *whole = m_at;
        const qsizetype wholeDigits = digits();
        if (wholeDigits == 0 || (wholeDigits > 1 && *whole == '0'))
            unusual();
        if (m_at < m_end && *m_at == '.') {
            ++m_at;
            if (digits() == 0)
                unusual();
        }
        if (m_at < m_end && (*m_at == 'e' || *m_at == 'E')) {
            ++m_at;
            if (m_at < m_end && (*m_at == '+' || *m_at == '-'))
                ++m_at;
            // Two exponent digits at most: "1.5e-3" passes, "1e400" throws.
            const qsizetype exponentDigits = digits();
            if (exponentDigits == 0 || exponentDigits > 2)
                unusual();
        }
        if (m_at - start > 30)
            unusual();
    }

    // Only moves forward and never passes `m_end`; each read through it is preceded by a check
    // against the end.
    const char *m_at;
    const char *const m_end;
};

// Each object gets its own `Seen`, so the ticket's "_id" does not clash with the "_id" of the
// record around it. Keys that are absent leave the model's defaults.
Ticket readTicket(Reader &in)
{
    Ticket ticket;
    Seen seen;
    in.members([&](QByteArrayView key) {
        if (seen.is(key, "_id")) {
            ticket.id = in.text();
        } else if (seen.is(key, "title")) {
            ticket.title = in.text();
        } else if (seen.is(key, "thumbnail")) {
            ticket.thumbnail = in.text();
        } else {
            in.skip();
        }
    });
    return ticket;
}

FormData readForm(Reader &in)
{
    FormData form;
    Seen seen;
    in.members([&](QByteArrayView key) {
        if (seen.is(key, "PhoneNumberLength")) {
            form.phoneNumberLength = in.anyAsText();
        } else if (seen.is(key, "gender")) {
            form.gender = in.text();
        } else if (seen.is(key, "age")) {
            form.age = in.text();
        } else if (seen.is(key, "district")) {
            form.district = in.text();
        } else if (seen.is(key, "place")) {
            form.place = in.text();
        } else if (seen.is(key, "businessCompanyName")) {
            form.businessCompanyName = in.text();
        } else if (seen.is(key, "designation0102")) {
            // This field and `company` are given plain strings, so a null becomes an empty one.
            form.designation = in.text().value_or(QString());
        } else if (seen.is(key, "company0103")) {
            form.company = in.text().value_or(QString());
        } else if (seen.is(key, "category")) {
            form.category = in.text();
        } else if (seen.is(key, "info")) {
            form.info = in.text();
        } else {
            in.skip();
        }
    });
    return form;
}

// What many records of one page carry alike, made once for all of them: a ticket type, the
// form's answers, a dialling code, a given name. Each is known by its bytes in the page, which
// outlive the reading; a value not seen before is passed over to find its end, then read.
class PageShared
{
public:
    SharedOptional<Ticket> ticket(Reader &in) { return shared(in, m_tickets, &readTicket); }
    SharedOptional<FormData> form(Reader &in) { return shared(in, m_forms, &readForm); }
    OptionalText text(Reader &in)
    {
        if (in.null())
            return std::nullopt;
        return shared(in, m_texts, [](Reader &from) { return OptionalText(*from.text()); });
    }

private:
    // `Held` is what every copy shares: a SharedOptional, or a text, which shares itself.
    template<class Held, class Read>
    Held shared(Reader &in, QHash<QByteArrayView, Held> &made, Read read)
    {
        const char *start = in.valueStart();
        in.skip();
        const QByteArrayView bytes(start, in.position() - start);
        if (const auto it = made.constFind(bytes); it != made.cend())
            return *it;
        in.rewind(start);
        Held value(read(in));
        made.insert(bytes, value);
        return value;
    }

    QHash<QByteArrayView, SharedOptional<Ticket>> m_tickets;
    QHash<QByteArrayView, SharedOptional<FormData>> m_forms;
    QHash<QByteArrayView, OptionalText> m_texts;
};

TicketRegistrationList readRecord(Reader &in, PageShared &shared)
{
    TicketRegistrationList record;
    // The texts of this record alone, kept in one block once it is read.
    enum Own
    {
        Id,
        FullName,
        AuthenticationId,
        KeyImage,
        EmailId,
        FormattedTicketNumber,
        Count
    };
    std::array<std::optional<QString>, Count> own;
    Seen seen;
    in.members([&](QByteArrayView key) {
        if (seen.is(key, "_id")) {
            own[Id] = in.text();
        } else if (seen.is(key, "firstName")) {
            record.firstName = shared.text(in);
        } else if (seen.is(key, "fullName")) {
            own[FullName] = in.text();
        } else if (seen.is(key, "authenticationId")) {
            own[AuthenticationId] = in.text();
        } else if (seen.is(key, "keyImage")) {
            own[KeyImage] = in.text();
        } else if (seen.is(key, "emailId")) {
            own[EmailId] = in.text();
        } else if (seen.is(key, "phoneCode")) {
            record.phoneCode = shared.text(in);
        } else if (seen.is(key, "formattedTicketNumber")) {
            own[FormattedTicketNumber] = in.text();
        } else if (seen.is(key, "ticketNumber")) {
            record.ticketNumber = in.integer().value_or(0);
        } else if (seen.is(key, "ticket")) {
            if (!in.null())
                record.ticket = shared.ticket(in);
        } else if (seen.is(key, "formData")) {
            if (!in.null())
                record.formData = shared.form(in);
        } else if (seen.is(key, "createdAt")) {
            record.createdAt = in.dateTime(QLatin1String("createdAt"));
        } else {
            in.skip();
        }
    });
    const std::array<OptionalText *, Count> targets { &record.id, &record.fullName,
        &record.authenticationId, &record.keyImage, &record.emailId,
        &record.formattedTicketNumber };
    OptionalText::Pack pack;
    for (int i = 0; i < Count; ++i) {
        if (own[std::size_t(i)])
            pack.add(*targets[std::size_t(i)], *own[std::size_t(i)]);
    }
    pack.commit();
    return record;
}

RegistrationList readRecords(Reader &in)
{
    RegistrationList records;
    PageShared shared;
    if (!in.null())
        in.elements([&] { records.append(readRecord(in, shared)); });
    return records;
}

// Each record is read and its bytes hashed. Given records known before, its bytes are passed over
// first to find their end and hash them: a known one is taken as it is, any other read from its
// start.
RegistrationList readRecords(Reader &in, const KnownRecords *known, std::vector<quint64> &hashes)
{
    RegistrationList records;
    if (in.null())
        return records;
    PageShared shared;
    in.elements([&] {
        const char *start = in.valueStart();
        if (!known) {
            records.append(readRecord(in, shared));
            hashes.push_back(KnownRecords::hashOf(QByteArrayView(start, in.position() - start)));
            return;
        }
        in.skip();
        const QByteArrayView bytes(start, in.position() - start);
        const quint64 hash = KnownRecords::hashOf(bytes);
        hashes.push_back(hash);
        if (const qsizetype at = known->find(hash, bytes); at >= 0) {
            records.appendShared(known->list(), at);
            // Set by the participants' merge, never by the answer.
            if (records.last().isParticipant)
                records.edit(records.size() - 1).isParticipant = false;
            return;
        }
        in.rewind(start);
        records.append(readRecord(in, shared));
    });
    return records;
}

} // namespace

KnownRecords::KnownRecords(
    RegistrationList list, std::shared_ptr<const std::vector<quint64>> hashes)
    : m_list(std::move(list))
    , m_hashes(std::move(hashes))
{
    const std::vector<quint64> &all = *m_hashes;
    const std::size_t count = std::min(all.size(), std::size_t(m_list.size()));
    m_table.reserve(qsizetype(count));
    for (std::size_t i = 0; i < count; ++i) {
        // Two records of one text: the first stands for both.
        if (all[i] != 0)
            m_table.insert(
                all[i], qsizetype(i), [&](qsizetype at) { return all[std::size_t(at)] == all[i]; },
                false);
    }
}

quint64 KnownRecords::hashOf(QByteArrayView bytes)
{
    const quint64 hash = qHashBits(bytes.data(), std::size_t(bytes.size()), 0x6b617672696eULL);
    return hash == 0 ? 1 : hash;
}

qsizetype KnownRecords::find(quint64 hash, QByteArrayView bytes) const
{
    // Two texts of one hash are as likely as not ever seen; the id in the bytes rules out taking
    // another attendee's record even then.
    const qsizetype at = m_table.find(hash, [&](qsizetype position) {
        if ((*m_hashes)[std::size_t(position)] != hash)
            return false;
        const OptionalText &id = m_list.at(position).id;
        if (!id)
            return false;
        // Ids are short and ASCII, held as Latin-1: their bytes are what the page has.
        return id.visit([&](auto characters) {
            if constexpr (std::is_same_v<decltype(characters), QLatin1StringView>) {
                const QByteArrayView ascii(characters.data(), characters.size());
                if (std::ranges::all_of(ascii, [](char c) { return uchar(c) < 0x80; }))
                    return bytes.contains(ascii);
            }
            return bytes.contains(characters.toString().toUtf8());
        });
    });
    return at;
}

std::optional<RegistrationListModel> readRegistrationList(QByteArrayView utf8)
{
    std::vector<quint64> hashes;
    return readRegistrationList(utf8, nullptr, hashes);
}

std::optional<RegistrationListModel> readRegistrationList(
    QByteArrayView utf8, const KnownRecords *known, std::vector<quint64> &hashes)
{
    try {
        Reader in(utf8);
        RegistrationListModel model;
        Seen seen;
        in.members([&](QByteArrayView key) {
            if (seen.is(key, "success")) {
                model.success = in.boolean();
            } else if (seen.is(key, "message")) {
                model.message = in.text();
            } else if (seen.is(key, "response")) {
                hashes.clear();
                model.response = readRecords(in, known, hashes);
            } else if (seen.is(key, "totalCount")) {
                model.totalCount = in.integer();
            } else {
                in.skip();
            }
        });
        in.finish();
        return model;
    } catch (const Unusual &) {
        return std::nullopt;
    }
}

std::optional<ParticipantRegistrationListModel> readParticipantList(QByteArrayView utf8)
{
    try {
        Reader in(utf8);
        ParticipantRegistrationListModel model;
        Seen seen;
        bool named = false; // the answer names its event; without one the tree refuses it
        in.members([&](QByteArrayView key) {
            if (seen.is(key, "success")) {
                model.success = in.boolean();
            } else if (seen.is(key, "event")) {
                // Only the presence of the text matters, and its value is dropped. Null leaves
                // this false, while a value that is not a string throws at once.
                named = in.text().has_value();
            } else if (seen.is(key, "data")) {
                model.data = readRecords(in);
            } else {
                in.skip();
            }
        });
        in.finish();
        // Checked after the whole object, since "event" may come after "data".
        if (!named)
            unusual();
        return model;
    } catch (const Unusual &) {
        return std::nullopt;
    }
}

} // namespace kavrin::app
