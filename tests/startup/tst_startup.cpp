/*
 * Runs the desk's start-up pieces against real Qt objects: the state registry, the splash's
 * routing, the waiting coroutines, the snack bar, the navigator and startApp. The routing tests
 * put a value, or something unreadable, into a temporary settings folder, build the app with short
 * delays and let the event loop run until a page change or a task's result can be compared. The
 * settings are shared by the whole program, so init() empties their folder before a test or data
 * row begins. Spies and expected log messages have to be in place before the event loop runs, or
 * what they watch for could pass unseen.
 */
#include "app/core/session/sharedutils.h"
#include "app/core/utils/waitforsignal.h"
#include "app/core/utils/waitwhilealive.h"
#include "app/desk/desk.h"
#include "app/desk/printjobs.h"
#include "app/desk/printlogprovider.h"
#include "app/desk/venuehub.h"
#include "app/main.h"
#include "app/models/startuprouter.h"
#include "app/myapp.h"
#include "app/screens/common/apputils.h"
#include "app/screens/common/navigator.h"
#include "app/screens/common/snackbarhost.h"
#include "app/state/addticketregistrationprovider.h"
#include "app/state/authprovider.h"
#include "app/state/badgedesigns.h"
#include "app/state/plenwicksettingprovider.h"
#include "app/state/printerprovider.h"
#include "app/state/sessionprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"

#include "support/awaittask.h"
#include "support/recordingcontext.h"
#include "support/settingsdir.h"

#include "engine/engine.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <qcoro/qcorotimer.h>

#include <typeindex>

using namespace kavrin::app;
using namespace std::chrono_literals;

namespace {

// Counts instances so a test can see when the registry creates one.
class CountedProvider final : public QObject
{
public:
    // Static, so the count outlives a provider and carries over between tests; a test that reads
    // it has to set it to zero first.
    static inline int created = 0;
    CountedProvider() { ++created; }
};

// Short enough to keep the tests quick, yet long enough to tell one wait from both: a normal start
// routes after 30 ms, a failed read after 30 + 60 = 90 ms.
constexpr auto Initial = 30ms;
constexpr auto AfterFailure = 60ms;

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the other slots, so the settings already point into the
    // temporary folder when the first test touches them.
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        testsupport::useSettingsIn(m_settingsDir);
    }

    // Qt Test calls this before each test function and again before each data row, so no row sees
    // what an earlier one stored.
    void init()
    {
        // Removes the whole folder rather than one file, because some tests put a directory where
        // the settings file belongs. The path stays the same, so the redirection made in
        // initTestCase() still holds once the folder is made again.
        QDir(m_settingsDir.path()).removeRecursively();
        QDir().mkpath(m_settingsDir.path());
    }

    void registry_createsEachObjectOnceOnFirstLookup()
    {
        CountedProvider::created = 0;
        StateRegistry registry;
        registry.add<CountedProvider>();
        // Registering alone must not construct anything; existing() then has to report null
        // instead of creating the object, which get() does below.
        QCOMPARE(CountedProvider::created, 0);
        QVERIFY(!registry.existing<CountedProvider>());

        CountedProvider *first = &registry.get<CountedProvider>();
        QCOMPARE(CountedProvider::created, 1);
        QCOMPARE(&registry.get<CountedProvider>(), first);
        QCOMPARE(CountedProvider::created, 1);
    }

    void myApp_registersTheStateObjectsInOrder()
    {
        // Hour-long delays keep the splash from routing while the registrations are inspected.
        MyApp app(std::make_unique<Desk>(), MyApp::Options { { 1h, 1h } });
        const std::vector<std::type_index> expected { typeid(AuthProvider),
            typeid(TicketRegistrationProvider), typeid(AddTicketRegistrationProvider),
            typeid(PrinterProvider), typeid(SessionProvider), typeid(PrintLogProvider),
            typeid(PlenwickSettingProvider), typeid(BadgeDesigns), typeid(PrintJobs),
            typeid(BatchPrinting), typeid(VenueHub) };
        // The comparison covers order as well as content, so a type registered in another place
        // fails here just as a missing one does.
        QVERIFY(app.registry().registeredTypes() == expected);
        QVERIFY(!app.registry().existing<PrinterProvider>());
    }

    void splash_routes_data()
    {
        // A QVariant rather than a QString, so that an invalid value can mean "never stored" and
        // stay distinct from a stored empty text. Both rows must lead to the login.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("eventId");
        QTest::newRow("nothing stored") << QVariant() << QStringLiteral("loginScreen") << QString();
        QTest::newRow("empty text stored")
            << QVariant(QString()) << QStringLiteral("loginScreen") << QString();
        QTest::newRow("event stored") << QVariant(QStringLiteral("evt-42"))
                                      << QStringLiteral("homeScreen") << QStringLiteral("evt-42");
    }

    void splash_routes()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, page);
        QFETCH(QString, eventId);
        if (stored.isValid())
            SharedUtils::setString(stored.toString());

        MyApp app(std::make_unique<Desk>(), MyApp::Options { { Initial, AfterFailure } });
        // Looking the provider up creates it if need be, and the spies attach before the event
        // loop has run, so a load started too early would be counted too.
        auto &loads = app.registry().get<TicketRegistrationProvider>();
        QSignalSpy registrations(&loads, &TicketRegistrationProvider::registrationFetchStarted);
        QSignalSpy participants(&loads, &TicketRegistrationProvider::participantFetchStarted);
        QSignalSpy navigated(&app.navigator(), &Navigator::topChanged);

        QCOMPARE(app.navigator().top()->objectName(), QStringLiteral("splashScreen"));
        // Runs the event loop until the splash gives way, with 2000 ms as the limit for a routing
        // that is due after about 30 ms.
        QVERIFY(navigated.wait(2000));
        QCOMPARE(app.navigator().top()->objectName(), page);
        // A depth of 1 shows that the splash was replaced and does not lie beneath the new page.
        QCOMPARE(app.navigator().depth(), 1);
        QCOMPARE(app.registry().get<SessionProvider>().eventId(), eventId);
        // The loads start only after the home screen's first frame.
        QCOMPARE(registrations.count(), 0);

        // Gives the home screen time to paint and start its loads. For "evt-42" one fetch of each
        // kind must follow; on the login screen the same pause must bring none.
        QTest::qWait(50);
        const int expectedLoads = page == QLatin1String("homeScreen") ? 1 : 0;
        QCOMPARE(registrations.count(), expectedLoads);
        QCOMPARE(participants.count(), expectedLoads);
        if (expectedLoads) {
            // The first argument of the first recorded emission, which must be the stored event
            // id.
            QCOMPARE(registrations.first().first().toString(), eventId);
            QCOMPARE(participants.first().first().toString(), eventId);
        }
    }

    // Where the desk starts, without a window: the sign-in with nothing stored, home with an
    // event, home after the second wait when the store cannot be read, nowhere when the
    // router went while it waited.
    void startupRouter_decidesWhereTheDeskStarts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<bool>("goneWhileWaiting");
        // Held as an int so that -1 can stand for "no destination", which the enum has no value
        // for.
        QTest::addColumn<int>("destination");
        QTest::newRow("nothing stored")
            << QString() << false << false << int(StartupRouter::Destination::Login);
        QTest::newRow("an event stored")
            << QStringLiteral("evt-42") << false << false << int(StartupRouter::Destination::Home);
        QTest::newRow("store unreadable")
            << QString() << true << false << int(StartupRouter::Destination::HomeAfterFailure);
        // An event is stored here on purpose: with the router alive this would lead to Home, so -1
        // and an empty session can only come from its going away.
        QTest::newRow("router gone") << QStringLiteral("evt-42") << false << true << -1;
    }

    void startupRouter_decidesWhereTheDeskStarts()
    {
        QFETCH(QString, stored);
        QFETCH(bool, unreadable);
        QFETCH(bool, goneWhileWaiting);
        QFETCH(int, destination);
        if (!stored.isEmpty())
            SharedUtils::setString(stored);
        // Creates a directory under the settings file's own name, so reading the store fails
        // instead of finding it empty.
        if (unreadable)
            QDir(m_settingsDir.path()).mkpath(QStringLiteral("Kavrin/kavrin.conf"));
        Desk desk;
        SessionProvider session;
        TicketRegistrationProvider registrations(desk.database(), desk.backend(), session);
        auto router = std::make_unique<StartupRouter>(
            session, registrations, StartupRouter::Delays { Initial, AfterFailure });
        // Has to be announced before route() runs. Qt Test also fails the row if the message never
        // comes, so this checks the logging as well.
        if (unreadable)
            QTest::ignoreMessage(QtDebugMsg,
                QRegularExpression(
                    QStringLiteral("^Error initializing ticket registration data: .+")));
        // A QCoro task starts running when it is called and comes back at its first suspension, so
        // the reset below destroys the router in the middle of its wait.
        QCoro::Task<std::optional<StartupRouter::Destination>> routing = router->route();
        if (goneWhileWaiting)
            router.reset();
        const std::optional<StartupRouter::Destination> where
            = testsupport::awaitTask(std::move(routing));
        QCOMPARE(where ? int(*where) : -1, destination);
        // The session takes the event id on the way to Home alone; after a failed read or a
        // vanished router it must still be empty.
        QCOMPARE(session.eventId(),
            destination == int(StartupRouter::Destination::Home) ? stored : QString());
    }

    void splash_unreadablePreferences_opensHomeAfterSecondWaitWithoutLoads()
    {
        // A folder where the settings file should be: the store cannot be read.
        QDir(m_settingsDir.path()).mkpath(QStringLiteral("Kavrin/kavrin.conf"));

        MyApp app(std::make_unique<Desk>(), MyApp::Options { { Initial, AfterFailure } });
        // A marker value: if the failed read wrote anything into the session, even an empty id,
        // the last comparison would notice.
        app.registry().get<SessionProvider>().setEventId(QStringLiteral("unset"));
        auto &loads = app.registry().get<TicketRegistrationProvider>();
        QSignalSpy registrations(&loads, &TicketRegistrationProvider::registrationFetchStarted);
        QSignalSpy navigated(&app.navigator(), &Navigator::topChanged);
        QTest::ignoreMessage(QtDebugMsg,
            QRegularExpression(QStringLiteral("^Error initializing ticket registration data: .+")));

        QElapsedTimer clock;
        clock.start();
        QVERIFY(navigated.wait(2000));
        // At least 30 + 60 - 5 = 85 ms. The 5 ms allow for the clock starting after the app was
        // built and for timers that fire a little early.
        QVERIFY(clock.elapsed() >= (Initial + AfterFailure).count() - 5);
        QCOMPARE(app.navigator().top()->objectName(), QStringLiteral("homeScreen"));
        QTest::qWait(50);
        QCOMPARE(registrations.count(), 0);
        QCOMPARE(app.registry().get<SessionProvider>().eventId(), QStringLiteral("unset"));
    }

    void splashTakenAwayWhileWaiting_setsNothing()
    {
        SharedUtils::setString(QStringLiteral("evt-42"));
        {
            MyApp app(std::make_unique<Desk>(), MyApp::Options { { Initial, AfterFailure } });
            // One pass of the event loop handles what building the app has queued, before the end
            // of the scope destroys the app well within its 30 ms wait.
            QCoreApplication::processEvents();
        }
        // The splash's wait ends after its page is gone: it routes nothing and stores nothing.
        QTest::qWait(int(Initial.count()) * 3);
        QCOMPARE(SharedUtils::getString(), QStringLiteral("evt-42"));
    }

    // A wait for a page ends when the page goes, at once and with false, so that no coroutine
    // is left behind waiting on a timer nobody fires; a page that stays sees the whole wait.
    void waitWhileAlive_endsWithItsOwner()
    {
        // Both waits begin on the same living owner. The short one must run out and give true,
        // while the hour-long one is still pending when the owner is destroyed.
        auto owner = std::make_unique<QObject>();
        QCoro::Task<bool> longWait = waitWhileAlive(owner.get(), std::chrono::hours(1));
        QCoro::Task<bool> shortWait = waitWhileAlive(owner.get(), std::chrono::milliseconds(5));
        QVERIFY(testsupport::awaitTask(std::move(shortWait)));
        QElapsedTimer clock;
        clock.start();
        owner.reset();
        QVERIFY(!testsupport::awaitTask(std::move(longWait)));
        // The bound only has to tell "at once" from an hour, so it is generous enough for a slow
        // machine.
        QVERIFY(clock.elapsed() < 1000);
        // A null owner counts as one that has already gone: false, without waiting the hour.
        QVERIFY(!testsupport::awaitTask(waitWhileAlive(nullptr, std::chrono::hours(1))));
    }

    // A wait for another object's signal ends with the signal, at its time-out, or at once when
    // the object goes: never later, and never on a dead object.
    void waitForSignal_endsWithTheSignalItsTimeOrItsOwner()
    {
        // The timer is both the owner and the source of the signal. Being single-shot, it fires
        // once after 5 ms and then stays silent, which is what lets the next wait time out.
        auto owner = std::make_unique<QTimer>();
        owner->setSingleShot(true);
        owner->start(5);
        QCOMPARE(testsupport::awaitTask(waitForSignal(owner.get(), &QTimer::timeout)),
            WaitEnd::Signalled);
        QCOMPARE(testsupport::awaitTask(
                     waitForSignal(owner.get(), &QTimer::timeout, std::chrono::milliseconds(5))),
            WaitEnd::TimedOut);
        // No time-out is given and the timer has already fired, so the owner's destruction is all
        // that can end this wait.
        QCoro::Task<WaitEnd> forEver = waitForSignal(owner.get(), &QTimer::timeout);
        QElapsedTimer clock;
        clock.start();
        owner.reset();
        QCOMPARE(testsupport::awaitTask(std::move(forEver)), WaitEnd::OwnerGone);
        QVERIFY(clock.elapsed() < 1000);
        // The cast gives the null pointer a type for the template to work with; the result must be
        // OwnerGone, not TimedOut after an hour.
        QCOMPARE(testsupport::awaitTask(waitForSignal(
                     static_cast<QTimer *>(nullptr), &QTimer::timeout, std::chrono::hours(1))),
            WaitEnd::OwnerGone);
    }

    void snackBar_floatsAboveTheEdgeAndQueuesTheNextMessage()
    {
        QWidget window;
        window.resize(600, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *host = SnackBarHost::forWindow(&window);
        // Shortens the display time so that the second message takes its turn within the test.
        host->setNormalDuration(80ms);

        AppUtils::showInSnackBarNormal(QStringLiteral("Badge printed successfully!"), &window);
        AppUtils::showInSnackBarNormal(QStringLiteral("Failed to print badge"), &window);
        QCOMPARE(host->currentText(), QStringLiteral("Badge printed successfully!"));
        // pending() counts the messages still waiting, not the one on show: two were sent, one is
        // visible, one is left.
        QCOMPARE(host->pending(), 1);
        QCOMPARE(host->geometry().left(), 5);
        // QRect's right() and bottom() name the last pixel inside, hence the extra 1: in a window
        // of 600 x 400 a margin of 5 gives 594 and 394.
        QCOMPARE(host->geometry().right(), window.width() - 1 - 5);
        QCOMPARE(host->geometry().bottom(), window.height() - 1 - 5);

        auto *label = host->findChild<QLabel *>(QStringLiteral("snackBarLabel"));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
        QVERIFY(accessible);
        QCOMPARE(
            accessible->text(QAccessible::Name), QStringLiteral("Badge printed successfully!"));
        auto *close = host->findChild<QToolButton *>(QStringLiteral("snackBarCloseButton"));
        QCOMPARE(QAccessible::queryAccessibleInterface(close)->text(QAccessible::Name),
            QStringLiteral("Close"));

        // Nothing is clicked here; the first message has to run out by itself and make room for
        // the queued one.
        QTRY_COMPARE_WITH_TIMEOUT(
            host->currentText(), QStringLiteral("Failed to print badge"), 1000);
        QTest::mouseClick(close, Qt::LeftButton);
        // With the queue empty, closing must clear the text and hide the bar instead of leaving an
        // empty one.
        QCOMPARE(host->currentText(), QString());
        QVERIFY(!host->isVisible());
    }

    void navigator_pushPopAndMountedTest()
    {
        QStackedWidget stack;
        Navigator navigator(&stack);
        auto *first = new QWidget;
        auto *second = new QWidget;
        navigator.push(first);
        navigator.push(second);
        QCOMPARE(navigator.top(), second);
        QVERIFY(navigator.isMounted(first));
        QVERIFY(navigator.pop());
        QCOMPARE(navigator.top(), first);
        QVERIFY(!navigator.isMounted(second));
        // The last page cannot be popped, so the navigator is not left without a page.
        QVERIFY(!navigator.pop());

        auto *third = new QWidget;
        // A QPointer turns null when its widget is destroyed, so it can be watched after the raw
        // pointer is no longer valid to use.
        QPointer<QWidget> replaced(first);
        navigator.replace(third);
        QVERIFY(!navigator.isMounted(first));
        QCOMPARE(navigator.depth(), 1);
        // Polled, because the replaced page may be deleted a little later from the event loop and
        // not within replace() itself.
        QTRY_VERIFY(!replaced);
    }

    void start_showsTheAppOrWhyItCouldNotStart_data()
    {
        QTest::addColumn<bool>("prepareFails");
        QTest::newRow("prepared") << false;
        QTest::newRow("preparing failed") << true;
    }

    void start_showsTheAppOrWhyItCouldNotStart()
    {
        QFETCH(bool, prepareFails);
        testsupport::LogCapture log;
        kavrin::engine::Engine engine;
        // The cache in a folder of the test's, should the start open it.
        const QTemporaryDir folder;
        Desk::Options options;
        // The lambda holds its own copy of the path, so it does not depend on the options object
        // that is moved from below.
        options.databasePath
            = [path = folder.filePath(QStringLiteral("kavrin.db"))] { return path; };
        auto desk = std::make_unique<Desk>(std::move(options));
        // Taken before the desk is handed over. Moving the unique_ptr passes on ownership but
        // leaves the Desk where it is, so the reference stays good for as long as the new owner
        // keeps it.
        DatabaseService &database = desk->database();
        startApp(
            engine,
            [prepareFails, &database]() -> QCoro::Task<> {
                // Suspends first, so that a failure is thrown after the call has returned and
                // reaches startApp through the task. The captures are read after this point and
                // live in the lambda, not in the coroutine, so the lambda must outlast the wait.
                co_await QCoro::sleepFor(1ms);
                if (prepareFails)
                    throw std::runtime_error("unable to open database file");
                co_await database.initialize();
            },
            std::move(desk));
        // The root widget appears once the preparation has ended, well or badly, so it is polled
        // for in both rows.
        QTRY_VERIFY(engine.rootWidget());
        if (!prepareFails) {
            QCOMPARE(engine.rootWidget()->objectName(), QStringLiteral("myApp"));
            return;
        }
        QCOMPARE(engine.rootWidget()->objectName(), QStringLiteral("startFailedPage"));
        auto *reason
            = engine.rootWidget()->findChild<QLabel *>(QStringLiteral("startFailedReason"));
        QVERIFY(reason);
        // The exception's own text must reach the page unchanged, and the log with its prefix.
        QCOMPARE(reason->text(), QStringLiteral("unable to open database file"));
        QVERIFY(log.contains(QStringLiteral("Start-up failed: unable to open database file")));
    }

    void signOutFromAPageBelowTheTop_leavesTheLoginAlone()
    {
        // The hour-long delays keep the splash from navigating, so the changes of page below are
        // the test's own.
        MyApp app(std::make_unique<Desk>(), MyApp::Options { { 1h, 1h } });
        auto *home = new QWidget;
        app.navigator().replace(home);
        // A 401 answers a request the home screen made while a search page is on top.
        app.navigator().push(new QWidget);
        // The context belongs to the covered home page, not to the top one. Depth must go from 2
        // to 1: the login takes over the whole stack, and neither the home page nor the page above
        // it remains.
        AppUtils::contextOf(home)->replaceWith(UiContext::Page::Login);
        QCOMPARE(app.navigator().depth(), 1);
        QCOMPARE(app.navigator().top()->objectName(), QStringLiteral("loginScreen"));
    }

private:
    // One folder for the whole run: init() empties and remakes it at the same path, and it is
    // deleted along with the test object.
    QTemporaryDir m_settingsDir;
};

// Creates the QApplication that the widget tests need and runs the slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
