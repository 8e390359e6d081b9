/*
 * Runs the printer setup model against a fake printer host and checks what it reports after
 * loading, connecting and saving. A test sets the host's printers and answers, builds the model on
 * the host's printer and awaits initializeZebraPrinter; choosing, connecting and saving then build
 * on what that load found. The steps speak to the user through the message signal, which a spy
 * records from after the load. Saving goes through a PrinterProvider made on the same host, and
 * the provider is then asked what it holds.
 */
#include "app/models/printersetupmodel.h"
#include "app/state/printerprovider.h"

#include "support/awaittask.h"
#include "support/fakeprinterhost.h"

#include <QSignalSpy>
#include <QTest>

using namespace kavrin::app;
using testsupport::awaitTask;

// The printer dialogs' state and steps, without a widget.
class PrinterSetupModelTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::FakePrinterHost> m_host;

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so printers and answers set
    // for one row are gone in the next.
    void init() { m_host = std::make_unique<testsupport::FakePrinterHost>(); }

    void loading_preselects_data()
    {
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<QString>("defaultPrinter");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<bool>("canConnectOrSave");
        // A is listed twice and the choices hold it once, in its first place. The default B wins
        // over the first printer.
        QTest::newRow("default among printers")
            << QStringList { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A") }
            << QStringLiteral("B") << QStringLiteral("B")
            << QStringList { QStringLiteral("A"), QStringLiteral("B") } << true;
        QTest::newRow("no default: the first")
            << QStringList { QStringLiteral("A"), QStringLiteral("B") } << QString()
            << QStringLiteral("A") << QStringList { QStringLiteral("A"), QStringLiteral("B") }
            << true;
        // A default the host does not list stays selected while the choices remain just A, so the
        // selection need not be one of the choices.
        QTest::newRow("default not listed")
            << QStringList { QStringLiteral("A") } << QStringLiteral("Office")
            << QStringLiteral("Office") << QStringList { QStringLiteral("A") } << true;
        QTest::newRow("nothing") << QStringList() << QString() << QString() << QStringList()
                                 << false;
    }

    void loading_preselects()
    {
        QFETCH(QStringList, printers);
        QFETCH(QString, defaultPrinter);
        QFETCH(QString, selected);
        QFETCH(QStringList, choices);
        QFETCH(bool, canConnectOrSave);
        m_host->printers = printers;
        m_host->defaultPrinter = defaultPrinter;
        PrinterSetupModel model(m_host->printer());
        awaitTask(model.initializeZebraPrinter());
        QVERIFY(model.isInitialized());
        // No selection reads as an empty string here, as the "nothing" row has it.
        QCOMPARE(model.selectedPrinter().value_or(QString()), selected);
        QCOMPARE(model.printerChoices(), choices);
        QVERIFY(model.selectedBadgeLayout() == BadgeLayout::size3x1_5);
        QCOMPARE(model.canConnectOrSave(), canConnectOrSave);
        // The load has already fetched a status. Its connected entry is the text "false", not a
        // missing value.
        QCOMPARE(model.statusText(QStringLiteral("connected")), QStringLiteral("false"));
        QVERIFY(!model.isConnected());
    }

    void loading_withoutBadgeSize_choosesNone()
    {
        m_host->printers = { QStringLiteral("A") };
        PrinterSetupModel model(m_host->printer(), PrinterSetupModel::BadgeSize::NotChosen);
        awaitTask(model.initializeZebraPrinter());
        QCOMPARE(model.selectedPrinter(), QStringLiteral("A"));
        QVERIFY(!model.selectedBadgeLayout());
        QVERIFY(model.hasPrinter());
    }

    void initializeRefused_staysLoading()
    {
        m_host->initializeAnswer = false;
        m_host->printers = { QStringLiteral("A") };
        PrinterSetupModel model(m_host->printer());
        awaitTask(model.initializeZebraPrinter());
        QVERIFY(!model.isInitialized());
        QVERIFY(model.availablePrinters().isEmpty());
        // A refused initialization ends the load there: the host's printer A is not listed and no
        // status is asked for.
        QCOMPARE(m_host->statusCalls, 0);
    }

    void connect_reportsAndReloadsTheStatusOnlyOnSuccess_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("connected");
        QTest::newRow("accepted") << true << QStringLiteral("Connected to A") << true;
        QTest::newRow("refused") << false << QStringLiteral("Failed to connect to A") << false;
    }

    void connect_reportsAndReloadsTheStatusOnlyOnSuccess()
    {
        QFETCH(bool, answer);
        QFETCH(QString, message);
        QFETCH(bool, connected);
        m_host->printers = { QStringLiteral("A") };
        m_host->connectAnswer = answer;
        PrinterSetupModel model(m_host->printer());
        awaitTask(model.initializeZebraPrinter());
        QSignalSpy messages(&model, &PrinterSetupModel::message);
        // The call does its first part at once, so isConnecting is true before the task is
        // awaited. That is why the task is kept in a variable and then moved into awaitTask.
        auto connecting = model.connectToPrinter();
        QVERIFY(model.isConnecting());
        awaitTask(std::move(connecting));
        QVERIFY(!model.isConnecting());
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().first().toString(), message);
        QCOMPARE(model.isConnected(), connected);
        // The status gains a printerName when a successful connection reloads it, so its presence
        // tells whether the reload took place.
        QCOMPARE(model.statusText(QStringLiteral("printerName")).has_value(), connected);
    }

    void save_writesTheOneSavedSetup()
    {
        m_host->printers = { QStringLiteral("A"), QStringLiteral("B") };
        PrinterSetupModel model(m_host->printer());
        awaitTask(model.initializeZebraPrinter());
        // Both choices differ from the preselected A and size3x1_5, so the values read back below
        // must come from these two calls.
        model.selectPrinter(QStringLiteral("B"));
        model.selectBadgeLayout(BadgeLayout::size2x1);
        PrinterProvider printers(m_host->printer());
        QSignalSpy changes(&printers, &PrinterProvider::changed);
        QSignalSpy messages(&model, &PrinterSetupModel::message);
        QVERIFY(model.savePrinterSetup(printers));
        // Printer and layout are saved as one change, so listeners hear a single signal.
        QCOMPARE(changes.size(), 1);
        QVERIFY(printers.isPrinterSetup());
        QVERIFY(printers.badgeLayout() == BadgeLayout::size2x1);
        QCOMPARE(printers.defaultPrinterName(), QStringLiteral("B"));
        QVERIFY(printers.printerSetupSaved());
        QVERIFY(!model.isSaving());
        QCOMPARE(messages.first().first().toString(),
            QStringLiteral("Printer setup saved successfully!"));
    }

    void stepsWithoutAPrinter_sayWhatIsMissing()
    {
        PrinterSetupModel model(m_host->printer());
        awaitTask(model.initializeZebraPrinter());
        QSignalSpy messages(&model, &PrinterSetupModel::message);
        // With no printer the connect task still finishes. Its message comes first and the refused
        // save's second.
        awaitTask(model.connectToPrinter());
        PrinterProvider printers(m_host->printer());
        QVERIFY(!model.savePrinterSetup(printers));
        QCOMPARE(messages.size(), 2);
        QCOMPARE(
            messages.at(0).first().toString(), QStringLiteral("Please select a printer first"));
        QCOMPARE(
            messages.at(1).first().toString(), QStringLiteral("Please select a printer first"));
        QVERIFY(!printers.printerSetupSaved());
    }
};

// The model needs no widgets, so a core application without a display is enough.
QTEST_GUILESS_MAIN(PrinterSetupModelTest)
#include "tst_printersetupmodel.moc"
