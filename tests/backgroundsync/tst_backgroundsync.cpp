#include "app/database/databaseservice.h"
#include "app/desk/backgroundsync.h"
#include "app/desk/printlogprovider.h"
#include "app/models/qrscannermodel.h"
#include "app/models/ticketsearchmodel.h"
#include "app/state/addticketregistrationprovider.h"
#include "app/state/printerprovider.h"
#include "app/state/sessionprovider.h"
#include "app/state/ticketregistrationprovider.h"
#include "tools/demobackend/demobackend.h"

#include "support/awaittask.h"
#include "support/backendsettings.h"
#include "support/deskenvironment.h"
#include "support/fakeprinterhost.h"
#include "support/recordingcontext.h"
#include "support/settingsdir.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kavrin;
using namespace kavrin::app;
using namespace std::chrono_literals;
using testsupport::awaitTask;
using testsupport::RecordingContext;
using Fault = tools::DemoBackend::Fault;

namespace {

// One registration desk: its own cache, session and lists, signed in to `eventId`.
struct DeskUnderTest
{
    DeskUnderTest(const QString &eventId, const AppSettings &settings)
        : backend(settings)
    {
        awaitTask(database.initialize());
        session.setEventId(eventId);
        // What the desk shows: a fetch no screen started tells it there.
        session.setDesk(context);
    }

    QTemporaryDir dir;
    DatabaseService database { [path = dir.filePath(QStringLiteral("kavrin.db"))] {
        return path;
    } };
    GetServiceUtils backend;
    SessionProvider session;
    TicketRegistrationProvider registrations { database, backend, session };
    // The desk's scans print through a host of the test's own.
    ZebraPrinterService hostless { nullptr };
    PrintLogProvider log { database, hostless, session, QStringLiteral("Desk") };
    std::shared_ptr<RecordingContext> context = std::make_shared<RecordingContext>();

    // What signing in loads.
    void load()
    {
        awaitTask(registrations.fetchParticipantList(context));
        awaitTask(registrations.fetchTicketRegistrationData(context));
    }

    bool lists(const QString &name) const
    {
        const auto &list = registrations.registrationList();
        return list && std::any_of(list->cbegin(), list->cend(), [&name](const auto &r) {
            return r.fullName == name;
        });
    }

    std::optional<QString> idOf(const QString &name) const
    {
        for (const TicketRegistrationList &r :
            registrations.registrationList().value_or(TicketRegistrationProvider::Registrations()))
            if (r.fullName == name)
                return r.id;
        return std::nullopt;
    }
};

} // namespace

// Two desks at one event, one backend: what one registers, the other finds without a "Sync".
class BackgroundSyncTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;
    std::unique_ptr<tools::DemoBackend> m_backend;
    std::unique_ptr<DeskUnderTest> m_a;
    std::unique_ptr<DeskUnderTest> m_b;

    // Desk B registers a walk-in; true when the backend took it.
    bool registerAtDeskB(const QString &name)
    {
        AddTicketRegistrationProvider members(m_b->backend, m_b->session);
        awaitTask(members.getTicketsList(m_b->context, m_b->session.eventId()));
        return awaitTask(members.submitTicketRegistration(m_b->context, m_b->registrations,
            QStringLiteral("walk.in@example.org"), m_b->session.eventId(), name,
            QStringLiteral("98765432")));
    }

    static BackgroundSync::Intervals often() { return { 40ms, 0ms, 320ms }; }

    int participantRequests() const
    {
        const QStringList all = m_backend->requests();
        return int(std::count_if(all.cbegin(), all.cend(),
            [](const QString &r) { return r.contains(QLatin1String("participant-type")); }));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        testsupport::useSettingsIn(m_settings);
    }

    void init()
    {
        m_backend = testsupport::startDemoBackend();
        QVERIFY(m_backend);
        const AppSettings settings = testsupport::settingsFor(m_backend->baseUrl());
        m_a = std::make_unique<DeskUnderTest>(m_backend->event().id, settings);
        m_b = std::make_unique<DeskUnderTest>(m_backend->event().id, settings);
        m_a->load();
        m_b->load();
        QVERIFY(m_a->registrations.registrationList());
    }

    void cleanup()
    {
        m_a.reset();
        m_b.reset();
        m_backend.reset();
    }

    // An interval a timer cannot hold is a day; a setting that is no number keeps the default.
    // Each says so in the log.
    void intervals_fromSettings_data()
    {
        QTest::addColumn<QByteArray>("participants");
        QTest::addColumn<QByteArray>("full");
        QTest::addColumn<qint64>("participantSeconds");
        QTest::addColumn<qint64>("fullMinutes");
        QTest::addColumn<QString>("logged");
        QTest::newRow("as set") << QByteArray("30") << QByteArray("5") << qint64(30) << qint64(5)
                                << QString();
        QTest::newRow("unset") << QByteArray() << QByteArray() << qint64(60) << qint64(10)
                               << QString();
        QTest::newRow("wraps a timer")
            << QByteArray("4294968") << QByteArray("100000") << qint64(86400) << qint64(1440)
            << QStringLiteral("is more than a day");
        QTest::newRow("past an int's milliseconds")
            << QByteArray("2147484") << QByteArray("1440") << qint64(86400) << qint64(1440)
            << QStringLiteral("is more than a day");
        QTest::newRow("no number") << QByteArray("often") << QByteArray("-3") << qint64(60)
                                   << qint64(10) << QStringLiteral("is no whole number");
    }

    void intervals_fromSettings()
    {
        QFETCH(QByteArray, participants);
        QFETCH(QByteArray, full);
        QFETCH(qint64, participantSeconds);
        QFETCH(qint64, fullMinutes);
        QFETCH(QString, logged);
        qputenv("KAVRIN_PARTICIPANT_SYNC_SECONDS", participants);
        qputenv("KAVRIN_FULL_SYNC_MINUTES", full);
        const auto unset = qScopeGuard([] {
            qunsetenv("KAVRIN_PARTICIPANT_SYNC_SECONDS");
            qunsetenv("KAVRIN_FULL_SYNC_MINUTES");
        });
        if (!logged.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logged));
        const BackgroundSync::Intervals intervals
            = BackgroundSync::fromSettings(AppSettings::fromEnvironment());
        QCOMPARE(intervals.participants, std::chrono::seconds(participantSeconds));
        QCOMPARE(intervals.full, std::chrono::minutes(fullMinutes));
    }

    // A walk-in registered at desk B is in desk A's list, search and cache after one
    // participant interval, with no "Sync" pressed.
    void walkInAtDeskB_isFoundAtDeskA()
    {
        QVERIFY(registerAtDeskB(QStringLiteral("Walk In Quillon")));
        QVERIFY(!m_a->lists(QStringLiteral("Walk In Quillon")));
        BackgroundSync sync(m_a->registrations, m_a->session, often());

        QTRY_VERIFY(m_a->lists(QStringLiteral("Walk In Quillon")));
        TicketSearchModel search(0ms);
        search.setText(QStringLiteral("quillon"), *m_a->registrations.registrationList());
        QTRY_COMPARE(search.resultCount(), 1);
        QCOMPARE(search.record(0).fullName, QStringLiteral("Walk In Quillon"));
        QVERIFY(search.record(0).isParticipant);
        // In desk A's cache too, beside every row it had: a restart offline still finds them.
        const auto cached = awaitTask(m_a->database.getTicketRegistrations(m_a->session.eventId()));
        QCOMPARE(cached.size(), m_a->registrations.registrationList()->size());
        QVERIFY(std::any_of(cached.cbegin(), cached.cend(),
            [](const auto &r) { return r.fullName == QStringLiteral("Walk In Quillon"); }));
        QVERIFY(m_a->context->messages.isEmpty());
        QVERIFY(m_a->registrations.syncedAt());
    }

    // Without the backend, background fetches say nothing, come less and less often, and the
    // desk knows it works from its copy; once the backend answers, all is as before.
    // A backend that fails on its side, or answers what cannot be read, has not synced the desk:
    // the fetches are quiet and back off as offline, and the sync time stays that of the last
    // good answer until the backend answers again.
    void backendFailing_isQuietBacksOffAndRecovers_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("503") << 503;
        QTest::newRow("500") << 500;
        QTest::newRow("an unreadable body") << 0;
    }

    void backendFailing_isQuietBacksOffAndRecovers()
    {
        QFETCH(int, status);
        BackgroundSync sync(m_a->registrations, m_a->session, often());
        const std::optional<QDateTime> before = m_a->registrations.syncedAt();
        QVERIFY(before);
        Fault fault = Fault::withStatus(QStringLiteral("/api/v1/ticket-registration"), status);
        fault.malformed = status == 0;
        m_backend->setFault(fault);
        QTRY_VERIFY(m_a->registrations.isBackendFailing());
        QVERIFY(!m_a->registrations.isOffline());
        QTRY_COMPARE(sync.participantDelay(), 320ms);
        QCOMPARE(m_a->registrations.syncedAt(), before);
        QCOMPARE(m_a->context->messages, QStringList());

        m_backend->clearFaults();
        QTRY_VERIFY_WITH_TIMEOUT(!m_a->registrations.isBackendFailing(), 5000);
        QTRY_COMPARE(sync.participantDelay(), 40ms);
        QVERIFY(*m_a->registrations.syncedAt() > *before);
    }

    void offline_isQuietBacksOffAndRecovers()
    {
        BackgroundSync sync(m_a->registrations, m_a->session, often());
        QCOMPARE(sync.participantDelay(), 40ms);
        const qsizetype listed = m_a->registrations.registrationList()->size();
        m_backend->setReachable(false);
        QTRY_VERIFY(m_a->registrations.isOffline());
        QTRY_COMPARE(sync.participantDelay(), 320ms);
        QCOMPARE(m_a->context->messages, QStringList());
        QCOMPARE(m_a->registrations.registrationList()->size(), listed);
        QVERIFY(!m_a->registrations.isDataLoading());

        m_backend->setReachable(true);
        QTRY_VERIFY_WITH_TIMEOUT(!m_a->registrations.isOffline(), 5000);
        // The delay is set again once the fetch that found the backend has ended.
        QTRY_COMPARE(sync.participantDelay(), 40ms);
        QVERIFY(m_a->registrations.syncedAt());
        QCOMPARE(m_a->context->messages, QStringList());
    }

    // A background fetch does not start while a "Sync" of the same kind runs.
    void noOverlapWithAManualSync()
    {
        BackgroundSync sync(m_a->registrations, m_a->session, { 20ms, 0ms, 320ms });
        m_backend->setFault(
            Fault::delayed(QStringLiteral("/api/v1/ticket-registration/participant-type"), 400));
        const int before = participantRequests();
        auto manual = m_a->registrations.fetchParticipantList(m_a->context);
        QTest::qWait(300); // about fifteen background ticks
        QVERIFY(m_a->registrations.isParticipantFetchRunning());
        QCOMPARE(participantRequests(), before + 1);
        awaitTask(std::move(manual));
    }

    // A desk the backend no longer accepts is signed out, as after any other fetch.
    void rejectedDuringABackgroundSync_signsOut()
    {
        BackgroundSync sync(m_a->registrations, m_a->session, often());
        m_backend->setFault(
            Fault::withStatus(QStringLiteral("/api/v1/ticket-registration/participant-type"), 401));
        QTRY_COMPARE(m_a->session.eventId(), QString());
        QCOMPARE(m_a->context->splashReplacements, 1);
        QCOMPARE(m_a->context->messages, QStringList { QStringLiteral("401 - Login Failed") });
    }

    // A scanned ticket that is not listed gets one fresh look at the participants: a member
    // registered at desk B a moment ago prints; an unknown code is still not found; offline
    // the answer comes at once.
    void scan_looksAgainBeforeNotFound()
    {
        testsupport::FakePrinterHost host;
        PrinterProvider printers(host.printer());
        printers.saveSetup(BadgeLayout::size3x1_5, QStringLiteral("Desk"));
        QRScannerModel model(
            [this] { return m_a->registrations.registrationList(); }, printers, m_a->log, 10ms);
        model.setContext(m_a->context);
        int looks = 0;
        model.setFreshLook([this, &looks] {
            ++looks;
            // Generous: the sanitizer build is slow, and the limit is not what is tested here.
            return m_a->registrations.fetchParticipantsFor(10s, m_a->context);
        });
        QSignalSpy results(&model, &QRScannerModel::scanned);

        QVERIFY(registerAtDeskB(QStringLiteral("Just Registered")));
        const std::optional<QString> id = m_b->idOf(QStringLiteral("Just Registered"));
        QVERIFY(id);
        QVERIFY(!m_a->lists(QStringLiteral("Just Registered")));
        QVERIFY(awaitTask(model.processScannedData(*id)));
        QCOMPARE(looks, 1);
        QCOMPARE(results.last().first().value<ScanResult>().outcome, ScanResult::Outcome::Printed);
        QCOMPARE(host.printed.size(), 1);

        QSignalSpy dialogs(&model, &QRScannerModel::errorDialogRequested);
        QVERIFY(!awaitTask(model.processScannedData(QStringLiteral("no-such-ticket"))));
        QCOMPARE(looks, 2);
        QCOMPARE(dialogs.last().first().toString(), QStringLiteral("Ticket Not Found"));

        m_backend->setReachable(false);
        awaitTask(m_a->registrations.fetchParticipantList(
            m_a->context, TicketRegistrationProvider::Notices::Quiet));
        QVERIFY(m_a->registrations.isOffline());
        const int requests = participantRequests();
        QVERIFY(!awaitTask(model.processScannedData(QStringLiteral("no-such-ticket"))));
        QCOMPARE(dialogs.last().first().toString(), QStringLiteral("Ticket Not Found"));
        QCOMPARE(participantRequests(), requests);
        QCOMPARE(host.printed.size(), 1);
    }
};

QTEST_GUILESS_MAIN(BackgroundSyncTest)
#include "tst_backgroundsync.moc"
