/*
 * Reads backend answers from JSON texts into the desk's records and writes print records out as
 * the check-in CSV, comparing both with values spelled out here. Reading goes two ways: through
 * the FromJson functions, which throw JsonReadError and give no partial result, and through
 * readRegistrationList, which either agrees with the JSON tree or declines with an empty optional.
 * OptionalText, which holds texts of the records, is tested by itself and inside a record. The
 * tests share no state; the CSV test that sets the time zone puts it back.
 */
#include "app/desk/checkinexport.h"
#include "app/model/jsonreader.h"
#include "app/model/registrationlist.h"
#include "app/model/registrationreader.h"
#include "app/model/responsemodels.h"

#include "support/awaittask.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

using namespace kavrin::app;

namespace {

TicketRegistrationList attendee(
    const QString &id, const QString &name, const QString &number, const QString &type)
{
    TicketRegistrationList r;
    r.id = id;
    r.fullName = name;
    r.formattedTicketNumber = number;
    r.ticket = Ticket { QStringLiteral("t"), type, std::nullopt };
    return r;
}

// Fills the first six fields and leaves the rest, the source among them, at their defaults. The Z
// in the texts given here makes the times UTC.
PrintRecord printOf(const QString &id, const QString &kind, const QString &at)
{
    return PrintRecord { id, QStringLiteral("evt-1"), kind, QStringLiteral("Zebra_Desk"),
        QStringLiteral("desk-1"), QDateTime::fromString(at, Qt::ISODate) };
}

// registration takes the place of %1 as plain text, so it may be several objects joined by commas.
// totalCount stays 1 all the same, and the reader does not hold that against the list.
QString listWith(const QString &registration)
{
    return QStringLiteral(R"({"success":true,"message":"ok","totalCount":1,"response":[%1]})")
        .arg(registration);
}

} // namespace

class RecordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registration_readsByTheRules_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<qint64>("ticketNumber");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("phoneNumberLength");

        QTest::newRow("no ticketNumber")
            << QStringLiteral(R"({"_id":"a"})") << qint64(0) << QString() << QString() << QString();
        QTest::newRow("null ticketNumber") << QStringLiteral(R"({"ticketNumber":null})")
                                           << qint64(0) << QString() << QString() << QString();
        // 2^53 + 1, the first whole number a double cannot hold: read through a double it would
        // come back as 9007199254740992.
        QTest::newRow("64-bit ticketNumber")
            << QStringLiteral(R"({"ticketNumber":9007199254740993})") << qint64(9007199254740993)
            << QString() << QString() << QString();
        // The reader goes by the full key with its digits, and turns the number 10 into the text
        // "10".
        QTest::newRow("form keys")
            << QStringLiteral(R"({"formData":{"designation0102":"CTO","company0103":"Acme",
                                  "PhoneNumberLength":10}})")
            << qint64(0) << QStringLiteral("CTO") << QStringLiteral("Acme") << QStringLiteral("10");
        // Keys that merely resemble the right ones are passed over, so the form exists but its
        // designation and company are empty.
        QTest::newRow("form without the keys gives empty texts")
            << QStringLiteral(R"({"formData":{"designation":"CTO","company":"Acme",
                                  "businessCompanyName":"Acme Ltd","PhoneNumberLength":"10"}})")
            << qint64(0) << QString() << QString() << QStringLiteral("10");
    }

    void registration_readsByTheRules()
    {
        QFETCH(QString, json);
        QFETCH(qint64, ticketNumber);
        QFETCH(QString, designation);
        QFETCH(QString, company);
        QFETCH(QString, phoneNumberLength);
        const RegistrationListModel model = registrationListModelFromJson(listWith(json));
        QCOMPARE(model.response.size(), 1);
        const TicketRegistrationList &r = model.response.first();
        QCOMPARE(r.ticketNumber, ticketNumber);
        QVERIFY(!r.isParticipant);
        if (r.formData) {
            QVERIFY(!r.formData->designation.isNull() || designation.isEmpty());
            QCOMPARE(r.formData->designation, designation);
            QCOMPARE(r.formData->company, company);
            QCOMPARE(r.formData->phoneNumberLength.value_or(QString()), phoneNumberLength);
        }
    }

    void dateTimes_withOffsetAreUtcWithoutAreLocal()
    {
        // Three records from one text. 10:15:30.250 at +02:00 becomes 08:15:30.250 UTC, keeping
        // the milliseconds; the second has no offset, so its 10:15:30 stays as local time.
        const auto model = registrationListModelFromJson(listWith(QStringLiteral(
            R"({"createdAt":"2026-03-01T10:15:30.250+02:00","ticket":{"_id":"t","title":"VIP"}},
               {"createdAt":"2026-03-01T10:15:30"}, {"createdAt":"2026-03-01T08:15:30Z"})")));
        QCOMPARE(model.response[0].createdAt->timeSpec(), Qt::UTC);
        QCOMPARE(model.response[0].createdAt->time(), QTime(8, 15, 30, 250));
        QCOMPARE(model.response[0].ticket->title, QStringLiteral("VIP"));
        QCOMPARE(model.response[1].createdAt->timeSpec(), Qt::LocalTime);
        QCOMPARE(model.response[1].createdAt->time(), QTime(10, 15, 30));
        QCOMPARE(model.response[2].createdAt->timeSpec(), Qt::UTC);
    }

    void readings_failWhole_data()
    {
        // reader names the function the test calls. A value of the wrong kind has to fail the
        // whole reading: 12.5 is not rounded, the text "12" is not turned into a number, and a
        // null event counts as a missing one.
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("json");
        QTest::newRow("ticketNumber fraction")
            << QStringLiteral("list") << listWith(QStringLiteral(R"({"ticketNumber":12.5})"));
        QTest::newRow("ticketNumber text")
            << QStringLiteral("list") << listWith(QStringLiteral(R"({"ticketNumber":"12"})"));
        QTest::newRow("createdAt not ISO")
            << QStringLiteral("list") << listWith(QStringLiteral(R"({"createdAt":"yesterday"})"));
        QTest::newRow("createdAt a number")
            << QStringLiteral("list") << listWith(QStringLiteral(R"({"createdAt":17})"));
        QTest::newRow("name a number")
            << QStringLiteral("list") << listWith(QStringLiteral(R"({"fullName":5})"));
        QTest::newRow("success a text")
            << QStringLiteral("list") << QStringLiteral(R"({"success":"yes"})");
        QTest::newRow("response an object")
            << QStringLiteral("list") << QStringLiteral(R"({"response":{}})");
        QTest::newRow("response holds a text")
            << QStringLiteral("list") << QStringLiteral(R"({"response":["x"]})");
        QTest::newRow("not JSON") << QStringLiteral("list") << QStringLiteral("<html>");
        QTest::newRow("a list at the top") << QStringLiteral("list") << QStringLiteral("[]");
        QTest::newRow("participants without event")
            << QStringLiteral("participants") << QStringLiteral(R"({"success":true,"data":[]})");
        QTest::newRow("participants with null event") << QStringLiteral(
            "participants") << QStringLiteral(R"({"success":true,"event":null,"data":[]})");
        QTest::newRow("access code used a number")
            << QStringLiteral("access") << QStringLiteral(R"({"response":[{"used":1}]})");
        QTest::newRow("ticket list count a fraction")
            << QStringLiteral("tickets") << QStringLiteral(R"({"count":1.5})");
    }

    void readings_failWhole()
    {
        QFETCH(QString, reader);
        QFETCH(QString, json);
        // The results are dropped, as a reading that returns at all is the failure and leads to
        // QFAIL. Other exception types are not caught here, so they do not pass for a refusal.
        try {
            if (reader == QLatin1String("list"))
                registrationListModelFromJson(json);
            else if (reader == QLatin1String("participants"))
                participantRegistrationListModelFromJson(json);
            else if (reader == QLatin1String("access"))
                getAccessCodeResponseModelFromJson(json);
            else
                getTicketListResponseModelFromJson(json);
            QFAIL("the reading should have failed");
        } catch (const JsonReadError &) { }
    }

    // A sign-in reads its pages straight from the bytes. Where that reading takes an answer it
    // reads what the JSON tree reads; what it leaves, the tree reads or refuses.
    void directReading_agreesWithTheTree_data()
    {
        // direct says whether readRegistrationList has to take the bytes itself. False means it
        // must decline, not that the JSON is bad: a key written with escapes, for one, is valid
        // JSON.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("direct");

        // Wraps the registrations in one list answer. totalCount is 3 whatever their number, and
        // is compared with what the tree reads.
        const auto row = [](const char *name, const char *registrations, bool direct) {
            QTest::newRow(name) << QByteArray("{\"success\":true,\"totalCount\":3,\"response\":["
                + QByteArray(registrations) + "]}")
                                << direct;
        };
        row("the backend's shape",
            R"({"_id":"65f1","authenticationId":"9100007919","createdAt":"2026-11-01T09:01:37.000Z",
                "emailId":"a@example.org","firstName":"Zoë","formData":{"PhoneNumberLength":10,
                "company0103":"Café Olé","designation0102":"Engineer"},"fullName":"Zoë Chen",
                "phoneCode":"+91","ticket":{"_id":"t1","title":"VIP"},"ticketNumber":1})",
            true);
        row("escapes in texts",
            "{\"fullName\":\"\\\"Zo\\u00eb\\\" \\ud83d\\ude00\\n\\t\\/\\\\\\b\\f\\r\","
            "\"emailId\":\"\\u0041\"}",
            true);
        // Values under unread keys still have to be stepped over correctly, whatever their
        // nesting. The escaped key sits inside one of them, where it does no harm; as a record's
        // own key it makes the reader decline.
        row("keys the desk does not read",
            "{\"_id\":\"a\",\"__v\":0,\"price\":-12.5e+2,\"tags\":[\"x\",{\"y\":[true,false,null]}]"
            ","
            "\"meta\":{\"k\\u0065y\":1},\"more\":{}}",
            true);
        row("white space everywhere",
            " { \"_id\" : \"a\" ,\r\n\t\"ticket\" : { \"title\" : \"VIP\" } , "
            "\"ticketNumber\" : -7 } ",
            true);
        row("nulls",
            R"({"_id":null,"ticket":null,"formData":null,"ticketNumber":null,"createdAt":null})",
            true);
        // 2028 is a leap year, so 29 February exists, and 24:00:00 is ISO 8601's end of the day.
        row("other moments", R"({"createdAt":"2026-03-01T10:15:30.250+02:00"},
                {"createdAt":"2026-03-01T10:15:30"},{"createdAt":"2028-02-29T23:59:59Z"},
                {"createdAt":"2026-03-01T24:00:00Z"})",
            true);
        row("phone number length as a text and as truth",
            R"({"formData":{"PhoneNumberLength":"10"}},{"formData":{"PhoneNumberLength":false}})",
            true);
        // Neighbours that differ in one detail: a ticket without its title, a null beside an empty
        // first name, the number 10 beside the text "10", and "+91" as both name and dialling
        // code. Values held once for several records must not be mixed up over these.
        row("records alike and apart",
            R"({"_id":"a","firstName":"+91","phoneCode":"+91","ticket":{"_id":"t1","title":"VIP"},
                "formData":{"company0103":"Lagos Labs","PhoneNumberLength":10}},
                {"_id":"b","firstName":"","phoneCode":"+91","ticket":{"_id":"t1","title":"VIP"},
                "formData":{"company0103":"Lagos Labs","PhoneNumberLength":10}},
                {"_id":"c","firstName":null,"phoneCode":"+44","ticket":{"_id":"t1"},
                "formData":{"company0103":"Lagos Labs","PhoneNumberLength":"10"}},
                {"_id":"d","firstName":"","ticket":{"_id":"t1","title":"VIP"},"formData":{}})",
            true);
        // The escapes spell "_id". The reader declines rather than pass over a field it would have
        // had to read.
        row("a key written with escapes", "{\"\\u005fid\":\"a\"}", false);
        row("a key given twice", R"({"_id":"a","_id":"b"})", false);
        row("half a surrogate pair", "{\"fullName\":\"\\ud83d\"}", false);
        // This one would fit into 64 bits, whose signed limit is 9223372036854775807, and the next
        // would not; the reader declines both and leaves the difference to the tree.
        row("a number of nineteen digits", R"({"ticketNumber":1234567890123456789})", false);
        row("nineteen digits past 64 bits", R"({"ticketNumber":9999999999999999999})", false);
        row("phone number length as a fraction", R"({"formData":{"PhoneNumberLength":9.5}})",
            false);
        row("no such day", R"({"createdAt":"2026-02-29T10:00:00Z"})", false);
        row("a fraction for a whole number", R"({"ticketNumber":12.5})", false);
        row("a control character in a text", "{\"fullName\":\"a\tb\"}", false);
        row("a trailing comma", R"({"_id":"a",})", false);
        // 0xC3 opens a two-byte character, but 0x28 is "(" and not a continuation byte.
        row("invalid UTF-8", "{\"fullName\":\"\xc3\x28\"}", false);
    }

    void directReading_agreesWithTheTree()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, direct);
        const std::optional<RegistrationListModel> fast = readRegistrationList(json);
        QCOMPARE(fast.has_value(), direct);
        // The tree reads the declined rows too, so an exception other than JsonReadError would
        // show there as well. Where the direct reader declined there is nothing to compare.
        std::optional<RegistrationListModel> tree;
        try {
            tree = RegistrationListModel::fromJson(json::parseObject(json));
        } catch (const JsonReadError &) { }
        if (!fast)
            return;
        QVERIFY(tree);
        QCOMPARE(fast->totalCount, tree->totalCount);
        QCOMPARE(fast->response.size(), tree->response.size());
        for (qsizetype i = 0; i < tree->response.size(); ++i) {
            QVERIFY(fast->response[i] == tree->response[i]);
            // QDateTime's == compares moments, so a UTC time and a local time may be equal; the
            // time spec is checked separately.
            if (tree->response[i].createdAt)
                QCOMPARE(fast->response[i].createdAt->timeSpec(),
                    tree->response[i].createdAt->timeSpec());
        }
    }

    // What the records of a page carry alike is held once: a big event's page is mostly a few
    // ticket types, forms and dialling codes.
    void directReading_holdsWhatRecordsShareOnce()
    {
        // Records a and b agree in ticket, form, name and dialling code and have to share them; c
        // differs in all four. c's values are read as well, since sharing too much would give it
        // those of a or b.
        const QByteArray json = R"({"response":[
            {"_id":"a","firstName":"Ana","phoneCode":"+91","ticket":{"_id":"t1","title":"VIP"},
             "formData":{"company0103":"Lagos Labs"}},
            {"_id":"b","firstName":"Ana","phoneCode":"+91","ticket":{"_id":"t1","title":"VIP"},
             "formData":{"company0103":"Lagos Labs"}},
            {"_id":"c","firstName":"Bo","phoneCode":"+44","ticket":{"_id":"t2","title":"Speaker"},
             "formData":{"company0103":"Tokyo"}}]})";
        const std::optional<RegistrationListModel> read = readRegistrationList(json);
        QVERIFY(read);
        const RegistrationList &records = read->response;
        QVERIFY(records[0].ticket.isSharedWith(records[1].ticket));
        QVERIFY(records[0].formData.isSharedWith(records[1].formData));
        QVERIFY(records[0].firstName.isSharedWith(records[1].firstName));
        QVERIFY(records[0].phoneCode.isSharedWith(records[1].phoneCode));
        QVERIFY(!records[0].ticket.isSharedWith(records[2].ticket));
        QCOMPARE(records[2].ticket->title, QStringLiteral("Speaker"));
        QCOMPARE(records[2].formData->company, QStringLiteral("Tokyo"));
        QCOMPARE(records[2].firstName, QStringLiteral("Bo"));
    }

    // A record's text reads back as it was given, however it is held, and compares and hashes
    // by its characters alone.
    void optionalText_holdsEveryTextAsGiven_data()
    {
        QTest::addColumn<QString>("text");
        // Empty but not null, so that it counts as a text that is there.
        QTest::newRow("empty") << QString(u""_qs);
        QTest::newRow("ascii") << QStringLiteral("65f10000002a");
        QTest::newRow("latin-1 beyond ascii") << QStringLiteral("Café Olé ÿ");
        QTest::newRow("cyrillic") << QStringLiteral("Иван Петров");
        QTest::newRow("cjk and a pair") << QStringLiteral("王芳 \U0001F600");
        // A surrogate alone has no UTF-8 form, so a detour through UTF-8 would lose it.
        QTest::newRow("a lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("x");
        // The length has to come from the size, not from a terminator: three characters, the
        // middle one 0.
        QTest::newRow("nul inside") << QString(QChar(u'a')) + QChar(0) + QChar(u'b');
        // Past what one block of a record's texts holds, and past what an entry counts.
        QTest::newRow("twenty thousand bytes") << QString(10'000, QChar(0x0416));
        QTest::newRow("a million characters") << QString(1'000'000, QLatin1Char('x'));
    }
    void optionalText_holdsEveryTextAsGiven()
    {
        QFETCH(QString, text);
        const OptionalText held(text);
        QVERIFY(held.has_value());
        QCOMPARE(*held, text);
        QCOMPARE(held.size(), text.size());
        QCOMPARE(held.hasText(), !text.isEmpty());
        QVERIFY(held == text);
        QVERIFY(held.view() == QStringView(text));
        // Hashing the plain text with the same seed gives the same value, so a plain string can be
        // matched by hash without being wrapped first.
        QCOMPARE(held.hash(7), OptionalText::hashOf(text, 7));
        QVERIFY(OptionalText(text + QLatin1Char('.')) != held);

        // Packed beside others, each text is its own, and outlives the record it came with.
        OptionalText copy;
        {
            TicketRegistrationList record;
            const QString other = QStringLiteral("TKT-000042");
            // add pairs a target with its text, and the targets are read after commit. The null
            // view given for emailId makes a text that is present and empty, not a missing one.
            OptionalText::Pack pack;
            pack.add(record.id, other);
            pack.add(record.fullName, text);
            pack.add(record.emailId, QStringView());
            pack.commit();
            QCOMPARE(*record.id, other);
            QVERIFY(record.fullName == held);
            QVERIFY(record.emailId.has_value() && !record.emailId.hasText());
            // The copy is taken while the record lives and read after the block has destroyed
            // record, pack and other.
            copy = record.fullName;
        }
        QCOMPARE(*copy, text);
    }

    void optionalText_missingIsNotEmpty()
    {
        // Absent and empty are two states: a missing text takes the fallback, turns into nullopt
        // and throws from value(), while an empty one equals an optional holding an empty string.
        const OptionalText missing;
        const OptionalText empty(QString(u""_qs));
        QVERIFY(!missing.has_value());
        QVERIFY(empty.has_value());
        QVERIFY(missing != empty);
        QCOMPARE(missing.value_or(QStringLiteral("N/A")), QStringLiteral("N/A"));
        QCOMPARE(std::optional<QString>(missing), std::nullopt);
        QVERIFY(missing == std::optional<QString>());
        QVERIFY(empty == std::optional<QString>(QString(u""_qs)));
        QVERIFY_THROWS_EXCEPTION(std::bad_optional_access, missing.value());
    }

    void envelopes_readTheirFields()
    {
        // A null list reads as an empty one and an absent success as false, without an error.
        const auto missing = registrationListModelFromJson(QStringLiteral(R"({"response":null})"));
        QVERIFY(missing.response.isEmpty());
        QVERIFY(!missing.success);

        const auto participants = participantRegistrationListModelFromJson(
            QStringLiteral(R"({"success":true,"event":"evt","data":[{"_id":"p1"}]})"));
        QCOMPARE(participants.data.size(), 1);

        const auto access = getAccessCodeResponseModelFromJson(QStringLiteral(
            R"({"success":true,"response":[{"_id":"c1","accessCode":"A&B#1",
               "event":{"_id":"evt-1","value":"Expo"},"used":false,"__v":0,
               "createdAt":"2026-01-01T00:00:00Z"}],"count":1})"));
        QCOMPARE(access.response.first().event->id, QStringLiteral("evt-1"));
        QCOMPARE(access.response.first().v, qint64(0));

        const auto tickets = getTicketListResponseModelFromJson(
            QStringLiteral(R"({"response":[{"_id":"t1","title":"VIP","lastBulkSend":{"at":3}}]})"));
        QCOMPARE(tickets.response.first().title, QStringLiteral("VIP"));
        // lastBulkSend is kept as the JSON it came as, here an object, instead of being read into
        // fields.
        QVERIFY(tickets.response.first().lastBulkSend->isObject());
    }

    // What a spreadsheet program reads: quoted where RFC 4180 asks, no cell it would run as a
    // formula, names as typed, times in the desk's zone with its offset.
    void checkinCsv_isExactlyTheseBytes()
    {
        // qgetenv gives a null array for a variable that is not set, which is how the guard knows
        // whether to remove TZ or put it back. tzset makes the C library read TZ again; the guard
        // also runs when a failing QCOMPARE returns early.
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Asia/Kolkata");
        tzset();
        const auto restore = qScopeGuard([zone] {
            if (zone.isNull())
                qunsetenv("TZ");
            else
                qputenv("TZ", zone);
            tzset();
        });
        // Between them the names, numbers and ticket types hold a comma, quotes, a line break and
        // the starts =, -, @ and +, so both the quoting and the apostrophe come into play.
        const RegistrationList registrations {
            attendee(QStringLiteral("r1"), QStringLiteral("Álvarez, José"), QStringLiteral("TK-1"),
                QStringLiteral("VIP")),
            attendee(QStringLiteral("r2"), QStringLiteral("Ana \"Nan\" Li"), QStringLiteral("TK-2"),
                QStringLiteral("Day Pass")),
            attendee(QStringLiteral("r3"), QStringLiteral("Line\nBreak"), QStringLiteral("TK-3"),
                QStringLiteral("VIP")),
            attendee(QStringLiteral("r4"), QStringLiteral("=1+1"), QStringLiteral("-5"),
                QStringLiteral("@home")),
            attendee(QStringLiteral("r5"), QStringLiteral("José"), QStringLiteral("+TK"),
                QStringLiteral("VIP")),
        };
        // Each print says how it came to be: an arrival, a batch's pre-print, or its hand-over.
        const auto from = [](PrintRecord print, PrintRecord::Source source) {
            print.source = source;
            return print;
        };
        using Source = PrintRecord::Source;
        // Kolkata is 5:30 ahead of UTC: 05:02:03Z becomes 10:32:03, and 18:31:00Z falls on the
        // next day at 00:01. The two r4 prints are half a second apart and get the same time, as
        // the fraction is not written.
        const QList<PrintRecord> prints {
            from(printOf(QStringLiteral("r1"), QStringLiteral("badge-3x1.5"),
                     QStringLiteral("2026-12-15T05:02:03Z")),
                Source::Scan),
            from(printOf(QStringLiteral("r2"), QStringLiteral("qr-only"),
                     QStringLiteral("2026-12-15T05:03:00Z")),
                Source::Search),
            from(printOf(QStringLiteral("r3"), QStringLiteral("badge-2x1"),
                     QStringLiteral("2026-12-15T18:31:00Z")),
                Source::Kiosk),
            from(printOf(QStringLiteral("r4"), QStringLiteral("badge-9x4"),
                     QStringLiteral("2026-12-16T00:00:00Z")),
                Source::Batch),
            from(printOf(QStringLiteral("r4"), QStringLiteral("badge-9x4"),
                     QStringLiteral("2026-12-16T00:00:00.500Z")),
                Source::HandOver),
            // Logged before prints said where they came from.
            printOf(QStringLiteral("r5"), QStringLiteral("badge-3x1.5"),
                QStringLiteral("2026-12-16T00:00:01Z")),
            // A registration no longer in the list keeps its row, without a name.
            from(printOf(QStringLiteral("gone"), QStringLiteral("badge-3x1.5"),
                     QStringLiteral("2026-12-16T00:00:02Z")),
                Source::Scan),
        };
        // EF BB BF is the UTF-8 byte order mark. Rows end in CR LF, while the break inside the
        // quoted name stays a bare LF, and quotes within a name are doubled. In C++ a hex escape
        // takes in all the hex digits that follow, so text starting with a digit or a letter from
        // a to f needs a new literal after one.
        const QByteArray expected = "\xEF\xBB\xBF"
                                    "Time,Registration ID,Name,Ticket Number,Ticket Type,Kind,"
                                    "Source,Printer,Desk\r\n"
                                    "2026-12-15T10:32:03+05:30,r1,\"\xC3\x81lvarez, Jos\xC3\xA9\","
                                    "TK-1,VIP,badge-3x1.5,Scan,Zebra_Desk,desk-1\r\n"
                                    "2026-12-15T10:33:00+05:30,r2,\"Ana \"\"Nan\"\" Li\",TK-2,"
                                    "Day Pass,qr-only,Search,Zebra_Desk,desk-1\r\n"
                                    "2026-12-16T00:01:00+05:30,r3,\"Line\nBreak\",TK-3,VIP,"
                                    "badge-2x1,Kiosk,Zebra_Desk,desk-1\r\n"
                                    "2026-12-16T05:30:00+05:30,r4,'=1+1,'-5,'@home,badge-9x4,"
                                    "Batch pre-print,Zebra_Desk,desk-1\r\n"
                                    "2026-12-16T05:30:00+05:30,r4,'=1+1,'-5,'@home,badge-9x4,"
                                    "Hand-over,Zebra_Desk,desk-1\r\n"
                                    "2026-12-16T05:30:01+05:30,r5,Jos\xC3\xA9,'+TK,VIP,"
                                    "badge-3x1.5,,Zebra_Desk,desk-1\r\n"
                                    "2026-12-16T05:30:02+05:30,gone,,,,badge-3x1.5,Scan,Zebra_Desk,"
                                    "desk-1\r\n";
        QCOMPARE(CheckinExport::csv(prints, registrations).text, expected);
    }

    // Every start that a spreadsheet runs as a formula gets the apostrophe; other text stays.
    void checkinCsv_guardsEveryFormulaStart_data()
    {
        QTest::addColumn<QString>("text");
        // written is the cell as it stands in the file. Leading spaces are looked past, so three
        // spaces and -5 are guarded. A tab or carriage return at the start is guarded by itself,
        // and the carriage return also brings the quotes, which go round the apostrophe.
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("tab, then =") << QStringLiteral("\t=1+1") << QByteArray("'\t=1+1");
        QTest::newRow("tab alone") << QStringLiteral("\tJo") << QByteArray("'\tJo");
        QTest::newRow("carriage return") << QStringLiteral("\r=1") << QByteArray("\"'\r=1\"");
        QTest::newRow("spaces, then =") << QStringLiteral("  =1+1") << QByteArray("'  =1+1");
        QTest::newRow("spaces, then @") << QStringLiteral(" @home") << QByteArray("' @home");
        QTest::newRow("spaces, then -") << QStringLiteral("   -5") << QByteArray("'   -5");
        QTest::newRow("spaces, then a name") << QStringLiteral("  Jo") << QByteArray("  Jo");
        // The start is what counts: = further inside a name changes nothing.
        QTest::newRow("a name with =") << QStringLiteral("Jo=1") << QByteArray("Jo=1");
        QTest::newRow("spaces only") << QStringLiteral("   ") << QByteArray("   ");
    }

    void checkinCsv_guardsEveryFormulaStart()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, written);
        const QByteArray csv = CheckinExport::csv(
            { printOf(QStringLiteral("r1"), QStringLiteral("badge-3x1.5"),
                QStringLiteral("2026-12-15T05:02:03Z")) },
            { attendee(QStringLiteral("r1"), text, QStringLiteral("TK-1"), QStringLiteral("VIP")) })
                                   .text;
        // The commas and neighbouring cells pin down both ends of the name, so a stray quote or a
        // missing apostrophe does not match.
        const QByteArray row = ",r1," + written + ",TK-1,";
        QVERIFY2(csv.contains(row), csv.constData());
    }

    void checkinFile_isWholeOrNotThere()
    {
        QTemporaryDir dir;
        const QList<PrintRecord> prints { printOf(QStringLiteral("r1"), QStringLiteral("qr-only"),
            QStringLiteral("2026-12-15T05:02:03Z")) };
        const QString path = dir.filePath(QStringLiteral("checkins.csv"));
        // Saved without registrations, so the row has no name; rows counts the print and not the
        // header line.
        const CheckinExport::Result written
            = testsupport::awaitTask(CheckinExport::save(path, prints, {}));
        QCOMPARE(written.error, QString());
        QCOMPARE(written.rows, 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), CheckinExport::csv(prints, {}).text);

        // A folder that cannot be: a clear error, and nothing under the chosen name.
        const QString blocked = path + QStringLiteral("/inside.csv");
        const CheckinExport::Result failed
            = testsupport::awaitTask(CheckinExport::save(blocked, prints, {}));
        QVERIFY(!failed.error.isEmpty());
        QVERIFY(!QFile::exists(blocked));
        // readAll above left the file at its end; the second read starts over and shows that the
        // failed save did not change the earlier export.
        QVERIFY(file.seek(0));
        QCOMPARE(file.readAll(), CheckinExport::csv(prints, {}).text);
    }

    void checkinFileName_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("evt-demo-2026")
                               << QStringLiteral("checkins-evt-demo-2026-2026-12-15.csv");
        // Character by character: the leading dot, both slashes and the space become "_" and the
        // second dot stays, so "../a/b c" turns into "_._a_b_c".
        QTest::newRow("no folder from the event")
            << QStringLiteral("../a/b c") << QStringLiteral("checkins-_._a_b_c-2026-12-15.csv");
    }

    void checkinFileName()
    {
        QFETCH(QString, event);
        QFETCH(QString, name);
        QCOMPARE(CheckinExport::defaultFileName(event, QDate(2026, 12, 15)), name);
    }
};

// Nothing here needs a GUI, so a QCoreApplication does; its event loop serves awaitTask.
QTEST_GUILESS_MAIN(RecordsTest)
#include "tst_records.moc"
