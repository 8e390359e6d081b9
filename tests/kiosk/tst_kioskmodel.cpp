/*
 * Runs a KioskModel on top of a QRScannerModel and checks the message it holds after each scan.
 * init() builds a new chain for every test function and data row: host, log, printers, jobs,
 * scanner, kiosk. A test passes a code to processScannedData(), waits for the task, then polls
 * shown(), because messages come and go on timers in the event loop. The timings are cut to
 * milliseconds so that a whole cycle fits in the polling time of QTRY_COMPARE.
 */
#include "app/desk/printjobs.h"
#include "app/model/registrationlist.h"
#include "app/models/kioskmodel.h"
#include "app/models/qrscannermodel.h"
#include "app/state/printerprovider.h"

#include "support/awaittask.h"
#include "support/fakeprinterhost.h"
#include "support/printlog.h"
#include "support/recordingcontext.h"

#include <QSignalSpy>
#include <QTest>

using namespace kavrin::app;
using namespace std::chrono_literals;
using testsupport::awaitTask;

namespace {

// The id is what the tests pass as the scanned code: "r1" finds Ana, while "r9" finds nobody.
TicketRegistrationList attendee(const QString &id, const QString &first, const QString &full)
{
    TicketRegistrationList r;
    r.id = id;
    r.firstName = first;
    r.fullName = full;
    return r;
}

} // namespace

// What self-service check-in says of each scan, without a window or a camera: the scanner's
// print goes to a printer host played by a fake.
class KioskModelTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::FakePrinterHost> m_host;
    // Declared in the order they depend on each other, so plain destruction would also run from
    // m_kiosk back to m_host.
    std::unique_ptr<testsupport::PrintLogFixture> m_log;
    std::unique_ptr<PrinterProvider> m_printers;
    std::unique_ptr<PrintJobs> m_jobs;
    std::unique_ptr<QRScannerModel> m_scanner;
    std::unique_ptr<KioskModel> m_kiosk;

    // Flattens the optional message into one string, so a single comparison covers tone, title and
    // detail, as in "welcome: Welcome, Ana! / Your badge is printing". No message reads
    // "(prompt)", and a tone other than Welcome reads "problem: ".
    QString shown() const
    {
        const auto &message = m_kiosk->message();
        if (!message)
            return QStringLiteral("(prompt)");
        return (message->tone == KioskModel::Message::Tone::Welcome ? QStringLiteral("welcome: ")
                                                                    : QStringLiteral("problem: "))
            + message->title + QStringLiteral(" / ") + message->detail;
    }

private Q_SLOTS:
    void init()
    {
        m_host = std::make_unique<testsupport::FakePrinterHost>();
        m_host->connected = QStringLiteral("Desk");
        m_log = std::make_unique<testsupport::PrintLogFixture>(m_host->printer());
        // Loading finishes in the event loop, so the models are built only after the log has its
        // contents.
        QTRY_VERIFY(m_log->log.isLoaded());
        m_printers = std::make_unique<PrinterProvider>(m_host->printer());
        // Names the same queue as m_host->connected above; change the two together.
        m_printers->saveSetup(BadgeLayout::size3x1_5, QStringLiteral("Desk"));
        m_jobs = std::make_unique<PrintJobs>(
            m_host->printer(), m_log->log, PrintJobs::Timing { 20ms, 5s });
        const RegistrationList list {
            attendee(QStringLiteral("r1"), QStringLiteral("Ana"), QStringLiteral("Ana Lima")),
            attendee(QStringLiteral("r2"), QString(), QStringLiteral("Bo Chen")),
        };
        // The list is captured by value, so the lambda stays valid after init() returns.
        m_scanner = std::make_unique<QRScannerModel>(
            [list] { return std::optional(list); }, *m_printers, m_log->log, 10ms);
        m_scanner->setContext(std::make_shared<testsupport::RecordingContext>());
        // Messages last 300 ms here. The 400 ms wait in sessionEnds_closesTheKiosk() must stay
        // longer than that.
        m_kiosk = std::make_unique<KioskModel>(*m_scanner, m_log->session, *m_printers,
            m_jobs.get(), QStringLiteral("2468"), 1min, KioskModel::Timing { 300ms, 300ms });
    }

    void cleanup()
    {
        // Releases each object before the ones it was given references to. Left to the next
        // init(), m_host would be replaced first, under models still built on the old one.
        m_kiosk.reset();
        m_scanner.reset();
        m_jobs.reset();
        m_printers.reset();
        m_log.reset();
        m_host.reset();
    }

    // Each outcome in an attendee's words, with the error sound where the printer is at fault;
    // every message gives way to the scan prompt after its time, the scanner ready again.
    void scan_saysWhatBecameOfIt_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("queueState");
        QTest::addColumn<bool>("printerTakes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("errorSounds");
        QTest::newRow("printed") << QStringLiteral("r1") << QStringLiteral("idle") << true
                                 << QStringLiteral(
                                        "welcome: Welcome, Ana! / Your badge is printing")
                                 << 0;
        // r2 has an empty first name, so "Bo" has to come from "Bo Chen".
        QTest::newRow("printed, no first name: the first word of the name")
            << QStringLiteral("r2") << QStringLiteral("idle") << true
            << QStringLiteral("welcome: Welcome, Bo! / Your badge is printing") << 0;
        // The ticket fails before the printer is involved, so no error sound is expected.
        QTest::newRow("unknown ticket")
            << QStringLiteral("r9") << QStringLiteral("idle") << true
            << QStringLiteral("problem: We could not find this ticket / Please see the "
                              "registration desk")
            << 0;
        QTest::newRow("printer refuses")
            << QStringLiteral("r1") << QStringLiteral("idle") << false
            << QStringLiteral("problem: The printer needs attention / Please see the "
                              "registration desk")
            << 1;
        // The host accepts the job, yet the stopped queue must lead to the same message and sound
        // as a refusal.
        QTest::newRow("queue stopped: taken, but nobody is told it prints")
            << QStringLiteral("r1") << QStringLiteral("stopped") << true
            << QStringLiteral("problem: The printer needs attention / Please see the "
                              "registration desk")
            << 1;
    }

    void scan_saysWhatBecameOfIt()
    {
        QFETCH(QString, code);
        QFETCH(QString, queueState);
        QFETCH(bool, printerTakes);
        QFETCH(QString, message);
        QFETCH(int, errorSounds);
        // The host's answers must be in place before the scan, which prints straight away.
        m_host->queueState = queueState;
        m_host->printAnswer = printerTakes;
        QSignalSpy sounds(m_kiosk.get(), &KioskModel::soundRequested);
        // Starting from the prompt makes the later return to it meaningful.
        QCOMPARE(shown(), QStringLiteral("(prompt)"));
        awaitTask(m_scanner->processScannedData(code));
        QTRY_COMPARE(shown(), message);
        // Compared without waiting: the sound has to be requested by the time the message shows.
        QCOMPARE(sounds.size(), errorSounds);
        QTRY_COMPARE(shown(), QStringLiteral("(prompt)"));
        QVERIFY(!m_scanner->isProcessing());
    }

    // A badge out already is not printed again, and the attendee is sent to the desk.
    void secondScan_ofAPrintedBadge_isNotPrintedAgain()
    {
        awaitTask(m_scanner->processScannedData(QStringLiteral("r1")));
        QTRY_COMPARE(shown(), QStringLiteral("welcome: Welcome, Ana! / Your badge is printing"));
        // The first badge must no longer be waiting in the log, or the second scan would meet a
        // job under way instead of a printed badge. The prompt must be back as well, so that the
        // next message belongs to the second scan.
        QTRY_VERIFY(!m_log->log.waitingOf(QStringLiteral("r1")));
        QTRY_COMPARE(shown(), QStringLiteral("(prompt)"));
        awaitTask(m_scanner->processScannedData(QStringLiteral("r1")));
        QTRY_COMPARE(shown(),
            QStringLiteral(
                "problem: This badge was already printed / Please see the registration desk"));
        QCOMPARE(m_host->printed.size(), 1);
    }

    // The session ends under the kiosk: it closes for attendees for good, and a ticket scanned
    // then prints nothing.
    void sessionEnds_closesTheKiosk()
    {
        QSignalSpy closed(m_kiosk.get(), &KioskModel::closed);
        // An empty event id ends the session. The signal is counted without waiting, so closing
        // has to happen within this call.
        m_log->session.setEventId(QString());
        QCOMPARE(closed.size(), 1);
        QVERIFY(m_kiosk->isClosed());
        const QString closedText
            = QStringLiteral("problem: Self check-in is closed / Please see the registration desk");
        QCOMPARE(shown(), closedText);
        awaitTask(m_scanner->processScannedData(QStringLiteral("r1")));
        // Outlasts the 300 ms a message lasts, so a closed text that timed out, or one replaced by
        // the scan, would show.
        QTest::qWait(400);
        QCOMPARE(shown(), closedText);
        // A new session must neither reopen the kiosk nor emit closed() again.
        m_log->session.setEventId(QStringLiteral("evt-demo-2026"));
        QCOMPARE(closed.size(), 1);
        QCOMPARE(shown(), closedText);
    }

    // Whether the desk can run the kiosk at all.
    void whyNot_namesWhatIsMissing()
    {
        // No setup is saved on this provider, unlike m_printers, which got one in init().
        PrinterProvider none(m_host->printer());
        const RegistrationList list { attendee(
            QStringLiteral("r1"), QStringLiteral("Ana"), QStringLiteral("Ana Lima")) };
        QVERIFY(KioskModel::whyNot(none, list).startsWith(QStringLiteral("Set up the printer")));
        QVERIFY(KioskModel::whyNot(*m_printers, std::nullopt)
                    .startsWith(QStringLiteral("Load the registrations")));
        // An empty list counts the same as one that was not loaded.
        QVERIFY(KioskModel::whyNot(*m_printers, RegistrationList())
                    .startsWith(QStringLiteral("Load the registrations")));
        // An empty answer means nothing stands in the way.
        QVERIFY(KioskModel::whyNot(*m_printers, list).isEmpty());
    }
};

// No widgets are used, so a QCoreApplication is enough; the timers and tasks still get its event
// loop.
QTEST_GUILESS_MAIN(KioskModelTest)
#include "tst_kioskmodel.moc"
