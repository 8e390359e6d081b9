/*
 * Opens the badge page and the QR-only dialog on a desk with a fake printer host, clicks their
 * buttons and checks what follows. `init` builds a new host, window and registry before each test;
 * `show` and `openQrOnly` put the widget under test into that window, and `find` reaches its parts
 * by object name. A click travels through the providers to the host, so the tests compare what the
 * host recorded with the snack bar and the print log. Printing is asynchronous, so results are
 * waited for with the QTRY macros. Two tests send their jobs to a real CUPS queue instead.
 */
#include "app/database/databaseservice.h"
#include "app/desk/kavrinservice.h"
#include "app/model/registrationlist.h"
#include "app/screens/badge_display/badgedisplayscreen.h"
#include "app/screens/badge_display/qronlyprinterdialog.h"
#include "app/screens/badge_display/widgets/printerstatusbox.h"
#include "app/screens/common/elidedlabel.h"
#include "app/screens/common/labelpreview.h"
#include "app/screens/common/snackbarhost.h"
#include "app/state/printerprovider.h"
#include "app/state/stateregistry.h"
#include "printing/labelpainter.h"
#include "printing/zplgenerator.h"

#include "engine/binarymessenger.h"
#include "engine/pluginregistry.h"
#include "host/zebraprinterplugin.h"

#include "support/awaittask.h"
#include "support/cupsfixture.h"
#include "support/dialogshell.h"
#include "support/fakeprinterhost.h"
#include "support/hostprinter.h"
#include "support/pdfqueue.h"
#include "support/printerdesk.h"
#include "support/qrdecode.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

// Test data columns are stored as QVariant, so `addColumn` and `QFETCH` need this type registered.
// The macro has to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(kavrin::app::TicketRegistrationList)

using namespace kavrin;
using namespace kavrin::app;

namespace {

// Both arguments are optional, so a test can leave out the id or the name by passing
// `std::nullopt`. The other fields keep their defaults, which the card tests expect to show as no
// rows at all.
TicketRegistrationList named(std::optional<QString> id, std::optional<QString> name)
{
    TicketRegistrationList r;
    r.id = std::move(id);
    r.fullName = std::move(name);
    return r;
}

// A registration with a value for each row and box the card tests look for. Tests that need a gap
// copy it and empty single fields.
TicketRegistrationList full()
{
    // The accented letters matter: each takes two bytes in UTF-8, so a wrong encoding on the way
    // to the printer changes the bytes compared in the CUPS test.
    TicketRegistrationList r = named(QStringLiteral("65f1c0de"), QStringLiteral("José Zoë"));
    r.emailId = QStringLiteral("jose@example.org");
    r.authenticationId = QStringLiteral("+34600111222");
    // Half an hour before midnight UTC, so a change of zone shows: one hour further east the same
    // moment is already the 6th.
    r.createdAt = QDateTime(QDate(2025, 3, 5), QTime(23, 30), Qt::UTC);
    r.formattedTicketNumber = QStringLiteral("TKT-0012");
    r.ticket = Ticket { QStringLiteral("t1"), QStringLiteral("VIP Pass"), std::nullopt };
    FormData form;
    form.company = QStringLiteral("Acme");
    form.designation = QStringLiteral("Engineer");
    r.formData = form;
    return r;
}

// The overload for pictures that were rendered or read from a PDF page. The pixmap overload below
// ends up here too.
std::optional<QString> decode(const QImage &picture)
{
    return testsupport::decodeQr(picture);
}

// What a QR decoder reads from the image shown, or nothing.
std::optional<QString> decode(const QPixmap &pixmap)
{
    return decode(pixmap.toImage());
}

// The dark pixels of `image` inside `box`.
int darkPixels(const QImage &image, const QRect &box)
{
    // The loops are clamped to the picture, because a text box may reach past its edge and
    // `pixel()` needs valid coordinates. `bottom()` and `right()` are the last row and column
    // inside the box, hence `<=`. A box wholly outside the picture gives 0.
    int dark = 0;
    for (int y = qMax(0, box.top()); y <= qMin(image.height() - 1, box.bottom()); ++y) {
        for (int x = qMax(0, box.left()); x <= qMin(image.width() - 1, box.right()); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    }
    return dark;
}

} // namespace

// Slots named `X_data` fill the table for the slot `X`, which then runs once per row, with `init`
// and `cleanup` around each row. No state carries over from one row to the next through the desk.
class BadgeDisplayTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::FakePrinterHost> m_host;
    // Parent of the screens and dialogs the tests open, so resetting it deletes those that are
    // still there.
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<StateRegistry> m_registry;
    std::unique_ptr<testsupport::DialogShell> m_shell;

    // The screen belongs to the window, so callers hold a plain pointer that stays good until
    // `cleanup`. It is a child widget sized by hand: a test that resizes the window has to resize
    // the screen as well.
    BadgeDisplayScreen *show(const TicketRegistrationList &registration)
    {
        auto *screen = new BadgeDisplayScreen(*m_registry, registration, m_window.get());
        screen->resize(m_window->size());
        screen->show();
        return screen;
    }

    // Searches all levels below `root` and matches both the type and the object name. It returns
    // null when nothing fits, which the card test uses to tell that a row was left out.
    template<class T> static T *find(const QWidget *root, const char *name)
    {
        return root->findChild<T *>(QString::fromLatin1(name));
    }

    QString snackBar() const { return SnackBarHost::forWindow(m_window.get())->currentText(); }

    // The dialog deletes itself once it closes. Tests that close it therefore hold a QPointer and
    // wait for it to turn null, which tells them both that it closed and that it is gone.
    QROnlyPrinterDialog *openQrOnly(const TicketRegistrationList &registration)
    {
        auto *dialog = new QROnlyPrinterDialog(registration, m_registry->get<PrinterProvider>(),
            m_registry->get<PrintLogProvider>(), m_window.get());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
        return dialog;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The dates below are written the way the C locale names months, on a desk in UTC.
        QLocale::setDefault(QLocale::c());
        // Changing the environment is not enough on its own: `tzset` makes the C library read TZ
        // again. The two calls belong together wherever a test changes the zone.
        qputenv("TZ", "UTC");
        tzset();
        // The host's lines of each print would drown the test's.
        QLoggingCategory::setFilterRules(QStringLiteral("kavrin.host.info=false"));
    }

    void init()
    {
        // Fills all three pointers, so it has to come before the shell, which is built from the
        // registry. The QVERIFY stops a test whose desk could not be set up.
        QVERIFY(testsupport::openPrinterDesk(m_host, m_window, m_registry, QSize(1280, 800)));
        m_shell = std::make_unique<testsupport::DialogShell>(*m_registry);
        AppShell::install(m_window.get(), m_shell.get());
    }

    void cleanup()
    {
        // The window goes first: its screens and dialogs were given references to the registry and
        // its providers, and must be gone before those are destroyed.
        m_window.reset();
        m_registry.reset();
    }

    // The last two columns say whether the designation label and the ticket box should exist. Rows
    // are given by object name, and a row not listed must be absent.
    void card_showsTheRowsTheRecordHas_data()
    {
        QTest::addColumn<TicketRegistrationList>("registration");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("designation");
        QTest::addColumn<bool>("ticketBox");

        const QStringList all { QStringLiteral("emailRow"), QStringLiteral("phoneRow"),
            QStringLiteral("dateRow"), QStringLiteral("organizationRow"),
            QStringLiteral("ticketNumberRow") };
        QTest::newRow("full") << full() << QStringLiteral("José Zoë") << all << true << true;
        QTest::newRow("only id and name")
            << named(QStringLiteral("r1"), QStringLiteral("Ana")) << QStringLiteral("Ana")
            << QStringList() << false << false;
        QTest::newRow("no name") << named(QStringLiteral("r1"), std::nullopt)
                                 << QStringLiteral("N/A") << QStringList() << false << false;

        // Texts that are present but empty, as opposed to the unset ones in the rows above. Email,
        // phone and ticket number lose their rows when empty. The organization row stays, because
        // form data exists even though its company is empty. A ticket without a title gets no box.
        TicketRegistrationList blanks = full();
        blanks.emailId = QStringLiteral("");
        blanks.authenticationId = QStringLiteral("");
        blanks.formattedTicketNumber = QStringLiteral("");
        FormData blankForm = *blanks.formData;
        blankForm.company.clear();
        blankForm.designation.clear();
        blanks.formData = blankForm;
        Ticket untitled = *blanks.ticket;
        untitled.title.reset();
        blanks.ticket = untitled;
        QTest::newRow("empty texts")
            << blanks << QStringLiteral("José Zoë")
            << QStringList { QStringLiteral("dateRow"), QStringLiteral("organizationRow") } << false
            << false;
    }

    void card_showsTheRowsTheRecordHas()
    {
        QFETCH(TicketRegistrationList, registration);
        QFETCH(QString, name);
        QFETCH(QStringList, rows);
        QFETCH(bool, designation);
        QFETCH(bool, ticketBox);
        const BadgeDisplayScreen *screen = show(registration);
        QCOMPARE(find<ElidedLabel>(screen, "nameLabel")->text(), name);
        // Checks both directions: a listed row has to be there, and an unlisted one must not have
        // been created, not merely hidden.
        for (const char *row :
            { "emailRow", "phoneRow", "dateRow", "organizationRow", "ticketNumberRow" })
            QCOMPARE(find<QWidget>(screen, row) != nullptr, rows.contains(QLatin1String(row)));
        QCOMPARE(find<QWidget>(screen, "designationLabel") != nullptr, designation);
        QCOMPARE(find<QWidget>(screen, "ticketBox") != nullptr, ticketBox);
    }

    // Clears the company but keeps the form data, so the organization row is still built and its
    // value can be read.
    void card_writesTheValuesAsStored()
    {
        TicketRegistrationList registration = full();
        FormData form = *registration.formData;
        form.company.clear();
        registration.formData = form;
        const BadgeDisplayScreen *screen = show(registration);
        // 23:30 UTC on the 5th is the 5th on a desk in UTC.
        QCOMPARE(find<ElidedLabel>(screen, "dateRowValue")->text(), QStringLiteral("05 Mar 2025"));
        // An empty company is shown as empty text, not as the "N/A" that stands in for a missing
        // name.
        QCOMPARE(find<ElidedLabel>(screen, "organizationRowValue")->text(), QString());
        QCOMPARE(find<ElidedLabel>(screen, "ticketTitleLabel")->text(), QStringLiteral("VIP Pass"));
        QCOMPARE(find<ElidedLabel>(screen, "designationLabel")->text(), QStringLiteral("Engineer"));
    }

    // Staff read the desk's calendar: a record shows the same local date whether it came from
    // the backend (in UTC) or from the cache after a restart.
    void registrationDate_isTheDesksLocalDate_fromTheBackendAndFromTheCache()
    {
        // Honolulu is ten hours behind UTC, so 09:30Z on 5 March is 23:30 on 4 March there. A date
        // taken from the UTC value would read "05 Mar 2025" and fail.
        qputenv("TZ", "Pacific/Honolulu");
        tzset();
        // QCOMPARE leaves the function on failure, so the zone is put back by a guard. Without it
        // a failure here would leave the tests that follow in Honolulu time.
        const auto backToUtc = qScopeGuard([] {
            qputenv("TZ", "UTC");
            tzset();
        });
        const TicketRegistrationList fetched = TicketRegistrationList::fromJson(
            QJsonObject { { QStringLiteral("_id"), QStringLiteral("r1") },
                { QStringLiteral("fullName"), QStringLiteral("Ana") },
                { QStringLiteral("createdAt"), QStringLiteral("2025-03-05T09:30:00Z") } });
        // Declared before the cache, so it is destroyed after it: the directory is removed once
        // the database service is gone.
        QTemporaryDir dir;
        DatabaseService cache([path = dir.filePath(QStringLiteral("kavrin.db"))] { return path; });
        testsupport::awaitTask(cache.initialize());
        const QString event = QStringLiteral("evt-date");
        testsupport::awaitTask(cache.saveTicketRegistrations({ fetched }, event));
        const RegistrationList restored
            = testsupport::awaitTask(cache.getTicketRegistrations(event));
        // Checked before `first()` is called below, which needs a list that is not empty.
        QCOMPARE(restored.size(), 1);
        for (const TicketRegistrationList &registration : { fetched, restored.first() }) {
            const BadgeDisplayScreen *screen = show(registration);
            QCOMPARE(
                find<ElidedLabel>(screen, "dateRowValue")->text(), QStringLiteral("04 Mar 2025"));
        }
    }

    // A missing id is encoded as the text "N/A", so even then the code is readable and not blank.
    void qrImage_decodesToThePayload_data()
    {
        QTest::addColumn<std::optional<QString>>("id");
        QTest::addColumn<QString>("payload");
        QTest::newRow("id") << std::optional<QString>(QStringLiteral("65f1c0de0000002a"))
                            << QStringLiteral("65f1c0de0000002a");
        QTest::newRow("no id") << std::optional<QString>() << QStringLiteral("N/A");
    }

    void qrImage_decodesToThePayload()
    {
        QFETCH(std::optional<QString>, id);
        QFETCH(QString, payload);
        const BadgeDisplayScreen *screen = show(named(id, QStringLiteral("Ana")));
        const QLabel *qr = find<QLabel>(screen, "qrImageLabel");
        QCOMPARE(decode(qr->pixmap()), payload);
        // The accessible name carries the same payload as the picture, so a screen reader gives
        // what a scanner would read.
        QCOMPARE(qr->accessibleName(), QStringLiteral("QR code of registration ") + payload);
    }

    void printBadge_beforeASetup_onlySaysSo()
    {
        BadgeDisplayScreen *screen = show(full());
        const auto *status = find<PrinterStatusBox>(screen, "printerStatusBox");
        QVERIFY(!status->isReady());
        QCOMPARE(status->message(),
            QStringLiteral("Please setup your printer to enable printing functionality"));
        QTest::mouseClick(find<QAbstractButton>(screen, "printBadgeButton"), Qt::LeftButton);
        QCOMPARE(snackBar(), QStringLiteral("Please setup a printer first"));
        // Prints are asynchronous, so empty lists right after the click would prove little. The
        // short wait runs the event loop and gives a wrongly started print the chance to show up.
        QTest::qWait(20);
        QVERIFY(m_host->printed.isEmpty());
        QVERIFY(m_host->connects.isEmpty());
    }

    // The painter draws what the printer prints: the QR code reads back as the registration,
    // and each line stays in its box.
    void labelPainter_drawsEachLabel_data()
    {
        // The layout travels as an int, so that -1 can stand for the QR-only label, which has no
        // BadgeLayout value.
        QTest::addColumn<int>("size");
        QTest::newRow("3 x 1.5") << int(BadgeLayout::size3x1_5);
        QTest::newRow("2 x 1") << int(BadgeLayout::size2x1);
        QTest::newRow("9 x 4") << int(BadgeLayout::size9x4);
        QTest::newRow("QR only") << -1;
    }

    void labelPainter_drawsEachLabel()
    {
        QFETCH(int, size);
        TicketRegistrationList guest = full();
        // Long enough to overflow the name's box, which the margin check at the end of the test
        // relies on.
        guest.fullName = QStringLiteral("Maximiliana Wolfeschlegelsteinhausen-Bergerdorff");
        const LabelLayout label = size < 0 ? KavrinService::qrOnlyLabel(guest)
                                           : KavrinService::badgeLabel(guest, BadgeLayout(size));
        const QImage image = LabelPainter::render(label);
        QCOMPARE(image.size(), QSize(label.printWidth, label.labelLength));
        // On the desk a label lies on something light: the code gets its quiet zone.
        QImage onDesk(image.size() + QSize(80, 80), QImage::Format_RGB32);
        onDesk.fill(Qt::white);
        // The picture grew by 80 pixels each way, so drawing at 40, 40 leaves 40 white pixels on
        // each side. The painter is a temporary that ends with this statement, so the picture is
        // finished before it is decoded.
        QPainter(&onDesk).drawImage(40, 40, image);
        QCOMPARE(decode(onDesk), QStringLiteral("65f1c0de"));
        // The QR-only label has no texts, so the test must leave before `texts.first()`, and
        // before -1 would be turned into a BadgeLayout at the end.
        if (size < 0) {
            QVERIFY(label.texts.isEmpty());
            return;
        }
        const QRect name = LabelPainter::textBox(label, label.texts.first()).toRect();
        // Proves that the name was drawn at all. Without it the empty margin below would also pass
        // on a blank label.
        QVERIFY(darkPixels(image, name) > 50);
        // The long name is cut at the right margin, as the printer's field block cuts it.
        const QRect margin(
            name.right() + 2, name.top(), label.printWidth - name.right() - 2, name.height());
        // The strip starts two columns after the box's last one, which leaves a column of slack
        // for rounding, and runs to the edge of the label. With a last column of 500 and a print
        // width of 600 it covers columns 502 to 599.
        QCOMPARE(darkPixels(image, margin), 0);
        QCOMPARE(ZPLGenerator::zpl(label), KavrinService::badgeZpl(guest, BadgeLayout(size)));
    }

    // The badge page shows the label that "Print Badge" would send, in the saved size.
    void preview_followsTheSavedSize()
    {
        BadgeDisplayScreen *screen = show(full());
        auto *preview = find<LabelPreview>(screen, "labelPreview");
        QVERIFY(preview->isVisible());
        // Nothing has been saved yet, so this also fixes the size used before a setup: 3 x 1.5.
        QCOMPARE(ZPLGenerator::zpl(preview->label()),
            KavrinService::badgeZpl(full(), BadgeLayout::size3x1_5));
        QCOMPARE(find<QLabel>(screen, "previewSizeLabel")->text(),
            QStringLiteral("3 x 1.5 inches · prints 4 x 3 inches"));
        QCOMPARE(preview->accessibleName(), QStringLiteral("Label Preview"));
        // Saving has to update the page that is already open; it is not built again between the
        // two comparisons.
        m_registry->get<PrinterProvider>().saveSetup(BadgeLayout::size9x4, QStringLiteral("Z"));
        QCOMPARE(ZPLGenerator::zpl(preview->label()),
            KavrinService::badgeZpl(full(), BadgeLayout::size9x4));
        QCOMPARE(find<QLabel>(screen, "previewSizeLabel")->text(), QStringLiteral("9 x 4 inches"));
        // At its real proportions.
        QCOMPARE(preview->heightForWidth(1006), qRound(12 + 994.0 * 812 / 1827));
        QVERIFY(
            screen->grab().save(QDir::temp().filePath(QStringLiteral("kavrin-preview-1280.png"))));
        m_window->resize(1024, 640);
        screen->resize(m_window->size());
        m_registry->get<PrinterProvider>().saveSetup(BadgeLayout::size2x1, QStringLiteral("Z"));
        // A widget cannot be resized below its minimum size, so this fails if the page comes to
        // demand more room than 1024 x 640.
        QTRY_COMPARE(screen->size(), QSize(1024, 640));
        QVERIFY(
            screen->grab().save(QDir::temp().filePath(QStringLiteral("kavrin-preview-1024.png"))));
    }

    void printBadge_afterASetup_printsOnTheSavedQueue()
    {
        BadgeDisplayScreen *screen = show(full());
        // The host is connected to a different queue from the saved one, so the test can tell
        // which of them decides: the job has to name the saved queue.
        m_host->connected = QStringLiteral("Zebra_A");
        m_registry->get<PrinterProvider>().saveSetup(
            BadgeLayout::size9x4, QStringLiteral("Zebra_B"));
        QVERIFY(find<PrinterStatusBox>(screen, "printerStatusBox")->isReady());
        QTest::mouseClick(find<QAbstractButton>(screen, "printBadgeButton"), Qt::LeftButton);
        QTRY_COMPARE(m_host->printed.size(), 1);
        QCOMPARE(m_host->printed.first().first, QStringLiteral("Zebra_B"));
        QCOMPARE(
            m_host->printed.first().second, KavrinService::badgeZpl(full(), BadgeLayout::size9x4));
        QTRY_COMPARE(snackBar(), QStringLiteral("Badge printed successfully!"));
    }

    // A queue this desk's user may not resume: the bar names it and asks for an administrator,
    // through the accessibility tree too.
    void stoppedQueue_thatMayNotBeResumed_asksForAnAdministrator()
    {
        m_host->queueState = QStringLiteral("stopped");
        m_host->queueReasons = { QStringLiteral("media-empty") };
        // The keys are job numbers and match those in the two log records made below. That match
        // is what lets the bar count two badges as waiting.
        m_host->jobStates = { { 7, QStringLiteral("pending") }, { 8, QStringLiteral("pending") } };
        m_host->resumeAnswer = QStringLiteral("forbidden");
        BadgeDisplayScreen *screen = show(full());
        auto &log = m_registry->get<PrintLogProvider>();
        // Two labels the desk sent a while ago, still in the queue.
        for (int job : { 7, 8 })
            log.record(PrintRecord { QStringLiteral("r%1").arg(job), log.eventId(),
                QStringLiteral("badge-3x1.5"), QStringLiteral("Kavrin_Virtual_Zebra"),
                QStringLiteral("desk"), QDateTime::currentDateTimeUtc().addSecs(-60),
                PrintRecord::State::Sent, job });
        auto *bar = find<QWidget>(screen, "printerProblemBar");
        QTRY_VERIFY(bar->isVisible());
        const QString text = QStringLiteral("Printer stopped: out of labels · 2 badges waiting");
        QCOMPARE(find<QLabel>(screen, "printerProblemLabel")->text(), text);
        // The bar's accessible name repeats the visible text word for word, so a change to one has
        // to reach the other.
        QCOMPARE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name), text);
        auto *resume = find<QPushButton>(screen, "resumePrinterButton");
        QCOMPARE(QAccessible::queryAccessibleInterface(resume)->text(QAccessible::Name),
            QStringLiteral("Resume Printer"));
        QTest::mouseClick(resume, Qt::LeftButton);
        QTRY_VERIFY(!resume->isVisible());
        // The request did reach the host once, for the right queue, and was refused there. The
        // page learns this from the answer, then swaps the button for the text that names the
        // printer.
        QCOMPARE(m_host->resumed, QStringList { QStringLiteral("Kavrin_Virtual_Zebra") });
        auto *refused = find<QLabel>(screen, "resumeRefusedLabel");
        QVERIFY(refused->isVisible());
        QCOMPARE(refused->text(),
            QStringLiteral("Ask an administrator to resume the printer Kavrin_Virtual_Zebra"));

        // Loaded and restarted by someone else: the labels come out and the bar goes.
        m_host->jobStates.clear();
        // The fake's queue still reads "stopped" here. Clearing the jobs alone has to take the bar
        // away: with no label waiting there is nothing to warn about.
        QTRY_VERIFY(!bar->isVisible());
        // The label that had been waiting stays in the log as one print. Leaving the queue neither
        // drops it nor counts it twice.
        QCOMPARE(log.summaryOf(QStringLiteral("r7"))->count, 1);
    }

    void printBadge_throughCups_reachesThePrinterByteForByte()
    {
        testsupport::CupsFixture cups;
        // The fixture gives a reason when it cannot be used on this machine. The test is then
        // skipped, not failed.
        if (!cups.reason().isEmpty())
            QSKIP(qPrintable(cups.reason()));
        // Built on the messenger the page's providers already use, so the page stays as it is
        // while its jobs go to CUPS. It has to live until the job is through.
        const testsupport::HostPrinter host(m_host->messenger());

        BadgeDisplayScreen *screen = show(full());
        m_registry->get<PrinterProvider>().saveSetup(BadgeLayout::size2x1, cups.queue());
        QTest::mouseClick(find<QAbstractButton>(screen, "printBadgeButton"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(cups.jobs().size(), 1, 30000);
        // The expected label is built from single values in the order ticket number, name, id and
        // ticket title, not through the service the page uses, so a mix-up of fields would show.
        // The comparison is made on UTF-8 bytes.
        QCOMPARE(cups.jobs().first(),
            ZPLGenerator::badgeLayout_2(QStringLiteral("TKT-0012"), QStringLiteral("José Zoë"),
                QStringLiteral("65f1c0de"), QStringLiteral("VIP Pass"))
                .toUtf8());
        QTRY_COMPARE(snackBar(), QStringLiteral("Badge printed successfully!"));
    }

    // A printer with a driver gets the badge and the QR-only label as pages of their size.
    void printBadgeAndQrOnly_onADriverQueue_printPages()
    {
        testsupport::PdfQueueFixture pdf;
        if (!pdf.reason().isEmpty())
            QSKIP(qPrintable(pdf.reason()));
        const testsupport::HostPrinter host(m_host->messenger());

        BadgeDisplayScreen *screen = show(full());
        m_registry->get<PrinterProvider>().saveSetup(BadgeLayout::size2x1, pdf.queue());
        QTest::mouseClick(find<QAbstractButton>(screen, "printBadgeButton"), Qt::LeftButton);
        // The message comes when the job is handed over and the PDF is written later by the
        // scheduler, so each is waited for separately.
        QTRY_COMPARE(snackBar(), QStringLiteral("Badge printed successfully!"));
        QTRY_COMPARE_WITH_TIMEOUT(pdf.pdfs().size(), 1, 30000);
        const QString badge = pdf.pdfs().first();
        // Page sizes are in points, 72 to the inch: a 2 x 1 inch badge is 144 x 72. The QR-only
        // page further down is 144 x 144, two inches square.
        QCOMPARE(testsupport::PdfQueueFixture::pageSize(badge), QSizeF(144, 72));
        QVERIFY(testsupport::PdfQueueFixture::text(badge).contains(QStringLiteral("José Zoë")));

        QPointer<QROnlyPrinterDialog> dialog = openQrOnly(full());
        auto *print = find<QPushButton>(dialog, "printQrButton");
        QTRY_VERIFY(print->isVisible());
        QTest::mouseClick(print, Qt::LeftButton);
        // The dialog closes itself after a successful print, so the null pointer marks success.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, 30000);
        QTRY_COMPARE(snackBar(), QStringLiteral("QR code printed successfully!"));
        QTRY_COMPARE_WITH_TIMEOUT(pdf.pdfs().size(), 2, 30000);
        QStringList both = pdf.pdfs();
        // Takes out the badge's file by name, so what is left is the QR-only page whatever order
        // the files are listed in.
        both.removeAll(badge);
        QCOMPARE(testsupport::PdfQueueFixture::pageSize(both.first()), QSizeF(144, 144));
        // A code that cannot be read becomes an empty text, so the comparison fails with a clear
        // message instead of reading an empty optional.
        QCOMPARE(decode(testsupport::PdfQueueFixture::image(both.first(), 203)).value_or(QString()),
            QStringLiteral("65f1c0de"));
    }

    void printQrOnly_opensTheDialogWhateverTheSetup()
    {
        BadgeDisplayScreen *screen = show(full());
        QTest::mouseClick(find<QAbstractButton>(screen, "printQrOnlyButton"), Qt::LeftButton);
        QWidget *dialog = nullptr;
        // The assignment is repeated each time the macro polls, so the pointer ends up holding the
        // dialog once it exists. The search starts at the window because the dialog need not be a
        // child of the screen.
        QTRY_VERIFY((dialog = find<QROnlyPrinterDialog>(m_window.get(), "qrOnlyPrinterDialog")));
        QVERIFY(dialog->isVisible());
    }

    void qrOnly_findsItsPrinter_data()
    {
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<QString>("defaultPrinter");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("hostQueue");
        // The connect calls the host should see. An empty list means that the print goes out
        // without connecting first.
        QTest::addColumn<QStringList>("connects");
        QTest::addColumn<QString>("printedOn");
        // With no saved queue the default wins over list order: of A and B with default B, the
        // dialog connects to B and prints there. Without a default, as in the next row, it takes
        // A.
        QTest::newRow("no setup: the default")
            << QStringList { QStringLiteral("A"), QStringLiteral("B") } << QStringLiteral("B")
            << QString() << QString() << QStringList { QStringLiteral("B") } << QStringLiteral("B");
        QTest::newRow("no setup, no default: the first")
            << QStringList { QStringLiteral("A"), QStringLiteral("B") } << QString() << QString()
            << QString() << QStringList { QStringLiteral("A") } << QStringLiteral("A");
        QTest::newRow("saved and held: no connect")
            << QStringList { QStringLiteral("A") } << QStringLiteral("A") << QStringLiteral("S")
            << QStringLiteral("S") << QStringList() << QStringLiteral("S");
        // The host holds A and the saved queue is S. The dialog does not reconnect; the print
        // request itself names S, so the label comes out there.
        QTest::newRow("saved, host elsewhere: the saved queue, named")
            << QStringList { QStringLiteral("A") } << QStringLiteral("A") << QStringLiteral("S")
            << QStringLiteral("A") << QStringList() << QStringLiteral("S");
    }

    void qrOnly_findsItsPrinter()
    {
        QFETCH(QStringList, printers);
        QFETCH(QString, defaultPrinter);
        QFETCH(QString, saved);
        QFETCH(QString, hostQueue);
        QFETCH(QStringList, connects);
        QFETCH(QString, printedOn);
        m_host->printers = printers;
        m_host->defaultPrinter = defaultPrinter;
        // The fake host and the setup are prepared before the dialog opens, because the dialog
        // looks for its printers as soon as it is open. An empty string in the table means the
        // value is left alone.
        if (!hostQueue.isEmpty())
            m_host->connected = hostQueue;
        if (!saved.isEmpty())
            m_registry->get<PrinterProvider>().saveSetup(BadgeLayout::size2x1, saved);

        QPointer<QROnlyPrinterDialog> dialog = openQrOnly(full());
        auto *print = find<QPushButton>(dialog, "printQrButton");
        QTRY_VERIFY(print->isVisible());
        // The host's status in words, not as a raw boolean.
        QTRY_COMPARE(find<QLabel>(dialog, "connectedLabel")->text(),
            hostQueue.isEmpty() ? QStringLiteral("Not connected") : QStringLiteral("Connected"));
        QTest::mouseClick(print, Qt::LeftButton);
        // The dialog is gone only after the print was answered, so the comparisons below need no
        // waiting of their own.
        QTRY_VERIFY(!dialog);
        QCOMPARE(m_host->connects, connects);
        QCOMPARE(m_host->printed.size(), 1);
        QCOMPARE(m_host->printed.first().first, printedOn);
        QCOMPARE(m_host->printed.first().second,
            ZPLGenerator::generateQROnlyZPL(QStringLiteral("65f1c0de")));
        QCOMPARE(snackBar(), QStringLiteral("QR code printed successfully!"));
        const QList<PrintRecord> &log = m_registry->get<PrintLogProvider>().records();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().kind, QStringLiteral("qr-only"));
        QCOMPARE(log.first().printer, printedOn);
        QCOMPARE(log.first().registrationId, QStringLiteral("65f1c0de"));
        // A QR label from this dialog is logged under the same source as the desk's own prints,
        // which keeps it apart from badges printed in a batch.
        QCOMPARE(log.first().source, PrintRecord::Source::Search);
    }

    // The print controls say when this desk printed the badge, and follow each new print.
    void printedMark_followsThePrints()
    {
        BadgeDisplayScreen *screen = show(full());
        const auto *printed = find<QLabel>(screen, "printedLabel");
        // `isHidden` reads the label's own state. `!isVisible` would also be true if merely a
        // parent were not shown.
        QVERIFY(printed->isHidden());
        m_registry->get<PrinterProvider>().saveSetup(BadgeLayout::size3x1_5, QStringLiteral("Z"));
        // Takes the time from the log and not from the clock, so the test holds even if the minute
        // changes while it runs. It reads the summary without a check, so it may be called only
        // once a print has been logged.
        const auto time = [this] {
            return m_registry->get<PrintLogProvider>()
                .summaryOf(QStringLiteral("65f1c0de"))
                ->last.toLocalTime()
                .toString(QStringLiteral("HH:mm"));
        };

        auto *print = find<QAbstractButton>(screen, "printBadgeButton");
        QTest::mouseClick(print, Qt::LeftButton);
        QTRY_VERIFY(printed->isVisible());
        QCOMPARE(printed->text(), QStringLiteral("Printed at ") + time());
        QCOMPARE(printed->textFormat(), Qt::PlainText);
        QTest::mouseClick(print, Qt::LeftButton);
        // The text of the first print stays until the second is logged, so this has to wait for
        // the change.
        QTRY_COMPARE(printed->text(), QStringLiteral("Printed 2 times, last at ") + time());
        QVERIFY(
            screen->grab().save(QDir::temp().filePath(QStringLiteral("kavrin-badge-printed.png"))));

        // A failed print changes nothing.
        m_host->printAnswer = false;
        QTest::mouseClick(print, Qt::LeftButton);
        // Waiting for the failure message first makes sure that the print has been answered.
        // Checked earlier, the unchanged count would say nothing.
        QTRY_COMPARE(snackBar(), QStringLiteral("Failed to print badge"));
        QCOMPARE(m_registry->get<PrintLogProvider>().records().size(), 2);
        QCOMPARE(printed->text(), QStringLiteral("Printed 2 times, last at ") + time());
    }

    void qrOnly_withoutAnyPrinter_offersOnlyCancel()
    {
        QPointer<QROnlyPrinterDialog> dialog
            = openQrOnly(named(std::nullopt, QStringLiteral("Ana")));
        // Tells "not asked yet" from "asked, and there are none". The message about missing
        // printers belongs to the second case.
        QTRY_VERIFY(dialog->model().printers().isInitialized());
        QTRY_VERIFY(find<QLabel>(dialog, "noPrintersLabel")->isVisible());
        QVERIFY(find<QPushButton>(dialog, "refreshButton")->isVisible());
        QVERIFY(find<QPushButton>(dialog, "cancelButton")->isVisible());
        QVERIFY(!find<QPushButton>(dialog, "printQrButton")->isVisible());
        QCOMPARE(find<QLabel>(dialog, "registrationIdLabel")->text(),
            QStringLiteral("Registration ID: N/A"));
        QCOMPARE(dialog->model().generateQRData(), QStringLiteral("N/A"));
        // The dialog shows the label it would print.
        const auto *label = find<LabelPreview>(dialog, "labelPreview");
        // A missing id prints as "N/A" here too, so the preview, the model's data and the label
        // sent to the printer agree.
        QCOMPARE(ZPLGenerator::zpl(label->label()),
            ZPLGenerator::generateQROnlyZPL(QStringLiteral("N/A")));
        QVERIFY(dialog->grab().save(QDir::temp().filePath(QStringLiteral("kavrin-qronly.png"))));
        QTest::mouseClick(find<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
    }

    void qrOnly_failedPrint_staysOpenForAnotherTry()
    {
        m_host->printers = { QStringLiteral("A") };
        m_host->printAnswer = false;
        QPointer<QROnlyPrinterDialog> dialog = openQrOnly(full());
        auto *print = find<QPushButton>(dialog, "printQrButton");
        QTRY_VERIFY(print->isVisible());
        QTest::mouseClick(print, Qt::LeftButton);
        QTRY_COMPARE(snackBar(), QStringLiteral("Failed to print QR code"));
        QVERIFY(dialog);
        // The button may come back after the message appears, so it is waited for. Enabled again,
        // it allows another try without reopening the dialog.
        QTRY_VERIFY(print->isEnabled());
        // A print that failed leaves no record, so the badge does not count as printed.
        QVERIFY(m_registry->get<PrintLogProvider>().records().isEmpty());
    }
};

// Creates the QApplication that widgets need and runs the slots. The include after it brings in
// the meta-object code, which a Q_OBJECT class defined in a .cpp file needs in order to link.
QTEST_MAIN(BadgeDisplayTest)
#include "tst_badgedisplay.moc"
