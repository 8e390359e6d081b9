/*
 * Drives the scanner screen on a signed-in desk and checks what a scan leads to: a printed badge,
 * a dialog, a sound, the result panel and the recent scans. Codes enter as frames emitted by a
 * still camera, as fast keystrokes on the window, through the manual entry dialog, or by calling
 * the model directly. Prints end at a fake host, or at a CUPS queue in the tests that put a
 * HostPrinter before it. The desk is started and stopped around each test, but printed badges are
 * remembered across tests, so tests that print use attendees of their own. A test opens the
 * scanner first, then saves a printer setup, then scans.
 */
#include "app/clients/backend/getserviceutils.h"
#include "app/core/utils/desklanguage.h"
#include "app/database/databaseservice.h"
#include "app/desk/kavrinservice.h"
#include "app/desk/printlogprovider.h"
#include "app/myapp.h"
#include "app/screens/badge_display/badgedisplayscreen.h"
#include "app/screens/badge_display/widgets/qrcodeimage.h"
#include "app/screens/common/apputils.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/navigator.h"
#include "app/screens/common/snackbarhost.h"
#include "app/screens/qr_scanner/framedecoder.h"
#include "app/screens/qr_scanner/qrscannerscreen.h"
#include "app/screens/qr_scanner/widgets/scanneroverlay.h"
#include "app/screens/qr_scanner/widgets/scannerpreview.h"
#include "app/screens/qr_scanner/widgets/scanresultpanel.h"
#include "app/state/printerprovider.h"
#include "app/state/sessionprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"
#include "engine/binarymessenger.h"
#include "engine/pluginregistry.h"
#include "host/zebraprinterplugin.h"
#include "tools/demobackend/demobackend.h"

#include "support/accessiblenames.h"
#include "support/awaittask.h"
#include "support/barcodeimage.h"
#include "support/cupsfixture.h"
#include "support/deskenvironment.h"
#include "support/fakeprinterhost.h"
#include "support/handheldscanner.h"
#include "support/hostprinter.h"
#include "support/signedindesk.h"
#include "support/stillcamera.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kavrin;
using namespace kavrin::app;
using namespace std::chrono_literals;
using testsupport::awaitTask;
using testsupport::typeCode;

using testsupport::frameShowing;
using testsupport::StillCamera;

namespace {

// A real queue that CUPS holds stopped, with the desk's printer host before it: each badge sent
// waits there until the test lets it out.
struct StoppedPrinter
{
    // Tests create this before opening the scanner, so that the desk's print calls already go to
    // the real queue. The host is built even where CUPS can't be used; the test then skips with
    // the fixture's reason.
    explicit StoppedPrinter(engine::BinaryMessenger &desk)
        : host(desk)
    {
        // A non-empty reason means there is no queue to stop. The tests read the same reason and
        // skip.
        if (!cups.reason().isEmpty())
            return;
        // The call blocks until the command has ended, so the queue is stopped before a test sends
        // its first badge and the job waits instead of printing at once.
        QProcess::execute(QStringLiteral("cupsdisable"), { cups.queue() });
    }

    // Declared before the host, so it is built first and destroyed last: the queue exists for as
    // long as the host that prints to it.
    testsupport::CupsFixture cups;
    // Takes over the desk's printing from the fake host, which is why tests using it count CUPS
    // jobs and not m_desk.host().printed.
    const testsupport::HostPrinter host;
};

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each test and each data row. Badges printed earlier are still known later, so a new test that
// prints needs a list position no other printing test uses; a position already printed would bring
// up the reprint question instead of a badge.
class QRScannerScreenTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;
    // Started in init() and stopped in cleanup(); its window and registrations are used after
    // openScanner() has opened it.
    testsupport::SignedInDesk m_desk;
    // Set by openScanner() and handed to the navigator. Once a test has left the scanner, it only
    // compares this address with the navigator's top page.
    QRScannerScreen *m_screen = nullptr;
    // The camera built last, borrowed from the screen, which owns it. A retry builds another and
    // overwrites this, so read it again after a restart before emitting from it.
    StillCamera *m_camera = nullptr;
    // One entry for each camera start to come, taken from the front: a text makes that start fail
    // with it, nullopt lets it succeed. Once the list is empty, starts follow the argument of
    // openScanner().
    QList<std::optional<QString>> m_cameraStarts;

    // Opens the desk window and puts a scanner with shortened timings on top. `cameraFailure`
    // holds for all starts that m_cameraStarts does not cover, so a retry would fail the same way;
    // a test that needs a failure followed by a success fills m_cameraStarts beforehand.
    void openScanner(std::optional<QString> cameraFailure = std::nullopt)
    {
        QVERIFY(m_desk.open(QSize(1000, 700)));
        QRScannerScreen::Options options;
        // How long the model stays locked after a scan. At 60 ms a test can wait it out, while the
        // prompt still reads "3 seconds": its text does not follow this option.
        options.pause = 60ms;
        // The longest gap between two keys that still counts as a scanner's burst. Tests type at 2
        // for a scan and at 120 for a person, well to either side of 40.
        options.burstGap = 40;
        // Called again for each camera start, long after openScanner() has returned, so the
        // failure text is captured by value. m_cameraStarts is read at the time of the call, which
        // lets one opened screen see different starts.
        options.camera = [this, cameraFailure] {
            // The starts a test lined up come first, each failure reported as Qt's camera does.
            auto camera = m_cameraStarts.isEmpty()
                ? std::make_unique<StillCamera>(cameraFailure)
                : std::make_unique<StillCamera>(m_cameraStarts.first(), true);
            // Taken off only after the camera has been built from it, because first() refers into
            // the list; the check is needed because removeFirst() must not be called on an empty
            // list.
            if (!m_cameraStarts.isEmpty())
                m_cameraStarts.removeFirst();
            // The raw pointer has to be taken before the return moves ownership to the screen.
            m_camera = camera.get();
            return camera;
        };
        m_screen = new QRScannerScreen(m_desk.registry(), options);
        m_desk.navigator().push(m_screen);
        QTRY_VERIFY(m_screen->isVisible());
    }

    TicketRegistrationProvider &registrations() const { return m_desk.registrations(); }

    // Badges printed with this setup are compared with the 3 x 1.5 layout. Tests that print
    // through CUPS save their own setup instead, since it must name the fixture's queue.
    void saveSetup() { m_desk.saveSetup(); }

    // Searches the whole tree under the app widget by object name and type, and returns null if
    // either does not match. Callers use the result without a check, so renaming a widget in the
    // screen breaks the tests here.
    template<class T> T *find(const char *name) const
    {
        return m_desk.app().findChild<T *>(QString::fromLatin1(name));
    }

    // Looks among the top-level windows and counts visible ones only, so a dialog that is closed
    // but not yet deleted is treated as gone. That lets tests wait both for a dialog to appear and
    // for it to go. With several of the same name, the first found is returned.
    QWidget *dialog(const char *name) const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                return w;
        return nullptr;
    }

    // Positions count from 0 and must lie inside the loaded list: the highest used here is 214, so
    // the desk needs at least 215 registrations. The list and the ID are dereferenced unchecked.
    QString id(qsizetype position) const
    {
        return *registrations().registrationList()->at(position).id;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once, before init() starts the first desk. The temporary directory is a member, so
        // it lasts until the last test is done.
        testsupport::setUpDesk(m_settings);
        // The host's lines of each print would drown the test's.
        QLoggingCategory::setFilterRules(QStringLiteral("kavrin.host.info=false"));
    }

    void init() { QVERIFY(m_desk.start()); }

    void cleanup()
    {
        // A test that ends early may leave starts unused, and the next test's first camera would
        // take them.
        m_cameraStarts.clear();
        m_desk.stop();
    }

    void overlay_squareOnAWideView()
    {
        // The side is 80 % of the longer edge: 0.8 * 1000 = 800. Centring gives x = (1000 - 800) /
        // 2 = 100 and y = (600 - 800) / 2 = -100, so the square reaches from 100 above the view to
        // 100 below it and stays a square instead of being clipped to the height.
        QCOMPARE(ScannerOverlay::cutOut(QSizeF(1000, 600)), QRectF(100, -100, 800, 800));
    }

    void noCamera_offersRetryManualEntryAndTheHandheldScanner()
    {
        // The text passed here is the one the error view must show unchanged below its own title.
        openScanner(QStringLiteral("No camera was found on this computer."));
        QTRY_VERIFY(find<QWidget>("cameraErrorView")->isVisible());
        QCOMPARE(find<QLabel>("errorTitleLabel")->text(), QStringLiteral("Camera Not Available"));
        QCOMPARE(find<QLabel>("errorMessageLabel")->text(),
            QStringLiteral("No camera was found on this computer."));
        QVERIFY(find<QLabel>("handheldHintLabel")->isVisible());
        // The light belongs to the camera, so without one its button must not be offered.
        QVERIFY(!find<QWidget>("torchButton")->isVisible());
        QCOMPARE(testsupport::unnamedButtons(m_screen), QStringList());

        // A handheld scanner still prints.
        saveSetup();
        // Keys go to the window and not through the camera, so a failed camera start does not stop
        // them.
        typeCode(m_desk.window(), id(5), 2);
        QTRY_COMPARE(m_desk.host().printed.size(), 1);
    }

    void frame_fromTheCameraPath_printsOnceAndSaysSo()
    {
        openScanner();
        QTRY_VERIFY(find<ScannerPreview>("scannerPreview")->isVisible());
        QCOMPARE(find<ScannerPreview>("scannerPreview")->prompt(),
            QStringLiteral("Position the QR code within the frame"));
        // Must come before the frame: without a setup the scan would end in "No printer setup" and
        // no badge would reach the host.
        saveSetup();
        // Spies are attached before the scan, or a signal sent during it would be lost.
        QSignalSpy sounds(&m_screen->model(), &QRScannerModel::soundRequested);
        const QVideoFrame frame = frameShowing(id(7));
        Q_EMIT m_camera->frameArrived(frame);
        QTRY_COMPARE(m_desk.host().printed.size(), 1);
        // Comparing the complete label text proves both the attendee and the layout, which the
        // number of prints alone would not.
        QCOMPARE(m_desk.host().printed.first().second,
            KavrinService::badgeZpl(
                registrations().registrationList()->at(7), BadgeLayout::size3x1_5));
        QTRY_COMPARE(sounds.size(), 1);
        QCOMPARE(
            sounds.first().first().value<QRScannerModel::Sound>(), QRScannerModel::Sound::Success);
        // The code is still in front of the camera during the pause.
        QCOMPARE(find<ScannerPreview>("scannerPreview")->prompt(),
            QStringLiteral("Processing... Please wait 3 seconds"));
        // The same frame again must add no print. There is no event to wait for when nothing
        // happens, so the test gives the loop 20 ms and then counts.
        Q_EMIT m_camera->frameArrived(frame);
        QTest::qWait(20);
        QCOMPARE(m_desk.host().printed.size(), 1);
    }

    void frame_ofAnotherCodeFormat_printsItsBadge_data()
    {
        // The format travels as an int and is cast back to the ZXing type in the test. The sizes
        // suit wide codes, not the square of a QR code.
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("size");
        // An attendee each: the cache remembers a badge printed by the row before.
        QTest::addColumn<int>("attendee");
        QTest::newRow("Code 128") << int(ZXing::BarcodeFormat::Code128) << QSize(700, 160) << 11;
        QTest::newRow("PDF417") << int(ZXing::BarcodeFormat::PDF417) << QSize(600, 220) << 12;
    }

    void frame_ofAnotherCodeFormat_printsItsBadge()
    {
        QFETCH(int, format);
        QFETCH(QSize, size);
        QFETCH(int, attendee);
        openScanner();
        QTRY_VERIFY(find<ScannerPreview>("scannerPreview")->isVisible());
        saveSetup();
        // From here on the path is that of a QR frame: the image is wrapped in a video frame and
        // emitted by the camera, so only the decoder sees a difference.
        const QImage code = testsupport::barcodeImage(
            id(attendee), ZXing::BarcodeFormat(format), size.width(), size.height());
        Q_EMIT m_camera->frameArrived(testsupport::frameShowingImage(code));
        QTRY_COMPARE(m_desk.host().printed.size(), 1);
        QCOMPARE(m_desk.host().printed.first().second,
            KavrinService::badgeZpl(
                registrations().registrationList()->at(attendee), BadgeLayout::size3x1_5));
    }

    void cameraFailingWhileRunning_showsTheErrorPanelAndRetryStartsAgain()
    {
        openScanner();
        QTRY_VERIFY(find<ScannerPreview>("scannerPreview")->isVisible());
        // Kept before the retry, because the factory overwrites m_camera when it builds the next
        // one.
        StillCamera *first = m_camera;
        Q_EMIT m_camera->failed(QStringLiteral("The camera was unplugged."));
        // Checked without waiting: the screen must react within the signal's own call. A camera
        // that fails while running brings up "cameraErrorPanel" with "retryButton"; a failed start
        // brings up "cameraErrorView" with "retryCameraButton".
        QVERIFY(find<QWidget>("cameraErrorPanel")->isVisible());
        QCOMPARE(
            find<QLabel>("cameraErrorLabel")->text(), QStringLiteral("The camera was unplugged."));
        find<QPushButton>("retryButton")->click();
        QTRY_VERIFY(find<ScannerPreview>("scannerPreview")->isVisible());
        QVERIFY(m_camera != first);
    }

    void retryCamera_afterAFailedStart_showsThePreview()
    {
        // Two starts in a row: opening the screen takes the failure, the click on retry takes
        // nullopt and succeeds.
        m_cameraStarts
            = { QStringLiteral("The camera is in use by another program."), std::nullopt };
        openScanner();
        QTRY_VERIFY(find<QWidget>("cameraErrorView")->isVisible());
        find<QPushButton>("retryCameraButton")->click();
        QTRY_VERIFY(find<ScannerPreview>("scannerPreview")->isVisible());
        // A preview that shows for a moment and is then replaced by an error would pass the check
        // above. Letting the event loop run and looking again catches that.
        QTest::qWait(20);
        QVERIFY(find<ScannerPreview>("scannerPreview")->isVisible());
        QVERIFY(!find<QWidget>("cameraErrorPanel")->isVisible());
    }

    void handheld_slowTypingOrADialog_isNoScan()
    {
        openScanner();
        saveSetup();
        // A gap of 120 between keys is over the limit of 40, so the six characters never join into
        // a burst. The wait after them gives a wrong print time to arrive.
        typeCode(m_desk.window(), id(3).left(6), 120);
        QTest::qWait(100);
        QVERIFY(m_desk.host().printed.isEmpty());

        find<QWidget>("setupPrinterButton")->setFocus();
        QTest::mouseClick(find<QWidget>("setupPrinterButton"), Qt::LeftButton);
        QTRY_VERIFY(dialog("printerSetupDialog"));
        // Now at a scanner's speed, which would print without the dialog. The printer setup dialog
        // blocks scans; the scan error dialog, in the next test, lets them through.
        typeCode(m_desk.window(), id(3), 2);
        QTest::qWait(100);
        QVERIFY(m_desk.host().printed.isEmpty());
    }

    void handheld_overTheScanErrorDialog_isTheNextScan()
    {
        openScanner();
        saveSetup();
        typeCode(m_desk.window(), QStringLiteral("nobody-here"), 2);
        QWidget *error = nullptr;
        // The assignment sits inside the macro because QTRY_VERIFY evaluates its expression again
        // until it holds, so `error` ends up pointing to the dialog that appeared. The inner
        // parentheses mark the assignment as intended.
        QTRY_VERIFY((error = dialog("scanErrorDialog")));
        error->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(error));
        // Both buttons are watched because a burst is made of key presses, and one of them could
        // otherwise press a button of the active dialog. Empty spies at the end show that the
        // dialog closed because of the scan, not because of an answer.
        QSignalSpy tryAgain(error->findChild<QPushButton *>(QStringLiteral("primaryButton")),
            &QPushButton::clicked);
        QSignalSpy goBack(error->findChild<QPushButton *>(QStringLiteral("secondaryButton")),
            &QPushButton::clicked);
        // The next attendee comes a moment later, once the error sound has started: starting it
        // can hold the thread longer than a scanner's gap between keys under the sanitizers.
        QTest::qWait(300);
        typeCode(m_desk.window(), id(4), 2);
        // "nobody-here" printed nothing, so the first print belongs to the attendee scanned over
        // the dialog.
        QTRY_COMPARE(m_desk.host().printed.size(), 1);
        QCOMPARE(m_desk.host().printed.first().second,
            KavrinService::badgeZpl(
                registrations().registrationList()->at(4), BadgeLayout::size3x1_5));
        QTRY_VERIFY(!dialog("scanErrorDialog"));
        QVERIFY(tryAgain.isEmpty());
        QVERIFY(goBack.isEmpty());
        // Had "Go Back" been taken, the scanner would no longer be the top page.
        QCOMPARE(m_desk.navigator().top(), m_screen);
    }

    void handheld_intoTheManualEntry_staysItsText()
    {
        openScanner(QStringLiteral("No camera was found on this computer."));
        saveSetup();
        QTRY_VERIFY(find<QWidget>("cameraErrorView")->isVisible());
        find<QPushButton>("manualEntryButton")->click();
        QWidget *entry = nullptr;
        QTRY_VERIFY((entry = dialog("manualEntryDialog")));
        auto *field = entry->findChild<QLineEdit *>(QStringLiteral("ticketIdLineEdit"));
        QTRY_VERIFY(field->hasFocus());
        // Typed into the field itself at a gap of 2, as fast as a scanner, so only the place the
        // keys go to can keep them from being a scan. No Return is sent, which would submit the
        // entry.
        for (const QChar c : id(6)) {
            QTest::keyClick(field, c.toLatin1());
            QTest::qWait(2);
        }
        QCOMPARE(field->text(), id(6));
        // 60 ms is longer than the burst gap of 40, so a burst that was wrongly collected would
        // have ended and printed by now.
        QTest::qWait(60);
        QVERIFY(m_desk.host().printed.isEmpty());
    }

    void unknownCode_showsTheDialog_tryAgainEndsTheLock_goBackLeaves()
    {
        // No setup is saved in this test, and the first code still gives "Ticket Not Found": an
        // unknown ticket is reported before a missing printer setup is.
        openScanner();
        QSignalSpy sounds(&m_screen->model(), &QRScannerModel::soundRequested);
        typeCode(m_desk.window(), QStringLiteral("nobody-here"), 2);
        QWidget *error = nullptr;
        QTRY_VERIFY((error = dialog("scanErrorDialog")));
        QCOMPARE(error->findChild<QLabel *>(QStringLiteral("titleLabel"))->text(),
            QStringLiteral("Ticket Not Found"));
        QCOMPARE(error->findChild<QLabel *>(QStringLiteral("messageLabel"))->text(),
            QStringLiteral("No registration found for ticket ID: nobody-here"));
        QCOMPARE(
            sounds.first().first().value<QRScannerModel::Sound>(), QRScannerModel::Sound::Error);
        // Checked on both sides of the click without waiting, which shows that the button itself
        // ends the lock.
        QVERIFY(m_screen->model().isProcessing());
        error->findChild<QPushButton *>(QStringLiteral("primaryButton"))->click();
        QVERIFY(!m_screen->model().isProcessing());
        // A scanned code is scanned again, not typed.
        QTest::qWait(20);
        QVERIFY(!dialog("manualEntryDialog"));
        // The window manager gives the window back its focus once the dialog is gone.
        m_desk.app().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_desk.window()));

        // Fifty characters bring "Invalid QR Code", where the eleven of "nobody-here" brought
        // "Ticket Not Found": the two kinds of bad code have titles of their own.
        typeCode(m_desk.window(), QString(50, QLatin1Char('x')), 1);
        QTRY_VERIFY((error = dialog("scanErrorDialog")));
        QCOMPARE(error->findChild<QLabel *>(QStringLiteral("titleLabel"))->text(),
            QStringLiteral("Invalid QR Code"));
        // On the scan error dialog the secondary button leaves the scanner, while the primary one
        // stays on it.
        error->findChild<QPushButton *>(QStringLiteral("secondaryButton"))->click();
        QTRY_VERIFY(m_desk.navigator().top() != m_screen);
    }

    void manualEntry_submitAndReturn_bothPrint()
    {
        openScanner(QStringLiteral("No camera was found on this computer."));
        saveSetup();
        QTRY_VERIFY(find<QWidget>("cameraErrorView")->isVisible());
        // Opens the entry, types the code and sends it by the button or by Return. It waits for
        // the dialog to be gone before returning, so that the next call can't find the old one.
        const auto enter = [this](const QString &code, bool submit) {
            find<QPushButton>("manualEntryButton")->click();
            QWidget *entry = nullptr;
            QTRY_VERIFY((entry = dialog("manualEntryDialog")));
            auto *field = entry->findChild<QLineEdit *>(QStringLiteral("ticketIdLineEdit"));
            QTRY_VERIFY(field->hasFocus());
            QTest::keyClicks(field, code);
            if (submit)
                entry->findChild<QPushButton *>(QStringLiteral("primaryButton"))->click();
            else
                QTest::keyClick(field, Qt::Key_Return);
            QTRY_VERIFY(!dialog("manualEntryDialog"));
        };
        enter(id(1), true);
        QTRY_COMPARE(m_desk.host().printed.size(), 1);
        QVERIFY(m_screen->model().isProcessing());
        // The lock after the first badge has to end before the next ticket is entered.
        QTRY_VERIFY(!m_screen->model().isProcessing());
        enter(id(2), false);
        QTRY_COMPARE(m_desk.host().printed.size(), 2);
        QVERIFY(!m_screen->model().isProcessing());

        // A typed ticket that is not found is typed again: "Try Again" reopens the entry with
        // it, selected, and what staff type then replaces it.
        enter(QStringLiteral("TKT-999999"), false);
        QWidget *error = nullptr;
        QTRY_VERIFY((error = dialog("scanErrorDialog")));
        error->findChild<QPushButton *>(QStringLiteral("primaryButton"))->click();
        QWidget *entry = nullptr;
        QTRY_VERIFY((entry = dialog("manualEntryDialog")));
        auto *field = entry->findChild<QLineEdit *>(QStringLiteral("ticketIdLineEdit"));
        // The old text must be there and fully selected: typing then replaces it, whereas without
        // the selection the new ID would be appended to "TKT-999999" and not be found.
        QCOMPARE(field->text(), QStringLiteral("TKT-999999"));
        QCOMPARE(field->selectedText(), QStringLiteral("TKT-999999"));
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, id(3));
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_COMPARE(m_desk.host().printed.size(), 3);
    }

    // The panel beside the camera says at once what became of each scan.
    void resultPanel_showsEachOutcome_data()
    {
        // `situation` picks the preparation in the test below; the other columns are what the
        // panel must show. Only a badge that printed is green, and a badge printed before counts
        // as red although nothing failed.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("green");
        QTest::addColumn<QString>("outcome");
        // An attendee of its own for each row: the cache remembers earlier prints.
        QTest::addColumn<int>("attendee");
        QTest::newRow("printed") << QStringLiteral("printed") << true
                                 << QStringLiteral("Badge printed") << 20;
        QTest::newRow("not found")
            << QStringLiteral("unknown") << false << QStringLiteral("Ticket Not Found") << 21;
        QTest::newRow("no setup") << QStringLiteral("no setup") << false
                                  << QStringLiteral("No printer setup") << 22;
        QTest::newRow("printer failure") << QStringLiteral("failing printer") << false
                                         << QStringLiteral("Failed to print badge") << 23;
        QTest::newRow("already printed") << QStringLiteral("printed before") << false
                                         << QStringLiteral("Badge Already Printed") << 24;
    }

    void resultPanel_showsEachOutcome()
    {
        QFETCH(QString, situation);
        QFETCH(bool, green);
        QFETCH(QString, outcome);
        QFETCH(int, attendee);
        openScanner();
        // A copy, so the expected name and ticket texts do not depend on the list staying as it
        // is.
        const TicketRegistrationList guest = registrations().registrationList()->at(attendee);
        QString code = *guest.id;
        if (situation != QLatin1String("no setup"))
            saveSetup();
        // The host then answers the print call with a failure, which must reach the panel as an
        // outcome of its own.
        if (situation == QLatin1String("failing printer"))
            m_desk.host().printAnswer = false;
        if (situation == QLatin1String("unknown"))
            code = QStringLiteral("nobody-here");
        // Printed once through the model, so that the typed scan below is the second one for this
        // ticket.
        if (situation == QLatin1String("printed before"))
            QVERIFY(awaitTask(m_screen->model().processScannedData(code)));

        // Attached after the preparation above: in the "printed before" row the earlier scan would
        // otherwise be counted, and the comparison with 1 would not fit.
        QSignalSpy results(&m_screen->model(), &QRScannerModel::scanned);
        typeCode(m_desk.window(), code, 2);
        QTRY_COMPARE(results.size(), 1);
        auto *panel = find<QWidget>("scanResultPanel");
        QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("resultOutcome"))->text(), outcome);
        // An unknown code has no attendee, so the code itself stands where the name would be.
        const QString name = situation == QLatin1String("unknown") ? code : *guest.fullName;
        QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("resultName"))->text(), name);
        const QString details = situation == QLatin1String("unknown")
            ? QStringLiteral("No registration has this ticket ID.")
            : *guest.ticket->title + QStringLiteral(" · ") + *guest.formattedTicketNumber;
        QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("resultDetails"))->text(), details);
        QCOMPARE(panel->palette().color(QPalette::Window),
            QColor::fromRgba(green ? ColorClass::successText : ColorClass::errorDark));
        // The outcome is lowercased for assistive technology, because it follows the name inside a
        // sentence: "Badge printed" becomes "Last scan: <name>, badge printed".
        QCOMPARE(panel->accessibleName(),
            QStringLiteral("Last scan: %1, %2").arg(name, outcome.toLower()));
        // Beside the camera, never over it.
        const QRect preview(find<QWidget>("scannerPreview")->mapTo(m_desk.window(), QPoint()),
            find<QWidget>("scannerPreview")->size());
        // Both rectangles are mapped to window coordinates first, since positions relative to
        // different parents can't be compared.
        const QRect shown(panel->mapTo(m_desk.window(), QPoint()), panel->size());
        QVERIFY(!preview.intersects(shown));
        if (situation == QLatin1String("printed")) {
            m_desk.app().resize(1280, 800);
            QVERIFY(m_desk.app().grab().save(
                QDir::temp().filePath(QStringLiteral("kavrin-scan-printed.png"))));
        } else if (situation == QLatin1String("unknown")) {
            // An unknown ticket also opens the error dialog, which is closed before the window's
            // picture is taken.
            if (QWidget *error = dialog("scanErrorDialog"))
                error->close();
            m_desk.app().resize(1024, 640);
            QVERIFY(m_desk.app().grab().save(
                QDir::temp().filePath(QStringLiteral("kavrin-scan-red.png"))));
        }
    }

    // A handheld scan's result shows at once, whatever message the snack bar is still showing,
    // and assistive technology hears it.
    void resultPanel_isShownAndAnnouncedAtOnce()
    {
        openScanner();
        saveSetup();
        // Put up before the scan so that a message is still showing when the result arrives. The
        // check of currentText() further down proves that the panel did not wait for it.
        AppUtils::showInSnackBarNormal(
            QStringLiteral("Printer setup saved successfully!"), m_screen);
        // Looked up by its own type, not as a QWidget, because its `announced` signal is needed.
        // The spy must be in place before the scan.
        auto *panel = find<ScanResultPanel>("scanResultPanel");
        QSignalSpy announced(panel, &ScanResultPanel::announced);
        const TicketRegistrationList guest = registrations().registrationList()->at(30);
        QSignalSpy results(&m_screen->model(), &QRScannerModel::scanned);
        typeCode(m_desk.window(), *guest.id, 2);
        QTRY_COMPARE(results.size(), 1);
        // Shown the moment the print answered, while the earlier message is still up.
        QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("resultName"))->text(), *guest.fullName);
        QCOMPARE(SnackBarHost::forWindow(m_desk.window())->currentText(),
            QStringLiteral("Printer setup saved successfully!"));
        // The offscreen platform has no accessibility bridge to receive the events: the test hears
        // what the panel sent them with, and asks the accessibility layer for the panel's name.
        QCOMPARE(announced.size(), 1);
        QCOMPARE(announced.first().first().toString(),
            QStringLiteral("Last scan: %1, badge printed").arg(*guest.fullName));
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(panel);
        QCOMPARE(spoken->text(QAccessible::Name),
            QStringLiteral("Last scan: %1, badge printed").arg(*guest.fullName));
    }

    void recentScans_keepTheLastTenNewestFirst_andReturnOpensTheBadge()
    {
        openScanner();
        saveSetup();
        const TicketRegistrationList guest = registrations().registrationList()->at(40);
        // Calling the model directly gives many scans without typing. The result is true for a
        // badge that printed; the unknown tickets after it are awaited without looking at their
        // result.
        QVERIFY(awaitTask(m_screen->model().processScannedData(*guest.id)));
        for (int i = 1; i <= 11; ++i)
            awaitTask(m_screen->model().processScannedData(QStringLiteral("unknown-%1").arg(i)));
        if (QWidget *error = dialog("scanErrorDialog"))
            error->close();
        auto *recent = find<QListWidget>("recentScansList");
        // Twelve scans have been made, the guest's and unknown-1 to unknown-11. The list keeps
        // ten, unknown-11 at row 0 down to unknown-2 at row 9, so the two oldest are gone.
        QCOMPARE(recent->count(), 10);
        const QString now = QTime::currentTime().toString(QStringLiteral("HH:mm"));
        const QString first = recent->item(0)->data(Qt::AccessibleTextRole).toString();
        QVERIFY2(
            first.endsWith(QStringLiteral(", unknown-11, ticket not found")), qPrintable(first));
        // The text starts with the time, followed by a comma. Cutting at the first comma leaves
        // the part that does not depend on the clock.
        QCOMPARE(
            recent->item(9)->data(Qt::AccessibleTextRole).toString().section(QLatin1Char(','), 1),
            QStringLiteral(" unknown-2, ticket not found"));

        // The printed badge's scan, pushed to the end of the ten by one more.
        awaitTask(m_screen->model().processScannedData(QStringLiteral("unknown-12")));
        // One more scan moves everything down by one: unknown-12 enters at row 0, unknown-2 drops
        // out and unknown-3 is the last.
        QCOMPARE(recent->count(), 10);
        QCOMPARE(
            recent->item(9)->data(Qt::AccessibleTextRole).toString().section(QLatin1Char(','), 1),
            QStringLiteral(" unknown-3, ticket not found"));
        QTRY_VERIFY(!m_screen->model().isProcessing());
        // dialog() returns one window per call, so two passes close up to two that are still open.
        for (int i = 0; i < 2; ++i) {
            if (QWidget *error = dialog("scanErrorDialog"))
                error->close();
        }
        // A reprint of the first: its entry opens the badge page.
        m_screen->model().tryAgain();
        // This ticket has printed before, so the model asks instead of printing. Answering with
        // the secondary button leaves the entry as "badge already printed".
        awaitTask(m_screen->model().processScannedData(*guest.id));
        if (QWidget *asked = dialog("scanErrorDialog"))
            asked->findChild<QPushButton *>(QStringLiteral("secondaryButton"))->click();
        QCOMPARE(recent->item(0)->data(Qt::AccessibleTextRole).toString(),
            QStringLiteral("%1, %2, badge already printed").arg(now, *guest.fullName));
        // Offscreen, a closed dialog can stay the active window, which a window manager would
        // hand back to the program's window.
        QApplication::setActiveWindow(m_desk.window());
        QTRY_COMPARE(QApplication::activeWindow(), m_desk.window());
        // The list needs the focus and a current row, because Return acts on the current entry.
        recent->setFocus();
        recent->setCurrentRow(0);
        QTest::keyClick(recent, Qt::Key_Return);
        // Read without waiting, since the page is pushed while the key is handled. The cast gives
        // null if any other page is on top.
        auto *badge = qobject_cast<BadgeDisplayScreen *>(m_desk.navigator().top());
        QVERIFY(badge);
        QCOMPARE(badge->registration().id, guest.id);
        // Escape comes back, and leaves the scanner from there.
        QTest::keyClick(badge, Qt::Key_Escape);
        QCOMPARE(m_desk.navigator().top(), m_screen);
        // The same key a second time, now on the scanner: the first Escape must have closed the
        // badge page alone.
        QTest::keyClick(m_screen, Qt::Key_Escape);
        QTRY_VERIFY(m_desk.navigator().top() != m_screen);
    }

    void scan_throughCups_printsTheBadge()
    {
        testsupport::CupsFixture cups;
        // Without a usable CUPS the test is skipped, not failed.
        if (!cups.reason().isEmpty())
            QSKIP(qPrintable(cups.reason()));
        const testsupport::HostPrinter host(m_desk.host().messenger());

        openScanner();
        // The fixture's queue has to be named here, so saveSetup() of this class does not fit. The
        // smaller 2 x 1 layout also shows that the chosen size reaches the label.
        m_desk.registry().get<PrinterProvider>().saveSetup(BadgeLayout::size2x1, cups.queue());
        QSignalSpy sounds(&m_screen->model(), &QRScannerModel::soundRequested);
        Q_EMIT m_camera->frameArrived(frameShowing(id(9)));
        // The job passes through processes outside the test, hence 30 seconds instead of the usual
        // timeout.
        QTRY_COMPARE_WITH_TIMEOUT(cups.jobs().size(), 1, 30000);
        // CUPS received bytes, so the expected label is converted to UTF-8 before the comparison.
        QCOMPARE(cups.jobs().first(),
            KavrinService::badgeZpl(registrations().registrationList()->at(9), BadgeLayout::size2x1)
                .toUtf8());
        QTRY_COMPARE(sounds.size(), 1);
        QCOMPARE(
            sounds.first().first().value<QRScannerModel::Sound>(), QRScannerModel::Sound::Success);

        // The same ticket once the badge came out and the pause is over: nothing prints by
        // itself.
        QTRY_VERIFY(m_desk.registry().get<PrintLogProvider>().summaryOf(id(9)).has_value());
        // Both waits are needed before the second scan. Until the log has a summary, the question
        // would say that the badge has not come out; until the lock ends, the scan would not be
        // taken.
        QTRY_VERIFY(!m_screen->model().isProcessing());
        const QString name = *registrations().registrationList()->at(9).fullName;
        // The decoder reports one detection per quarter second.
        QTest::qWait(300);
        // Shows the same code as before, so this detection can lead only to the question about a
        // reprint.
        Q_EMIT m_camera->frameArrived(frameShowing(id(9)));
        QWidget *asked = nullptr;
        QTRY_VERIFY((asked = dialog("scanErrorDialog")));
        QCOMPARE(asked->findChild<QLabel *>(QStringLiteral("titleLabel"))->text(),
            QStringLiteral("Badge Already Printed"));
        // Taken from the log and turned to local time as the message does, so the test does not
        // depend on how long the print took.
        const QString time = m_desk.registry()
                                 .get<PrintLogProvider>()
                                 .summaryOf(id(9))
                                 ->last.toLocalTime()
                                 .toString(QStringLiteral("HH:mm"));
        QCOMPARE(asked->findChild<QLabel *>(QStringLiteral("messageLabel"))->text(),
            QStringLiteral("%1's badge was printed at %2.").arg(name, time));
        QCOMPARE(
            sounds.last().first().value<QRScannerModel::Sound>(), QRScannerModel::Sound::Error);
        auto *again = asked->findChild<QPushButton *>(QStringLiteral("primaryButton"));
        auto *cancel = asked->findChild<QPushButton *>(QStringLiteral("secondaryButton"));
        QCOMPARE(again->text(), QStringLiteral("Print Again"));
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        // Return answers "Cancel": a second badge takes a deliberate choice.
        QVERIFY(cancel->isDefault());
        QVERIFY(asked->grab().save(QDir::temp().filePath(QStringLiteral("kavrin-reprint.png"))));
        // Leaves time for a second job to turn up while the question is unanswered; the count must
        // still be 1.
        QTest::qWait(200);
        QCOMPARE(cups.jobs().size(), 1);

        // "Print Again" prints through CUPS and records it.
        again->click();
        QTRY_COMPARE_WITH_TIMEOUT(cups.jobs().size(), 2, 30000);
        QTRY_COMPARE(
            sounds.last().first().value<QRScannerModel::Sound>(), QRScannerModel::Sound::Success);
        // It counts once CUPS says the job completed.
        QTRY_COMPARE(m_desk.registry().get<PrintLogProvider>().summaryOf(id(9))->count, 2);
        QVERIFY(!m_screen->model().isProcessing());
    }

    // A stopped label printer: the scanner says why and how many badges wait, offers to resume
    // it, and asks before a waiting badge is printed again; in each language the desk runs.
    void stoppedPrinter_isShownAndAsksBeforeAReprint_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("en");
        QTest::newRow("German") << QStringLiteral("de");
    }

    void stoppedPrinter_isShownAndAsksBeforeAReprint()
    {
        QFETCH(QString, language);
        // Declared before the rest, so it is destroyed after everything else in this test.
        StoppedPrinter stopped(m_desk.host().messenger());
        testsupport::CupsFixture &cups = stopped.cups;
        if (!cups.reason().isEmpty())
            QSKIP(qPrintable(cups.reason()));
        // A badge the stopped queue holds is a printer problem after a second.
        m_desk.settings.printStall = std::chrono::seconds(1);
        // The texts of `language` for this test only.
        DeskLanguage speaking;
        // Installed before the scanner is built, so that its texts are in the language from the
        // start. The guard below resets the default locale however the test ends, also when a
        // check fails halfway.
        speaking.install(QLocale(language));
        const auto restore = qScopeGuard(
            [] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
        openScanner();
        // An attendee of each language's own: the log lives on from row to row.
        const QString attendee = id(language == QLatin1String("en") ? 211 : 212);
        // Names the stopped queue, so the scan is accepted and its job then waits in CUPS.
        m_desk.registry().get<PrinterProvider>().saveSetup(BadgeLayout::size3x1_5, cups.queue());

        typeCode(m_desk.window(), attendee);
        auto *bar = find<QWidget>("printerProblemBar");
        // The bar can't come before the stall time of one second has passed and the queue has been
        // looked at, so the limit is longer than the usual five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), 10000);
        auto *resume = find<QPushButton>("resumePrinterButton");
        QVERIFY(resume->isVisible());
        QVERIFY(find<QPushButton>("cancelWaitingButton")->isVisible());
        // Exact words are compared in English only. The German row goes through the same steps by
        // object name and saves its own pictures.
        if (language == QLatin1String("en")) {
            QCOMPARE(find<QLabel>("printerProblemLabel")->text(),
                QStringLiteral("Printer stopped: paused · 1 badge waiting"));
            QCOMPARE(bar->accessibleName(), find<QLabel>("printerProblemLabel")->text());
            QCOMPARE(find<QLabel>("resultOutcome")->text(), QStringLiteral("Sent to the printer"));
        }
        const QString pictures = QDir::temp().filePath(QStringLiteral("kavrin-printer-problem-"));
        QVERIFY(m_desk.window()->grab().save(pictures + language + QStringLiteral(".png")));

        // The same attendee again: the badge has not come out, and staff decide.
        QTRY_VERIFY(!m_screen->model().isProcessing());
        // The first badge is still in the queue and not in the log's summary, so the question
        // speaks of a badge sent but not out, and its time comes from waitingOf().
        typeCode(m_desk.window(), attendee);
        QWidget *asked = nullptr;
        QTRY_VERIFY((asked = dialog("scanErrorDialog")));
        if (language == QLatin1String("en")) {
            QCOMPARE(asked->findChild<QLabel *>(QStringLiteral("messageLabel"))->text(),
                QStringLiteral("%1's badge was sent to the printer at %2 but has not come out.")
                    .arg(*registrations().registrationList()->at(211).fullName,
                        m_desk.registry()
                            .get<PrintLogProvider>()
                            .waitingOf(attendee)
                            ->printedAt.toLocalTime()
                            .toString(QStringLiteral("HH:mm"))));
        }
        QVERIFY(asked->grab().save(
            pictures + QStringLiteral("question-") + language + QStringLiteral(".png")));
        asked->findChild<QPushButton *>(QStringLiteral("secondaryButton"))->click();
        // One open job is the first scan's: asking and cancelling added none and removed none.
        QCOMPARE(cups.openJobs(), 1);

        // Resume, from the keyboard: the badge comes out and the bar goes.
        QApplication::setActiveWindow(m_desk.window());
        QTRY_COMPARE(QApplication::activeWindow(), m_desk.window());
        // The button takes the focus only in the active window, and Space presses the focused
        // button.
        resume->setFocus();
        QTest::keyClick(resume, Qt::Key_Space);
        // Exactly one label comes out for two scans, because the second ended in "Cancel".
        QTRY_COMPARE_WITH_TIMEOUT(cups.jobs().size(), 1, 30000);
        QTRY_VERIFY(!bar->isVisible());
        QTRY_VERIFY(m_desk.registry().get<PrintLogProvider>().summaryOf(attendee).has_value());
        // The first scan's badge, sent while the printer stood, says it came out.
        if (language == QLatin1String("en"))
            QTRY_VERIFY(find<QListWidget>("recentScansList")
                            ->item(1)
                            ->text()
                            .endsWith(QStringLiteral("\nBadge printed")));
    }

    // Badges sent to a stopped printer and then cancelled did not print: the panel and the
    // recent scans say so, in red, and never "Badge printed".
    void cancelledBadge_saysItDidNotPrint()
    {
        StoppedPrinter stopped(m_desk.host().messenger());
        testsupport::CupsFixture &cups = stopped.cups;
        if (!cups.reason().isEmpty())
            QSKIP(qPrintable(cups.reason()));
        // A badge the stopped queue holds is a printer problem after a second.
        m_desk.settings.printStall = std::chrono::seconds(1);
        openScanner();
        m_desk.registry().get<PrinterProvider>().saveSetup(BadgeLayout::size3x1_5, cups.queue());
        const TicketRegistrationList guest = registrations().registrationList()->at(213);
        typeCode(m_desk.window(), *guest.id);
        auto *panel = find<QWidget>("scanResultPanel");
        auto *outcome = find<QLabel>("resultOutcome");
        // The queue has accepted the job but not printed it, so the outcome is neither a success
        // nor a failure yet.
        QTRY_COMPARE(outcome->text(), QStringLiteral("Sent to the printer"));
        auto *recent = find<QListWidget>("recentScansList");
        // The outcome is the last line of the entry, after a line break. The same row is read
        // again later: the change of outcome must update it and not add a new one.
        QVERIFY(recent->item(0)->text().endsWith(QStringLiteral("\nSent to the printer")));

        auto *cancel = find<QPushButton>("cancelWaitingButton");
        // The button belongs to the problem bar and shows up once the badge has waited longer than
        // the stall time.
        QTRY_VERIFY_WITH_TIMEOUT(cancel->isVisible(), 10000);
        cancel->click();
        // The outcome changes after the cancellation has been noticed at CUPS, not at the click,
        // so the test waits for it.
        QTRY_COMPARE_WITH_TIMEOUT(outcome->text(), QStringLiteral("Did not print"), 10000);
        QCOMPARE(panel->palette().color(QPalette::Window), QColor::fromRgba(ColorClass::errorDark));
        QCOMPARE(panel->accessibleName(),
            QStringLiteral("Last scan: %1, did not print").arg(*guest.fullName));
        QVERIFY(recent->item(0)->text().endsWith(QStringLiteral("\nDid not print")));
        m_desk.app().resize(1280, 720);
        QVERIFY(m_desk.window()->grab().save(
            QDir::temp().filePath(QStringLiteral("kavrin-scan-did-not-print.png"))));
        QVERIFY(recent->item(0)
                    ->data(Qt::AccessibleTextRole)
                    .toString()
                    .endsWith(*guest.fullName + QStringLiteral(", did not print")));
        // Cancelling must really remove the job; otherwise the badge would print as soon as the
        // queue runs again.
        QCOMPARE(cups.openJobs(), 0);
    }

    // A badge whose job someone held at CUPS (lp -H hold) is no unanswering printer: the bar
    // says it is held and "Release Job" lets it print.
    void heldJob_isReleasedFromTheBar()
    {
        StoppedPrinter stopped(m_desk.host().messenger());
        testsupport::CupsFixture &cups = stopped.cups;
        if (!cups.reason().isEmpty())
            QSKIP(qPrintable(cups.reason()));
        // A badge the stopped queue holds is a printer problem after a second.
        m_desk.settings.printStall = std::chrono::seconds(1);
        openScanner();
        m_desk.registry().get<PrinterProvider>().saveSetup(BadgeLayout::size3x1_5, cups.queue());
        const QString attendee = id(214);
        typeCode(m_desk.window(), attendee);
        auto &log = m_desk.registry().get<PrintLogProvider>();
        // The job number is known once the log lists the badge as waiting, so the test waits for
        // that before it reads the number.
        QTRY_VERIFY(log.waitingOf(attendee).has_value());
        const int job = log.waitingOf(attendee)->jobId;
        // lp names a job as queue and number joined by a hyphen: job 12 on a queue called labels
        // would be labels-12. Exit code 0 shows that the hold was accepted.
        QCOMPARE(QProcess::execute(QStringLiteral("lp"),
                     { QStringLiteral("-i"), cups.queue() + QLatin1Char('-') + QString::number(job),
                         QStringLiteral("-H"), QStringLiteral("hold") }),
            0);
        // Started only after the job is held. The other way round, the running queue would print
        // the badge before the hold could take effect.
        QProcess::execute(QStringLiteral("cupsenable"), { cups.queue() });

        auto *bar = find<QWidget>("printerProblemBar");
        auto *text = find<QLabel>("printerProblemLabel");
        QTRY_COMPARE_WITH_TIMEOUT(text->text(),
            QStringLiteral("Print job held at the printer queue · 1 badge waiting"), 15000);
        QVERIFY(bar->isVisible());
        auto *release = find<QPushButton>("releaseJobButton");
        QVERIFY(release->isVisible());
        // The queue itself is running now, so resuming it would change nothing; the bar offers the
        // release in its place.
        QVERIFY(!find<QPushButton>("resumePrinterButton")->isVisible());
        QCOMPARE(release->text(), QStringLiteral("Release Job"));
        m_desk.app().resize(1280, 720);
        QVERIFY(m_desk.window()->grab().save(
            QDir::temp().filePath(QStringLiteral("kavrin-printer-held.png"))));
        release->click();
        // The label reaches the output after the release alone, with no further scan.
        QTRY_COMPARE_WITH_TIMEOUT(cups.jobs().size(), 1, 30000);
        QTRY_VERIFY(!bar->isVisible());
        QTRY_VERIFY(log.summaryOf(attendee).has_value());
    }

    // The attendee after a shared ticket is scanned while its question is still up.
    void handheld_overTheReprintQuestion_isTheNextScan()
    {
        openScanner();
        saveSetup();
        typeCode(m_desk.window(), id(8), 2);
        QTRY_COMPARE(m_desk.host().printed.size(), 1);
        // The lock must be over, or the repeated scan below would not be taken and no question
        // would appear.
        QTRY_VERIFY(!m_screen->model().isProcessing());
        typeCode(m_desk.window(), id(8), 2);
        QWidget *asked = nullptr;
        QTRY_VERIFY((asked = dialog("scanErrorDialog")));
        asked->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(asked));
        QTest::qWait(300);
        typeCode(m_desk.window(), id(10), 2);
        QTRY_COMPARE(m_desk.host().printed.size(), 2);
        // The second print must be the new attendee's. A reprint of the shared ticket would also
        // have made the count 2.
        QCOMPARE(m_desk.host().printed.last().second,
            KavrinService::badgeZpl(
                registrations().registrationList()->at(10), BadgeLayout::size3x1_5));
        QTRY_VERIFY(!dialog("scanErrorDialog"));
        // Still one print for the shared ticket: the keys of the next scan did not answer its
        // question with "Print Again".
        QCOMPARE(m_desk.registry().get<PrintLogProvider>().summaryOf(id(8))->count, 1);
    }
};

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(QRScannerScreenTest)
#include "tst_qrscannerscreen.moc"
