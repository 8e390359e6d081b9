#include "app/clients/backend/getserviceutils.h"
#include "app/desk/batchprinting.h"
#include "app/desk/printjobs.h"
#include "app/desk/printlogprovider.h"
#include "app/model/batchselection.h"
#include "app/model/registrationlist.h"
#include "app/models/printbadgesmodel.h"
#include "app/state/printerprovider.h"
#include "app/state/ticketregistrationprovider.h"

#include "support/awaittask.h"
#include "support/cupsfixture.h"
#include "support/hostprinter.h"
#include "support/pdfqueue.h"
#include "support/printlog.h"
#include "support/qrdecode.h"

#include <QDir>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace kavrin;
using namespace kavrin::app;
using namespace std::chrono_literals;
using testsupport::awaitTask;
using State = BatchPrinting::State;

namespace {

// `count` attendees whose names run backwards against their ticket numbers, so that the order by
// name is not the order they came in.
RegistrationList attendees(int count)
{
    RegistrationList all;
    for (int i = 1; i <= count; ++i) {
        TicketRegistrationList registration;
        registration.id = QStringLiteral("reg-%1").arg(i, 3, 10, QLatin1Char('0'));
        registration.fullName
            = QStringLiteral("Guest %1").arg(count + 1 - i, 3, 10, QLatin1Char('0'));
        registration.ticketNumber = i;
        registration.formattedTicketNumber = QStringLiteral("TK-%1").arg(i);
        all.append(registration);
    }
    return all;
}

QStringList idsOf(const RegistrationList &registrations)
{
    QStringList ids;
    for (const TicketRegistrationList &registration : registrations)
        ids.append(registration.id.value_or(QString()));
    return ids;
}

// What the printer encodes in each label's QR code, label by label.
QStringList qrPayloads(const QByteArray &job)
{
    static const QRegularExpression qr(QStringLiteral("\\^BQN[^\\^]*\\^FDQA,(.*?)\\^FS"));
    QStringList payloads;
    auto matches = qr.globalMatch(QString::fromUtf8(job));
    while (matches.hasNext())
        payloads.append(matches.next().captured(1));
    return payloads;
}

} // namespace

// Many badges at once, through the real scheduler to the virtual label printer and to CUPS's PDF
// printer: few jobs, every label in its order, and a log that says what was handed over.
class BatchPrintingTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::HostPrinter> m_host;
    std::unique_ptr<testsupport::PrintLogFixture> m_log;
    std::unique_ptr<PrintJobs> m_jobs;

    PrintLogProvider &log() const { return m_log->log; }

    std::unique_ptr<BatchPrinting> batch(int jobsAhead = 2)
    {
        BatchPrinting::Options options;
        options.jobsAhead = jobsAhead;
        return std::make_unique<BatchPrinting>(m_host->printer(), log(), *m_jobs, options);
    }

    QStringList loggedIds() const
    {
        QStringList ids;
        for (const PrintRecord &print : log().records())
            ids.append(print.registrationId);
        return ids;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The host's lines of each print would drown the test's.
        QLoggingCategory::setFilterRules(QStringLiteral("kavrin.host.info=false"));
    }

    void init()
    {
        m_host = std::make_unique<testsupport::HostPrinter>();
        m_log = std::make_unique<testsupport::PrintLogFixture>(m_host->printer());
        QTRY_COMPARE(log().eventId(), QStringLiteral("evt-demo-2026"));
        m_jobs = std::make_unique<PrintJobs>(
            m_host->printer(), log(), PrintJobs::Timing { 100ms, 5000ms });
    }

    void cleanup()
    {
        m_jobs.reset();
        m_log.reset();
        m_host.reset();
    }

    // 120 badges by name reach the label printer as three jobs, each label's QR code holding its
    // registration, in the order chosen; each is logged and counted once it came out.
    void rawQueue_getsJobsOfFifty_inTheChosenOrder()
    {
        testsupport::CupsFixture cups;
        if (!cups.reason().isEmpty())
            QSKIP(qPrintable(cups.reason()));
        BatchSelection selection;
        selection.order = BatchSelection::Order::ByName;
        const RegistrationList picked = selection.pick(
            attendees(120), [](const QString &) { return false; }, QLocale::c());
        const auto printing = batch();

        awaitTask(
            printing->print(picked, PrinterSetup { BadgeLayout::size3x1_5, cups.queue() }, false));
        QTRY_COMPARE_WITH_TIMEOUT(int(printing->progress().state), int(State::Finished), 30000);
        QCOMPARE(printing->progress().done, 120);
        QCOMPARE(printing->progress().notPrinted, 0);

        QTRY_COMPARE_WITH_TIMEOUT(cups.jobs().size(), 3, 10000);
        QStringList printed;
        for (const QByteArray &job : cups.jobs())
            printed += qrPayloads(job);
        QCOMPARE(printed, idsOf(picked));
        QCOMPARE(printed.first(), QStringLiteral("reg-120")); // "Guest 001"
        QCOMPARE(loggedIds(), idsOf(picked));
        for (const PrintRecord &print : log().records()) {
            QCOMPARE(print.state, PrintRecord::State::Printed);
            QCOMPARE(print.source, PrintRecord::Source::Batch);
        }
        // Printed in advance, they wait at the desk: nobody has arrived yet.
        QCOMPARE(log().badgesPrintedOn(QDate::currentDate()), 0);
        QVERIFY(log().summaryOf(QStringLiteral("reg-077"))->onlyPreprinted());
    }

    // 14 badges of 4 x 3 inches on the queue's own paper: six to a sheet, so three pages, each
    // QR code on each page decoding to its registration (so at its size: never scaled) and each
    // name readable.
    void driverQueue_getsSheetsOfLabels_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QSizeF>("points");
        QTest::newRow("Letter") << QStringLiteral("Letter") << QSizeF(612, 792);
        QTest::newRow("A4") << QStringLiteral("A4") << QSizeF(595, 842);
    }

    void driverQueue_getsSheetsOfLabels()
    {
        QFETCH(QString, paper);
        QFETCH(QSizeF, points);
        testsupport::PdfQueueFixture pdf(paper);
        if (!pdf.reason().isEmpty())
            QSKIP(qPrintable(pdf.reason()));
        const RegistrationList badges = attendees(14);
        const PrinterSetup setup { BadgeLayout::size3x1_5, pdf.queue() };
        const BatchLayout layout
            = awaitTask(BatchPrinting::layoutFor(m_host->printer(), setup, false));
        QVERIFY(layout.known);
        QCOMPARE(layout.kind, printerchannel::QueueKind::Driver);
        QCOMPARE(layout.paper, paper);
        QCOMPARE(layout.perPage, 6);
        const auto printing = batch();

        awaitTask(printing->print(badges, setup, false));
        QTRY_COMPARE_WITH_TIMEOUT(int(printing->progress().state), int(State::Finished), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(pdf.pdfs().size(), 1, 30000);
        const QString written = pdf.pdfs().first();
        QCOMPARE(testsupport::PdfQueueFixture::pageCount(written), 3);
        const QSizeF page = testsupport::PdfQueueFixture::pageSize(written);
        QVERIFY2(
            qAbs(page.width() - points.width()) <= 1 && qAbs(page.height() - points.height()) <= 1,
            qPrintable(QStringLiteral("%1 x %2 pt").arg(page.width()).arg(page.height())));

        const QString text = testsupport::PdfQueueFixture::text(written);
        QSet<QString> decoded;
        for (int number = 1; number <= 3; ++number) {
            const QImage sheet = testsupport::PdfQueueFixture::image(written, 150, number);
            QVERIFY(!sheet.isNull());
            QVERIFY(sheet.save(
                QDir::temp().filePath(QStringLiteral("kavrin-batch-sheet-%1.png").arg(number))));
            // Each label's place on the sheet: two across, three down, centred.
            const QSize cell(4 * 150, 3 * 150);
            const QPoint origin(
                (sheet.width() - 2 * cell.width()) / 2, (sheet.height() - 3 * cell.height()) / 2);
            for (int place = 0; place < 6 && (number - 1) * 6 + place < 14; ++place) {
                const QRect where(
                    origin + QPoint((place % 2) * cell.width(), (place / 2) * cell.height()), cell);
                const std::optional<QString> payload = testsupport::decodeQr(sheet.copy(where));
                QVERIFY2(payload.has_value(),
                    qPrintable(QStringLiteral("page %1, place %2").arg(number).arg(place)));
                QCOMPARE(*payload, badges.at((number - 1) * 6 + place).id.value());
                decoded.insert(*payload);
            }
        }
        QCOMPARE(decoded.size(), 14);
        for (const TicketRegistrationList &badge : badges)
            QVERIFY2(text.contains(badge.fullName.value()), qPrintable(badge.fullName.value()));
    }

    // Cancel once the first job is handed over: the log holds exactly its badges, and "Not yet
    // printed" picks up exactly the rest.
    void cancelAfterTheFirstJob_logsWhatWasHandedOver()
    {
        testsupport::CupsFixture cups;
        if (!cups.reason().isEmpty())
            QSKIP(qPrintable(cups.reason()));
        const RegistrationList all = attendees(120);
        // One job at a time: the second waits for the first to come out, and Cancel comes first.
        const auto printing = batch(1);
        connect(printing.get(), &ChangeNotifier::changed, printing.get(), [&printing] {
            if (printing->progress().handedOver == 50)
                printing->cancel();
        });

        awaitTask(
            printing->print(all, PrinterSetup { BadgeLayout::size3x1_5, cups.queue() }, false));
        QCOMPARE(int(printing->progress().state), int(State::Cancelled));
        QCOMPARE(printing->progress().handedOver, 50);
        QCOMPARE(loggedIds(), idsOf(all.mid(0, 50)));
        // What CUPS had comes out.
        QTRY_COMPARE_WITH_TIMEOUT(printing->progress().done, 50, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(cups.jobs().size(), 1, 10000);
        QCOMPARE(qrPayloads(cups.jobs().first()).size(), 50);

        BatchSelection rest;
        rest.which = BatchSelection::Which::NotYetPrinted;
        rest.order = BatchSelection::Order::ByTicketNumber;
        const auto printed = [this](const QString &id) { return log().summaryOf(id).has_value(); };
        QCOMPARE(idsOf(rest.pick(all, printed, QLocale::c())), idsOf(all.mid(50)));
    }

    // A queue that stops holds the batch back after the jobs already with CUPS, and the batch
    // says so; once the queue runs again it goes on to the last badge. Cancelled while it waits,
    // "Not yet printed" leaves the waiting badges out, so that starting again sends only those
    // never handed over.
    void stoppedQueue_pausesTheBatch_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("until the queue runs again") << false;
        QTest::newRow("cancelled while it waits") << true;
    }

    void stoppedQueue_pausesTheBatch()
    {
        QFETCH(bool, cancelled);
        testsupport::CupsFixture cups;
        if (!cups.reason().isEmpty())
            QSKIP(qPrintable(cups.reason()));
        m_jobs = std::make_unique<PrintJobs>(
            m_host->printer(), log(), PrintJobs::Timing { 100ms, 1000ms });
        QProcess::execute(QStringLiteral("cupsdisable"), { cups.queue() });
        const auto printing = batch();
        const RegistrationList all = attendees(150);
        bool done = false;
        QCoro::connect(
            printing->print(all, PrinterSetup { BadgeLayout::size3x1_5, cups.queue() }, false),
            printing.get(), [&done] { done = true; });

        QTRY_COMPARE_WITH_TIMEOUT(int(printing->progress().state), int(State::Paused), 15000);
        if (cancelled) {
            printing->cancel();
            QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
            QCOMPARE(printing->progress().handedOver, 100);

            BatchSelection rest;
            rest.which = BatchSelection::Which::NotYetPrinted;
            rest.order = BatchSelection::Order::ByTicketNumber;
            QCOMPARE(idsOf(rest.pick(all, log().hasBadge(), QLocale::c())), idsOf(all.mid(100)));
            return;
        }
        QCOMPARE(printing->progress().handedOver, 100);
        QCOMPARE(printing->progress().done, 0);
        QTest::qWait(300);
        QCOMPARE(printing->progress().handedOver, 100);
        QVERIFY(!done);

        QProcess::execute(QStringLiteral("cupsenable"), { cups.queue() });
        QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(int(printing->progress().state), int(State::Finished), 30000);
        QCOMPARE(printing->progress().done, 150);
        QTRY_COMPARE_WITH_TIMEOUT(cups.jobs().size(), 3, 10000);
    }

    // A slow printer that works (a tenth of a second a label) is no printer problem: a job
    // counts its wait from when the queue last moved, with time for its labels, so the batch
    // never pauses and no alarm sounds.
    // The batch page without its window: the chosen badges counted, no start before a printer
    // is set up and CUPS has said how it prints, then the batch in words until its result is
    // put aside by a new choice.
    void pageModel_countsStartsAndTellsTheBatch()
    {
        testsupport::CupsFixture cups;
        if (!cups.reason().isEmpty())
            QSKIP(qPrintable(cups.reason()));
        RegistrationList list = attendees(3);
        for (qsizetype i = 0; i < list.size(); ++i)
            list.edit(i).ticket = i < 2
                ? Ticket { QStringLiteral("t-vip"), QStringLiteral("VIP"), std::nullopt }
                : Ticket { QStringLiteral("t-day"), QStringLiteral("Day"), std::nullopt };
        const QString eventId = log().eventId();
        awaitTask(m_log->database.saveTicketRegistrations(list, eventId));
        GetServiceUtils backend(AppSettings::builtIn());
        TicketRegistrationProvider registrations(m_log->database, backend, m_log->session);
        awaitTask(registrations.loadCache(eventId));
        QVERIFY(registrations.registrationList());
        PrinterProvider printers(m_host->printer());
        const auto printing = batch();
        PrintBadgesModel model(registrations, log(), printers, *printing);

        QCOMPARE(model.countText(), QStringLiteral("3 badges"));
        QCOMPARE(model.ticketTypes().size(), 2);
        QCOMPARE(model.ticketTypes().first().title, QStringLiteral("VIP"));
        QVERIFY(model.printerText().startsWith(QStringLiteral("No printer is set up")));
        QVERIFY(!model.canStart());

        // Read from the cache, each ticket holds its number where the type's id was: the type is
        // known by its title.
        BatchSelection vip;
        vip.which = BatchSelection::Which::TicketType;
        vip.ticketTypeId = model.ticketTypes().first().id;
        model.choose(vip);
        QCOMPARE(model.selected(), 2);
        QCOMPARE(model.countText(), QStringLiteral("2 badges"));
        QVERIFY(!model.asksFirst());

        printers.saveSetup(BadgeLayout::size3x1_5, cups.queue());
        QTRY_VERIFY(model.canStart());
        QVERIFY(model.paperChoices().isEmpty());
        QVERIFY(!model.showsProgress());
        awaitTask(model.start(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(
            model.progressText(), QStringLiteral("All 2 badges printed"), 30000);
        QVERIFY(model.showsProgress());
        QCOMPARE(cups.jobs().size(), 1);
        model.putResultAside();
        QVERIFY(!model.showsProgress());
    }

    void slowPrinter_isNoProblem()
    {
        testsupport::CupsFixture cups(QStringLiteral(KAVRIN_SLOW_PRINTER),
            { QStringLiteral("--label-ms"), QStringLiteral("100") });
        if (!cups.reason().isEmpty())
            QSKIP(qPrintable(cups.reason()));
        m_jobs = std::make_unique<PrintJobs>(
            m_host->printer(), log(), PrintJobs::Timing { 100ms, 1000ms, 300ms });
        QSignalSpy alarms(m_jobs.get(), &PrintJobs::problemStarted);
        BatchPrinting::Options options;
        options.badgesPerJob = 20;
        BatchPrinting printing(m_host->printer(), log(), *m_jobs, options);
        bool paused = false;
        connect(&printing, &ChangeNotifier::changed, &printing, [&printing, &paused] {
            paused = paused || printing.progress().state == State::Paused;
        });
        awaitTask(printing.print(
            attendees(60), PrinterSetup { BadgeLayout::size3x1_5, cups.queue() }, false));
        QTRY_COMPARE_WITH_TIMEOUT(int(printing.progress().state), int(State::Finished), 30000);
        QCOMPARE(printing.progress().done, 60);
        QCOMPARE(alarms.size(), 0);
        QVERIFY(!paused);
        QCOMPARE(cups.jobs().size(), 3);
    }

    // A queue CUPS does not have: nothing is handed over and nothing logged.
    void unknownQueue_failsWithoutLogging()
    {
        const auto printing = batch();
        awaitTask(printing->print(attendees(3),
            PrinterSetup { BadgeLayout::size3x1_5, QStringLiteral("Kavrin_No_Such_Queue") },
            false));
        QCOMPARE(int(printing->progress().state), int(State::PrinterFailed));
        QCOMPARE(printing->progress().handedOver, 0);
        QVERIFY(log().records().isEmpty());
    }
};

QTEST_MAIN(BatchPrintingTest)
#include "tst_batchprinting.moc"
