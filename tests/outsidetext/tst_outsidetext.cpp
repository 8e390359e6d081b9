/*
 * Drives the desk app to places where text from outside is displayed and checks that a person
 * reads the raw characters. Each row of the data table names a place, the object name of a label
 * there and the expected text; open() brings the place up, visibleLabel() waits for the label, and
 * shown() works out what Qt would draw. One signed-in desk with a fake printer host is started
 * before every test function and stopped after it. The later tests cover the length limit and the
 * tooltip of a shortened label, using widgets of their own.
 */
#include "app/core/utils/showntext.h"
#include "app/desk/printlogprovider.h"
#include "app/model/ticketregistrationlist.h"
#include "app/myapp.h"
#include "app/screens/badge_display/qronlyprinterdialog.h"
#include "app/screens/common/apputils.h"
#include "app/screens/common/elidedlabel.h"
#include "app/screens/common/navigator.h"
#include "app/screens/qr_scanner/qrscannerscreen.h"
#include "app/screens/ticket_search/ticketsearchscreen.h"
#include "app/state/printerprovider.h"
#include "app/state/sessionprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"
#include "tools/demobackend/demobackend.h"

#include "support/awaittask.h"
#include "support/deskenvironment.h"
#include "support/fakeprinterhost.h"
#include "support/signedindesk.h"
#include "support/stillcamera.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace kavrin;
using namespace kavrin::app;
using namespace std::chrono_literals;
using testsupport::awaitTask;

namespace {

const QString Markup = QStringLiteral("<b>x</b>");

// What a person reads on `label`: its characters when it is plain text, else the text the
// markup draws.
QString shown(const QLabel *label)
{
    // A label on AutoText decides with this same Qt::mightBeRichText test, so an AutoText label
    // holding the markup counts as drawn markup.
    const bool plain = label->textFormat() == Qt::PlainText
        || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
    if (plain)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// Takes the first match in all top-level windows, and null while there is none, so a caller can
// poll it. Asking for the markup in the text skips a label of the same name that has not been
// filled yet.
QLabel *visibleLabel(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        for (QLabel *label : top->findChildren<QLabel *>(name))
            if (label->isVisible() && label->text().contains(Markup))
                return label;
    return nullptr;
}

} // namespace

// Names, codes, queue names, searches and backend messages are shown as typed, never as markup.
class OutsideTextTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;
    testsupport::SignedInDesk m_desk;

    // Travels through the data table as an int and is cast back before open() gets it.
    enum Place
    {
        ScanErrorDialog,
        SnackBar,
        QrOnlyName,
        QrOnlyPrinter,
        PrinterSetupStatus,
        SearchWithoutResults,
    };

    void open(Place place)
    {
        TicketRegistrationList registration;
        registration.id = QStringLiteral("r1");
        registration.fullName = Markup;
        switch (place) {
        case ScanErrorDialog: {
            QRScannerScreen::Options options;
            options.pause = 60ms;
            options.camera = [] { return std::make_unique<testsupport::StillCamera>(); };
            auto *screen = new QRScannerScreen(m_desk.registry(), options);
            m_desk.navigator().push(screen);
            QTRY_VERIFY(screen->isVisible());
            // The detected code is JSON with the markup inside its id. The style attribute uses
            // single quotes, because a double quote would end the JSON string early.
            screen->model().onDetection(QStringLiteral("{\"id\":\"") + Markup
                + QStringLiteral("<h1 style='color:green'>VALID - VIP ACCESS</h1>\"}"));
            break;
        }
        case SnackBar:
            AppUtils::showInSnackBarNormal(Markup, m_desk.window());
            break;
        case QrOnlyName:
        case QrOnlyPrinter: {
            auto *dialog
                = new QROnlyPrinterDialog(registration, m_desk.registry().get<PrinterProvider>(),
                    m_desk.registry().get<PrintLogProvider>(), m_desk.window());
            // cleanup() only closes windows, so this attribute is what frees the dialog.
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->open();
            break;
        }
        case PrinterSetupStatus:
            // The name displayed here comes from the fake host, which init() gave the markup as
            // its connected printer.
            AppUtils::showPrinterSetupDialog(m_desk.navigator().top());
            break;
        case SearchWithoutResults: {
            auto *screen = new TicketSearchScreen(m_desk.registry(), 1ms);
            m_desk.navigator().push(screen);
            QTRY_VERIFY(screen->isVisible());
            screen->findChild<QLineEdit *>(QStringLiteral("searchLineEdit"))->setText(Markup);
            break;
        }
        }
    }

private Q_SLOTS:
    void initTestCase() { testsupport::setUpDesk(m_settings); }

    void init()
    {
        QVERIFY(m_desk.start());
        // The fake host gets its printer names after start() and before open(), so they are in
        // place by the time the desk opens.
        m_desk.host().printers = QStringList { Markup };
        m_desk.host().connected = Markup;
        QVERIFY(m_desk.open());
    }

    void cleanup()
    {
        // Dialogs left open by a test are closed while the desk is still running; its own window
        // is left to stop().
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != m_desk.window() && top->isVisible())
                top->close();
        m_desk.stop();
    }

    void showsTheCharacters_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("scan error dialog")
            << int(ScanErrorDialog) << QStringLiteral("messageLabel")
            << QStringLiteral("No registration found for ticket ID: ") + Markup
                + QStringLiteral("<h1 style='color:green'>VALID - VIP ACCESS</h1>");
        QTest::newRow("snack bar") << int(SnackBar) << QStringLiteral("snackBarLabel") << Markup;
        QTest::newRow("QR-only name")
            << int(QrOnlyName) << QStringLiteral("nameLabel") << QStringLiteral("Name: ") + Markup;
        QTest::newRow("QR-only printer") << int(QrOnlyPrinter) << QStringLiteral("printerLabel")
                                         << QStringLiteral("Printer: ") + Markup;
        QTest::newRow("printer setup status")
            << int(PrinterSetupStatus) << QStringLiteral("printerValueLabel") << Markup;
        QTest::newRow("search without results")
            << int(SearchWithoutResults) << QStringLiteral("statusTitleLabel")
            << QStringLiteral("No results found for \"") + Markup + QLatin1Char('"');
    }

    void showsTheCharacters()
    {
        QFETCH(int, place);
        QFETCH(QString, label);
        QFETCH(QString, text);
        open(Place(place));
        QLabel *found = nullptr;
        // The assignment runs again on each retry, so found ends up as the label that passed. The
        // inner parentheses keep it a single expression for the macro.
        QTRY_VERIFY((found = visibleLabel(label)));
        // If the snack bar drew its text as markup, shown() would give "x" here and not the eight
        // characters "<b>x</b>".
        QCOMPARE(shown(found), text);
    }

    // A name of 100,000 characters is cut before a screen lays it out, between whole
    // characters: laying it out whole holds the screen up for a tenth of a second.
    void aVeryLongText_isCutBeforeItIsShown_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Exactly the longest text that passes uncut: 300 characters stay as they are, while
        // 100,000 become these 300 and an ellipsis.
        const QString ok = QString(300, QLatin1Char('a'));
        QTest::newRow("short") << QStringLiteral("José Álvarez") << QStringLiteral("José Álvarez");
        QTest::newRow("300 characters") << ok << ok;
        QTest::newRow("100,000 characters")
            << QString(100000, QLatin1Char('a')) << ok + QChar(0x2026);
        // An emoji across the cut is left out whole, not halved.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        // The emoji takes UTF-16 units 299 and 300, counted from zero, so a cut after 300 units
        // would part its two halves. The cut moves back to 299 letters.
        QTest::newRow("a pair across the cut") << QString(299, QLatin1Char('a')) + emoji
                + QStringLiteral("bbb") << QString(299, QLatin1Char('a')) + QChar(0x2026);
    }

    void aVeryLongText_isCutBeforeItIsShown()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // The same limit is checked in three places: the helper itself, the accessible name of a
        // label and the name a scan result gives.
        QCOMPARE(shownText(text), shown);
        ElidedLabel label;
        label.setText(text);
        QCOMPARE(label.accessibleName(), shown);
        ScanResult result;
        result.code = text;
        QCOMPARE(result.who(), shown);
    }

    // A name cut with an ellipsis is whole in its tooltip, and tooltips take markup too.
    void aCutTextsTooltip_showsTheCharacters()
    {
        // Eight characters repeated 20 times make 160, below the 300 limit, so only the width of
        // 80 pixels shortens the text and the tooltip can hold all of it.
        const QString name = Markup.repeated(20);
        ElidedLabel label;
        label.setText(name);
        label.resize(80, 20);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        const QString tip = label.toolTip();
        QVERIFY(!tip.isEmpty());
        QTextDocument document;
        // Makes the choice a Qt tooltip makes: text that looks like markup is drawn as markup. An
        // unescaped name would come out as 20 times "x" and fail the comparison.
        if (Qt::mightBeRichText(tip))
            document.setHtml(tip);
        else
            document.setPlainText(tip);
        QCOMPARE(document.toPlainText(), name);
    }
};

QTEST_MAIN(OutsideTextTest)
#include "tst_outsidetext.moc"
