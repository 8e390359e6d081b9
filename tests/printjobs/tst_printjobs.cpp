/*
 * Prints badges and test labels through a CUPS queue to a virtual printer, then compares the print
 * log, the problem shown to staff and the labels that came out. init builds a new chain for each
 * test and data row: CUPS, host plug-in, print log, and PrintJobs, which moves the log's records
 * on from Sent. Many tests stop the queue or the printer first, so that the state in between lasts
 * long enough to be checked. CUPS and PrintJobs work in their own time, so changes are awaited
 * with the QTRY macros.
 */
#include "app/desk/batchprinting.h"
#include "app/desk/kavrinservice.h"
#include "app/desk/printjobs.h"
#include "app/desk/printlogprovider.h"
#include "app/model/registrationlist.h"
#include "app/models/printersetupmodel.h"
#include "app/models/qrscannermodel.h"
#include "app/state/printerprovider.h"

#include "support/awaittask.h"
#include "support/cupsfixture.h"
#include "support/fakeprinterhost.h"
#include "support/hostprinter.h"
#include "support/printlog.h"
#include "support/recordingcontext.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace kavrin;
using namespace kavrin::app;
using namespace std::chrono_literals;
using testsupport::awaitTask;

namespace {

TicketRegistrationList attendee(const QString &id, const QString &name)
{
    TicketRegistrationList registration;
    registration.id = id;
    registration.fullName = name;
    registration.formattedTicketNumber = QStringLiteral("TK-") + id;
    return registration;
}

// Blocks until the CUPS tool has ended, so its effect on the queue is there before the next line
// runs. The exit code is dropped; a tool that failed shows in the checks that follow.
void queueCommand(const QString &tool, const QString &queue)
{
    QProcess::execute(tool, { queue });
}

} // namespace

// Each label CUPS takes is followed to paper through the real scheduler and the virtual label
// printer: what has not come out is never called printed, and staff see why.
class PrintJobsTest : public QObject
{
    Q_OBJECT

    // The host's plug-in is put on this one messenger, with the tools a test gives it.
    engine::BinaryMessenger m_messenger;
    // Built on the address of m_messenger, so it has to be declared after it. Both outlive the
    // fixtures below, which are made anew for each test.
    ZebraPrinterService m_printer { &m_messenger };
    std::unique_ptr<testsupport::CupsFixture> m_cups;
    std::unique_ptr<testsupport::HostPrinter> m_host;
    std::unique_ptr<testsupport::PrintLogFixture> m_log;
    std::unique_ptr<PrintJobs> m_jobs;

    PrintLogProvider &log() const { return m_log->log; }

    // Blocks until the hand-over has ended, not until paper: PrintOutcome::Printed comes back even
    // while the queue is stopped and the log says Sent. Whether a label came out has to be read
    // from stateOf or m_cups->jobs().
    PrintOutcome print(const TicketRegistrationList &registration)
    {
        return awaitTask(KavrinService::printBadgeWith(m_printer, registration,
            PrinterSetup { BadgeLayout::size3x1_5, m_cups->queue() }, log(),
            PrintRecord::Source::Scan));
    }

    // Walks the whole log and keeps the last match, so where a registration has several records
    // the one latest in the log's order decides. Empty when it has none.
    std::optional<PrintRecord::State> stateOf(const QString &registrationId) const
    {
        std::optional<PrintRecord::State> state;
        for (const PrintRecord &print : log().records())
            if (print.registrationId == registrationId)
                state = print.state;
        return state;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The host's lines of each print would drown the test's.
        QLoggingCategory::setFilterRules(QStringLiteral("kavrin.host.info=false"));
    }

    void init()
    {
        // CUPS comes first, as the rest prints to its queue. Where the fixture gives a reason it
        // cannot run, the test is skipped rather than failed.
        m_cups = std::make_unique<testsupport::CupsFixture>();
        if (!m_cups->reason().isEmpty())
            QSKIP(qPrintable(m_cups->reason()));
        m_host = std::make_unique<testsupport::HostPrinter>(m_messenger);
        m_log = std::make_unique<testsupport::PrintLogFixture>(m_printer);
        QTRY_COMPARE(log().eventId(), QStringLiteral("evt-demo-2026"));
        m_jobs = std::make_unique<PrintJobs>(m_printer, log(), PrintJobs::Timing { 100ms, 1500ms });
    }

    void cleanup()
    {
        // The reverse of init: PrintJobs refers to the log inside m_log, and CUPS, which the
        // others print to, goes last. Resetting a pointer that a skipped init left null does
        // nothing.
        m_jobs.reset();
        m_log.reset();
        m_host.reset();
        m_cups.reset();
    }

    // While the fault lasts the label is sent, not printed, and the desk shows why; once it
    // ends the label comes out, the log says so and the problem goes by itself.
    void fault_isShownUntilTheLabelComesOut_data()
    {
        // fault is an index into the array of functions in the test below, so rows and array have
        // to keep the same order. Enums travel as int, which QFETCH reads without a registered
        // type.
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the queue disabled")
            << 0 << int(PrinterProblem::Kind::Stopped) << QStringLiteral("paused");
        QTest::newRow("the printer not listening")
            << 1 << int(PrinterProblem::Kind::NotResponding) << QString();
        QTest::newRow("the printer never closing the connection")
            << 2 << int(PrinterProblem::Kind::NotResponding) << QString();
    }

    void fault_isShownUntilTheLabelComesOut()
    {
        QFETCH(int, fault);
        QFETCH(int, kind);
        QFETCH(QString, reason);
        const QString queue = m_cups->queue();
        const std::function<void(bool)> faults[] = {
            [queue](bool on) {
                queueCommand(
                    on ? QStringLiteral("cupsdisable") : QStringLiteral("cupsenable"), queue);
            },
            [this](bool on) {
                if (on)
                    m_cups->stopPrinter();
                else
                    QVERIFY(m_cups->startPrinter());
            },
            [this](bool on) { m_cups->freezePrinter(on); },
        };
        // The fault starts before the print, or the label could come out before anything is
        // checked. The spy is also in place before the print, so the first problemStarted is not
        // missed.
        faults[fault](true);
        QSignalSpy started(m_jobs.get(), &PrintJobs::problemStarted);

        QCOMPARE(print(attendee(QStringLiteral("r1"), QStringLiteral("José Álvarez"))),
            PrintOutcome::Printed);
        QCOMPARE(stateOf(QStringLiteral("r1")), PrintRecord::State::Sent);
        QTRY_VERIFY_WITH_TIMEOUT(m_jobs->problem().has_value(), 10000);
        QCOMPARE(int(m_jobs->problem()->kind), kind);
        QCOMPARE(m_jobs->problem()->reason, reason);
        QCOMPARE(m_jobs->problem()->waiting, 1);
        QCOMPARE(m_jobs->problem()->queue, queue);
        QCOMPARE(started.size(), 1);
        QCOMPARE(stateOf(QStringLiteral("r1")), PrintRecord::State::Sent);
        QVERIFY(!log().summaryOf(QStringLiteral("r1")));
        QCOMPARE(log().badgesPrintedOn(QDate::currentDate()), 0);

        // 60 seconds leave CUPS time to reach the printer again by itself, since the test sends
        // nothing a second time: the job already in the queue is the one that has to print.
        faults[fault](false);
        QTRY_COMPARE_WITH_TIMEOUT(
            stateOf(QStringLiteral("r1")), PrintRecord::State::Printed, 60000);
        QTRY_VERIFY(!m_jobs->problem());
        // Still one signal, however long the problem lasted. One label at the printer and a count
        // of 1 show that neither the fault nor its end led to a second print.
        QCOMPARE(started.size(), 1);
        QCOMPARE(m_cups->jobs().size(), 1);
        QCOMPARE(log().summaryOf(QStringLiteral("r1"))->count, 1);
        QCOMPARE(log().badgesPrintedOn(QDate::currentDate()), 1);
    }

    // "Print Test Label" goes the way a badge goes and is followed to paper: the dialog says
    // whether it came out, and why not.
    void testLabel_isFollowedToPaper_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("state");
        QTest::newRow("printed") << 0 << int(PrinterSetupModel::TestLabel::Printed);
        QTest::newRow("the queue disabled") << 1 << int(PrinterSetupModel::TestLabel::QueueStopped);
        QTest::newRow("the printer never closing the connection")
            << 2 << int(PrinterSetupModel::TestLabel::NoAnswer);
        QTest::newRow("a queue CUPS does not have")
            << 3 << int(PrinterSetupModel::TestLabel::NotPrinted);
    }

    void testLabel_isFollowedToPaper()
    {
        QFETCH(int, fault);
        QFETCH(int, state);
        // A copy, since the last fault swaps in the name of a queue CUPS does not have; the
        // fixture's own queue stays as it is.
        QString queue = m_cups->queue();
        if (fault == 1)
            queueCommand(QStringLiteral("cupsdisable"), queue);
        else if (fault == 2)
            m_cups->freezePrinter(true);
        else if (fault == 3)
            queue = QStringLiteral("Kavrin_No_Such_Queue");
        PrinterSetupModel model(m_printer);
        model.selectPrinter(queue);
        model.selectBadgeLayout(BadgeLayout::size2x1);
        // The wait has its own limit, so the task ends even while the queue is stopped or the
        // printer frozen, and awaitTask comes back.
        awaitTask(model.printTestLabel({ 50ms, 2500ms }));
        // Thawed before the checks: a failing QCOMPARE returns from the test at once and would
        // leave the printer frozen for the cleanup.
        if (fault == 2)
            m_cups->freezePrinter(false);
        QCOMPARE(int(model.testLabel()), state);
        QVERIFY(model.testLabelText().contains(queue));
        if (fault != 0)
            return;
        QCOMPARE(m_cups->jobs().size(), 1);
        // The label names the size and the queue, whose "_" ZPL writes escaped.
        const QString zpl = QString::fromUtf8(m_cups->jobs().first());
        QVERIFY(zpl.contains(displayLabel(BadgeLayout::size2x1)));
        // ZPL's field escape is an underscore and the character's hex code, and "_" is 0x5F: a
        // queue named A_B stands in the label as A_5FB.
        QVERIFY2(zpl.contains(QString(queue).replace(QLatin1Char('_'), QStringLiteral("_5F"))),
            qPrintable(zpl));
        // ^PW sets the print width in dots: 2 inches at 203 dots an inch make 406.
        QVERIFY(zpl.contains(QStringLiteral("^PW406")));
    }

    // "Print Again" for a badge that has not come out cancels the waiting job first: once the
    // printer runs, one badge comes out, not two.
    void printAgain_onAWaitingBadge_leavesOneJob()
    {
        queueCommand(QStringLiteral("cupsdisable"), m_cups->queue());
        PrinterProvider printers(m_printer);
        printers.saveSetup(BadgeLayout::size3x1_5, m_cups->queue());
        const RegistrationList list { attendee(
            QStringLiteral("r1"), QStringLiteral("José Álvarez")) };
        QRScannerModel model([list] { return std::optional(list); }, printers, log(), 10ms);
        model.setContext(std::make_shared<testsupport::RecordingContext>());
        QSignalSpy asked(&model, &QRScannerModel::reprintRequested);

        QVERIFY(awaitTask(model.processScannedData(QStringLiteral("r1"))));
        QCOMPARE(m_cups->openJobs(), 1);
        // The job in the queue says whose badge it is.
        QProcess lpq;
        lpq.start(
            QStringLiteral("lpq"), { QStringLiteral("-P"), m_cups->queue(), QStringLiteral("-l") });
        QVERIFY(lpq.waitForFinished(5000));
        QVERIFY(QString::fromUtf8(lpq.readAllStandardOutput())
                    .contains(QStringLiteral("José Álvarez · TK-r1")));
        // The second scan prints nothing: it returns false and asks through reprintRequested,
        // because the first badge is on record as sent.
        QVERIFY(!awaitTask(model.processScannedData(QStringLiteral("r1"))));
        QCOMPARE(asked.size(), 1);
        // 62 characters reach from the name to "but has ", with a time such as 12:34 taking 5 of
        // them. What the message says after that is not compared.
        QCOMPARE(asked.first().at(1).toString().left(62),
            QStringLiteral(
                "José Álvarez's badge was sent to the printer at %1 but has not come out.")
                .arg(QTime::currentTime().toString(QStringLiteral("HH:mm")))
                .left(62));
        QVERIFY(awaitTask(model.printAgain()));
        QCOMPARE(m_cups->openJobs(), 1);

        queueCommand(QStringLiteral("cupsenable"), m_cups->queue());
        QTRY_COMPARE_WITH_TIMEOUT(m_cups->jobs().size(), 1, 30000);
        QTRY_COMPARE(log().summaryOf(QStringLiteral("r1"))->count, 1);
        // A second label would come out later than the first, so the count is read again after
        // half a second.
        QTest::qWait(500);
        QCOMPARE(m_cups->jobs().size(), 1);
    }

    // "Print Again" for one badge of a batch's waiting job leaves the job, and its other badges,
    // to print: the one badge is printed anew.
    void printAgain_onABatchBadge_leavesTheBatchJob()
    {
        queueCommand(QStringLiteral("cupsdisable"), m_cups->queue());
        const RegistrationList list { attendee(QStringLiteral("r1"), QStringLiteral("Ana")),
            attendee(QStringLiteral("r2"), QStringLiteral("Ben")),
            attendee(QStringLiteral("r3"), QStringLiteral("Cleo")) };
        BatchPrinting batch(m_printer, log(), *m_jobs, BatchPrinting::Options {});
        bool handed = false;
        // The batch is connected rather than awaited: awaitTask would hold the test here, which
        // has to read the progress and cancel while the task runs. handed turns true once the task
        // has ended.
        QCoro::connect(
            batch.print(list, PrinterSetup { BadgeLayout::size3x1_5, m_cups->queue() }, false),
            &batch, [&handed] { handed = true; });
        QTRY_COMPARE_WITH_TIMEOUT(batch.progress().handedOver, 3, 10000);
        QCOMPARE(m_cups->openJobs(), 1);
        // Ends the run but not the job in the queue, as the count of 2 further down shows: the
        // batch's job with three labels and the single new one.
        batch.cancel();
        QTRY_VERIFY(handed);

        PrinterProvider printers(m_printer);
        printers.saveSetup(BadgeLayout::size3x1_5, m_cups->queue());
        QRScannerModel model([list] { return std::optional(list); }, printers, log(), 10ms);
        const auto context = std::make_shared<testsupport::RecordingContext>();
        model.setContext(context);
        QSignalSpy asked(&model, &QRScannerModel::reprintRequested);
        QVERIFY(!awaitTask(model.processScannedData(QStringLiteral("r2"))));
        QCOMPARE(asked.size(), 1);
        QVERIFY(awaitTask(model.printAgain()));
        QCOMPARE(m_cups->openJobs(), 2);
        QVERIFY(context->messages.contains(QStringLiteral("The batch's badge is still coming")));
        QCOMPARE(stateOf(QStringLiteral("r1")), PrintRecord::State::Sent);
        QCOMPARE(stateOf(QStringLiteral("r3")), PrintRecord::State::Sent);
    }

    // "Cancel Waiting Badges" leaves nothing in the queue and nothing printed; "Resume Printer"
    // starts a stopped queue, and the badge waiting comes out.
    void cancelWaitingAndResume()
    {
        queueCommand(QStringLiteral("cupsdisable"), m_cups->queue());
        print(attendee(QStringLiteral("r1"), QStringLiteral("Ana")));
        print(attendee(QStringLiteral("r2"), QStringLiteral("Ben")));
        QTRY_VERIFY_WITH_TIMEOUT(m_jobs->problem().has_value(), 10000);
        QCOMPARE(m_jobs->problem()->waiting, 2);
        awaitTask(m_jobs->cancelWaiting());
        QCOMPARE(m_cups->openJobs(), 0);
        // Cancelled labels are settled as NotPrinted, so nothing waits for them any more and the
        // problem ends although the queue is still disabled.
        QCOMPARE(stateOf(QStringLiteral("r1")), PrintRecord::State::NotPrinted);
        QCOMPARE(stateOf(QStringLiteral("r2")), PrintRecord::State::NotPrinted);
        QTRY_VERIFY(!m_jobs->problem());
        QVERIFY(!log().waitingOf(QStringLiteral("r1")));

        print(attendee(QStringLiteral("r3"), QStringLiteral("Cleo")));
        QTRY_VERIFY_WITH_TIMEOUT(m_jobs->problem().has_value(), 10000);
        QCOMPARE(m_jobs->problem()->kind, PrinterProblem::Kind::Stopped);
        awaitTask(m_jobs->resume());
        QTRY_COMPARE_WITH_TIMEOUT(
            stateOf(QStringLiteral("r3")), PrintRecord::State::Printed, 30000);
        QTRY_VERIFY(!m_jobs->problem());
        QCOMPARE(m_cups->jobs().size(), 1);
    }

    // A job CUPS dropped from its history (purged, or past MaxJobs) most likely printed: it is
    // unconfirmed, never counted as printed and never picked to print again. Only a queue that
    // is gone says a waiting label never printed.
    void vanishedJob_isUnconfirmed_aGoneQueueNotPrinted()
    {
        queueCommand(QStringLiteral("cupsdisable"), m_cups->queue());
        print(attendee(QStringLiteral("r1"), QStringLiteral("Ana")));
        QCOMPARE(stateOf(QStringLiteral("r1")), PrintRecord::State::Sent);
        // cancel -a -x takes the job out together with its history, so CUPS can no longer say how
        // it ended. The exit code is checked, as the wait below depends on the purge.
        QCOMPARE(QProcess::execute(QStringLiteral("cancel"),
                     { QStringLiteral("-a"), QStringLiteral("-x"), m_cups->queue() }),
            0);
        QTRY_COMPARE_WITH_TIMEOUT(
            stateOf(QStringLiteral("r1")), PrintRecord::State::Unconfirmed, 10000);
        QVERIFY(log().summaryOf(QStringLiteral("r1"))->unconfirmed);
        QVERIFY(log().hasBadge()(QStringLiteral("r1")));
        QCOMPARE(log().badgesPrintedOn(QDate::currentDate()), 0);

        // The record is written by hand, with no print behind it: it claims a job in a queue CUPS
        // does not have, under this desk and this event.
        PrintRecord gone;
        gone.registrationId = QStringLiteral("r2");
        gone.eventId = log().eventId();
        gone.kind = badgeKind(BadgeLayout::size3x1_5);
        gone.printer = QStringLiteral("Kavrin_No_Such_Queue");
        gone.desk = testsupport::testDeskName();
        gone.printedAt = QDateTime::currentDateTimeUtc();
        gone.state = PrintRecord::State::Sent;
        gone.jobId = 7;
        log().record(gone);
        QTRY_COMPARE_WITH_TIMEOUT(
            stateOf(QStringLiteral("r2")), PrintRecord::State::NotPrinted, 10000);
        QVERIFY(!log().hasBadge()(QStringLiteral("r2")));
    }

    // lp that is stopped after CUPS took the job: the desk finds the job in the queue and
    // sends nothing again.
    void lpKilledAfterTheJobWasQueued_leavesOneJob()
    {
        QTemporaryDir dir;
        const QString slowLp = dir.filePath(QStringLiteral("lp"));
        QFile script(slowLp);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script queues the job with the real lp, throws away the job number lp prints and
        // then sleeps past the tool limit of 1.5 seconds. exec lets sleep take over the shell's
        // process, so stopping the tool leaves no child running.
        script.write("#!/bin/sh\n/usr/bin/lp \"$@\" > /dev/null\nexec sleep 30\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        host::PrinterTools tools;
        tools.lp = slowLp;
        tools.toolTimeout = 1500ms;
        m_host = std::make_unique<testsupport::HostPrinter>(m_messenger, tools);

        QCOMPARE(
            print(attendee(QStringLiteral("r1"), QStringLiteral("Ana"))), PrintOutcome::Printed);
        QTRY_COMPARE_WITH_TIMEOUT(
            stateOf(QStringLiteral("r1")), PrintRecord::State::Printed, 30000);
        QTest::qWait(500);
        QCOMPARE(m_cups->jobs().size(), 1);
    }

    // A desk that stops while lp runs has the label on record as sending. At its next start it
    // asks CUPS: the job CUPS made of it is followed to paper and shared, a label CUPS never had
    // is not printed, and when CUPS cannot say it is unconfirmed and never printed again.
    void stoppedWhileSending_isSettledAtTheNextStart_data()
    {
        QTest::addColumn<QByteArray>("lp");
        QTest::addColumn<bool>("cupsAnswers");
        QTest::addColumn<int>("settledAs");
        QTest::addColumn<bool>("hasBadge");
        const QByteArray queues = "/usr/bin/lp \"$@\" > /dev/null\nexec sleep 30\n";
        QTest::newRow("CUPS took the job")
            << queues << true << int(PrintRecord::State::Printed) << true;
        QTest::newRow("stopped before lp queued it")
            << QByteArray("exec sleep 30\n") << true << int(PrintRecord::State::NotPrinted)
            << false;
        // The script does queue the job, but the restarted desk is joined to a fake host instead
        // of CUPS. hasBadge is true, since the badge may well be out.
        QTest::newRow("CUPS cannot say")
            << queues << false << int(PrintRecord::State::Unconfirmed) << true;
    }

    void stoppedWhileSending_isSettledAtTheNextStart()
    {
        QFETCH(QByteArray, lp);
        QFETCH(bool, cupsAnswers);
        QFETCH(int, settledAs);
        const auto settled = PrintRecord::State(settledAs);
        QFETCH(bool, hasBadge);
        QTemporaryDir dir;
        const QString slowLp = dir.filePath(QStringLiteral("lp"));
        QFile script(slowLp);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + lp);
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        host::PrinterTools tools;
        tools.lp = slowLp;
        // lpr is replaced too, so whichever of the two tools the host calls ends in the script.
        tools.lpr = slowLp;
        tools.toolTimeout = 1500ms;
        m_host = std::make_unique<testsupport::HostPrinter>(m_messenger, tools);
        DatabaseService &database = m_log->database;
        const QString eventId = log().eventId();

        // A provider apart from the fixture's, so that it can be destroyed in the middle of a
        // print. The database is shared and carries the record over to the restarted desk.
        auto stopping = std::make_unique<PrintLogProvider>(
            database, m_printer, m_log->session, testsupport::testDeskName());
        QTRY_VERIFY(stopping->isLoaded());
        // A QCoro task starts running when it is called, so the print is under way although
        // nothing awaits it yet.
        QCoro::Task<PrintOutcome> printing = KavrinService::printBadgeWith(m_printer,
            attendee(QStringLiteral("r1"), QStringLiteral("Ana")),
            PrinterSetup { BadgeLayout::size3x1_5, m_cups->queue() }, *stopping,
            PrintRecord::Source::Scan);
        // Reads the database and not the provider, because what is stored is what survives the
        // stop.
        const auto sending = [&] {
            const QList<PrintRecord> stored = awaitTask(database.getPrintLog(eventId));
            return stored.size() == 1 && stored.first().state == PrintRecord::State::Sending;
        };
        QTRY_VERIFY(sending());
        // Where the script does queue the label, the desk stops after it came out; otherwise the
        // restarted desk might ask CUPS before there is a job.
        if (settled != PrintRecord::State::NotPrinted)
            QTRY_COMPARE_WITH_TIMEOUT(m_cups->jobs().size(), 1, 10000);
        // The desk stops: what it was printing is never recorded by it.
        stopping.reset();
        // The task is run to its end after its provider is gone, and the stored record still has
        // to say Sending. The empty outbox shows that the hub is not told of a label in that
        // state.
        awaitTask(std::move(printing));
        QVERIFY(sending());
        QVERIFY(awaitTask(database.getHubOutbox(eventId)).isEmpty());

        std::unique_ptr<testsupport::FakePrinterHost> noCups;
        if (!cupsAnswers)
            noCups = std::make_unique<testsupport::FakePrinterHost>();
        ZebraPrinterService &printer = noCups ? noCups->printer() : m_printer;
        PrintLogProvider restarted(database, printer, m_log->session, testsupport::testDeskName());
        PrintJobs jobs(printer, restarted, PrintJobs::Timing { 100ms, 1500ms });
        // Empty unless there is exactly one record, so a duplicate made at the restart would fail
        // the comparison.
        const auto state = [&] {
            return restarted.records().size() == 1
                ? std::optional(restarted.records().first().state)
                : std::nullopt;
        };
        QTRY_COMPARE_WITH_TIMEOUT(state(), settled, 10000);
        QCOMPARE(restarted.hasBadge()(QStringLiteral("r1")), hasBadge);
        if (settled == PrintRecord::State::Printed)
            QVERIFY(restarted.records().first().jobId > 0);
        // What the cache holds is what the desk shows, and the hub hears of it.
        const auto stored = [&] {
            const QList<PrintRecord> all = awaitTask(database.getPrintLog(eventId));
            return all.size() == 1 ? std::optional(all.first().state) : std::nullopt;
        };
        QTRY_COMPARE(stored(), settled);
        QCOMPARE(awaitTask(database.getHubOutbox(eventId)).size(), 1);
        QTest::qWait(300);
        QCOMPARE(m_cups->jobs().size(), settled == PrintRecord::State::NotPrinted ? 0 : 1);
    }

    // A batch's badges go in one job: a desk that stopped while sending them finds that one job
    // for all of them, and a later job is not taken for them.
    void stoppedWhileSendingABatch_findsItsOneJob()
    {
        DatabaseService &database = m_log->database;
        const QString eventId = log().eventId();
        QList<PrintRecord> batch;
        const QDateTime sentAt = QDateTime::currentDateTimeUtc();
        for (const QString &id : { QStringLiteral("b1"), QStringLiteral("b2") })
            batch.append(PrintRecord { id, eventId, badgeKind(std::nullopt), m_cups->queue(),
                testsupport::testDeskName(), sentAt });
        {
            // The provider lives for this block: beginSending stores the records, and the closing
            // brace is the desk stopping before it learns what became of them.
            PrintLogProvider stopping(
                database, m_printer, m_log->session, testsupport::testDeskName());
            QTRY_VERIFY(stopping.isLoaded());
            awaitTask(stopping.beginSending(batch));
        }
        QTemporaryDir dir;
        QFile labels(dir.filePath(QStringLiteral("batch.zpl")));
        QVERIFY(labels.open(QIODevice::WriteOnly));
        labels.write("^XA^FDb1^FS^XZ^XA^FDb2^FS^XZ");
        labels.close();
        // The first round stands for the batch's job, the second for a later one with the same
        // content. The raw option passes the ZPL to the printer unchanged.
        for (int job = 0; job < 2; ++job)
            QCOMPARE(QProcess::execute(QStringLiteral("lp"),
                         { QStringLiteral("-d"), m_cups->queue(), QStringLiteral("-o"),
                             QStringLiteral("raw"), labels.fileName() }),
                0);

        PrintLogProvider restarted(
            database, m_printer, m_log->session, testsupport::testDeskName());
        PrintJobs jobs(m_printer, restarted, PrintJobs::Timing { 100ms, 1500ms });
        // Equal job numbers are the point: if the records were matched to a job each, both could
        // be Printed under different numbers and this would stay false.
        const auto printedInOneJob = [&] {
            const QList<PrintRecord> &records = restarted.records();
            return records.size() == 2 && records.at(0).state == PrintRecord::State::Printed
                && records.at(1).state == PrintRecord::State::Printed
                && records.at(0).jobId == records.at(1).jobId;
        };
        QTRY_VERIFY_WITH_TIMEOUT(printedInOneJob(), 10000);
    }
};

// Makes the application object whose event loop the awaits and QTRY waits run on. The moc file is
// included after it because the Q_OBJECT class is declared in this source.
QTEST_MAIN(PrintJobsTest)
#include "tst_printjobs.moc"
