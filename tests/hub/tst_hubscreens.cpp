#include "app/clients/hub/hubmessage.h"
#include "app/core/utils/desklanguage.h"
#include "app/database/databaseservice.h"
#include "app/desk/printlogprovider.h"
#include "app/desk/venuehub.h"
#include "app/model/registrationlist.h"
#include "app/myapp.h"
#include "app/screens/arrivals/arrivalsscreen.h"
#include "app/screens/common/navigator.h"
#include "app/screens/home_screen/homescreen.h"
#include "app/screens/qr_scanner/qrscannerscreen.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"

#include "support/accessiblenames.h"
#include "support/deskenvironment.h"
#include "support/handheldscanner.h"
#include "support/mosquittofixture.h"
#include "support/signedindesk.h"
#include "support/stillcamera.h"

#include <QAccessible>
#include <QApplication>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLoggingCategory>
#include <QStackedBarSeries>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace kavrin;
using namespace kavrin::app;
using namespace std::chrono_literals;

// The desk as staff see the venue hub: the home screen's lines, and the scanner's guard naming
// the desk that printed a badge, through the accessibility tree, in English and German.
class HubScreensTest : public QObject
{
    Q_OBJECT

    // The texts the desk speaks in this run.
    DeskLanguage m_language;

    QTemporaryDir m_settings;
    testsupport::SignedInDesk m_desk;
    std::unique_ptr<testsupport::MosquittoFixture> m_hub;

    QLabel *label(const char *name) const
    {
        return m_desk.app().findChild<QLabel *>(QString::fromLatin1(name));
    }
    // What a screen reader says of the label.
    static QString heard(QLabel *label)
    {
        return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    }
    QWidget *dialog(const char *name) const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                return w;
        return nullptr;
    }
    // Another desk of the venue printed `registrationId`'s badge a moment ago.
    bool printedAtDeskB(const QString &registrationId) const
    {
        return printedAt(QStringLiteral("desk-b"), registrationId);
    }
    bool printedAt(const QString &deskId, const QString &registrationId,
        PrintRecord::Source source = PrintRecord::Source::Scan) const
    {
        const HubPrint print { m_desk.backend().event().id, registrationId, deskId,
            deskId.mid(5).toUpper(), QStringLiteral("badge-3x1.5"), PrintRecord::State::Printed,
            QDateTime::currentDateTimeUtc(), {}, source };
        return m_hub->publish(HubMessage::topicOf(print), HubMessage::bodyOf(print));
    }

private Q_SLOTS:
    void initTestCase()
    {
        testsupport::setUpDesk(m_settings);
        // The host's lines of each print would drown the test's.
        QLoggingCategory::setFilterRules(QStringLiteral("kavrin.host.info=false"));
    }

    void init()
    {
        m_hub = std::make_unique<testsupport::MosquittoFixture>();
        if (!m_hub->reason().isEmpty())
            QSKIP(qPrintable(m_hub->reason()));
        // The cache keeps what other desks printed: each test's desk starts from a new one.
        QFile::remove(DatabaseService::defaultPath());
        QVERIFY(m_desk.start());
        joinHub(m_hub->url());
    }

    // The desk's window joins the hub at `url` as desk "A".
    void joinHub(const QString &url)
    {
        m_desk.settings.hubUrl = QUrl(url);
        m_desk.settings.deskName = QStringLiteral("A");
    }

    void cleanup()
    {
        m_desk.stop();
        m_hub.reset();
        m_language.install(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void homeAndGuard_nameTheOtherDesks_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("alone");
        QTest::addColumn<QString>("counted");
        QTest::addColumn<QString>("twoDesks");
        QTest::addColumn<QString>("away");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Hub: 1 desk")
                            << QStringLiteral("0 badges printed today · 1 at all desks (2 desks)")
                            << QStringLiteral("Hub: 2 desks")
                            << QStringLiteral("Hub unreachable · sharing when it is back");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Hub: 1 Schalter")
                            << QStringLiteral(
                                   "Heute 0 Badges gedruckt · 1 an allen Schaltern (2 Schalter)")
                            << QStringLiteral("Hub: 2 Schalter")
                            << QStringLiteral(
                                   "Hub nicht erreichbar · wird geteilt, sobald er zurück ist");
    }

    void homeAndGuard_nameTheOtherDesks()
    {
        QFETCH(QString, language);
        QFETCH(QString, alone);
        QFETCH(QString, counted);
        QFETCH(QString, twoDesks);
        QFETCH(QString, away);
        m_language.install(QLocale(language));
        QVERIFY(m_desk.open(QSize(1280, 800)));
        m_desk.navigator().replace(new HomeScreen(m_desk.registry()));
        QTRY_VERIFY(label("hubStateLabel"));
        QTRY_COMPARE_WITH_TIMEOUT(label("hubStateLabel")->text(), alone, 10000);
        QCOMPARE(heard(label("hubStateLabel")), alone);

        // Records for registrations the event does not have count for nothing, and nor does a
        // desk that has only those.
        for (const QString &nobody : { QStringLiteral("no-such-1"), QStringLiteral("no-such-2") })
            QVERIFY(printedAt(QStringLiteral("desk-x"), nobody));
        const TicketRegistrationList guest = m_desk.registrations().registrationList()->at(3);
        QVERIFY(printedAtDeskB(*guest.id));
        QTRY_COMPARE_WITH_TIMEOUT(label("printedTodayLabel")->text(), counted, 5000);
        QTest::qWait(300);
        QCOMPARE(label("printedTodayLabel")->text(), counted);
        QCOMPARE(heard(label("printedTodayLabel")), counted);
        QCOMPARE(label("hubStateLabel")->text(), twoDesks);
        // The lines under the fold, as the page scrolled down shows them.
        QVERIFY(label("hubStateLabel")
                    ->parentWidget()
                    ->grab()
                    .save(QDir::temp().filePath(
                        QStringLiteral("kavrin-hub-home-%1.png").arg(language))));

        // The scanner's guard names desk B: the badge is not printed a second time.
        QRScannerScreen::Options options;
        options.pause = 60ms;
        options.camera = [] { return std::make_unique<testsupport::StillCamera>(); };
        auto *scanner = new QRScannerScreen(m_desk.registry(), options);
        m_desk.navigator().push(scanner);
        QTRY_VERIFY(scanner->isVisible());
        testsupport::typeCode(scanner, *guest.id);
        QWidget *asked = nullptr;
        QTRY_VERIFY((asked = dialog("scanErrorDialog")));
        const QString time = m_desk.registry()
                                 .get<PrintLogProvider>()
                                 .summaryOf(*guest.id)
                                 ->last.toLocalTime()
                                 .toString(QStringLiteral("HH:mm"));
        auto *message = asked->findChild<QLabel *>(QStringLiteral("messageLabel"));
        const QString expected = language == u"de"
            ? QStringLiteral("Der Badge von %1 wurde an Schalter B um %2 gedruckt.")
            : QStringLiteral("%1's badge was printed at desk B at %2.");
        QCOMPARE(message->text(), expected.arg(*guest.fullName, time));
        QCOMPARE(heard(message), message->text());
        QVERIFY(asked->grab().save(
            QDir::temp().filePath(QStringLiteral("kavrin-hub-guard-%1.png").arg(language))));
        asked->close();
        m_desk.navigator().pop();

        // The hub goes away: the desk says so, quietly, and keeps what it knows.
        m_hub->stop();
        QTRY_COMPARE_WITH_TIMEOUT(label("hubStateLabel")->text(), away, 10000);
        QCOMPARE(label("printedTodayLabel")->text(), counted);
    }

    // The organiser's picture, reached and read through the accessibility tree and the keyboard:
    // this desk's and desk B's arrivals, live, a pre-print left out; one ticket type; the list of
    // those still to come exported; then the check-ins of all desks.
    void arrivalsPage_followsEveryDesk()
    {
        QVERIFY(m_desk.open(QSize(1280, 720)));
        m_desk.navigator().replace(new HomeScreen(m_desk.registry()));
        auto &log = m_desk.registry().get<PrintLogProvider>();
        const RegistrationList list = *m_desk.registrations().registrationList();
        const auto arrivedHere = [&](const TicketRegistrationList &guest) {
            log.record({ *guest.id, log.eventId(), QStringLiteral("badge-3x1.5"),
                QStringLiteral("Zebra"), log.deskName(), QDateTime::currentDateTimeUtc(),
                PrintRecord::State::Printed, 0, {}, 0, PrintRecord::Source::Scan });
        };
        arrivedHere(list.at(0));
        QVERIFY(printedAtDeskB(*list.at(1).id));
        QVERIFY(printedAtDeskB(*list.at(2).id));
        QVERIFY(printedAt(QStringLiteral("desk-b"), *list.at(3).id, PrintRecord::Source::Batch));
        QTRY_COMPARE_WITH_TIMEOUT(log.otherDeskCount(), 1, 5000);
        QTRY_VERIFY(log.summaryOf(*list.at(3).id));

        QVERIFY(testsupport::pressAccessible(m_desk.app().window(), QStringLiteral("Arrivals")));
        ArrivalsScreen *page = nullptr;
        QTRY_VERIFY((page = qobject_cast<ArrivalsScreen *>(m_desk.navigator().top())));
        QTRY_VERIFY(page->shown());
        QTRY_COMPARE(page->shown()->arrived(Arrivals::AllTypes), 3);
        const int registered = int(list.size());
        auto *summary = page->findChild<QLabel *>(QStringLiteral("arrivalsSummaryLabel"));
        QCOMPARE(heard(summary),
            QStringLiteral("3 of %1 registrations arrived (%2%)")
                .arg(registered)
                .arg(QLocale().toString(300.0 / registered, 'f', 0)));
        // The figures as a table, for a screen reader: a column for each desk.
        auto *table = page->findChild<QTableWidget *>(QStringLiteral("arrivalsTable"));
        QCOMPARE(table->accessibleName(), QStringLiteral("Arrivals per quarter hour"));
        QStringList headers;
        for (int column = 0; column < table->columnCount(); ++column)
            headers.append(table->horizontalHeaderItem(column)->text());
        QCOMPARE(headers,
            QStringList({ QStringLiteral("Quarter hour"), QStringLiteral("A"), QStringLiteral("B"),
                QStringLiteral("All desks"), QStringLiteral("Share arrived") }));
        QStringList pace;
        for (QLabel *line : page->findChildren<QLabel *>())
            if (line->text().contains(QStringLiteral(" an hour")))
                pace.append(line->text());
        QCOMPARE(
            pace, QStringList({ QStringLiteral("A: 4 an hour"), QStringLiteral("B: 8 an hour") }));
        QVERIFY(page->grab().save(QDir::temp().filePath(QStringLiteral("kavrin-arrivals.png"))));

        // Live: another arrival at desk B shows within the second.
        QVERIFY(printedAtDeskB(*list.at(4).id));
        QTRY_COMPARE_WITH_TIMEOUT(page->shown()->arrived(Arrivals::AllTypes), 4, 5000);
        // The plot changed in place: its bars hold the four.
        const auto plotted = [page] {
            qreal sum = 0;
            const auto *chart = page->findChild<QChartView *>(QStringLiteral("arrivalsChart"));
            for (QAbstractSeries *series : chart->chart()->series())
                if (auto *bars = qobject_cast<QStackedBarSeries *>(series))
                    for (QBarSet *set : bars->barSets())
                        sum += set->sum();
            return sum;
        };
        QCOMPARE(plotted(), 4.0);

        // One ticket type, chosen from the keyboard: those still to come are of that type.
        auto *types = page->findChild<QComboBox *>(QStringLiteral("arrivalsTicketTypeBox"));
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Down);
        const int first = 0;
        QCOMPARE(types->currentText(), page->shown()->ticketTypes().at(first).title);
        auto *waiting = page->findChild<QTableView *>(QStringLiteral("notArrivedList"));
        QTRY_COMPARE(
            qsizetype(waiting->model()->rowCount()), page->shown()->notArrivedCount(first));
        for (int row = 0; row < waiting->model()->rowCount(); ++row)
            QCOMPARE(waiting->model()->index(row, 1).data().toString(), types->currentText());

        QTemporaryDir folder;
        QVERIFY(testsupport::pressAccessible(m_desk.app().window(), QStringLiteral("Export CSV")));
        QFileDialog *saving = nullptr;
        QTRY_VERIFY((saving = m_desk.app().window()->findChild<QFileDialog *>(
                         QStringLiteral("exportNotArrivedDialog"))));
        const QString waitingPath = folder.filePath(QStringLiteral("waiting.csv"));
        Q_EMIT saving->fileSelected(waitingPath);
        saving->close();
        QTRY_VERIFY(QFile::exists(waitingPath));
        QFile waitingFile(waitingPath);
        QVERIFY(waitingFile.open(QIODevice::ReadOnly));
        QCOMPARE(waitingFile.readAll().count('\n'), 1 + page->shown()->notArrivedCount(first));

        // Back home with Escape; the check-ins of all desks.
        m_desk.app().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_desk.app()));
        waiting->setFocus();
        QTest::keyClick(waiting, Qt::Key_Escape);
        QTRY_VERIFY(qobject_cast<HomeScreen *>(m_desk.navigator().top()));
        QVERIFY(testsupport::pressAccessible(
            m_desk.app().window(), QStringLiteral("Export Check-ins")));
        QTRY_VERIFY(dialog("exportScopeDialog"));
        QVERIFY(
            testsupport::pressAccessible(dialog("exportScopeDialog"), QStringLiteral("All desks")));
        QTRY_VERIFY((saving
            = m_desk.app().window()->findChild<QFileDialog *>(QStringLiteral("exportDialog"))));
        const QString allPath = folder.filePath(QStringLiteral("all.csv"));
        Q_EMIT saving->fileSelected(allPath);
        saving->close();
        QTRY_VERIFY(QFile::exists(allPath));
        QFile allFile(allPath);
        QVERIFY(allFile.open(QIODevice::ReadOnly));
        const QList<QByteArray> rows = allFile.readAll().split('\n');
        // The header, A's one, B's three and its pre-print, and the end of the last line.
        QCOMPARE(rows.size(), 1 + 1 + 4 + 1);
        int atB = 0;
        for (const QByteArray &row : rows)
            atB += row.endsWith(",B\r") ? 1 : 0;
        QCOMPARE(atB, 4);
        QVERIFY(rows.at(0).startsWith("\xEF\xBB\xBFTime,"));
    }

    // A hub that refuses the desk's password says so on the home screen.
    void refusedPassword_isSaid()
    {
        m_desk.stop();
        testsupport::MosquittoOptions locked;
        locked.user = QStringLiteral("desk");
        locked.password = QStringLiteral("right");
        m_hub = std::make_unique<testsupport::MosquittoFixture>(locked);
        if (!m_hub->reason().isEmpty())
            QSKIP(qPrintable(m_hub->reason()));
        QVERIFY(m_desk.start());
        joinHub(m_hub->url());
        m_desk.settings.hubUser = QStringLiteral("desk");
        m_desk.settings.hubPassword = QStringLiteral("wrong");
        QVERIFY(m_desk.open());
        m_desk.navigator().replace(new HomeScreen(m_desk.registry()));
        QTRY_VERIFY(label("hubStateLabel"));
        QTRY_COMPARE_WITH_TIMEOUT(label("hubStateLabel")->text(),
            QStringLiteral("The hub refused this desk's name or password"), 10000);
    }

    // A CA file that cannot be read: the desk does not connect, and names the file.
    void tlsThatFails_namesTheCaFile()
    {
        m_desk.stop();
        const QString caFile = m_settings.filePath(QStringLiteral("moved-away/hub.pem"));
        QVERIFY(m_desk.start());
        joinHub(QStringLiteral("mqtts://127.0.0.1:%1").arg(m_hub->port()));
        m_desk.settings.hubCaFile = caFile;
        QVERIFY(m_desk.open());
        m_desk.navigator().replace(new HomeScreen(m_desk.registry()));
        QTRY_VERIFY(label("hubStateLabel"));
        const QString said = QStringLiteral("Hub not used: TLS could not be set up with ") + caFile;
        QTRY_COMPARE_WITH_TIMEOUT(label("hubStateLabel")->text(), said, 10000);
        QCOMPARE(heard(label("hubStateLabel")), said);
        // The lines under the fold, as the page scrolled down shows them.
        QVERIFY(label("hubStateLabel")
                    ->parentWidget()
                    ->grab()
                    .save(QDir::temp().filePath(QStringLiteral("kavrin-hub-tls-failed.png"))));
    }
};

QTEST_MAIN(HubScreensTest)
#include "tst_hubscreens.moc"
