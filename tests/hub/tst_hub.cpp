#include "app/core/hub/hubmessage.h"
#include "app/database/databaseservice.h"
#include "app/provider/models/qrscannermodel.h"
#include "app/provider/printerprovider.h"
#include "app/provider/printlogprovider.h"
#include "app/provider/sessionprovider.h"
#include "app/provider/venuehub.h"

#include "support/awaittask.h"
#include "support/mosquittofixture.h"
#include "support/recordingcontext.h"

#include <QSignalSpy>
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
    {
        awaitTask(database.initialize());
        session.setEventId(Event);
        HubSettings settings = std::move(base);
        settings.url = QUrl(url);
        settings.deskId = QStringLiteral("desk-") + name;
        settings.deskName = name;
        settings.passwordMaySend = true;
        hub = std::make_unique<VenueHub>(database, session, log, settings);
        QTRY_VERIFY(log.isLoaded());
    }

    void print(const QString &registrationId,
        PrintRecord::State state = PrintRecord::State::Printed, int jobId = 0)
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
        log.record(print);
    }

    State state() const { return hub->state().value_or(State::Connecting); }
    QString printedAt(const QString &registrationId) const
    {
        const std::optional<PrintSummary> summary = log.summaryOf(registrationId);
        return summary ? summary->desk : QStringLiteral("(not printed)");
    }

    DatabaseService database;
    SessionProvider session;
    PrintLogProvider log { database, session };
    std::unique_ptr<VenueHub> hub;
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

        PrinterProvider printers;
        printers.saveSetup(BadgeLayout::size3x1_5, QStringLiteral("Desk_Queue"));
        TicketRegistrationList guest;
        guest.id = QStringLiteral("reg-1");
        guest.fullName = QStringLiteral("José Álvarez");
        QRScannerModel scanner(
            [guest] { return QRScannerModel::Registrations { guest }; }, printers, b.log, 10ms);
        scanner.setContext(std::make_shared<testsupport::RecordingContext>());
        QSignalSpy guard(&scanner, &QRScannerModel::reprintRequested);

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
        a.log.settle(QStringLiteral("Desk_Queue"), 41, PrintRecord::State::Printed);
        QTRY_COMPARE_WITH_TIMEOUT(
            b.printedAt(QStringLiteral("reg-slow")), QStringLiteral("A"), 1000);
        QCOMPARE(b.log.badgesPrintedAtAllDesksOn(QDate::currentDate()), 1);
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
        const HubSettings plain = VenueHub::fromSettings();
        QVERIFY(!plain.passwordMaySend);
        HubClient client(plain, Event);
        QCOMPARE(client.state(), State::NotSent);
        qputenv("KAVRIN_HUB_URL", "mqtts://192.0.2.10:8883");
        QVERIFY(VenueHub::fromSettings().passwordMaySend);
        qunsetenv("KAVRIN_HUB_URL");
        qunsetenv("KAVRIN_HUB_PASSWORD");
    }
};

QTEST_GUILESS_MAIN(HubTest)
#include "tst_hub.moc"
