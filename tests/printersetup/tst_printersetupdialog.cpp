/*
 * Drives a real printer setup dialog against a fake printer host and checks both what the user
 * sees and what gets saved. Each test first sets the printers, default queue or canned answers on
 * the host, then opens the dialog, because the dialog reads them as it starts up. It then works
 * the widgets, found by object name, and compares their state with the PrinterProvider held in the
 * registry. Host, window and registry are set up before each test and shared by its steps.
 * Startup, refresh and connecting finish later through the event loop, so their results are polled
 * rather than read at once.
 */
#include "app/screens/common/busybutton.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/snackbarhost.h"
#include "app/screens/home_screen/printersetupdialog.h"
#include "app/state/printerprovider.h"
#include "app/state/stateregistry.h"

#include "support/fakeprinterhost.h"
#include "support/printerdesk.h"
#include "support/settingsdir.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kavrin::app;

class PrinterSetupDialogTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::FakePrinterHost> m_host;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<StateRegistry> m_registry;
    // Clears itself when the dialog is destroyed, which lets tests wait for closing with !m_dialog
    // and makes the delete in cleanup() harmless after the dialog has already gone.
    QPointer<PrinterSetupDialog> m_dialog;

    void openDialog()
    {
        // The window becomes the parent, and the dialog works on the current registry, so it must
        // be gone before m_registry is replaced.
        m_dialog = new PrinterSetupDialog(*m_registry, m_window.get());
        // Without this a closed dialog would only be hidden, and the tests that wait for m_dialog
        // to become null would time out.
        m_dialog->setAttribute(Qt::WA_DeleteOnClose);
        // open() returns at once, unlike exec(), so the test body can go on to click and check.
        m_dialog->open();
    }

    // Use this only where startup is expected to succeed; host values must be set before the call.
    void openAndWaitUntilReady()
    {
        openDialog();
        QTRY_VERIFY(m_dialog->isInitialized());
        // The status has arrived and is shown.
        QTRY_VERIFY(find<QWidget>("statusBox")->isVisible());
    }

    // Searches the dialog's children at every depth and gives null when no child has both this
    // name and this type. It needs a living dialog, so call it after openDialog() and before the
    // dialog closes.
    template<class T> T *find(const char *name) const
    {
        return m_dialog->findChild<T *>(QString::fromLatin1(name));
    }

    // Looked up through the window, not the dialog, so a message can still be read once the dialog
    // has closed.
    SnackBarHost *snackBars() const { return SnackBarHost::forWindow(m_window.get()); }

private Q_SLOTS:
    void init()
    {
        // A failure here makes Qt Test skip the test function that would have followed.
        QVERIFY(testsupport::openPrinterDesk(m_host, m_window, m_registry, QSize(1000, 760)));
    }

    void cleanup()
    {
        // The dialog goes before its parent window; deleting a null pointer does nothing, so tests
        // that closed the dialog themselves need no special case.
        delete m_dialog;
        m_window.reset();
    }

    // Sets no printers, so it counts on the host's list being empty after init().
    void noPrinters_showsTheWarningAndOnlyCancel()
    {
        openAndWaitUntilReady();
        QVERIFY(find<QFrame>("noPrintersBox")->isVisible());
        QVERIFY(find<QPushButton>("refreshButton")->isVisible());
        QCOMPARE(find<QComboBox>("printerComboBox")->count(), 0);
        QCOMPARE(find<QComboBox>("printerComboBox")->currentIndex(), -1);
        QVERIFY(find<QPushButton>("cancelButton")->isVisible());
        QVERIFY(!find<QPushButton>("connectButton")->isVisible());
        QVERIFY(!find<QPushButton>("saveButton")->isVisible());
    }

    void defaultAmongPrinters_isPreselectedOnceEach()
    {
        // Zebra_A is listed twice: three names must give two rows, Zebra_A then Zebra_B, with the
        // default in the second.
        m_host->printers
            = { QStringLiteral("Zebra_A"), QStringLiteral("Zebra_B"), QStringLiteral("Zebra_A") };
        m_host->defaultPrinter = QStringLiteral("Zebra_B");
        openAndWaitUntilReady();
        auto *printers = find<QComboBox>("printerComboBox");
        QCOMPARE(printers->count(), 2);
        QCOMPARE(printers->currentText(), QStringLiteral("Zebra_B"));
        QCOMPARE(printers->itemData(0, Qt::ToolTipRole).toString(), QStringLiteral("Zebra_A"));
        QCOMPARE(find<QComboBox>("badgeSizeComboBox")->currentText(),
            QStringLiteral("3 x 1.5 inches · prints 4 x 3 inches"));
        QVERIFY(!find<QFrame>("noPrintersBox")->isVisible());
        QVERIFY(find<QPushButton>("connectButton")->isVisible());
        QVERIFY(find<QPushButton>("saveButton")->isVisible());
        // No printer connected in this run: said in words, in grey.
        auto *connected = find<QLabel>("connectedValueLabel");
        QCOMPARE(connected->text(), QStringLiteral("Not connected"));
        QVERIFY(connected->styleSheet().contains(ColorClass::css(ColorClass::textSoft)));
        QVERIFY(!find<QLabel>("printerValueLabel")->isVisible());
    }

    // The list says which queue takes ZPL and which has a driver; choosing one still chooses
    // the queue by its name.
    void printerList_showsEachQueuesKind()
    {
        m_host->printers
            = { QStringLiteral("Zebra_A"), QStringLiteral("Office"), QStringLiteral("Unknown") };
        // Unknown has no kind on purpose, so its row must show the bare name.
        m_host->kinds = { { QStringLiteral("Zebra_A"), QStringLiteral("raw") },
            { QStringLiteral("Office"), QStringLiteral("driver") } };
        openAndWaitUntilReady();
        auto *printers = find<QComboBox>("printerComboBox");
        // Polled because the kinds may reach the list after the dialog is ready.
        QTRY_COMPARE(printers->itemText(0), QStringLiteral("Zebra_A · Label printer (ZPL)"));
        QCOMPARE(printers->itemText(1), QStringLiteral("Office · Printer with driver"));
        QCOMPARE(printers->itemText(2), QStringLiteral("Unknown"));
        printers->setCurrentIndex(1);
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex(), so the
        // test sends it by hand.
        Q_EMIT printers->activated(1);
        // The row reads "Office · Printer with driver", yet the selection must be the plain queue
        // name.
        QCOMPARE(m_dialog->selectedPrinter(), QStringLiteral("Office"));
        QCOMPARE(printers->currentIndex(), 1);
        QTest::mouseClick(find<QPushButton>("saveButton"), Qt::LeftButton);
        QCOMPARE(m_registry->get<PrinterProvider>().defaultPrinterName(), QStringLiteral("Office"));
    }

    // The default, Office_Laser, is not among the listed printers, so no row is selected (index
    // -1), but saving untouched must still store that name and the preset 3 x 1.5 size.
    void defaultNotInList_showsEmptyFieldButSavesTheDefault()
    {
        m_host->printers = { QStringLiteral("Zebra_A") };
        m_host->defaultPrinter = QStringLiteral("Office_Laser");
        openAndWaitUntilReady();
        QCOMPARE(find<QComboBox>("printerComboBox")->currentIndex(), -1);

        QTest::mouseClick(find<QPushButton>("saveButton"), Qt::LeftButton);
        QCOMPARE(m_registry->get<PrinterProvider>().defaultPrinterName(),
            QStringLiteral("Office_Laser"));
        QVERIFY(m_registry->get<PrinterProvider>().printerSetupSaved());
        const auto &printers = m_registry->get<PrinterProvider>();
        QVERIFY(printers.isPrinterSetup());
        QVERIFY(printers.badgeLayout() == BadgeLayout::size3x1_5);
        // Deletion on close is deferred to the event loop, so it has to be waited for.
        QTRY_VERIFY(!m_dialog);
        QCOMPARE(snackBars()->currentText(), QStringLiteral("Printer setup saved successfully!"));
    }

    // Only the size is chosen here; the sole printer, Zebra_A, must be saved without being picked.
    void savesTheChosenSize()
    {
        m_host->printers = { QStringLiteral("Zebra_A") };
        openAndWaitUntilReady();
        auto *sizes = find<QComboBox>("badgeSizeComboBox");
        sizes->setCurrentIndex(2);
        Q_EMIT sizes->activated(2);
        QVERIFY(m_dialog->selectedBadgeLayout() == BadgeLayout::size9x4);
        QTest::mouseClick(find<QPushButton>("saveButton"), Qt::LeftButton);
        QVERIFY(m_registry->get<PrinterProvider>().badgeLayout() == BadgeLayout::size9x4);
        QCOMPARE(
            m_registry->get<PrinterProvider>().defaultPrinterName(), QStringLiteral("Zebra_A"));
    }

    // The setup is kept on this computer: the next start prints on it at once, the dialog offers
    // it rather than the system's default queue, and a queue that is gone since is said.
    void savedSetup_isKeptForTheNextStart()
    {
        QTemporaryDir settings;
        // Must come before any provider that keeps its setup, so that reads and writes go to the
        // temporary folder.
        testsupport::useSettingsIn(settings);
        m_host->printers = { QStringLiteral("Zebra_A"), QStringLiteral("Zebra_B") };
        m_host->defaultPrinter = QStringLiteral("Zebra_B");
        ZebraPrinterService &printer = m_host->printer();
        // This provider lives only for the statement, so the later ones can know the setup only
        // from the stored settings.
        PrinterProvider(printer, PrinterProvider::Keeping::OnThisComputer)
            .saveSetup(BadgeLayout::size2x1, QStringLiteral("Zebra_A"));

        // Plays a new program start by swapping in a fresh registry whose provider reads the kept
        // settings. No dialog may be open on the old registry when it is called.
        const auto restart = [this, &printer] {
            m_registry = std::make_unique<StateRegistry>();
            m_registry->add<PrinterProvider>([&printer] {
                return new PrinterProvider(printer, PrinterProvider::Keeping::OnThisComputer);
            });
        };
        restart();
        const std::optional<PrinterSetup> kept = m_registry->get<PrinterProvider>().savedSetup();
        // Leaves the test when nothing was kept, so the lines below can dereference the value.
        QVERIFY(kept);
        QCOMPARE(kept->printerName, QStringLiteral("Zebra_A"));
        QVERIFY(kept->layout == BadgeLayout::size2x1);
        openAndWaitUntilReady();
        QCOMPARE(find<QComboBox>("printerComboBox")->currentText(), QStringLiteral("Zebra_A"));
        QCOMPARE(
            find<QComboBox>("badgeSizeComboBox")->currentText(), QStringLiteral("2 x 1 inches"));
        // That nothing is reported cannot be polled for, so the check for a missing queue gets 50
        // ms to speak up first.
        QTest::qWait(50);
        QVERIFY(!m_registry->get<PrinterProvider>().goneQueue());
        delete m_dialog;

        // The saved Zebra_A disappears and Zebra_B remains: the provider must name the lost queue,
        // and the dialog must offer Zebra_B.
        m_host->printers = { QStringLiteral("Zebra_B") };
        restart();
        QTRY_COMPARE(m_registry->get<PrinterProvider>().goneQueue(), QStringLiteral("Zebra_A"));
        openAndWaitUntilReady();
        QCOMPARE(find<QComboBox>("printerComboBox")->currentText(), QStringLiteral("Zebra_B"));
        // A setup kept for the run only is never written.
        PrinterProvider(printer, PrinterProvider::Keeping::ThisRun)
            .saveSetup(BadgeLayout::size9x4, QStringLiteral("Zebra_B"));
        // Still Zebra_A, which also shows that the queue's disappearance did not erase the kept
        // setup.
        QCOMPARE(PrinterProvider(printer, PrinterProvider::Keeping::OnThisComputer)
                     .savedSetup()
                     ->printerName,
            QStringLiteral("Zebra_A"));
    }

    // The default is Zebra_A and the choice Zebra_B, so a refresh that fell back to the default
    // would be noticed.
    void chosenPrinter_staysChosenAfterRefresh()
    {
        m_host->printers = { QStringLiteral("Zebra_A"), QStringLiteral("Zebra_B") };
        m_host->defaultPrinter = QStringLiteral("Zebra_A");
        openAndWaitUntilReady();
        auto *printers = find<QComboBox>("printerComboBox");
        printers->setCurrentIndex(1);
        Q_EMIT printers->activated(1);
        QCOMPARE(m_dialog->selectedPrinter(), QStringLiteral("Zebra_B"));

        find<QPushButton>("refreshButton")->click();
        // Checked straight after the click: refreshing drops the ready state at once, and only
        // then is its return worth waiting for.
        QVERIFY(!m_dialog->isInitialized());
        QTRY_VERIFY(m_dialog->isInitialized());
        QCOMPARE(printers->currentText(), QStringLiteral("Zebra_B"));
    }

    void connect_showsBusyThenConnectedStatus()
    {
        m_host->printers = { QStringLiteral("Zebra_A") };
        // Holds the connection open for 100 ms so that the busy state can be seen before the
        // answer comes.
        m_host->connectDelayMs = 100;
        openAndWaitUntilReady();
        auto *connectButton = find<BusyButton>("connectButton");
        QTest::mouseClick(connectButton, Qt::LeftButton);
        QVERIFY(connectButton->isBusy());
        QVERIFY(!connectButton->isEnabled());
        // The name for screen readers must stay the same while the button is busy.
        QCOMPARE(connectButton->accessibleName(), QStringLiteral("Connect"));
        QVERIFY(find<QPushButton>("saveButton")->isEnabled());

        QTRY_VERIFY(!connectButton->isBusy());
        QVERIFY(connectButton->isEnabled());
        QCOMPARE(snackBars()->currentText(), QStringLiteral("Connected to Zebra_A"));
        auto *connected = find<QLabel>("connectedValueLabel");
        QCOMPARE(connected->text(), QStringLiteral("Connected"));
        QVERIFY(connected->styleSheet().contains(ColorClass::css(ColorClass::successText)));
        QCOMPARE(find<QLabel>("printerValueLabel")->text(), QStringLiteral("Zebra_A"));
        // Connecting saves nothing.
        QVERIFY(!m_registry->get<PrinterProvider>().printerSetupSaved());
    }

    void connectRefused_saysSoAndKeepsTheStatus()
    {
        m_host->printers = { QStringLiteral("Zebra_A") };
        m_host->connectAnswer = false;
        openAndWaitUntilReady();
        // Counted once the dialog is ready, so calls made while opening don't matter; a refused
        // connection must add none.
        const int statusCalls = m_host->statusCalls;
        auto *connectButton = find<BusyButton>("connectButton");
        QTest::mouseClick(connectButton, Qt::LeftButton);
        QTRY_VERIFY(connectButton->isEnabled());
        QCOMPARE(snackBars()->currentText(), QStringLiteral("Failed to connect to Zebra_A"));
        QCOMPARE(m_host->statusCalls, statusCalls);
    }

    void initializeRefused_staysLoadingWithoutButtons()
    {
        m_host->initializeAnswer = false;
        // Uses openDialog() directly, since the ready state awaited by the other helper never
        // comes here.
        openDialog();
        QTest::qWait(50);
        QVERIFY(!m_dialog->isInitialized());
        QVERIFY(find<QWidget>("loadingView")->isVisible());
        QVERIFY(!find<QPushButton>("cancelButton")->isVisible());
    }

    void clickOutside_closesWithoutSaving()
    {
        m_host->printers = { QStringLiteral("Zebra_A") };
        openAndWaitUntilReady();
        // The click goes to the dialog widget itself, near its top left corner, which the dialog
        // treats as outside its content.
        QTest::mouseClick(m_dialog, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!m_dialog);
        QVERIFY(!m_registry->get<PrinterProvider>().printerSetupSaved());
    }
};

// Supplies main() with the application object that widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(PrinterSetupDialogTest)
#include "tst_printersetupdialog.moc"
