#include "app/clients/hub/hubmessage.h"
#include "app/core/settings/appsettings.h"
#include "app/core/utils/timetext.h"
#include "app/database/databaseservice.h"
#include "app/desk/kavrinservice.h"
#include "app/desk/printlogprovider.h"
#include "app/desk/venuehub.h"
#include "app/model/otherdeskprints.h"
#include "app/models/qrscannermodel.h"
#include "app/state/badgedesigns.h"
#include "app/state/printerprovider.h"
#include "app/state/sessionprovider.h"

#include "support/awaittask.h"
#include "support/mosquittofixture.h"
#include "support/recordingcontext.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace kavrin;
using namespace kavrin::app;
using namespace std::chrono_literals;
using testsupport::awaitTask;
using testsupport::MosquittoFixture;
using State = HubClient::State;

namespace {

const QString Event = QStringLiteral("evt-hub");

// One registration desk on the hub: its own cache (which outlives the desk, as a restart
// keeps it), session, print log and hub.
struct Desk
{
    Desk(const QString &cache, const QString &url, const QString &name, HubSettings base = {})
        : database([cache] { return cache; })
        , log(database, printer, session, name)
        , designs(database, session, name)
    {
        awaitTask(database.initialize());
        session.setEventId(Event);
        HubSettings settings = std::move(base);
        settings.url = QUrl(url);
        if (settings.deskId.isEmpty())
            settings.deskId = QStringLiteral("desk-") + name;
        settings.deskName = name;
        settings.passwordMaySend = true;
        hub = std::make_unique<VenueHub>(database, session, log, library, settings, &designs);
        QTRY_VERIFY(log.isLoaded());
        QTRY_VERIFY(designs.isLoaded());
    }

    void print(const QString &registrationId,
        PrintRecord::State state = PrintRecord::State::Printed, int jobId = 0,
        PrintRecord::Source source = PrintRecord::Source::Scan)
    {
        PrintRecord print;
        print.registrationId = registrationId;
        print.eventId = Event;
        print.kind = QStringLiteral("badge-3x1.5");
        print.printer = QStringLiteral("Desk_Queue");
        print.desk = QStringLiteral("desk");
        print.printedAt = QDateTime::currentDateTimeUtc();
        print.state = state;
        print.jobId = jobId;
        print.source = source;
        log.record(print);
    }

    State state() const { return hub->state().value_or(State::Connecting); }
    QString printedAt(const QString &registrationId) const
    {
        const std::optional<PrintSummary> summary = log.summaryOf(registrationId);
        return summary ? summary->desk : QStringLiteral("(not printed)");
    }

    HubLibrary library;
    DatabaseService database;
    SessionProvider session;
    // No printer host: the hub's desks print nothing themselves.
    ZebraPrinterService printer { nullptr };
    PrintLogProvider log;
    BadgeDesigns designs;
    std::unique_ptr<VenueHub> hub;
};

// A desk's scanner that knows José Álvarez as `registrationId` only, with a printer set up, and
// what its reprint guard asked.
struct Scanner
{
    Scanner(PrintLogProvider &log, const QString &registrationId)
        : model(
            [registrationId] {
                TicketRegistrationList guest;
                guest.id = registrationId;
                guest.fullName = QStringLiteral("José Álvarez");
                return QRScannerModel::Registrations { guest };
            },
            printers, log, 10ms)
    {
        printers.saveSetup(BadgeLayout::size3x1_5, QStringLiteral("Desk_Queue"));
        model.setContext(std::make_shared<testsupport::RecordingContext>());
    }

    ZebraPrinterService printer { nullptr };
    PrinterProvider printers { printer };
    QRScannerModel model;
    QSignalSpy guard { &model, &QRScannerModel::reprintRequested };
};

} // namespace

// Desks of one event share their badges through a real mosquitto on a loopback port.
class HubTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_caches;
    QString cache(const QString &name) const { return m_caches.filePath(name + u".db"); }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // A prints and B's guard names desk A at once; the day count at B counts it, once.
    void printAtOneDesk_isKnownAtTheOther()
    {
        MosquittoFixture hub;
        if (!hub.reason().isEmpty())
            QSKIP(qPrintable(hub.reason()));
        Desk a(cache(QStringLiteral("a1")), hub.url(), QStringLiteral("A"));
        Desk b(cache(QStringLiteral("b1")), hub.url(), QStringLiteral("B"));
        QTRY_COMPARE_WITH_TIMEOUT(a.state(), State::Connected, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(b.state(), State::Connected, 10000);

        Scanner scannerAtB(b.log, QStringLiteral("reg-1"));
        QRScannerModel &scanner = scannerAtB.model;
        const QSignalSpy &guard = scannerAtB.guard;

        a.print(QStringLiteral("reg-1"));
        QTRY_COMPARE_WITH_TIMEOUT(b.printedAt(QStringLiteral("reg-1")), QStringLiteral("A"), 1000);
        QVERIFY(!awaitTask(scanner.processScannedData(QStringLiteral("reg-1"))));
        QCOMPARE(guard.size(), 1);
        QVERIFY2(guard.last().at(1).toString().startsWith(
                     QStringLiteral("José Álvarez's badge was printed at desk A at ")),
            qPrintable(guard.last().at(1).toString()));

        const QDate today = QDate::currentDate();
        QCOMPARE(b.log.badgesPrintedOn(today), 0);
        QCOMPARE(b.log.badgesPrintedAtAllDesksOn(today), 1);
        QCOMPARE(b.hub->deskCount(), 2);
        // A's own print comes back from the broker and is not counted again.
        QTest::qWait(100);
        QCOMPARE(a.log.badgesPrintedAtAllDesksOn(today), 1);
        // The outbox is empty once the broker has the print.
        QTRY_VERIFY(awaitTask(a.database.getHubOutbox(Event)).isEmpty());
    }

    // A badge another desk printed in advance is no arrival there yet: the guard knows it, the
    // day's count leaves it out until that desk hands it over.
    void preprintAtOneDesk_isNoArrivalAtTheOther()
    {
        MosquittoFixture hub;
        if (!hub.reason().isEmpty())
            QSKIP(qPrintable(hub.reason()));
        Desk a(cache(QStringLiteral("a-pre")), hub.url(), QStringLiteral("A"));
        Desk b(cache(QStringLiteral("b-pre")), hub.url(), QStringLiteral("B"));
        QTRY_COMPARE_WITH_TIMEOUT(a.state(), State::Connected, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(b.state(), State::Connected, 10000);
        const QDate today = QDate::currentDate();
        a.print(
            QStringLiteral("reg-p"), PrintRecord::State::Printed, 0, PrintRecord::Source::Batch);
        QTRY_COMPARE_WITH_TIMEOUT(b.printedAt(QStringLiteral("reg-p")), QStringLiteral("A"), 5000);
        QVERIFY(b.log.summaryOf(QStringLiteral("reg-p"))->onlyPreprinted());
        QCOMPARE(b.log.badgesPrintedAtAllDesksOn(today), 0);
        QTRY_COMPARE(
            awaitTask(b.database.getHubPrints(Event)).value(0).source, PrintRecord::Source::Batch);

        a.print(
            QStringLiteral("reg-p"), PrintRecord::State::Printed, 0, PrintRecord::Source::HandOver);
        QTRY_COMPARE_WITH_TIMEOUT(b.log.badgesPrintedAtAllDesksOn(today), 1, 5000);
        QVERIFY(!b.log.summaryOf(QStringLiteral("reg-p"))->onlyPreprinted());
    }

    // Two halls, a hub each, joined by a bridge: what a desk prints in one hall reaches the guard
    // and the counts of the other. The bridge down, then back: nothing lost, nothing twice.
    void twoHalls_shareThroughTheBridge()
    {
        MosquittoFixture hallA;
        if (!hallA.reason().isEmpty())
            QSKIP(qPrintable(hallA.reason()));
        testsupport::MosquittoOptions bridged;
        bridged.bridgeTo = hallA.port();
        MosquittoFixture hallB(bridged);
        QVERIFY2(hallB.reason().isEmpty(), qPrintable(hallB.reason()));
        HubSettings quick;
        quick.retryFirst = 1s;
        quick.retryMost = 1s;
        Desk a(cache(QStringLiteral("hall-a")), hallA.url(), QStringLiteral("A"), quick);
        Desk b(cache(QStringLiteral("hall-b")), hallB.url(), QStringLiteral("B"), quick);
        QTRY_COMPARE_WITH_TIMEOUT(a.state(), State::Connected, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(b.state(), State::Connected, 10000);
        const QDate today = QDate::currentDate();
        // The bridge is up once a record crosses it.
        a.print(QStringLiteral("reg-1"));
        QTRY_COMPARE_WITH_TIMEOUT(b.printedAt(QStringLiteral("reg-1")), QStringLiteral("A"), 10000);
        b.print(QStringLiteral("reg-2"));
        QTRY_COMPARE_WITH_TIMEOUT(a.printedAt(QStringLiteral("reg-2")), QStringLiteral("B"), 5000);

        // Hall B's hub, and with it the bridge, goes away; both desks print on.
        hallB.stop();
        QTRY_COMPARE_WITH_TIMEOUT(b.state(), State::Unreachable, 10000);
        a.print(QStringLiteral("reg-3"));
        b.print(QStringLiteral("reg-4"));
        QVERIFY(hallB.start());
        QTRY_COMPARE_WITH_TIMEOUT(b.printedAt(QStringLiteral("reg-3")), QStringLiteral("A"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(a.printedAt(QStringLiteral("reg-4")), QStringLiteral("B"), 10000);
        QTest::qWait(300);
        for (Desk *desk : { &a, &b }) {
            QCOMPARE(desk->log.badgesPrintedAtAllDesksOn(today), 4);
            QCOMPARE(desk->log.otherDeskCount(), 1);
        }
        Scanner scannerAtB(b.log, QStringLiteral("reg-3"));
        QVERIFY(!awaitTask(scannerAtB.model.processScannedData(QStringLiteral("reg-3"))));
        QCOMPARE(scannerAtB.guard.size(), 1);
    }

    // What other desks printed is kept in the cache: a desk that starts again while the hub is
    // away still guards and counts it, and the hub sending it again counts nothing twice.
    void otherDesksPrints_outliveARestartWithoutTheHub()
    {
        testsupport::MosquittoOptions persistent;
        persistent.persistent = true;
        MosquittoFixture hub(persistent);
        if (!hub.reason().isEmpty())
            QSKIP(qPrintable(hub.reason()));
        const QDate today = QDate::currentDate();
        const QString cacheOfB = cache(QStringLiteral("b10"));
        Desk a(cache(QStringLiteral("a10")), hub.url(), QStringLiteral("A"));
        {
            Desk b(cacheOfB, hub.url(), QStringLiteral("B"));
            QTRY_COMPARE_WITH_TIMEOUT(b.state(), State::Connected, 10000);
            a.print(QStringLiteral("reg-1"));
            a.print(QStringLiteral("reg-2"), PrintRecord::State::Sent, 7);
            QTRY_COMPARE_WITH_TIMEOUT(
                b.printedAt(QStringLiteral("reg-1")), QStringLiteral("A"), 5000);
            QTRY_COMPARE(awaitTask(b.database.getHubPrints(Event)).size(), 2);
        }

        hub.stop();
        Desk b(cacheOfB, hub.url(), QStringLiteral("B"));
        QCOMPARE(b.printedAt(QStringLiteral("reg-1")), QStringLiteral("A"));
        QCOMPARE(b.log.badgesPrintedAtAllDesksOn(today), 1);
        Scanner scannerAtB(b.log, QStringLiteral("reg-1"));
        QVERIFY(!awaitTask(scannerAtB.model.processScannedData(QStringLiteral("reg-1"))));
        QCOMPARE(scannerAtB.guard.size(), 1);
        // Still waiting at desk A's printer: what the hub said last.
        QVERIFY(b.log.waitingElsewhereOf(QStringLiteral("reg-2")));

        // The hub back, its retained prints come again: replaced, not added.
        QVERIFY(hub.start());
        QTRY_COMPARE_WITH_TIMEOUT(b.state(), State::Connected, 10000);
        a.print(QStringLiteral("reg-2"));
        QTRY_VERIFY_WITH_TIMEOUT(!b.log.waitingElsewhereOf(QStringLiteral("reg-2")), 5000);
        QCOMPARE(b.log.badgesPrintedAtAllDesksOn(today), 2);
        QTRY_COMPARE(awaitTask(b.database.getHubPrints(Event)).size(), 2);
    }

    // What a desk prints while the hub is away reaches the others once it is back, once; after
    // a restart of the desk too; and a desk that joins late learns every earlier print.
    void printsWhileTheHubIsAway_areSharedWhenItIsBack()
    {
        testsupport::MosquittoOptions persistent;
        persistent.persistent = true;
        MosquittoFixture hub(persistent);
        if (!hub.reason().isEmpty())
            QSKIP(qPrintable(hub.reason()));
        HubSettings quick;
        quick.retryFirst = 1s;
        quick.retryMost = 1s;
        Desk a(cache(QStringLiteral("a2")), hub.url(), QStringLiteral("A"), quick);
        auto b = std::make_unique<Desk>(
            cache(QStringLiteral("b2")), hub.url(), QStringLiteral("B"), quick);
        QTRY_COMPARE_WITH_TIMEOUT(a.state(), State::Connected, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(b->state(), State::Connected, 10000);
        a.print(QStringLiteral("reg-early"));

        hub.stop();
        QTRY_COMPARE_WITH_TIMEOUT(b->state(), State::Unreachable, 10000);
        b->print(QStringLiteral("reg-away"));
        QVERIFY(hub.start());
        QTRY_COMPARE_WITH_TIMEOUT(
            a.printedAt(QStringLiteral("reg-away")), QStringLiteral("B"), 3000);
        QCOMPARE(a.log.summaryOf(QStringLiteral("reg-away"))->count, 1);

        // B is restarted while the hub is away: its outbox is in its cache.
        hub.stop();
        b->print(QStringLiteral("reg-restart"));
        QTRY_VERIFY(!awaitTask(b->database.getHubOutbox(Event)).isEmpty());
        b.reset();
        b = std::make_unique<Desk>(
            cache(QStringLiteral("b2")), hub.url(), QStringLiteral("B"), quick);
        QVERIFY(hub.start());
        QTRY_COMPARE_WITH_TIMEOUT(
            a.printedAt(QStringLiteral("reg-restart")), QStringLiteral("B"), 5000);
        QTRY_VERIFY(awaitTask(b->database.getHubOutbox(Event)).isEmpty());
        const QDate today = QDate::currentDate();
        QCOMPARE(a.log.badgesPrintedAtAllDesksOn(today), 3);

        Desk late(cache(QStringLiteral("c2")), hub.url(), QStringLiteral("C"), quick);
        QTRY_COMPARE_WITH_TIMEOUT(late.log.badgesPrintedAtAllDesksOn(today), 3, 5000);
        QCOMPARE(late.printedAt(QStringLiteral("reg-early")), QStringLiteral("A"));
        QCOMPARE(late.printedAt(QStringLiteral("reg-away")), QStringLiteral("B"));
        QCOMPARE(late.printedAt(QStringLiteral("reg-restart")), QStringLiteral("B"));
        QCOMPARE(late.hub->deskCount(), 3);
    }

    // A broker that lost its retained messages (killed between two saves of its store) no
    // longer holds what the desk printed: after the subscription the desk finds them missing and
    // sends them again, so that a desk that joins later still knows them.
    void brokerThatLostItsStore_getsThePrintsAgain()
    {
        testsupport::MosquittoOptions persistent;
        persistent.persistent = true;
        MosquittoFixture hub(persistent);
        if (!hub.reason().isEmpty())
            QSKIP(qPrintable(hub.reason()));
        HubSettings quick;
        quick.retryFirst = 1s;
        quick.retryMost = 1s;
        quick.compareAfter = 300ms;
        Desk a(cache(QStringLiteral("lost-a")), hub.url(), QStringLiteral("A"), quick);
        QTRY_COMPARE_WITH_TIMEOUT(a.state(), State::Connected, 10000);
        a.print(QStringLiteral("reg-lost"));
        QTRY_VERIFY(awaitTask(a.database.getHubOutbox(Event)).isEmpty());

        hub.kill();
        QVERIFY(hub.start());
        Desk late(cache(QStringLiteral("lost-c")), hub.url(), QStringLiteral("C"), quick);
        QTRY_COMPARE_WITH_TIMEOUT(
            late.printedAt(QStringLiteral("reg-lost")), QStringLiteral("A"), 15000);
        QCOMPARE(late.log.badgesPrintedAtAllDesksOn(QDate::currentDate()), 1);
    }

    // Two desks from one copied configuration share a desk id: the one that hears the other
    // publish under it takes a new id, both stay connected, and each knows the other's prints.
    void copiedDeskId_takesANewOne()
    {
        MosquittoFixture hub;
        if (!hub.reason().isEmpty())
            QSKIP(qPrintable(hub.reason()));
        HubSettings copied;
        copied.deskId = QStringLiteral("desk-copied");
        copied.retryFirst = 1s;
        copied.retryMost = 1s;
        copied.compareAfter = 300ms;
        Desk a(cache(QStringLiteral("copy-a")), hub.url(), QStringLiteral("A"), copied);
        Desk b(cache(QStringLiteral("copy-b")), hub.url(), QStringLiteral("B"), copied);
        QTRY_COMPARE_WITH_TIMEOUT(a.state(), State::Connected, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(b.state(), State::Connected, 10000);
        int aDropped = 0;
        connect(a.hub.get(), &ChangeNotifier::changed, this, [&a, &aDropped] {
            if (a.state() != State::Connected)
                ++aDropped;
        });

        a.print(QStringLiteral("reg-a"));
        QTRY_VERIFY_WITH_TIMEOUT(b.hub->deskIdRenewed(), 5000);
        QVERIFY(b.hub->deskId() != QStringLiteral("desk-copied"));
        QCOMPARE(a.hub->deskId(), QStringLiteral("desk-copied"));
        QVERIFY(!a.hub->deskIdRenewed());
        QTRY_COMPARE_WITH_TIMEOUT(b.state(), State::Connected, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(b.printedAt(QStringLiteral("reg-a")), QStringLiteral("A"), 5000);
        b.print(QStringLiteral("reg-b"));
        QTRY_COMPARE_WITH_TIMEOUT(a.printedAt(QStringLiteral("reg-b")), QStringLiteral("B"), 5000);
        // A was never pushed off the hub by B: no reconnect storm.
        QCOMPARE(aDropped, 0);
        QCOMPARE(a.hub->deskCount(), 2);
    }

    // A badge sent but not come out is shared as such, and counts nowhere until it comes out.
    void sentBadge_countsOnlyOnceItCameOut()
    {
        MosquittoFixture hub;
        if (!hub.reason().isEmpty())
            QSKIP(qPrintable(hub.reason()));
        Desk a(cache(QStringLiteral("a3")), hub.url(), QStringLiteral("A"));
        Desk b(cache(QStringLiteral("b3")), hub.url(), QStringLiteral("B"));
        QTRY_COMPARE_WITH_TIMEOUT(a.state(), State::Connected, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(b.state(), State::Connected, 10000);
        a.print(QStringLiteral("reg-slow"), PrintRecord::State::Sent, 41);
        QTRY_COMPARE(b.hub->deskCount(), 2);
        QCOMPARE(b.printedAt(QStringLiteral("reg-slow")), QStringLiteral("(not printed)"));

        // A scan at B asks before a second badge: A's may come out any moment.
        Scanner scannerAtB(b.log, QStringLiteral("reg-slow"));
        QRScannerModel &scanner = scannerAtB.model;
        const QSignalSpy &guard = scannerAtB.guard;
        QVERIFY(!awaitTask(scanner.processScannedData(QStringLiteral("reg-slow"))));
        QCOMPARE(guard.size(), 1);
        QCOMPARE(guard.last().at(1).toString(),
            QStringLiteral("José Álvarez's badge was sent to the printer at desk A at %1 and has "
                           "not come out yet.")
                .arg(TimeText::of(b.log.waitingElsewhereOf(QStringLiteral("reg-slow"))->last)));
        a.log.settle(QStringLiteral("Desk_Queue"), 41, PrintRecord::State::Printed);
        QTRY_COMPARE_WITH_TIMEOUT(
            b.printedAt(QStringLiteral("reg-slow")), QStringLiteral("A"), 1000);
        QCOMPARE(b.log.badgesPrintedAtAllDesksOn(QDate::currentDate()), 1);
    }

    // A desk name that the others would refuse (too long, a line break in it) is fitted before
    // it is sent; an emoji is no reason to refuse one.
    void oddDeskName_isFittedAndTaken()
    {
        MosquittoFixture hub;
        if (!hub.reason().isEmpty())
            QSKIP(qPrintable(hub.reason()));
        const QString given = QStringLiteral("Halle 🎪\nOst ") + QString(150, QLatin1Char('x'));
        HubSettings odd;
        odd.deskId = QStringLiteral("desk-odd");
        Desk a(cache(QStringLiteral("odd-a")), hub.url(), given, odd);
        Desk b(cache(QStringLiteral("odd-b")), hub.url(), QStringLiteral("B"));
        QTRY_COMPARE_WITH_TIMEOUT(a.state(), State::Connected, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(b.state(), State::Connected, 10000);
        QVERIFY(a.hub->deskNameFitted());
        const QString fitted = a.hub->deskName();
        QCOMPARE(fitted.size(), HubMessage::MostNameLength);
        QVERIFY(fitted.startsWith(QStringLiteral("Halle 🎪 Ost xxx")));
        QVERIFY(fitted.endsWith(QChar(0x2026)));
        QVERIFY(!b.hub->deskNameFitted());

        a.print(QStringLiteral("reg-odd"));
        QTRY_COMPARE_WITH_TIMEOUT(b.printedAt(QStringLiteral("reg-odd")), fitted, 5000);
        // A name cut at its limit never splits a character in two.
        const QString cut = HubMessage::fitDeskName(
            QString(98, QLatin1Char('w')) + QStringLiteral("🎪🎪") + QString(60, QLatin1Char('z')));
        QCOMPARE(cut, QString(98, QLatin1Char('w')) + QChar(0x2026));
        // Invisible characters beyond the first 65,536 (the tags of a region's flag) go too:
        // the other desks refuse them.
        const QString flag = HubMessage::fitDeskName(QStringLiteral(
            "Halle \U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"));
        const HubPrint named { Event, QStringLiteral("reg-flag"), QStringLiteral("desk-flag"), flag,
            QStringLiteral("badge-2x1"), PrintRecord::State::Printed,
            QDateTime::currentDateTimeUtc() };
        QVERIFY(HubMessage::read(HubMessage::topicOf(named), HubMessage::bodyOf(named), Event)
                    .print.has_value());
    }

    // What the hub tells of other desks is bounded: names no print uses any more are let go,
    // and desks past the most a venue has are left out.
    void otherDesks_memoryIsBounded()
    {
        OtherDeskPrints others;
        const QDateTime at = QDateTime::currentDateTimeUtc();
        for (int i = 0; i < 2000; ++i)
            others.merge({ Event, QStringLiteral("reg-1"), QStringLiteral("desk-1"),
                QStringLiteral("Name %1").arg(i), QStringLiteral("badge-2x1"),
                PrintRecord::State::Printed, at.addMSecs(i) });
        // The desk id, its latest name and the kind.
        QCOMPARE(others.textCount(), 3);
        QCOMPARE(others.size(), 1);
        QCOMPARE(others.summaryOf(QStringLiteral("reg-1"))->desk, QStringLiteral("Name 1999"));

        for (int i = 0; i < OtherDeskPrints::MostDesks + 100; ++i)
            others.merge({ Event, QStringLiteral("reg-%1").arg(i),
                QStringLiteral("desk-x%1").arg(i), QStringLiteral("X%1").arg(i),
                QStringLiteral("badge-2x1"), PrintRecord::State::Printed, at });
        QCOMPARE(others.deskCount(), OtherDeskPrints::MostDesks);
        QVERIFY(!others.summaryOf(QStringLiteral("reg-%1").arg(OtherDeskPrints::MostDesks + 50)));
        // A desk already known is still heard.
        QVERIFY(others.merge(
            { Event, QStringLiteral("reg-new"), QStringLiteral("desk-1"), QStringLiteral("Name"),
                QStringLiteral("badge-2x1"), PrintRecord::State::Printed, at.addSecs(5) }));
    }

    // Only registrations the event has count, and only desks that printed one: a record for
    // another registration is kept back until the event has it (a walk-in another desk added).
    void unknownRegistrations_countForNothing()
    {
        OtherDeskPrints others;
        const QDateTime at = QDateTime::currentDateTimeUtc();
        const auto printed = [&](const char *registration, const char *desk, int ms = 0) {
            others.merge({ Event, QString::fromLatin1(registration), QString::fromLatin1(desk),
                QString::fromLatin1(desk), QStringLiteral("badge-2x1"), PrintRecord::State::Printed,
                at.addMSecs(ms) });
        };
        const QDate today = at.toLocalTime().date();
        printed("reg-1", "desk-b");
        printed("nobody-1", "desk-x");
        printed("nobody-2", "desk-x");
        // Before the event's list is known, every record counts.
        QCOMPARE(others.deskCount(), 2);
        QCOMPARE(others.badgesPrintedOn(today), 3);

        const auto known = [](std::initializer_list<const char *> ids) {
            RegistrationList list;
            for (const char *id : ids) {
                TicketRegistrationList record;
                record.id = QString::fromLatin1(id);
                list.append(record);
            }
            return std::make_shared<const RegistrationIds>(list);
        };
        others.setKnown(known({ "reg-1", "reg-2" }));
        QCOMPARE(others.deskCount(), 1);
        QCOMPARE(others.badgesPrintedOn(today), 1);
        printed("reg-2", "desk-c");
        printed("nobody-3", "desk-c");
        printed("reg-1", "desk-b", 10);
        QCOMPARE(others.deskCount(), 2);
        QCOMPARE(others.badgesPrintedOn(today), 2);
        others.setKnown(known({ "reg-1", "reg-2", "nobody-3" }));
        QCOMPARE(others.deskCount(), 2);
        QCOMPARE(others.badgesPrintedOn(today), 3);
        QCOMPARE(others.summaryOf(QStringLiteral("reg-1"))->count, 1);
    }

    // A joining desk reads a million bodies straight from their bytes when they are in the shape
    // desks write; whatever it reads so, or leaves to Qt's JSON parser, reads the same as
    // through the parser alone.
    void hubMessage_readsAsTheParserDoes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("taken");
        const QByteArray at = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8();
        const auto print
            = [&at](const QByteArray &members, const QByteArray &moment = {}) -> QByteArray {
            return "{\"event\":\"evt-hub\",\"registration\":\"reg-1\",\"desk\":\"desk-b\","
                   "\"kind\":\"badge-3x1.5\",\"state\":\"printed\",\"at\":\""
                + (moment.isEmpty() ? at : moment) + "\"" + members + "}";
        };
        QTest::newRow("as desks write it")
            << print(",\"deskName\":\"Desk B\",\"run\":\"r1\"") << true;
        QTest::newRow("white space")
            << QByteArray(" \n" + print(" , \"deskName\" :\t\"Desk B\" ") + "\r\n") << true;
        QTest::newRow("a name beyond ASCII") << print(",\"deskName\":\"Eingang S\xc3\xbc"
                                                      "d \xf0\x9f\x98\x80\"")
                                             << true;
        QTest::newRow("an escape") << print(",\"deskName\":\"Desk \\\"B\\\" \\u00e9\"") << true;
        QTest::newRow("an escaped key") << print(",\"desk\\u004eame\":\"Desk B\"") << true;
        QTest::newRow("a key twice") << print(",\"deskName\":\"A\",\"deskName\":\"B\"") << true;
        QTest::newRow("a name that is no text") << print(",\"deskName\":7") << false;
        QTest::newRow("a byte order mark inside") << print(",\"deskName\":\"B\xef\xbb\xbf"
                                                           "C\"")
                                                  << false;
        QTest::newRow("a byte order mark") << print(",\"deskName\":\"\xef\xbb\xbf"
                                                    "B\"")
                                           << true;
        QTest::newRow("invalid UTF-8") << print(",\"deskName\":\"\xc3\x28\"") << false;
        QTest::newRow("an encoded surrogate") << print(",\"deskName\":\"\xed\xa0\x80\"") << false;
        QTest::newRow("a control character") << print(",\"deskName\":\"a\tb\"") << false;
        QTest::newRow("something after it")
            << QByteArray(print(",\"deskName\":\"B\"") + "x") << false;
        QTest::newRow("a text that does not end") << QByteArray("{\"deskName\":\"B") << false;
        QTest::newRow("an object inside") << print(",\"deskName\":{\"a\":\"b\"}") << false;
        QTest::newRow("an empty object") << QByteArray("{ }") << false;
        QTest::newRow("a moment without its milliseconds")
            << print(",\"deskName\":\"B\"", "2026-11-01T09:01:37Z") << true;
        QTest::newRow("a moment with an offset")
            << print(",\"deskName\":\"B\"", "2026-11-01T09:01:37.000+00:00") << false;
        QTest::newRow("no such day")
            << print(",\"deskName\":\"B\"", "2026-02-30T09:01:37.000Z") << false;
        QTest::newRow("midnight as 24:00")
            << print(",\"deskName\":\"B\"", "2026-11-01T24:00:00.000Z") << true;
        QTest::newRow("a moment with a letter for a digit")
            << print(",\"deskName\":\"B\"", "202x-11-01T09:01:37.000Z") << false;
        QTest::newRow("digits of another script")
            << print(",\"deskName\":\"B\"", "2026-11-01T0\xd9\xa1:01:37.000Z") << false;
    }

    void hubMessage_readsAsTheParserDoes()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, taken);
        const QByteArray topic = "kavrin/v1/evt-hub/prints/reg-1/desk-b";
        const HubMessage::Read direct = HubMessage::read(topic, body, Event);
        const HubMessage::Read parsed = HubMessage::readByTheParser(topic, body, Event);
        QCOMPARE(direct.dropped, parsed.dropped);
        QCOMPARE(direct.print.has_value(), taken);
        QCOMPARE(parsed.print.has_value(), taken);
        if (!taken)
            return;
        QCOMPARE(direct.print->deskName, parsed.print->deskName);
        QCOMPARE(direct.print->registrationId, parsed.print->registrationId);
        QCOMPARE(direct.print->deskId, parsed.print->deskId);
        QCOMPARE(direct.print->run, parsed.print->run);
        QCOMPARE(direct.print->at, parsed.print->at);
        QCOMPARE(direct.print->at.timeSpec(), parsed.print->at.timeSpec());
        QCOMPARE(direct.print->state, parsed.print->state);
    }

    // A hub is outside data: each of these is dropped, or shown as typed, and the desk goes on.
    void badMessages_areDroppedOrKeptAsTyped_data()
    {
        QTest::addColumn<QByteArray>("topic");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("registration");
        QTest::addColumn<QString>("shownDesk");

        const auto body = [](const QString &event, const QString &registration, const QString &desk,
                              const QString &name) {
            return HubMessage::bodyOf(
                { event, registration, desk, name, QStringLiteral("badge-3x1.5"),
                    PrintRecord::State::Printed, QDateTime::currentDateTimeUtc() });
        };
        const QString dropped = QStringLiteral("(not printed)");
        const QByteArray topic = "kavrin/v1/evt-hub/prints/reg-x/desk-x";
        QByteArray big
            = body(Event, QStringLiteral("reg-x"), QStringLiteral("desk-x"), QStringLiteral("X"));
        big.insert(1, "\"pad\":\"" + QByteArray(5000, 'x') + "\",");
        QTest::newRow("too big") << topic << big << QStringLiteral("reg-x") << dropped;
        QTest::newRow("another event") << QByteArray("kavrin/v1/evt-other/prints/reg-x/desk-x")
                                       << body(QStringLiteral("evt-other"), QStringLiteral("reg-x"),
                                              QStringLiteral("desk-x"), QStringLiteral("X"))
                                       << QStringLiteral("reg-x") << dropped;
        QTest::newRow("topic and body disagree")
            << QByteArray("kavrin/v1/evt-hub/prints/reg-y/desk-x")
            << body(Event, QStringLiteral("reg-x"), QStringLiteral("desk-x"), QStringLiteral("X"))
            << QStringLiteral("reg-y") << dropped;
        QTest::newRow("broken JSON")
            << topic << QByteArray("{\"event\":\"evt-hub\",") << QStringLiteral("reg-x") << dropped;
        QByteArray unknown
            = body(Event, QStringLiteral("reg-x"), QStringLiteral("desk-x"), QStringLiteral("X"));
        unknown.insert(1, "\"print\":true,");
        QTest::newRow("unknown field") << topic << unknown << QStringLiteral("reg-x") << dropped;
        QTest::newRow("a name with an emoji")
            << QByteArray("kavrin/v1/evt-hub/prints/reg-e/desk-e")
            << body(Event, QStringLiteral("reg-e"), QStringLiteral("desk-e"),
                   QStringLiteral("Halle 🎪 B"))
            << QStringLiteral("reg-e") << QStringLiteral("Halle 🎪 B");
        QTest::newRow("a line separator in the name")
            << QByteArray("kavrin/v1/evt-hub/prints/reg-l/desk-l")
            << body(Event, QStringLiteral("reg-l"), QStringLiteral("desk-l"),
                   QStringLiteral("Desk\u2028B"))
            << QStringLiteral("reg-l") << dropped;
        QTest::newRow("a time a year ahead")
            << QByteArray("kavrin/v1/evt-hub/prints/reg-t/desk-t")
            << HubMessage::bodyOf({ Event, QStringLiteral("reg-t"), QStringLiteral("desk-t"),
                   QStringLiteral("T"), QStringLiteral("badge-3x1.5"), PrintRecord::State::Printed,
                   QDateTime::currentDateTimeUtc().addDays(365) })
            << QStringLiteral("reg-t") << dropped;
        QTest::newRow("a name with markup")
            << QByteArray("kavrin/v1/evt-hub/prints/reg-m/desk-m")
            << body(Event, QStringLiteral("reg-m"), QStringLiteral("desk-m"),
                   QStringLiteral("<b>Desk</b> <img src=x>"))
            << QStringLiteral("reg-m") << QStringLiteral("<b>Desk</b> <img src=x>");
    }

    void badMessages_areDroppedOrKeptAsTyped()
    {
        QFETCH(QByteArray, topic);
        QFETCH(QByteArray, body);
        QFETCH(QString, registration);
        QFETCH(QString, shownDesk);
        MosquittoFixture hub;
        if (!hub.reason().isEmpty())
            QSKIP(qPrintable(hub.reason()));
        Desk desk(cache(QStringLiteral("bad-") + QString::fromLatin1(QTest::currentDataTag())),
            hub.url(), QStringLiteral("D"));
        QTRY_COMPARE_WITH_TIMEOUT(desk.state(), State::Connected, 10000);
        QVERIFY(hub.publish(topic, body));
        // A good print after the bad one: once it is here, the bad one has been read too.
        QVERIFY(hub.publish("kavrin/v1/evt-hub/prints/reg-good/desk-g",
            HubMessage::bodyOf({ Event, QStringLiteral("reg-good"), QStringLiteral("desk-g"),
                QStringLiteral("G"), QStringLiteral("badge-2x1"), PrintRecord::State::Printed,
                QDateTime::currentDateTimeUtc() })));
        QTRY_COMPARE_WITH_TIMEOUT(
            desk.printedAt(QStringLiteral("reg-good")), QStringLiteral("G"), 5000);
        QCOMPARE(desk.printedAt(registration), shownDesk);
        QCOMPARE(desk.state(), State::Connected);
    }

    // A hub that admits desks by certificate: a desk with its certificate and key connects
    // without a password; one without, or with a certificate and no key, does not.
    void clientCertificate_admitsTheDesk()
    {
        testsupport::MosquittoOptions locked;
        locked.tls = true;
        locked.clientCertificates = true;
        MosquittoFixture hub(locked);
        if (!hub.reason().isEmpty())
            QSKIP(qPrintable(hub.reason()));
        HubSettings admitted;
        admitted.caFile = hub.certificate();
        admitted.certFile = hub.clientCertificate();
        admitted.keyFile = hub.clientKey();
        Desk a(cache(QStringLiteral("a9")), hub.url(), QStringLiteral("A"), admitted);
        QTRY_COMPARE_WITH_TIMEOUT(a.state(), State::Connected, 10000);

        HubSettings without = admitted;
        without.certFile.clear();
        without.keyFile.clear();
        Desk b(cache(QStringLiteral("b9")), hub.url(), QStringLiteral("B"), without);
        HubSettings halfDone = admitted;
        halfDone.keyFile.clear();
        Desk c(cache(QStringLiteral("c9")), hub.url(), QStringLiteral("C"), halfDone);
        QCOMPARE(c.state(), State::TlsFailed);
        QTest::qWait(500);
        QVERIFY(b.state() != State::Connected);
        QCOMPARE(a.state(), State::Connected);
    }

    // A hub with a password file and TLS: the right password connects, a wrong one is refused
    // and not tried again and again; a password is never sent in the clear to another machine.
    void password_overTlsOnly()
    {
        testsupport::MosquittoOptions locked;
        locked.user = QStringLiteral("desk");
        locked.password = QStringLiteral("s3cret venue");
        locked.tls = true;
        MosquittoFixture hub(locked);
        if (!hub.reason().isEmpty())
            QSKIP(qPrintable(hub.reason()));
        HubSettings right;
        right.user = QStringLiteral("desk");
        right.password = QStringLiteral("s3cret venue");
        right.caFile = hub.certificate();
        Desk a(cache(QStringLiteral("a5")), hub.url(), QStringLiteral("A"), right);
        QTRY_COMPARE_WITH_TIMEOUT(a.state(), State::Connected, 10000);

        HubSettings wrong = right;
        wrong.password = QStringLiteral("guessed");
        Desk b(cache(QStringLiteral("b5")), hub.url(), QStringLiteral("B"), wrong);
        QTRY_COMPARE_WITH_TIMEOUT(b.state(), State::Refused, 10000);

        // Without the hub's certificate the desk does not trust it, and sends nothing.
        HubSettings untrusted = right;
        untrusted.caFile.clear();
        Desk c(cache(QStringLiteral("c5")), hub.url(), QStringLiteral("C"), untrusted);
        QTest::qWait(300);
        QVERIFY(c.state() != State::Connected);

        qputenv("KAVRIN_HUB_URL", "mqtt://192.0.2.10:1883");
        qputenv("KAVRIN_HUB_PASSWORD", "s3cret venue");
        const HubSettings plain = VenueHub::fromSettings(AppSettings::fromEnvironment());
        QVERIFY(!plain.passwordMaySend);
        const HubLibrary library;
        HubClient client(library, plain, Event);
        QCOMPARE(client.state(), State::NotSent);
        qputenv("KAVRIN_HUB_URL", "mqtts://192.0.2.10:8883");
        QVERIFY(VenueHub::fromSettings(AppSettings::fromEnvironment()).passwordMaySend);
        QVERIFY(!VenueHub::fromSettings(AppSettings::fromEnvironment()).passwordInClear());

        // Allowed over plain connections, the password goes, and the desk says it does.
        qputenv("KAVRIN_ALLOW_PLAIN_HTTP", "1");
        qputenv("KAVRIN_HUB_URL", "mqtt://192.0.2.10:1883");
        QVERIFY(VenueHub::fromSettings(AppSettings::fromEnvironment()).passwordInClear());
        qputenv("KAVRIN_HUB_URL", "mqtt://127.0.0.1:1883");
        QVERIFY(!VenueHub::fromSettings(AppSettings::fromEnvironment()).passwordInClear());
        qunsetenv("KAVRIN_ALLOW_PLAIN_HTTP");
        qunsetenv("KAVRIN_HUB_URL");
        qunsetenv("KAVRIN_HUB_PASSWORD");

        // A desk's certificate and key are read as the settings name them.
        qputenv("KAVRIN_HUB_CERT_FILE", "/etc/kavrin/desk.crt");
        qputenv("KAVRIN_HUB_KEY_FILE", "/etc/kavrin/desk.key");
        const HubSettings byCertificate = VenueHub::fromSettings(AppSettings::fromEnvironment());
        QCOMPARE(byCertificate.certFile, QStringLiteral("/etc/kavrin/desk.crt"));
        QCOMPARE(byCertificate.keyFile, QStringLiteral("/etc/kavrin/desk.key"));
        qunsetenv("KAVRIN_HUB_CERT_FILE");
        qunsetenv("KAVRIN_HUB_KEY_FILE");
    }

    // A CA file that cannot be read leaves no TLS to speak: the desk does not connect at all,
    // where libmosquitto would have sent its name and password in the clear at every retry.
    void tlsThatFails_sendsNothing()
    {
        QTcpServer plain;
        QVERIFY(plain.listen(QHostAddress::LocalHost));
        QByteArray heard;
        int connections = 0;
        connect(&plain, &QTcpServer::newConnection, &plain, [&] {
            while (QTcpSocket *socket = plain.nextPendingConnection()) {
                ++connections;
                connect(socket, &QTcpSocket::readyRead, socket,
                    [&heard, socket] { heard += socket->readAll(); });
            }
        });
        HubSettings settings;
        settings.user = QStringLiteral("desk");
        settings.password = QStringLiteral("s3cret venue");
        settings.caFile = m_caches.filePath(QStringLiteral("no-such-ca.pem"));
        settings.retryFirst = 1s;
        settings.retryMost = 1s;
        Desk desk(cache(QStringLiteral("tls")),
            QStringLiteral("mqtts://127.0.0.1:%1").arg(plain.serverPort()), QStringLiteral("T"),
            settings);
        QCOMPARE(desk.state(), State::TlsFailed);
        QTest::qWait(1500);
        QCOMPARE(connections, 0);
        QVERIFY(!heard.contains("s3cret"));
        QCOMPARE(desk.state(), State::TlsFailed);
    }

    // Each desk has its own account, and the broker lets it write only the records that end in
    // its user name: a desk that poses as another is refused, and nothing changes elsewhere.
    // A design saved at A is the look of B's next badge, and stays B's after a restart without
    // the hub; B says whose it is. A's design for another event, or one that claims to be
    // another desk's, changes nothing at B.
    void designSavedAtOneDesk_isUsedByTheOthersNextPrint()
    {
        MosquittoFixture hub;
        if (!hub.reason().isEmpty())
            QSKIP(qPrintable(hub.reason()));
        auto a = std::make_unique<Desk>(
            cache(QStringLiteral("design-a")), hub.url(), QStringLiteral("A"));
        auto b = std::make_unique<Desk>(
            cache(QStringLiteral("design-b")), hub.url(), QStringLiteral("B"));
        QTRY_COMPARE_WITH_TIMEOUT(a->state(), State::Connected, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(b->state(), State::Connected, 10000);
        ZebraPrinterService printer { nullptr };
        PrinterProvider printersAtB { printer };
        printersAtB.saveSetup(BadgeLayout::size3x1_5, QStringLiteral("Desk_Queue"));
        printersAtB.followDesigns(b->designs);
        TicketRegistrationList guest;
        guest.id = QStringLiteral("reg-1");
        guest.fullName = QStringLiteral("José Álvarez");
        guest.ticket = Ticket { QStringLiteral("t1"), QStringLiteral("Speaker"), std::nullopt };
        const LabelLayout standard = KavrinService::badgeLabel(guest, *printersAtB.savedSetup());
        QVERIFY(standard.boxes.isEmpty());

        QSignalSpy adopted(&b->designs, &BadgeDesigns::adopted);
        BadgeDesign design = BadgeDesign::starting({ QStringLiteral("Speaker") });
        design.bands.first().color = QColor(0xC62828);
        QVERIFY(awaitTask(a->designs.save(design)));
        QTRY_COMPARE_WITH_TIMEOUT(adopted.size(), 1, 5000);
        const BadgeDesign taken = adopted.first().first().value<BadgeDesign>();
        QCOMPARE(taken.deskName, QStringLiteral("A"));
        QVERIFY(taken.sameLook(*a->designs.current()));
        const LabelLayout designed = KavrinService::badgeLabel(guest, *printersAtB.savedSetup());
        QCOMPARE(designed.boxes.size(), 1);
        QCOMPARE(designed.boxes.first().color, QColor(0xC62828).rgba());
        QCOMPARE(
            designed.texts, a->designs.current()->layout(KavrinService::badgeFields(guest)).texts);

        // Another event's design, in this event's topic or in its own, is no design here.
        BadgeDesign elsewhere = design;
        elsewhere.eventId = QStringLiteral("evt-other");
        elsewhere.savedAt = QDateTime::currentDateTimeUtc().addSecs(60);
        elsewhere.bands.first().color = QColor(0x2E7D32);
        QVERIFY(hub.publish(
            HubMessage::designTopicOf(Event, QStringLiteral("desk-Z")), elsewhere.toJson()));
        QVERIFY(hub.publish(
            HubMessage::designTopicOf(QStringLiteral("evt-other"), QStringLiteral("desk-Z")),
            elsewhere.toJson()));
        QTest::qWait(300);
        QCOMPARE(adopted.size(), 1);

        // B goes back to the standard badge: A's design, still on the hub, is not taken again
        // when B starts and reaches the hub; a design A saves after is.
        QVERIFY(awaitTask(b->designs.useStandard()));
        b = std::make_unique<Desk>(
            cache(QStringLiteral("design-b")), hub.url(), QStringLiteral("B"));
        QTRY_COMPARE_WITH_TIMEOUT(b->state(), State::Connected, 10000);
        QSignalSpy adoptedAgain(&b->designs, &BadgeDesigns::adopted);
        QTest::qWait(500);
        QVERIFY(!b->designs.current());
        QCOMPARE(adoptedAgain.size(), 0);
        design.align = LabelText::Align::Center;
        QVERIFY(awaitTask(a->designs.save(design)));
        QTRY_COMPARE_WITH_TIMEOUT(adoptedAgain.size(), 1, 5000);
        QCOMPARE(b->designs.current()->align, LabelText::Align::Center);

        // B starts again without the hub: the design is still its own.
        b.reset();
        hub.stop();
        Desk again(cache(QStringLiteral("design-b")), QStringLiteral("mqtt://127.0.0.1:1"),
            QStringLiteral("B"));
        QVERIFY(again.designs.current());
        QVERIFY(again.designs.current()->sameLook(*a->designs.current()));
    }

    void deskWritesOnlyUnderItsOwnName()
    {
        testsupport::MosquittoOptions venue;
        venue.accounts = { { QStringLiteral("desk-a"), QStringLiteral("pass a") },
            { QStringLiteral("desk-b"), QStringLiteral("pass b") } };
        venue.aclFile = QStringLiteral(KAVRIN_SOURCE_DIR "/packaging/mosquitto/kavrin.acl");
        MosquittoFixture hub(venue);
        if (!hub.reason().isEmpty())
            QSKIP(qPrintable(hub.reason()));
        HubSettings asA;
        asA.user = QStringLiteral("desk-a");
        asA.password = QStringLiteral("pass a");
        HubSettings asB;
        asB.user = QStringLiteral("desk-b");
        asB.password = QStringLiteral("pass b");
        Desk a(cache(QStringLiteral("acl-a")), hub.url(), QStringLiteral("A"), asA);
        Desk b(cache(QStringLiteral("acl-b")), hub.url(), QStringLiteral("B"), asB);
        QTRY_COMPARE_WITH_TIMEOUT(a.state(), State::Connected, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(b.state(), State::Connected, 10000);
        // The desk id in the topic is the account's user name.
        QCOMPARE(a.hub->deskId(), QStringLiteral("desk-a"));

        a.print(QStringLiteral("reg-own"));
        QTRY_COMPARE_WITH_TIMEOUT(
            b.printedAt(QStringLiteral("reg-own")), QStringLiteral("A"), 5000);

        const auto print = [](const QString &registration, const QString &desk) {
            return HubPrint { Event, registration, desk, QStringLiteral("Posing"),
                QStringLiteral("badge-3x1.5"), PrintRecord::State::Printed,
                QDateTime::currentDateTimeUtc() };
        };
        // A writes as B, and as a desk nobody has: the broker takes neither.
        for (const QString &other : { QStringLiteral("desk-b"), QStringLiteral("desk-z") }) {
            const HubPrint posing = print(QStringLiteral("reg-posed"), other);
            QVERIFY(hub.publish(HubMessage::topicOf(posing), HubMessage::bodyOf(posing),
                QStringLiteral("desk-a"), QStringLiteral("pass a")));
        }
        // Nor may A write a badge design as B.
        QSignalSpy designsAtB(&b.designs, &BadgeDesigns::adopted);
        BadgeDesign posed = BadgeDesign::starting({ QStringLiteral("Speaker") });
        posed.eventId = Event;
        posed.savedAt = QDateTime::currentDateTimeUtc();
        QVERIFY(hub.publish(HubMessage::designTopicOf(Event, QStringLiteral("desk-b")),
            posed.toJson(), QStringLiteral("desk-a"), QStringLiteral("pass a")));
        // A writes as itself: once B has it, B has seen whatever came before.
        const HubPrint own = print(QStringLiteral("reg-after"), QStringLiteral("desk-a"));
        QVERIFY(hub.publish(HubMessage::topicOf(own), HubMessage::bodyOf(own),
            QStringLiteral("desk-a"), QStringLiteral("pass a")));
        QTRY_COMPARE_WITH_TIMEOUT(
            b.printedAt(QStringLiteral("reg-after")), QStringLiteral("Posing"), 5000);
        QCOMPARE(b.printedAt(QStringLiteral("reg-posed")), QStringLiteral("(not printed)"));
        QCOMPARE(a.printedAt(QStringLiteral("reg-posed")), QStringLiteral("(not printed)"));
        QCOMPARE(b.hub->deskCount(), 2);
        QCOMPARE(designsAtB.size(), 0);
        // A's own design, saved at A, reaches B under A's account.
        QVERIFY(awaitTask(a.designs.save(BadgeDesign::starting({ QStringLiteral("Staff") }))));
        QTRY_COMPARE_WITH_TIMEOUT(designsAtB.size(), 1, 5000);
    }
};

QTEST_GUILESS_MAIN(HubTest)
#include "tst_hub.moc"
