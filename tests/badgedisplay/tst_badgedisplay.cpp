#include "app/core/printing/zplgenerator.h"
#include "app/core/utils/appbinding.h"
#include "app/database/databaseservice.h"
#include "app/provider/kavrinservice.h"
#include "app/provider/printerprovider.h"
#include "app/provider/stateregistry.h"
#include "app/screens/badge_display/badgedisplayscreen.h"
#include "app/screens/badge_display/qronlyprinterdialog.h"
#include "app/screens/badge_display/widgets/printerstatusbox.h"
#include "app/screens/common/elidedlabel.h"
#include "app/screens/common/snackbarhost.h"

#include "engine/binarymessenger.h"
#include "engine/pluginregistry.h"
#include "host/hostlog.h"
#include "host/zebraprinterplugin.h"

#include "support/awaittask.h"
#include "support/cupsfixture.h"
#include "support/dialogshell.h"
#include "support/fakeprinterhost.h"
#include "support/hostprinter.h"
#include "support/printerdesk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

#include <ZXing/ReadBarcode.h>

Q_DECLARE_METATYPE(kavrin::app::TicketRegistrationList)

using namespace kavrin;
using namespace kavrin::app;

namespace {

TicketRegistrationList named(std::optional<QString> id, std::optional<QString> name)
{
    TicketRegistrationList r;
    r.id = std::move(id);
    r.fullName = std::move(name);
    return r;
}

TicketRegistrationList full()
{
    TicketRegistrationList r = named(QStringLiteral("65f1c0de"), QStringLiteral("José Zoë"));
    r.emailId = QStringLiteral("jose@example.org");
    r.authenticationId = QStringLiteral("+34600111222");
    r.createdAt = QDateTime(QDate(2025, 3, 5), QTime(23, 30), Qt::UTC);
    r.formattedTicketNumber = QStringLiteral("TKT-0012");
    r.ticket = Ticket { QStringLiteral("t1"), QStringLiteral("VIP Pass"), std::nullopt };
    FormData form;
    form.company = QStringLiteral("Acme");
    form.designation = QStringLiteral("Engineer");
    r.formData = form;
    return r;
}

// What a QR decoder reads from the image shown, or nothing.
std::optional<QString> decode(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(image.constBits(), image.width(), image.height(),
        ZXing::ImageFormat::Lum, image.bytesPerLine());
    const ZXing::Result result
        = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    if (!result.isValid())
        return std::nullopt;
    return QString::fromStdString(result.text());
}

} // namespace

class BadgeDisplayTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::FakePrinterHost> m_host;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<StateRegistry> m_registry;
    std::unique_ptr<testsupport::DialogShell> m_shell;

    BadgeDisplayScreen *show(const TicketRegistrationList &registration)
    {
        auto *screen = new BadgeDisplayScreen(*m_registry, registration, m_window.get());
        screen->resize(m_window->size());
        screen->show();
        return screen;
    }

    template<class T> static T *find(const QWidget *root, const char *name)
    {
        return root->findChild<T *>(QString::fromLatin1(name));
    }

    QString snackBar() const { return SnackBarHost::forWindow(m_window.get())->currentText(); }

    QROnlyPrinterDialog *openQrOnly(const TicketRegistrationList &registration)
    {
        auto *dialog = new QROnlyPrinterDialog(
            registration, m_registry->get<PrintLogProvider>(), m_window.get());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
        return dialog;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The dates below are written the way the C locale names months, on a desk in UTC.
        QLocale::setDefault(QLocale::c());
        qputenv("TZ", "UTC");
        tzset();
        host::HostLog::setSink([](const QString &) {});
    }

    void init()
    {
        QVERIFY(testsupport::openPrinterDesk(m_host, m_window, m_registry, QSize(1280, 800)));
        m_shell = std::make_unique<testsupport::DialogShell>(*m_registry);
        AppShell::install(m_window.get(), m_shell.get());
    }

    void cleanup()
    {
        m_window.reset();
        m_registry.reset();
    }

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

        TicketRegistrationList blanks = full();
        blanks.emailId = QStringLiteral("");
        blanks.authenticationId = QStringLiteral("");
        blanks.formattedTicketNumber = QStringLiteral("");
        blanks.formData->company.clear();
        blanks.formData->designation.clear();
        blanks.ticket->title.reset();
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
        for (const char *row :
            { "emailRow", "phoneRow", "dateRow", "organizationRow", "ticketNumberRow" })
            QCOMPARE(find<QWidget>(screen, row) != nullptr, rows.contains(QLatin1String(row)));
        QCOMPARE(find<QWidget>(screen, "designationLabel") != nullptr, designation);
        QCOMPARE(find<QWidget>(screen, "ticketBox") != nullptr, ticketBox);
    }

    void card_writesTheValuesAsStored()
    {
        TicketRegistrationList registration = full();
        registration.formData->company.clear();
        const BadgeDisplayScreen *screen = show(registration);
        // 23:30 UTC on the 5th is the 5th on a desk in UTC.
        QCOMPARE(find<ElidedLabel>(screen, "dateRowValue")->text(), QStringLiteral("05 Mar 2025"));
        QCOMPARE(find<ElidedLabel>(screen, "organizationRowValue")->text(), QString());
        QCOMPARE(find<ElidedLabel>(screen, "ticketTitleLabel")->text(), QStringLiteral("VIP Pass"));
        QCOMPARE(find<ElidedLabel>(screen, "designationLabel")->text(), QStringLiteral("Engineer"));
    }

    // Staff read the desk's calendar: a record shows the same local date whether it came from
    // the backend (in UTC) or from the cache after a restart.
    void registrationDate_isTheDesksLocalDate_fromTheBackendAndFromTheCache()
    {
        qputenv("TZ", "Pacific/Honolulu");
        tzset();
        const auto backToUtc = qScopeGuard([] {
            qputenv("TZ", "UTC");
            tzset();
        });
        const TicketRegistrationList fetched = TicketRegistrationList::fromJson(
            QJsonObject { { QStringLiteral("_id"), QStringLiteral("r1") },
                { QStringLiteral("fullName"), QStringLiteral("Ana") },
                { QStringLiteral("createdAt"), QStringLiteral("2025-03-05T09:30:00Z") } });
        QTemporaryDir dir;
        DatabaseService cache([path = dir.filePath(QStringLiteral("kavrin.db"))] { return path; });
        testsupport::awaitTask(cache.initialize());
        const QString event = QStringLiteral("evt-date");
        testsupport::awaitTask(cache.saveTicketRegistrations({ fetched }, event));
        const QList<TicketRegistrationList> restored
            = testsupport::awaitTask(cache.getTicketRegistrations(event));
        QCOMPARE(restored.size(), 1);
        for (const TicketRegistrationList &registration : { fetched, restored.first() }) {
            const BadgeDisplayScreen *screen = show(registration);
            QCOMPARE(
                find<ElidedLabel>(screen, "dateRowValue")->text(), QStringLiteral("04 Mar 2025"));
        }
    }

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
        QTest::qWait(20);
        QVERIFY(m_host->printed.isEmpty());
        QVERIFY(m_host->connects.isEmpty());
    }

    void printBadge_afterASetup_printsOnTheSavedQueue()
    {
        BadgeDisplayScreen *screen = show(full());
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

    void printBadge_throughCups_reachesThePrinterByteForByte()
    {
        testsupport::CupsFixture cups;
        if (!cups.reason().isEmpty())
            QSKIP(qPrintable(cups.reason()));
        const testsupport::HostPrinter host;

        BadgeDisplayScreen *screen = show(full());
        m_registry->get<PrinterProvider>().saveSetup(BadgeLayout::size2x1, cups.queue());
        QTest::mouseClick(find<QAbstractButton>(screen, "printBadgeButton"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(cups.jobs().size(), 1, 30000);
        QCOMPARE(cups.jobs().first(),
            ZPLGenerator::badgeLayout_2(QStringLiteral("TKT-0012"), QStringLiteral("José Zoë"),
                QStringLiteral("65f1c0de"), QStringLiteral("VIP Pass"))
                .toUtf8());
        QTRY_COMPARE(snackBar(), QStringLiteral("Badge printed successfully!"));
    }

    void printQrOnly_opensTheDialogWhateverTheSetup()
    {
        BadgeDisplayScreen *screen = show(full());
        QTest::mouseClick(find<QAbstractButton>(screen, "printQrOnlyButton"), Qt::LeftButton);
        QWidget *dialog = nullptr;
        QTRY_VERIFY((dialog = find<QROnlyPrinterDialog>(m_window.get(), "qrOnlyPrinterDialog")));
        QVERIFY(dialog->isVisible());
    }

    void qrOnly_findsItsPrinter_data()
    {
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<QString>("defaultPrinter");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("hostQueue");
        QTest::addColumn<QStringList>("connects");
        QTest::addColumn<QString>("printedOn");
        QTest::newRow("no setup: the default")
            << QStringList { QStringLiteral("A"), QStringLiteral("B") } << QStringLiteral("B")
            << QString() << QString() << QStringList { QStringLiteral("B") } << QStringLiteral("B");
        QTest::newRow("no setup, no default: the first")
            << QStringList { QStringLiteral("A"), QStringLiteral("B") } << QString() << QString()
            << QString() << QStringList { QStringLiteral("A") } << QStringLiteral("A");
        QTest::newRow("saved and held: no connect")
            << QStringList { QStringLiteral("A") } << QStringLiteral("A") << QStringLiteral("S")
            << QStringLiteral("S") << QStringList() << QStringLiteral("S");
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
        if (!hostQueue.isEmpty())
            m_host->connected = hostQueue;
        if (!saved.isEmpty())
            m_registry->get<PrinterProvider>().saveSetup(BadgeLayout::size2x1, saved);

        QPointer<QROnlyPrinterDialog> dialog = openQrOnly(full());
        auto *print = find<QPushButton>(dialog, "printQrButton");
        QTRY_VERIFY(print->isVisible());
        QTest::mouseClick(print, Qt::LeftButton);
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
    }

    // The print controls say when this desk printed the badge, and follow each new print.
    void printedMark_followsThePrints()
    {
        BadgeDisplayScreen *screen = show(full());
        const auto *printed = find<QLabel>(screen, "printedLabel");
        QVERIFY(printed->isHidden());
        m_registry->get<PrinterProvider>().saveSetup(BadgeLayout::size3x1_5, QStringLiteral("Z"));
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
        QTRY_COMPARE(printed->text(), QStringLiteral("Printed 2 times, last at ") + time());
        QVERIFY(
            screen->grab().save(QDir::temp().filePath(QStringLiteral("kavrin-badge-printed.png"))));

        // A failed print changes nothing.
        m_host->printAnswer = false;
        QTest::mouseClick(print, Qt::LeftButton);
        QTRY_COMPARE(snackBar(), QStringLiteral("Failed to print badge"));
        QCOMPARE(m_registry->get<PrintLogProvider>().records().size(), 2);
        QCOMPARE(printed->text(), QStringLiteral("Printed 2 times, last at ") + time());
    }

    void qrOnly_withoutAnyPrinter_offersOnlyCancel()
    {
        QPointer<QROnlyPrinterDialog> dialog
            = openQrOnly(named(std::nullopt, QStringLiteral("Ana")));
        QTRY_VERIFY(dialog->model().printers().isInitialized());
        QTRY_VERIFY(find<QLabel>(dialog, "noPrintersLabel")->isVisible());
        QVERIFY(find<QPushButton>(dialog, "refreshButton")->isVisible());
        QVERIFY(find<QPushButton>(dialog, "cancelButton")->isVisible());
        QVERIFY(!find<QPushButton>(dialog, "printQrButton")->isVisible());
        QCOMPARE(find<QLabel>(dialog, "registrationIdLabel")->text(),
            QStringLiteral("Registration ID: N/A"));
        QCOMPARE(dialog->model().generateQRData(), QStringLiteral("N/A"));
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
        QTRY_VERIFY(print->isEnabled());
        QVERIFY(m_registry->get<PrintLogProvider>().records().isEmpty());
    }
};

QTEST_MAIN(BadgeDisplayTest)
#include "tst_badgedisplay.moc"
