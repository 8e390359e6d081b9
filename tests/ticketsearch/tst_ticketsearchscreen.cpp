/*
 * Drives the ticket search screen inside a complete desk application, with an HTTP backend in the
 * same process answering its requests. A fresh backend starts before each test; openSearch then
 * builds the app around its URL, sets the event id, fetches the lists and pushes the screen, and
 * cleanup takes both down again. The tests type, click and press keys through QTest, then read
 * labels, model roles and the navigator's top screen. Search results arrive after a wait, so they
 * are polled with the QTRY macros, while plain QCOMPARE marks a state that has to hold as soon as
 * the call returns.
 */
#include "app/clients/backend/getserviceutils.h"
#include "app/database/databaseservice.h"
#include "app/desk/printlogprovider.h"
#include "app/myapp.h"
#include "app/screens/badge_display/badgedisplayscreen.h"
#include "app/screens/common/navigator.h"
#include "app/screens/ticket_search/ticketsearchscreen.h"
#include "app/screens/ticket_search/widgets/searchstatusview.h"
#include "app/state/sessionprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"
#include "tools/demobackend/demobackend.h"

#include "support/accessiblenames.h"
#include "support/awaittask.h"
#include "support/deskenvironment.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace kavrin;
using namespace kavrin::app;
using namespace std::chrono_literals;
using testsupport::awaitTask;

// The search screen of a desk signed in to the demo event, against the demo backend.
class TicketSearchScreenTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;
    // Has to be running before openSearch, since the app's settings are made from its URL.
    std::unique_ptr<tools::DemoBackend> m_backend;
    std::unique_ptr<MyApp> m_app;
    // Set by openSearch and never deleted here. find goes through it, so a lookup has to come
    // after openSearch.
    TicketSearchScreen *m_screen = nullptr;

    TicketRegistrationProvider &registrations() const
    {
        return m_app->registry().get<TicketRegistrationProvider>();
    }

    // With `loaded` false the fetches are skipped and the screen opens without data. `wait` goes
    // to the screen: 1 ms keeps most tests quick, a longer one leaves time to see the state
    // between typing and result.
    void openSearch(bool loaded = true, std::chrono::milliseconds wait = 1ms)
    {
        m_app = std::make_unique<MyApp>(
            testsupport::newDesk(testsupport::settingsFor(m_backend->baseUrl())),
            MyApp::Options { { 1h, 1h } });
        // Signed in to the demo backend's event, as after a sign-in.
        m_app->registry().get<SessionProvider>().setEventId(m_backend->event().id);
        m_app->resize(1024, 640);
        m_app->show();
        // A child widget counts as visible once its ancestors are shown, so the window goes up
        // before the screen's own visibility is checked.
        QVERIFY(QTest::qWaitForWindowExposed(m_app.get()));
        if (loaded) {
            // Both fetches finish before the screen is built. The check after them matters to
            // registrationAt, which dereferences the optional list without looking.
            awaitTask(registrations().fetchTicketRegistrationData({}));
            awaitTask(registrations().fetchParticipantList({}));
            QVERIFY(registrations().registrationList().has_value());
        }
        m_screen = new TicketSearchScreen(m_app->registry(), wait);
        m_app->navigator().push(m_screen);
        QTRY_VERIFY(m_screen->isVisible());
    }

    // Searches the screen's children at every depth and gives null when no child has both this
    // name and this type. Callers use the result at once, so the object names are a contract with
    // the screen.
    template<class T> T *find(const char *name) const
    {
        return m_screen->findChild<T *>(QString::fromLatin1(name));
    }

    QLineEdit *field() const { return find<QLineEdit>("searchLineEdit"); }
    QString statusTitle() const { return find<QLabel>("statusTitleLabel")->text(); }
    QString statusHint() const { return find<QLabel>("statusHintLabel")->text(); }
    // The registration at `position` of the loaded list.
    const TicketRegistrationList &registrationAt(qsizetype position) const
    {
        return registrations().registrationList()->at(position);
    }

private Q_SLOTS:
    void initTestCase() { testsupport::setUpDesk(m_settings); }

    void init()
    {
        m_backend = testsupport::startDemoBackend();
        QVERIFY(m_backend);
    }

    void cleanup()
    {
        // The app goes first, so that it never runs without the backend it talks to.
        m_app.reset();
        m_backend.reset();
    }

    void opening_focusesTheFieldAndAsksForTerms()
    {
        openSearch();
        // Focus comes with the window's activation, which is an event of its own, hence the
        // polling.
        QTRY_VERIFY(field()->hasFocus());
        QCOMPARE(statusTitle(), QStringLiteral("Enter search terms to find tickets"));
        QCOMPARE(statusHint(), QStringLiteral("Search by name, phone, or ticket number"));
        QVERIFY(!find<QToolButton>("clearButton")->isVisible());
    }

    void withoutData_saysSoWhateverIsTyped()
    {
        openSearch(false);
        QTest::keyClicks(field(), QStringLiteral("ana"));
        QCOMPARE(statusTitle(), QStringLiteral("No registration data available"));
        QCOMPARE(statusHint(), QStringLiteral("Please ensure data is loaded before searching"));
        // The title is read straight after this call, so the screen has to follow the loading flag
        // without a delay.
        registrations().setDataLoading(true);
        QCOMPARE(statusTitle(), QStringLiteral("Loading registration data..."));
    }

    void states_followTheTypingAndTheSearch()
    {
        openSearch(true, 50ms);
        // Blanks alone count as no search: the prompt stays and there is nothing to clear.
        QTest::keyClicks(field(), QStringLiteral("   "));
        QCOMPARE(statusTitle(), QStringLiteral("Enter search terms to find tickets"));
        QVERIFY(!find<QToolButton>("clearButton")->isVisible());

        // The field now holds three blanks and "zzqx", yet the message below quotes "zzqx" alone,
        // so the blanks are trimmed before the search.
        QTest::keyClicks(field(), QStringLiteral("zzqx"));
        QCOMPARE(statusTitle(), QStringLiteral("Searching..."));
        QVERIFY(find<QToolButton>("clearButton")->isVisible());
        QTRY_COMPARE(statusTitle(), QStringLiteral("No results found for \"zzqx\""));
        QCOMPARE(statusHint(), QStringLiteral("Try different search terms"));

        // Loading outranks a finished search: its title replaces "No results found" though the
        // text is unchanged.
        registrations().setDataLoading(true);
        QCOMPARE(statusTitle(), QStringLiteral("Loading registration data..."));
        registrations().setDataLoading(false);

        find<QToolButton>("clearButton")->click();
        QCOMPARE(field()->text(), QString());
        QCOMPARE(statusTitle(), QStringLiteral("Enter search terms to find tickets"));
    }

    void countLine_data()
    {
        QTest::addColumn<bool>("one");
        QTest::newRow("one") << true;
        QTest::newRow("several") << false;
    }

    void countLine()
    {
        QFETCH(bool, one);
        openSearch();
        const TicketRegistrationList &guest = registrationAt(7);
        // Tickets are written "TKT-" and six digits, so "tkt-0000" fits the numbers below 100,
        // such as TKT-000042, and being in lower case it also needs a search that ignores case.
        // The full number fits one record.
        const QString text = one ? *guest.formattedTicketNumber : QStringLiteral("tkt-0000");
        QTest::keyClicks(field(), text);
        auto *list = find<QListView>("resultsListView");
        auto *count = find<QLabel>("resultCountLabel");
        // Each part typed so far may show its results before those of the whole text come.
        if (one) {
            QTRY_COMPARE(count->text(), QStringLiteral("1 result found"));
            QCOMPARE(list->model()->rowCount(), 1);
        } else {
            // Row count and label are compared within one polled expression, because both can
            // change between two polls while results of a shorter text are replaced.
            QTRY_VERIFY(list->isVisible() && list->model()->rowCount() > 1
                && count->text()
                    == QStringLiteral("%1 results found").arg(list->model()->rowCount()));
        }
        QVERIFY(list->isVisible());
    }

    // A card of a registration this desk printed carries the time of the print, for the eye and
    // for assistive technology.
    void card_ofAPrintedBadge_carriesItsMark()
    {
        openSearch();
        const TicketRegistrationList guest = registrationAt(5);
        auto &log = m_app->registry().get<PrintLogProvider>();
        // The record made below carries the log's event id, so the log must have taken on this
        // event first.
        QTRY_VERIFY(log.eventId() == m_backend->event().id);
        QTest::keyClicks(field(), *guest.formattedTicketNumber);
        auto *list = find<QListView>("resultsListView");
        QTRY_VERIFY(list->isVisible() && list->model()->rowCount() == 1);
        const QModelIndex card = list->model()->index(0, 0);
        // The mark is compared with what the log already holds, instead of assuming that this
        // registration has no print yet.
        const bool printedBefore = log.summaryOf(*guest.id).has_value();
        QCOMPARE(card.data(TicketSearchModel::PrintedRole).isValid(), printedBefore);

        // The card follows a print made while it is shown.
        const QDateTime at = QDateTime::currentDateTimeUtc();
        log.record(PrintRecord { *guest.id, log.eventId(), QStringLiteral("badge-3x1.5"),
            QStringLiteral("Zebra"), QStringLiteral("desk"), at });
        // The print is recorded in UTC but shown in local time: 14:05 UTC reads "Printed 16:05" on
        // a desk two hours ahead.
        const QString mark
            = QStringLiteral("Printed ") + at.toLocalTime().toString(QStringLiteral("HH:mm"));
        QCOMPARE(card.data(TicketSearchModel::PrintedRole).toString(), mark);
        QCOMPARE(card.data(Qt::AccessibleTextRole).toString(),
            TicketSearchModel::accessibleName(guest) + QStringLiteral(", ") + mark);
        QVERIFY(
            m_app->grab().save(QDir::temp().filePath(QStringLiteral("kavrin-search-printed.png"))));
    }

    void keyboard_typeDownReturn_opensTheBadgeAndEscapeComesBack()
    {
        openSearch();
        const TicketRegistrationList guest = registrationAt(42);
        QTest::keyClicks(field(), *guest.authenticationId);
        auto *list = find<QListView>("resultsListView");
        // A part typed on the way may show its results first.
        QTRY_VERIFY(list->isVisible()
            && list->model()->index(0, 0).data(Qt::AccessibleTextRole).toString()
                == TicketSearchModel::accessibleName(guest));
        QTest::keyClick(field(), Qt::Key_Down);
        QVERIFY(list->hasFocus());
        QCOMPARE(list->currentIndex().data(Qt::AccessibleTextRole).toString(),
            TicketSearchModel::accessibleName(guest));
        // The row staff are on shows as chosen, and again after a trip up to the field.
        QVERIFY(list->selectionModel()->isSelected(list->currentIndex()));
        // Up from the first row leads back to the field. Clearing the selection next leaves the
        // current index in place, so the second Down has to select that row again and not merely
        // return the focus.
        QTest::keyClick(list, Qt::Key_Up);
        QVERIFY(field()->hasFocus());
        list->selectionModel()->clearSelection();
        QTest::keyClick(field(), Qt::Key_Down);
        QVERIFY(list->hasFocus());
        QVERIFY(list->selectionModel()->isSelected(list->currentIndex()));
        QVERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
        QVERIFY(
            m_screen->grab().save(QDir::temp().filePath(QStringLiteral("kavrin-search-down.png"))));
        QTest::keyClick(list, Qt::Key_Return);

        auto *badge = qobject_cast<BadgeDisplayScreen *>(m_app->navigator().top());
        QVERIFY(badge);
        QCOMPARE(badge->registration().id, guest.id);
        QCOMPARE(testsupport::unnamedButtons(m_screen), QStringList());
        QCOMPARE(testsupport::unnamedButtons(badge), QStringList());
        // Escape on the badge pops it, and the very same search screen must be on top again, not a
        // new one.
        QTest::keyClick(badge, Qt::Key_Escape);
        QCOMPARE(m_app->navigator().top(), m_screen);
    }

    void click_opensTheBadgeOfThatCard()
    {
        openSearch();
        const TicketRegistrationList guest = registrationAt(3);
        QTest::keyClicks(field(), *guest.formattedTicketNumber);
        auto *list = find<QListView>("resultsListView");
        // A part typed on the way may show its results first.
        QTRY_VERIFY(list->isVisible() && list->model()->rowCount() == 1);
        // visualRect is in viewport coordinates, so the click is sent to the viewport and not to
        // the list around it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
            list->visualRect(list->model()->index(0, 0)).center());
        auto *badge = qobject_cast<BadgeDisplayScreen *>(m_app->navigator().top());
        QVERIFY(badge);
        QCOMPARE(badge->registration().id, guest.id);
    }
};

// The test class is declared in this source file, so its moc output has to be included here, after
// the class.
QTEST_MAIN(TicketSearchScreenTest)
#include "tst_ticketsearchscreen.moc"
