#include "app/clients/printer/zebraprinterservice.h"
#include "app/database/databaseservice.h"
#include "app/desk/checkinexport.h"
#include "app/desk/printlogprovider.h"
#include "app/model/arrivals.h"
#include "app/model/registrationlist.h"
#include "app/state/sessionprovider.h"

#include "support/awaittask.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kavrin;
using namespace kavrin::app;
using testsupport::awaitTask;
using namespace Qt::StringLiterals;

namespace {

const QString Event = QStringLiteral("evt-arrivals");
const QDate Day(2026, 12, 15);

// Six registrations of four ticket types, one without a type.
RegistrationList registrations()
{
    const auto one = [](const char *id, const char *name, const char *type) {
        TicketRegistrationList registration;
        registration.id = QString::fromLatin1(id);
        registration.fullName = QString::fromUtf8(name);
        registration.formattedTicketNumber = QStringLiteral("TK-") + QString::fromLatin1(id);
        if (*type) {
            Ticket ticket;
            ticket.title = QString::fromLatin1(type);
            registration.ticket = ticket;
        }
        return registration;
    };
    return { one("r1", "Zoë Adams", "VIP"), one("r2", "Ana Bell", "VIP"),
        one("r3", "Chen Li", "Speaker"), one("r4", "Dana Cole", "Speaker"),
        one("r5", "Eli Park", ""), one("r6", "Femi Ade", "Staff") };
}

// "desk registration HH:mm source state", the day's local time; "-1d 16:00" the day before.
// Desk A is this desk; the others come through the hub.
struct Prints
{
    QList<PrintRecord> local;
    QList<HubPrint> others;
};

Prints prints(const QStringList &lines)
{
    Prints all;
    for (const QString &line : lines) {
        const QStringList part = line.split(QLatin1Char(' '));
        QDate day = Day;
        qsizetype at = 2;
        if (part.at(2) == QLatin1String("-1d")) {
            day = Day.addDays(-1);
            at = 3;
        }
        const QDateTime when
            = QDateTime(day, QTime::fromString(part.at(at), QStringLiteral("HH:mm"))).toUTC();
        const PrintRecord::Source source = PrintRecord::sourceFromName(part.value(at + 1));
        const PrintRecord::State state
            = PrintRecord::stateFromName(part.value(at + 2, QStringLiteral("printed"))
                                             .replace(QLatin1Char('_'), QLatin1Char(' ')));
        const QString kind = part.value(at + 3) == QLatin1String("qr")
            ? QrOnlyKind
            : QStringLiteral("badge-3x1.5");
        if (part.at(0) == QLatin1String("A"))
            all.local.append({ part.at(1), Event, kind, QStringLiteral("Zebra"),
                QStringLiteral("A"), when, state, 0, {}, 0, source });
        else
            all.others.append({ Event, part.at(1), QStringLiteral("desk-") + part.at(0), part.at(0),
                kind, state, when, {}, source });
    }
    return all;
}

Arrivals arrivalsOf(const Prints &given, const QDateTime &now)
{
    OtherDeskPrints others;
    for (const HubPrint &print : given.others)
        others.merge(print);
    return Arrivals::of({ given.local, others, registrations(), Day, now });
}

QDateTime noon()
{
    return QDateTime(Day, QTime(12, 0)).toUTC();
}

// "A 09:00=1, B 09:15=2": each desk's quarter hours with arrivals, every ticket type.
QString quarters(const Arrivals &arrivals, int ticketType = Arrivals::AllTypes)
{
    QStringList cells;
    for (int desk = 0; desk < arrivals.desks().size(); ++desk) {
        const QList<int> counts = arrivals.perQuarter(desk, ticketType);
        for (int quarter = 0; quarter < counts.size(); ++quarter)
            if (counts.at(quarter) > 0)
                cells.append(QStringLiteral("%1 %2=%3")
                                 .arg(arrivals.desks().at(desk),
                                     QTime(quarter / 4, quarter % 4 * 15).toString(u"HH:mm"))
                                 .arg(counts.at(quarter)));
    }
    return cells.join(QStringLiteral(", "));
}

// "Speaker 1/2, Staff 0/1, VIP 1/2, - 0/1", in the order of the page.
QString byType(const Arrivals &arrivals)
{
    QStringList cells;
    for (const Arrivals::TicketType &type : arrivals.ticketTypes())
        cells.append(QStringLiteral("%1 %2/%3")
                         .arg(type.title.isEmpty() ? QStringLiteral("-") : type.title)
                         .arg(type.arrived)
                         .arg(type.registered));
    return cells.join(QStringLiteral(", "));
}

QString notArrived(const Arrivals &arrivals, int ticketType = Arrivals::AllTypes)
{
    QStringList ids;
    for (qsizetype at = 0; at < arrivals.notArrivedCount(ticketType); ++at)
        ids.append(*arrivals.notArrived(ticketType, at).id);
    return ids.join(QLatin1Char(' '));
}

} // namespace

// The organiser's figures from the prints of three desks: who arrived, when, where, of which
// ticket type, and who is still to come.
class ArrivalsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void figures_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("quarters");
        QTest::addColumn<QString>("byType");
        QTest::addColumn<QString>("notArrived");

        QTest::newRow("nobody yet")
            << QStringList() << QString() << u"Speaker 0/2, Staff 0/1, VIP 0/2, - 0/1"_s
            << u"r3 r4 r6 r2 r1 r5"_s;
        QTest::newRow("one at each desk")
            << QStringList { u"A r1 09:05 scan"_s, u"B r3 09:20 search"_s, u"C r6 10:50 kiosk"_s }
            << u"A 09:00=1, B 09:15=1, C 10:45=1"_s << u"Speaker 1/2, Staff 1/1, VIP 1/2, - 0/1"_s
            << u"r4 r2 r5"_s;
        // A badge printed again, here or at another desk, is no second arrival: the first
        // counts, wherever it was.
        QTest::newRow("printed again")
            << QStringList { u"B r1 10:00 scan"_s, u"A r1 09:05 scan"_s, u"A r1 09:40 search"_s,
                   u"C r1 11:00 scan"_s }
            << u"A 09:00=1"_s << u"Speaker 0/2, Staff 0/1, VIP 1/2, - 0/1"_s << u"r3 r4 r6 r2 r5"_s;
        QTest::newRow("the hub sends a print again")
            << QStringList { u"B r3 09:20 scan"_s, u"B r3 09:20 scan"_s } << u"B 09:15=1"_s
            << u"Speaker 1/2, Staff 0/1, VIP 0/2, - 0/1"_s << u"r4 r6 r2 r1 r5"_s;
        // A badge printed in advance is no arrival, here or at another desk; its hand-over is.
        QTest::newRow("printed in advance")
            << QStringList { u"A r2 07:00 batch"_s, u"B r3 07:10 batch"_s } << QString()
            << u"Speaker 0/2, Staff 0/1, VIP 0/2, - 0/1"_s << u"r3 r4 r6 r2 r1 r5"_s;
        QTest::newRow("handed over")
            << QStringList { u"A r2 07:00 batch"_s, u"A r2 09:31 handover"_s, u"B r3 07:10 batch"_s,
                   u"B r3 10:02 handover"_s }
            << u"A 09:30=1, B 10:00=1"_s << u"Speaker 1/2, Staff 0/1, VIP 1/2, - 0/1"_s
            << u"r4 r6 r1 r5"_s;
        // A label that never came out is no arrival; one CUPS lost track of most likely did.
        QTest::newRow("failed, waiting and lost")
            << QStringList { u"A r4 09:00 scan not_printed"_s, u"B r5 09:10 scan sent"_s,
                   u"A r6 09:20 scan unconfirmed"_s }
            << u"A 09:15=1"_s << u"Speaker 0/2, Staff 1/1, VIP 0/2, - 0/1"_s << u"r3 r4 r2 r1 r5"_s;
        QTest::newRow("a QR-only label")
            << QStringList { u"A r1 09:00 scan printed qr"_s } << QString()
            << u"Speaker 0/2, Staff 0/1, VIP 0/2, - 0/1"_s << u"r3 r4 r6 r2 r1 r5"_s;
        // Arrived the day before: arrived, but not among the day's quarter hours.
        QTest::newRow("the day before")
            << QStringList { u"A r1 -1d 16:00 scan"_s, u"B r5 09:00 scan"_s } << u"B 09:00=1"_s
            << u"Speaker 0/2, Staff 0/1, VIP 1/2, - 1/1"_s << u"r3 r4 r6 r2"_s;
        // Sources from before desks said so count as arrivals, as the desk counted them then.
        QTest::newRow("of no known source")
            << QStringList { u"A r3 08:59"_s, u"B r4 08:45"_s } << u"A 08:45=1, B 08:45=1"_s
            << u"Speaker 2/2, Staff 0/1, VIP 0/2, - 0/1"_s << u"r6 r2 r1 r5"_s;
        QTest::newRow("a registration the event lacks")
            << QStringList { u"B walkin-9 09:00 scan"_s } << QString()
            << u"Speaker 0/2, Staff 0/1, VIP 0/2, - 0/1"_s << u"r3 r4 r6 r2 r1 r5"_s;
    }

    void figures()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, quarters);
        QFETCH(QString, byType);
        QFETCH(QString, notArrived);
        const Arrivals arrivals = arrivalsOf(prints(lines), noon());
        QCOMPARE(::quarters(arrivals), quarters);
        QCOMPARE(::byType(arrivals), byType);
        QCOMPARE(::notArrived(arrivals), notArrived);
        const Arrivals sameReversed = [&] {
            Prints given = prints(lines);
            std::reverse(given.local.begin(), given.local.end());
            std::reverse(given.others.begin(), given.others.end());
            return arrivalsOf(given, noon());
        }();
        QCOMPARE(::quarters(sameReversed), quarters);
    }

    // One ticket type at a time; the share arrived by each quarter hour, up to the present;
    // the pace is of the quarter hour before it.
    void typeShareAndPace()
    {
        const Arrivals arrivals = arrivalsOf(
            prints({ u"A r1 -1d 16:00 scan"_s, u"A r3 09:05 scan"_s, u"A r4 11:50 scan"_s,
                u"A r6 11:55 scan"_s, u"B r2 11:40 scan"_s, u"C r5 11:59 kiosk"_s }),
            QDateTime(Day, QTime(12, 0)).toUTC());
        QCOMPARE(arrivals.ticketTypes().at(0).title, QStringLiteral("Speaker"));
        QCOMPARE(quarters(arrivals, 0), QStringLiteral("A 09:00=1, A 11:45=1"));
        QCOMPARE(notArrived(arrivals, 0), QString());
        QCOMPARE(notArrived(arrivals, 2), QString());
        QCOMPARE(arrivals.registered(2), 2);
        QCOMPARE(arrivals.arrived(Arrivals::AllTypes), 6);

        const QList<qreal> share = arrivals.shareByQuarter(Arrivals::AllTypes);
        QCOMPARE(share.size(), 12 * 4 + 1);
        QCOMPARE(share.at(0), 1.0 / 6);
        QCOMPARE(share.at(9 * 4), 2.0 / 6);
        QCOMPARE(share.at(11 * 4 + 2), 3.0 / 6);
        QCOMPARE(share.last(), 6.0 / 6);
        QCOMPARE(arrivals.shareByQuarter(2).last(), 1.0);

        const qsizetype a = arrivals.desks().indexOf(QStringLiteral("A"));
        const qsizetype b = arrivals.desks().indexOf(QStringLiteral("B"));
        QCOMPARE(arrivals.pacePerHour(int(a)), 8);
        QCOMPARE(arrivals.pacePerHour(int(b)), 0);
    }

    // The prints of three desks go through the cache, the hub's again after a restart: the
    // figures do not change, and other desks' pre-prints stay pre-prints.
    void figures_holdAcrossARestart()
    {
        QTemporaryDir folder;
        const QString cache = folder.filePath(QStringLiteral("kavrin.db"));
        const Prints given
            = prints({ u"A r1 09:05 scan"_s, u"A r2 07:00 batch"_s, u"B r3 09:20 scan"_s,
                u"B r4 07:00 batch"_s, u"C r6 10:50 kiosk"_s, u"C r3 11:00 scan"_s });
        const auto figures = [&](PrintLogProvider &log) {
            OtherDeskPrints others = log.otherDesks();
            const Arrivals arrivals
                = Arrivals::of({ log.records(), others, registrations(), Day, noon() });
            return QStringList { quarters(arrivals), byType(arrivals), notArrived(arrivals) };
        };
        QStringList before;
        {
            DatabaseService database([cache] { return cache; });
            awaitTask(database.initialize());
            SessionProvider session;
            session.setEventId(Event);
            ZebraPrinterService hostless(nullptr);
            PrintLogProvider log(database, hostless, session, QStringLiteral("A"));
            QTRY_VERIFY(log.isLoaded());
            log.recordAll(given.local);
            // In two batches, the second while the first is being written: both are kept.
            log.merge(given.others.mid(0, 2));
            log.merge(given.others.mid(2));
            before = figures(log);
            QCOMPARE(before.at(0), QStringLiteral("A 09:00=1, B 09:15=1, C 10:45=1"));
            QTRY_COMPARE(awaitTask(database.getHubPrints(Event)).size(), 4);
            QTRY_COMPARE(awaitTask(database.getPrintLog(Event)).size(), 2);
        }
        DatabaseService database([cache] { return cache; });
        awaitTask(database.initialize());
        SessionProvider session;
        session.setEventId(Event);
        ZebraPrinterService hostless(nullptr);
        PrintLogProvider log(database, hostless, session, QStringLiteral("A"));
        QTRY_VERIFY(log.isLoaded());
        QCOMPARE(figures(log), before);
        log.merge(given.others);
        QCOMPARE(figures(log), before);
        QVERIFY(log.summaryOf(QStringLiteral("r4"))->onlyPreprinted());
        // The day's badges are arrivals too: r1 here, r3 at B and C, r6 at C.
        QCOMPARE(log.badgesPrintedAtAllDesksOn(Day), 4);
    }

    // The list of those still to come, as a spreadsheet: the same injection guard as the
    // check-ins.
    void notArrivedSheet()
    {
        RegistrationList list = registrations();
        list.edit(4).fullName = QStringLiteral("=HYPERLINK(\"x\")");
        OtherDeskPrints none;
        const Arrivals arrivals = Arrivals::of({ {}, none, list, Day, noon() });
        const CheckinExport::Sheet sheet = CheckinExport::notArrivedCsv(arrivals, 2);
        QCOMPARE(sheet.rows, 2);
        QCOMPARE(sheet.text,
            QByteArray("\xEF\xBB\xBFRegistration ID,Name,Ticket Number,Ticket Type,Email\r\n"
                       "r2,Ana Bell,TK-r2,VIP,\r\n"
                       "r1,Zoë Adams,TK-r1,VIP,\r\n"));
        const QByteArray all = CheckinExport::notArrivedCsv(arrivals, Arrivals::AllTypes).text;
        QVERIFY(all.contains("r5,\"'=HYPERLINK(\"\"x\"\")\",TK-r5,,\r\n"));
        QCOMPARE(CheckinExport::notArrivedFileName(QStringLiteral("evt/1"), Day),
            QStringLiteral("not-arrived-evt_1-2026-12-15.csv"));
    }

    // "All desks": the other desks' badges that came out join this desk's, in the order of
    // time, each with its desk; pre-prints say so.
    void checkinsOfAllDesks()
    {
        const Prints given = prints({ u"A r1 09:05 scan"_s, u"B r3 08:20 batch"_s,
            u"C r6 10:50 kiosk"_s, u"B r2 09:00 scan sent"_s });
        OtherDeskPrints others;
        for (const HubPrint &print : given.others)
            others.merge(print);
        const CheckinExport::Sheet thisDesk = CheckinExport::csv(given.local, registrations());
        QCOMPARE(thisDesk.rows, 1);
        const CheckinExport::Sheet all = CheckinExport::csv(given.local, registrations(), &others);
        QCOMPARE(all.rows, 3);
        const QList<QByteArray> rows = all.text.split('\n');
        QVERIFY2(rows.at(1).contains(",r3,Chen Li,TK-r3,Speaker,badge-3x1.5,Batch pre-print,,B"),
            rows.at(1).constData());
        QVERIFY(rows.at(2).contains(",r1,Zoë Adams,TK-r1,VIP,badge-3x1.5,Scan,Zebra,A"));
        QVERIFY(rows.at(3).contains(",r6,Femi Ade,TK-r6,Staff,badge-3x1.5,Kiosk,,C"));
    }
};

QTEST_GUILESS_MAIN(ArrivalsTest)
#include "tst_arrivals.moc"
