#include "app/core/utils/desklanguage.h"
#include "app/desk/batchprinting.h"
#include "app/desk/printlogprovider.h"
#include "app/screens/home_screen/homescreen.h"
#include "app/screens/print_badges/printbadgesscreen.h"
#include "app/state/printerprovider.h"
#include "app/state/sessionprovider.h"

#include "support/accessiblenames.h"
#include "support/cupsfixture.h"
#include "support/deskenvironment.h"
#include "support/hostprinter.h"
#include "support/signedindesk.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTest>

using namespace kavrin;
using namespace kavrin::app;

namespace {

// Presses `widget` as assistive technology does: through its accessible press action, after
// checking that it is announced by `name`.
void pressAccessibly(QWidget *widget, const QString &name)
{
    QVERIFY(widget);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QVERIFY(accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

QString heard(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QWidget *shownDialog(const char *name)
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name) && widget->isVisible())
            return widget;
    return nullptr;
}

void grab(QWidget *widget, const QString &name)
{
    QVERIFY(widget->grab().save(QDir::temp().filePath(name)));
}

} // namespace

// The "Print Badges" page as staff use it, through the accessibility tree, against the real
// scheduler and the virtual label printer.
class PrintBadgesScreenTest : public QObject
{
    Q_OBJECT

    // The texts the desk speaks in this run.
    DeskLanguage m_language;

    QTemporaryDir m_settings;
    testsupport::SignedInDesk m_desk;

    template<class T> T *find(const char *name) const
    {
        return m_desk.app().findChild<T *>(QString::fromLatin1(name));
    }

    // The page opened from the home screen, its queue asked how it takes a batch.
    void openPage(const QString &queue)
    {
        QVERIFY(m_desk.open(QSize(1100, 760)));
        m_desk.registry().get<PrinterProvider>().saveSetup(BadgeLayout::size3x1_5, queue);
        m_desk.navigator().replace(new HomeScreen(m_desk.registry()));
        pressAccessibly(find<QWidget>("printBadgesButton"), PrintBadgesScreen::tr("Print Badges"));
        QTRY_VERIFY(qobject_cast<PrintBadgesScreen *>(m_desk.navigator().top()));
        QTRY_VERIFY(find<QPushButton>("startPrintingButton")->isEnabled());
    }

private Q_SLOTS:
    void initTestCase()
    {
        testsupport::setUpDesk(m_settings);
        // The host's lines of each print would drown the test's.
        QLoggingCategory::setFilterRules(QStringLiteral("kavrin.host.info=false"));
    }

    void init() { QVERIFY(m_desk.start()); }

    void cleanup()
    {
        m_desk.stop();
        m_language.install(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Everyone's badge, asked about once more since there are more than 50, through to the
    // printer; then "Not yet printed" has none left. In English and German.
    void everyone_printsAfterAskingOnce_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("done");
        QTest::addColumn<QString>("none");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("300 badges")
                            << QStringLiteral("Print 300 badges?")
                            << QStringLiteral("All 300 badges printed")
                            << QStringLiteral("No badges");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("300 Badges")
                            << QStringLiteral("300 Badges drucken?")
                            << QStringLiteral("Alle 300 Badges gedruckt")
                            << QStringLiteral("Keine Badges");
    }

    void everyone_printsAfterAskingOnce()
    {
        QFETCH(QString, language);
        QFETCH(QString, count);
        QFETCH(QString, asked);
        QFETCH(QString, done);
        QFETCH(QString, none);
        testsupport::CupsFixture cups;
        if (!cups.reason().isEmpty())
            QSKIP(qPrintable(cups.reason()));
        const testsupport::HostPrinter host(m_desk.host().messenger());
        m_language.install(QLocale(language));
        openPage(cups.queue());
        if (QTest::currentTestFailed())
            return;
        auto *page = qobject_cast<PrintBadgesScreen *>(m_desk.navigator().top());
        QCOMPARE(find<QLabel>("batchCountLabel")->text(), count);
        QCOMPARE(heard(find<QLabel>("batchCountLabel")), count);
        QVERIFY2(testsupport::unnamedButtons(page).isEmpty(),
            qPrintable(testsupport::unnamedButtons(page).join(QLatin1Char(' '))));
        grab(m_desk.window(), QStringLiteral("kavrin-printbadges-%1.png").arg(language));

        auto *start = find<QPushButton>("startPrintingButton");
        pressAccessibly(start, start->text());
        QWidget *dialog = nullptr;
        QTRY_VERIFY((dialog = shownDialog("startBatchDialog")));
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), asked);
        grab(dialog, QStringLiteral("kavrin-printbadges-ask-%1.png").arg(language));
        // "Start Printing" is drawn as the default, and Return presses it.
        auto *confirm = dialog->findChild<QPushButton *>(QStringLiteral("confirmStartButton"));
        QVERIFY(confirm->isDefault());
        QCOMPARE(heard(confirm), confirm->text());
        QTest::keyClick(dialog, Qt::Key_Return);

        auto *progress = find<QLabel>("batchProgressLabel");
        QTRY_VERIFY_WITH_TIMEOUT(m_desk.registry().get<BatchPrinting>().progress().done > 0, 30000);
        grab(m_desk.window(), QStringLiteral("kavrin-printbadges-progress-%1.png").arg(language));
        QTRY_COMPARE_WITH_TIMEOUT(progress->text(), done, 60000);
        QCOMPARE(heard(progress), done);
        QTRY_COMPARE_WITH_TIMEOUT(cups.jobs().size(), 6, 10000);

        // "Not yet printed", chosen from the keyboard, has nobody left.
        auto *which = find<QComboBox>("batchWhichBox");
        which->setFocus();
        QTest::keyClick(which, Qt::Key_Down);
        QCOMPARE(which->currentIndex(), 1);
        QTRY_COMPARE(find<QLabel>("batchCountLabel")->text(), none);
        QVERIFY(!start->isEnabled());
        // The last batch's result is not this choice's.
        QVERIFY(!progress->isVisible());
    }

    // The desk signed out while the printer holds the batch back: nothing more is handed over,
    // and the page says why it stopped.
    void sessionEnds_stopsTheBatch()
    {
        testsupport::CupsFixture cups;
        if (!cups.reason().isEmpty())
            QSKIP(qPrintable(cups.reason()));
        const testsupport::HostPrinter host(m_desk.host().messenger());
        openPage(cups.queue());
        if (QTest::currentTestFailed())
            return;
        cups.freezePrinter(true);
        auto *start = find<QPushButton>("startPrintingButton");
        pressAccessibly(start, start->text());
        QWidget *dialog = nullptr;
        QTRY_VERIFY((dialog = shownDialog("startBatchDialog")));
        dialog->findChild<QPushButton *>(QStringLiteral("confirmStartButton"))->click();
        BatchPrinting &batch = m_desk.registry().get<BatchPrinting>();
        QTRY_COMPARE_WITH_TIMEOUT(batch.progress().handedOver, 100, 30000);

        m_desk.registry().get<SessionProvider>().setEventId(QString());
        QTRY_COMPARE(int(batch.progress().state), int(BatchPrinting::State::SessionEnded));
        cups.freezePrinter(false);
        QTest::qWait(300);
        QCOMPARE(batch.progress().handedOver, 100);
        QTRY_COMPARE_WITH_TIMEOUT(cups.jobs().size(), 2, 20000);
    }
};

QTEST_MAIN(PrintBadgesScreenTest)
#include "tst_printbadgesscreen.moc"
