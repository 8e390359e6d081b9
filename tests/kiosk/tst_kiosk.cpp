#include "app/core/session/kioskpin.h"
#include "app/database/databaseservice.h"
#include "app/desk/printlogprovider.h"
#include "app/myapp.h"
#include "app/screens/common/apputils.h"
#include "app/screens/common/navigator.h"
#include "app/screens/common/snackbarhost.h"
#include "app/screens/home_screen/homescreen.h"
#include "app/screens/kiosk/kioskscreen.h"
#include "app/screens/kiosk/widgets/kioskmessage.h"
#include "app/state/authprovider.h"
#include "app/state/printerprovider.h"
#include "app/state/sessionprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"
#include "tools/demobackend/demobackend.h"

#include "support/accessiblenames.h"
#include "support/awaittask.h"
#include "support/cupsfixture.h"
#include "support/deskenvironment.h"
#include "support/fakeprinterhost.h"
#include "support/handheldscanner.h"
#include "support/hostprinter.h"
#include "support/signedindesk.h"
#include "support/stillcamera.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace kavrin;
using namespace kavrin::app;
using namespace std::chrono_literals;
using testsupport::awaitTask;
using testsupport::StillCamera;
using testsupport::typeCode;
using Fault = tools::DemoBackend::Fault;

namespace {

// What a screen reader says of the message as it shows: an alert, read out wherever the focus is.
QString announced(QWidget *message)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(message);
    if (!accessible || accessible->role() != QAccessible::AlertMessage
        || accessible->state().invisible)
        return QString();
    return accessible->text(QAccessible::Name);
}

} // namespace

class KioskTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;
    testsupport::SignedInDesk m_desk;
    // The attendees freshAttendee gave, printed or not.
    QSet<QString> m_handedOut;
    KioskScreen *m_kiosk = nullptr;
    StillCamera *m_camera = nullptr;

    TicketRegistrationProvider &registrations() const { return m_desk.registrations(); }

    // The desk signed in to the demo event, on its home screen.
    void openDesk(bool loaded = true, bool setup = true)
    {
        QVERIFY(m_desk.openWindow());
        m_desk.navigator().replace(new HomeScreen(m_desk.registry()));
        QVERIFY(m_desk.signIn(loaded));
        if (setup)
            m_desk.saveSetup();
    }

    KioskScreen::Options options(std::optional<QString> cameraFailure = std::nullopt)
    {
        KioskScreen::Options o;
        // Long enough to be looked at under the sanitizers, short enough not to wait on.
        o.welcome = 800ms;
        o.problem = 1000ms;
        o.pause = 40ms;
        o.sameCode = 10s;
        o.lockout = 300ms;
        o.burstGap = 40;
        o.freshLook = 200ms;
        o.pinIdle = 3s;
        o.camera = [this, cameraFailure] {
            auto camera = std::make_unique<StillCamera>(cameraFailure);
            m_camera = camera.get();
            return camera;
        };
        return o;
    }

    void openKiosk(std::optional<QString> cameraFailure = std::nullopt,
        const std::function<void(KioskScreen::Options &)> &adjust = {})
    {
        openDesk();
        KioskScreen::Options o = options(cameraFailure);
        if (adjust)
            adjust(o);
        m_kiosk = new KioskScreen(m_desk.registry(), QStringLiteral("2468"), o);
        m_desk.navigator().push(m_kiosk);
        QTRY_VERIFY(m_kiosk->isVisible());
        QTRY_VERIFY(m_desk.app().isFullScreen());
    }

    template<class T> T *find(const char *name) const
    {
        return m_desk.app().findChild<T *>(QString::fromLatin1(name));
    }

    QDialog *openDialog() const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }

    KioskMessage *message() const { return find<KioskMessage>("kioskMessage"); }
    bool scanPageShown() const { return find<QWidget>("kioskScanPage")->isVisible(); }

    // An attendee no test has printed for: the print log lives on from test to test. Looked
    // for by the log, not by a place in the list: the list read from the cache and the backend's
    // need not hold the attendees in one order.
    QString freshAttendee()
    {
        const auto &log = m_desk.registry().get<PrintLogProvider>();
        for (const TicketRegistrationList &registration : *registrations().registrationList()) {
            const QString id = registration.id.value_or(QString());
            if (id.isEmpty() || m_handedOut.contains(id) || log.summaryOf(id))
                continue;
            m_handedOut.insert(id);
            return id;
        }
        return QString();
    }

    // At a person's pace: keys as fast as a scanner's would be a scan.
    void typePin(QDialog *dialog, const QString &pin)
    {
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("pinLineEdit"));
        field->clear();
        QTest::keyClicks(field, pin, Qt::NoModifier, 60);
        QTest::qWait(60);
        QTest::keyClick(field, Qt::Key_Return);
    }

    QDialog *openPrompt()
    {
        // The offscreen platform gives the activation back to no window when a dialog closes.
        m_desk.app().activateWindow();
        if (!QTest::qWaitForWindowActive(m_desk.window()))
            return nullptr;
        QTest::keyClick(m_desk.app().window(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QDialog *dialog = openDialog();
        return dialog && dialog->objectName() == QLatin1String("kioskLeaveDialog") ? dialog
                                                                                   : nullptr;
    }

    // The session ends under the kiosk, as `how` says: its own fresh look for a ticket it does
    // not know, or a fetch made with the page on top as the background sync makes it.
    void endSession(const QString &how)
    {
        m_desk.backend().setFault(
            Fault::withStatus(QStringLiteral("/api/v1/ticket-registration"), 401));
        if (how == QLatin1String("fresh look")) {
            typeCode(m_desk.window(), QStringLiteral("walk-in-of-another-desk"));
        } else {
            registrations().fetchParticipantList(AppUtils::contextOf(m_desk.navigator().top()),
                TicketRegistrationProvider::Notices::Quiet);
        }
        QTRY_COMPARE(m_desk.registry().get<SessionProvider>().eventId(), QString());
    }

private Q_SLOTS:
    void initTestCase() { testsupport::setUpDesk(m_settings); }

    void init() { QVERIFY(m_desk.start()); }

    void cleanup()
    {
        m_kiosk = nullptr;
        m_desk.stop();
    }

    void pin_isFourToEightDigitsAndLocksAfterFiveWrong()
    {
        for (const char *bad : { "", "123", "123456789", "12a4", " 1234" })
            QVERIFY2(!KioskPin::isValid(QString::fromLatin1(bad)), bad);
        QVERIFY(KioskPin::isValid(QStringLiteral("0000")));
        QVERIFY(KioskPin::isValid(QStringLiteral("12345678")));
        KioskPin pin(QStringLiteral("2468"), 100ms);
        QCOMPARE(pin.check(QStringLiteral("2468")), KioskPin::Check::Right);
        for (int i = 1; i < KioskPin::MostWrong; ++i)
            QCOMPARE(pin.check(QStringLiteral("1111")), KioskPin::Check::Wrong);
        QCOMPARE(pin.check(QStringLiteral("1111")), KioskPin::Check::Locked);
        // Locked, even the right PIN is not taken.
        QCOMPARE(pin.check(QStringLiteral("2468")), KioskPin::Check::Locked);
        QTRY_COMPARE(pin.lockedFor().count(), 0);
        QCOMPARE(pin.check(QStringLiteral("2468")), KioskPin::Check::Right);
    }

    // The kiosk starts only with a saved printer setup and a loaded list, and with a PIN typed
    // the same twice.
    void start_needsASetupAListAndAPin()
    {
        openDesk(false, false);
        auto *start = find<QAbstractButton>("selfServiceButton");
        QVERIFY(start);
        const auto snackBar
            = [this] { return SnackBarHost::forWindow(m_desk.window())->currentText(); };
        start->click();
        QCOMPARE(snackBar(),
            QStringLiteral(
                "Set up the printer first: self-service mode prints every badge at once."));
        QVERIFY(!openDialog());
        SnackBarHost::forWindow(m_desk.window())->dismiss();
        m_desk.saveSetup();
        start->click();
        QCOMPARE(snackBar(),
            QStringLiteral(
                "Load the registrations first: self-service mode finds tickets in them."));
        QVERIFY(!openDialog());

        awaitTask(registrations().fetchTicketRegistrationData({}));
        start->click();
        QDialog *dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("kioskPinDialog"));
        QCOMPARE(testsupport::unnamedButtons(dialog), QStringList());
        auto *first = dialog->findChild<QLineEdit *>(QStringLiteral("pinLineEdit"));
        auto *second = dialog->findChild<QLineEdit *>(QStringLiteral("pinAgainLineEdit"));
        auto *said = dialog->findChild<QLabel *>(QStringLiteral("pinMessageLabel"));
        auto *startButton = dialog->findChild<QPushButton *>(QStringLiteral("primaryButton"));
        QCOMPARE(first->echoMode(), QLineEdit::Password);
        QTest::keyClicks(first, QStringLiteral("12ab"));
        QCOMPARE(first->text(), QStringLiteral("12")); // digits only
        startButton->click();
        QCOMPARE(said->text(), QStringLiteral("The PIN must be 4 to 8 digits."));
        first->setText(QStringLiteral("2468"));
        second->setText(QStringLiteral("2469"));
        startButton->click();
        QCOMPARE(said->text(), QStringLiteral("The two PINs are not the same."));
        QCOMPARE(m_desk.navigator().top()->objectName(), QStringLiteral("homeScreen"));
        QVERIFY(dialog->grab().save(QDir::temp().filePath(QStringLiteral("kavrin-kiosk-pin.png"))));
        QVERIFY(m_desk.app().grab().save(
            QDir::temp().filePath(QStringLiteral("kavrin-kiosk-home.png"))));
        QTest::keyClicks(second, QStringLiteral("2468"));
        QTest::keyClick(second, Qt::Key_Return);
        QTRY_COMPARE(m_desk.navigator().top()->objectName(), QStringLiteral("kioskScreen"));
        QTRY_VERIFY(m_desk.app().isFullScreen());
        // Nothing of the staff's pages, nobody else's data.
        auto *kiosk = m_desk.navigator().top();
        QCOMPARE(kiosk->findChildren<QPushButton *>().size(), 0);
        QCOMPARE(kiosk->findChildren<QLineEdit *>().size(), 0);
    }

    // Found and printed: a welcome, the success sound, and by itself back to "Scan your ticket".
    void scan_printsAndWelcomes()
    {
        openKiosk();
        QCOMPARE(find<QLabel>("scanPromptLabel")->text(), QStringLiteral("Scan your ticket"));
        QTRY_COMPARE(find<QLabel>("scanHintLabel")->text(),
            QStringLiteral("Hold your ticket's QR code up to the camera"));
        QSignalSpy sounds(m_kiosk, &KioskScreen::soundPlayed);
        const TicketRegistrationList attendee = registrations().registrationList()->at(7);
        const QVideoFrame frame = testsupport::frameShowing(*attendee.id);
        Q_EMIT m_camera->frameArrived(frame);
        QTRY_COMPARE(m_desk.host().printed.size(), 1);
        // Logged as the kiosk's: the export tells it from the desk's scans.
        const QList<PrintRecord> &log = m_desk.registry().get<PrintLogProvider>().records();
        QVERIFY(!log.isEmpty());
        QCOMPARE(log.last().registrationId, *attendee.id);
        QCOMPARE(log.last().source, PrintRecord::Source::Kiosk);
        const QString first = attendee.firstName.value_or(QString());
        QVERIFY(!first.isEmpty());
        QTRY_COMPARE(message()->title(), QStringLiteral("Welcome, %1!").arg(first));
        QCOMPARE(message()->line(), QStringLiteral("Your badge is printing"));
        QVERIFY(message()->isVisible());
        QCOMPARE(sounds.size(), 1);
        QCOMPARE(
            sounds.first().first().value<QRScannerModel::Sound>(), QRScannerModel::Sound::Success);
        QCOMPARE(announced(message()),
            QStringLiteral("Welcome, %1!. Your badge is printing").arg(first));
        // Still in front of the camera: the same attendee, not a second badge.
        Q_EMIT m_camera->frameArrived(frame);
        QTRY_VERIFY(scanPageShown());
        Q_EMIT m_camera->frameArrived(frame);
        QTest::qWait(60);
        QCOMPARE(m_desk.host().printed.size(), 1);
        QVERIFY(!openDialog());
    }

    // A ticket held up is read again and again, by the camera or a presentation scanner: within
    // the same-code time it is the attendee just served, whatever form its code has.
    void sameTicketReadAgain_isTheAttendeeJustServed_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("camera");
        for (const bool camera : { true, false }) {
            const char *by = camera ? "camera" : "handheld";
            QTest::addRow("%s, plain id", by) << QStringLiteral("%1") << camera;
            QTest::addRow("%s, JSON", by) << QStringLiteral(R"({"id":"%1"})") << camera;
            QTest::addRow("%s, link", by) << QStringLiteral("https://t.example/c?id=%1") << camera;
        }
    }

    void sameTicketReadAgain_isTheAttendeeJustServed()
    {
        QFETCH(QString, form);
        QFETCH(bool, camera);
        openKiosk();
        const QString code = form.arg(freshAttendee());
        const auto read = [&] {
            if (camera)
                Q_EMIT m_camera->frameArrived(testsupport::frameShowing(code));
            else
                typeCode(m_desk.window(), code);
        };
        read();
        QTRY_VERIFY(message()->title().startsWith(QLatin1String("Welcome")));
        QTRY_VERIFY(scanPageShown());
        read();
        QTest::qWait(300);
        QVERIFY(scanPageShown());
        QCOMPARE(m_desk.host().printed.size(), 1);
    }

    // The staff's messages are not for attendees: one shown or waiting as the kiosk starts goes,
    // and none shows while it runs. After the kiosk they show again.
    void staffMessages_doNotShowOnTheKiosk()
    {
        openDesk();
        AppUtils::showInSnackBarNormal(
            QStringLiteral("Printer setup saved successfully!"), m_desk.window());
        AppUtils::showInSnackBarNormal(QStringLiteral("Waiting behind it"), m_desk.window());
        SnackBarHost *messages = SnackBarHost::forWindow(m_desk.window());
        QCOMPARE(messages->currentText(), QStringLiteral("Printer setup saved successfully!"));
        m_kiosk = new KioskScreen(m_desk.registry(), QStringLiteral("2468"), options());
        m_desk.navigator().push(m_kiosk);
        QTRY_VERIFY(m_desk.app().isFullScreen());
        QCOMPARE(messages->currentText(), QString());
        QCOMPARE(messages->pending(), 0);
        showWhileMounted(AppUtils::contextOf(m_kiosk), QStringLiteral("For the staff"));
        QCOMPARE(messages->currentText(), QString());

        QDialog *dialog = openPrompt();
        QVERIFY(dialog);
        typePin(dialog, QStringLiteral("2468"));
        QTRY_COMPARE(m_desk.navigator().top()->objectName(), QStringLiteral("homeScreen"));
        QTRY_VERIFY(!messages->isSilenced());
        AppUtils::showInSnackBarNormal(QStringLiteral("For the staff"), m_desk.window());
        QCOMPARE(messages->currentText(), QStringLiteral("For the staff"));
    }

    // Without a camera, the picture of a ticket under a scanner, and the handheld scanner prints.
    void noCamera_theHandheldScannerPrints()
    {
        openKiosk(QStringLiteral("No camera was found on this computer."));
        QTRY_VERIFY(find<QWidget>("ticketUnderScanner")->isVisible());
        QCOMPARE(find<QLabel>("scanHintLabel")->text(),
            QStringLiteral("Hold your ticket's QR code under the scanner"));
        typeCode(m_desk.window(), freshAttendee());
        QTRY_COMPARE(m_desk.host().printed.size(), 1);
        QTRY_VERIFY(message()->title().startsWith(QLatin1String("Welcome")));
    }

    // Not found, printed before (here or in advance, waiting at the desk) or a printer fault: a
    // plain message, the error sound, no dialog, and back to "Scan your ticket" by itself.
    void problems_sayWhatToDoAndComeBack_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("title");
        QTest::newRow("unknown ticket")
            << QStringLiteral("unknown") << QStringLiteral("We could not find this ticket");
        QTest::newRow("already printed")
            << QStringLiteral("printed") << QStringLiteral("This badge was already printed");
        QTest::newRow("printed in advance") << QStringLiteral(
            "preprinted") << QStringLiteral("Your badge is waiting for you at the desk");
        QTest::newRow("printer fault")
            << QStringLiteral("printer") << QStringLiteral("The printer needs attention");
    }

    void problems_sayWhatToDoAndComeBack()
    {
        QFETCH(QString, problem);
        QFETCH(QString, title);
        openKiosk();
        QString code = freshAttendee();
        auto &log = m_desk.registry().get<PrintLogProvider>();
        if (problem == QLatin1String("unknown")) {
            code = QStringLiteral("no-such-ticket");
        } else if (problem == QLatin1String("printed") || problem == QLatin1String("preprinted")) {
            QTRY_COMPARE(log.eventId(), m_desk.backend().event().id);
            PrintRecord before { code, log.eventId(), QStringLiteral("badge-3x1.5"),
                QStringLiteral("Desk"), QStringLiteral("desk"), QDateTime::currentDateTimeUtc() };
            if (problem == QLatin1String("preprinted"))
                before.source = PrintRecord::Source::Batch;
            log.record(before);
        } else {
            m_desk.host().printAnswer = false;
        }
        const qsizetype recorded = log.records().size();
        QSignalSpy sounds(m_kiosk, &KioskScreen::soundPlayed);
        Q_EMIT m_camera->frameArrived(testsupport::frameShowing(code));
        QTRY_COMPARE(message()->title(), title);
        QCOMPARE(message()->line(), QStringLiteral("Please see the registration desk"));
        QCOMPARE(
            announced(message()), title + QStringLiteral(". Please see the registration desk"));
        QTRY_COMPARE(sounds.size(), 1);
        QCOMPARE(
            sounds.first().first().value<QRScannerModel::Sound>(), QRScannerModel::Sound::Error);
        QVERIFY(!openDialog());
        // Nobody at the kiosk hands a badge over: the desk will, and records the arrival then.
        if (problem == QLatin1String("preprinted"))
            QCOMPARE(log.records().size(), recorded);
        // Only the printer fault tried to print (and the printer refused).
        const qsizetype tried = m_desk.host().printed.size();
        QCOMPARE(tried, problem == QLatin1String("printer") ? 1 : 0);
        QTRY_VERIFY(scanPageShown());
        // And the next attendee is served.
        m_desk.host().printAnswer = true;
        typeCode(m_desk.window(), freshAttendee());
        QTRY_COMPARE(m_desk.host().printed.size(), tried + 1);
    }

    // A stopped printer takes the job and prints nothing: the kiosk welcomes nobody and sends
    // the attendee to the desk, where staff see the problem once they leave it.
    void stoppedPrinter_welcomesNobody()
    {
        testsupport::CupsFixture cups;
        if (!cups.reason().isEmpty())
            QSKIP(qPrintable(cups.reason()));
        const testsupport::HostPrinter host(m_desk.host().messenger());
        QProcess::execute(QStringLiteral("cupsdisable"), { cups.queue() });
        openKiosk();
        m_desk.registry().get<PrinterProvider>().saveSetup(BadgeLayout::size3x1_5, cups.queue());

        typeCode(m_desk.window(), freshAttendee());
        QTRY_COMPARE(message()->title(), QStringLiteral("The printer needs attention"));
        QCOMPARE(message()->line(), QStringLiteral("Please see the registration desk"));
        QCOMPARE(cups.openJobs(), 1);
        QVERIFY(m_desk.window()->grab().save(
            QDir::temp().filePath(QStringLiteral("kavrin-kiosk-printer-stopped.png"))));
        // Settled before the queue goes: the log lives on into the next test.
        QProcess::execute(QStringLiteral("cancel"), { QStringLiteral("-a"), cups.queue() });
        QTRY_VERIFY(m_desk.registry().get<PrintLogProvider>().waiting().isEmpty());
    }

    // Only the PIN leaves: not Escape, not the window's close, not another screen's keys.
    void leaving_takesThePin()
    {
        openKiosk();
        QWidget *window = m_desk.app().window();
        QTest::keyClick(window, Qt::Key_Escape);
        QTest::keyClick(window, Qt::Key_Backspace);
        QTest::keyClick(window, Qt::Key_F4, Qt::AltModifier);
        QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
        QVERIFY(!window->close());
        QCloseEvent close;
        QApplication::sendEvent(window, &close);
        QVERIFY(!close.isAccepted());
        window->showNormal();
        QTRY_VERIFY(window->isFullScreen());
        QCOMPARE(m_desk.navigator().top(), m_kiosk);
        QVERIFY(window->isVisible());

        // The corner control asks for the PIN, from the keyboard too; a wrong one keeps the
        // kiosk.
        QTRY_COMPARE(m_desk.navigator().top(), m_kiosk);
        auto *corner = find<QToolButton>("leaveKioskButton");
        corner->setFocus();
        QTest::qWait(100); // no scanner's burst
        QTest::keyClick(corner, Qt::Key_Space);
        QDialog *dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("kioskLeaveDialog"));
        auto *said = dialog->findChild<QLabel *>(QStringLiteral("pinMessageLabel"));
        typePin(dialog, QStringLiteral("1357"));
        QCOMPARE(said->text(), QStringLiteral("That PIN is not right."));
        QCOMPARE(m_desk.navigator().top(), m_kiosk);
        dialog->reject();
        QTRY_VERIFY(!openDialog());

        // Five wrong lock the prompt, the right one too, until the lockout ends.
        // The offscreen platform gives the activation back to no window when a dialog closes.
        m_desk.app().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_desk.window()));
        QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        dialog = openDialog();
        QVERIFY(dialog);
        said = dialog->findChild<QLabel *>(QStringLiteral("pinMessageLabel"));
        for (int i = 0; i < 4; ++i)
            typePin(dialog, QStringLiteral("0000"));
        QCOMPARE(said->text(), QStringLiteral("Too many wrong PINs. Try again in a minute."));
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("pinLineEdit"));
        QVERIFY(!field->isEnabled());
        QVERIFY(
            dialog->grab().save(QDir::temp().filePath(QStringLiteral("kavrin-kiosk-locked.png"))));
        QTRY_VERIFY(field->isEnabled());
        typePin(dialog, QStringLiteral("2468"));
        QTRY_COMPARE(m_desk.navigator().top()->objectName(), QStringLiteral("homeScreen"));
        QTRY_VERIFY(!window->isFullScreen());
        QVERIFY(window->close() || true);
    }

    // Lockouts grow: a four-digit PIN is not found by trying, even in a day.
    void pin_locksTwiceAsLongEachTimeUntilTheRightOne()
    {
        KioskPin pin(QStringLiteral("2468"), 50ms);
        const auto lockOut = [&pin] {
            while (pin.check(QStringLiteral("1111")) != KioskPin::Check::Locked) { }
        };
        for (const auto expected : { 50ms, 100ms, 200ms }) {
            lockOut();
            QCOMPARE(pin.lockout(), expected);
            QVERIFY(pin.lockedFor() > expected / 2);
            QTRY_COMPARE(pin.lockedFor().count(), 0);
        }
        QCOMPARE(pin.check(QStringLiteral("2468")), KioskPin::Check::Right);
        lockOut();
        QCOMPARE(pin.lockout(), 50ms);
    }

    // The session ends while the kiosk is up: it stays full screen and locked, says so to
    // attendees without a staff message, prints and records nothing, and the PIN leads to the
    // login screen, whose field holds no code.
    void sessionEnds_kioskStaysLockedUntilThePin_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("its own fresh look") << QStringLiteral("fresh look");
        QTest::newRow("a background fetch") << QStringLiteral("background fetch");
    }

    void sessionEnds_kioskStaysLockedUntilThePin()
    {
        QFETCH(QString, how);
        openKiosk();
        m_desk.registry().get<AuthProvider>().setAccessCode(QStringLiteral("DEMO-2026"));
        const QString printed = freshAttendee();
        typeCode(m_desk.window(), printed);
        QTRY_VERIFY(message()->title().startsWith(QLatin1String("Welcome")));
        QCOMPARE(m_desk.host().printed.size(), 1);
        QTRY_VERIFY(scanPageShown());
        const QString waiting = freshAttendee();

        endSession(how);
        QTRY_COMPARE(message()->title(), QStringLiteral("Self check-in is closed"));
        QCOMPARE(message()->line(), QStringLiteral("Please see the registration desk"));
        QTest::qWait(1200); // longer than a problem stays
        QVERIFY(message()->isVisible());
        QCOMPARE(m_desk.navigator().top(), m_kiosk);
        QVERIFY(m_desk.app().isFullScreen());
        QCOMPARE(SnackBarHost::forWindow(m_desk.window())->currentText(), QString());
        QVERIFY(m_desk.app().grab().save(
            QDir::temp().filePath(QStringLiteral("kavrin-kiosk-closed.png"))));

        // Neither the attendee printed before nor the next one prints, by scanner or camera.
        typeCode(m_desk.window(), printed);
        QTest::qWait(100);
        typeCode(m_desk.window(), waiting);
        Q_EMIT m_camera->frameArrived(testsupport::frameShowing(waiting));
        QTest::qWait(200);
        QCOMPARE(m_desk.host().printed.size(), 1);
        QCOMPARE(message()->title(), QStringLiteral("Self check-in is closed"));
        QVERIFY(awaitTask(m_desk.app().desk().database().getPrintLog(QString())).isEmpty());

        QDialog *dialog = openPrompt();
        QVERIFY(dialog);
        typePin(dialog, QStringLiteral("2468"));
        QTRY_COMPARE(m_desk.navigator().top()->objectName(), QStringLiteral("loginScreen"));
        QTRY_VERIFY(!m_desk.app().isFullScreen());
        QCOMPARE(m_desk.app().findChild<QLineEdit *>(QStringLiteral("accessCodeLineEdit"))->text(),
            QString());
    }

    // The prompt lives no longer than the kiosk: nothing typed into it reaches a kiosk that is
    // gone.
    void pinPrompt_goesWithTheKiosk()
    {
        openKiosk();
        QPointer<QDialog> dialog = openPrompt();
        QVERIFY(dialog);
        m_desk.navigator().replaceAll(new QWidget);
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        QVERIFY(!openDialog());
    }

    // Keys are judged by when they were typed, as the window system stamps them, not by when
    // the desk got round to them: a person's PIN that waited while the prompt opened loses no
    // digit, and a scanner's burst is still one code.
    void keysThatWaited_areJudgedByWhenTheyWereTyped_data()
    {
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<bool>("person");
        QTest::newRow("a person, 150 ms apart") << 150 << true;
        QTest::newRow("a scanner, 5 ms apart") << 5 << false;
    }

    void keysThatWaited_areJudgedByWhenTheyWereTyped()
    {
        QFETCH(int, gapMs);
        QFETCH(bool, person);
        openKiosk();
        QPointer<QDialog> dialog = openPrompt();
        QVERIFY(dialog);
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("pinLineEdit"));
        QTRY_VERIFY(field->hasFocus());
        const QString typed = person ? QStringLiteral("2468") : freshAttendee();
        // All sent at once, as a busy UI thread finds them queued.
        ulong at = 1'000'000;
        const auto send = [&](int key, const QString &text) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
            press.setTimestamp(at);
            QApplication::sendEvent(field, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
            release.setTimestamp(at);
            QApplication::sendEvent(field, &release);
            at += ulong(gapMs);
        };
        for (const QChar c : typed)
            send(c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A, QString(c));
        if (person)
            QCOMPARE(field->text(), typed);
        send(Qt::Key_Return, QStringLiteral("\r"));
        if (person) {
            QTRY_COMPARE(m_desk.navigator().top()->objectName(), QStringLiteral("homeScreen"));
            return;
        }
        QTRY_COMPARE(m_desk.host().printed.size(), 1);
        QTRY_VERIFY(!dialog || !dialog->isVisible());
    }

    // A prompt opened and left: it closes by itself, and a ticket scanned while it is up closes
    // it and prints.
    void pinPrompt_leftOpen_givesWayToTheScanner()
    {
        openKiosk(std::nullopt, [](KioskScreen::Options &o) { o.pinIdle = 400ms; });
        QPointer<QDialog> dialog = openPrompt();
        QVERIFY(dialog);
        // A key keeps it open.
        QTest::qWait(250);
        QTest::keyClick(dialog->findChild<QLineEdit *>(QStringLiteral("pinLineEdit")), Qt::Key_1);
        QTest::qWait(250);
        QVERIFY(dialog && dialog->isVisible());
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        QCOMPARE(m_desk.navigator().top(), m_kiosk);

        dialog = openPrompt();
        QVERIFY(dialog);
        typeCode(m_desk.window(), freshAttendee());
        QTRY_COMPARE(m_desk.host().printed.size(), 1);
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        QTRY_VERIFY(message()->title().startsWith(QLatin1String("Welcome")));
    }

    // Every control has a name a screen reader says; the screen at the sizes kiosks come in.
    void screen_isNamedAndLooksRightAtKioskSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("portrait 1080x1920") << QSize(1080, 1920);
    }

    void screen_isNamedAndLooksRightAtKioskSizes()
    {
        QFETCH(QSize, size);
        openKiosk(QStringLiteral("No camera was found on this computer."));
        QCOMPARE(testsupport::unnamedButtons(m_kiosk), QStringList());
        QCOMPARE(find<QToolButton>("leaveKioskButton")->accessibleName(),
            QStringLiteral("Leave self-service mode"));
        QVERIFY(find<QWidget>("ticketUnderScanner")->isVisible());
        // Drawn at the kiosk's size: a resize lays the page out at once, before the window's
        // own size takes over again.
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        const auto shot = [&](const QString &what) {
            m_kiosk->resize(size);
            QVERIFY(m_kiosk->grab().save(
                QDir::temp().filePath(QStringLiteral("kavrin-kiosk-%1-%2.png").arg(what, tag))));
        };
        shot(QStringLiteral("scan"));
        typeCode(m_desk.window(), freshAttendee());
        QTRY_VERIFY(message()->title().startsWith(QLatin1String("Welcome")));
        shot(QStringLiteral("welcome"));
        QTRY_VERIFY(scanPageShown());
        typeCode(m_desk.window(), QStringLiteral("no-such-ticket"));
        QTRY_COMPARE(message()->title(), QStringLiteral("We could not find this ticket"));
        shot(QStringLiteral("problem"));
    }
};

QTEST_MAIN(KioskTest)
#include "tst_kiosk.moc"
