/*
 * Drives a whole desk application against a local demo backend to check sign-in, sign-out and the
 * home screen's reports on registration data. A test may first change the desk's settings or give
 * the backend a fault, then builds the desk, acts through widgets found by object name and waits
 * for asynchronous results. Checks read the top page, the snack bar, the providers in the
 * registry, the stored settings and the requests the backend has seen. The backend must be
 * listening before the settings are made, and the settings must be final before the desk is built,
 * because each desk takes its address from them.
 */
#include "app/clients/backend/getserviceutils.h"
#include "app/clients/backend/networkutils.h"
#include "app/core/session/sharedutils.h"
#include "app/core/utils/timetext.h"
#include "app/database/appdatabase.h"
#include "app/database/databaseservice.h"
#include "app/desk/checkinexport.h"
#include "app/desk/printlogprovider.h"
#include "app/model/registrationlist.h"
#include "app/myapp.h"
#include "app/screens/common/apputils.h"
#include "app/screens/common/busybutton.h"
#include "app/screens/common/datastatus.h"
#include "app/screens/common/icons.h"
#include "app/screens/common/navigator.h"
#include "app/screens/common/snackbarhost.h"
#include "app/screens/home_screen/homescreen.h"
#include "app/screens/home_screen/widgets/homeactionbutton.h"
#include "app/screens/login/loginscreen.h"
#include "app/state/addticketregistrationprovider.h"
#include "app/state/authprovider.h"
#include "app/state/sessionprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"
#include "tools/demobackend/demobackend.h"

#include "support/accessiblenames.h"
#include "support/awaittask.h"
#include "support/backendsettings.h"
#include "support/deskenvironment.h"
#include "support/recordingcontext.h"

#include <QAccessible>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPixmapCache>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kavrin;
using namespace kavrin::app;
using namespace std::chrono_literals;
using testsupport::awaitTask;
using Fault = tools::DemoBackend::Fault;

// Qt Test runs each private slot as a test, except the set-up and tear-down slots and those ending
// in _data, which supply rows to the test of the same name. init() and cleanup() run around every
// row too, so a fault set for one row cannot reach the next. The temporary settings directory,
// though, serves the whole run.
class LoginTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;
    // Replaced by init() for every test. Tests steer it through setFault(), setRegistrations() or
    // setReachable(), and its requests() is the evidence of what the desk really sent.
    std::unique_ptr<tools::DemoBackend> m_backend;
    // What the next desk is built with: the demo backend's address unless a test says.
    AppSettings m_using;
    // Declared after the backend, so that even without cleanup() the desk would be destroyed
    // first. It stays null until a test builds it, and the helpers below that go through it need
    // it set.
    std::unique_ptr<MyApp> m_app;

    // The desk, on the login screen.
    void openLogin()
    {
        // The one-hour delays outlast any test, so the splash screen does not route by itself and
        // compete with the page put on top by hand below. Tests that want the splash to route
        // build their own MyApp with delays in milliseconds.
        m_app
            = std::make_unique<MyApp>(testsupport::newDesk(m_using), MyApp::Options { { 1h, 1h } });
        m_app->resize(1000, 760);
        m_app->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_app.get()));
        m_app->navigator().replace(new LoginScreen(m_app->registry()));
        // A placeholder that no backend answer contains. A sign-in must overwrite it: after the
        // "no event" answer the session has to read as empty, which shows that the id was really
        // set and not merely left alone.
        useEvent(QStringLiteral("before"));
    }

    // The desk's session is on `eventId`, as after a sign-in.
    void useEvent(const QString &eventId)
    {
        // Changes only the session held in the registry. The id kept in the settings is separate:
        // a failed sign-in still finds that one empty although "before" was set here.
        m_app->registry().get<SessionProvider>().setEventId(eventId);
    }

    QString sessionEvent() const { return m_app->registry().get<SessionProvider>().eventId(); }

    // Pages are told apart by object name, such as "loginScreen", "homeScreen" or "splashScreen",
    // so the checks need no page class.
    QString topName() const { return m_app->navigator().top()->objectName(); }

    // Searches all descendants of the page now on top and gives null when nothing matches both
    // name and type. A pointer from here belongs to that page, so look the widget up again after
    // navigation. T may be a base class of the widget: "loginButton" is fetched both as
    // QPushButton and as BusyButton.
    template<class T> T *find(const char *name) const
    {
        return m_app->navigator().top()->findChild<T *>(QString::fromLatin1(name));
    }

    // Uses real key and mouse events, so the field's input handling and the button's enabled state
    // take part as they would for a person. The field is cleared first, which lets a test sign in
    // twice on the same page. The login has only started when this returns; callers wait for its
    // outcome.
    void typeAndLogin(const QString &code)
    {
        auto *edit = find<QLineEdit>("accessCodeLineEdit");
        edit->clear();
        QTest::keyClicks(edit, code);
        QTest::mouseClick(find<QPushButton>("loginButton"), Qt::LeftButton);
    }

    // Reads the bar of the desk's window. An empty string means that no message is showing, which
    // several tests use to prove silence.
    QString snackBar() const { return SnackBarHost::forWindow(m_app.get())->currentText(); }

private Q_SLOTS:
    void initTestCase() { testsupport::setUpDesk(m_settings); }

    void init()
    {
        // The backend comes first because its base URL is known only once it runs, and the
        // settings for the next desk are made from that URL.
        m_backend = testsupport::startDemoBackend();
        QVERIFY(m_backend);
        m_using = testsupport::settingsFor(m_backend->baseUrl());
        SyncTimes times;
        // Settings written by one test are still there for the next. Without this, an event id
        // stored by an earlier sign-in would make a starting desk open the home screen, and the
        // tests expecting an empty stored id would fail.
        SharedUtils::clear(times);
    }

    void cleanup()
    {
        // The desk goes before the backend, so no desk is left with running fetches or a
        // background sync against a backend that has already been destroyed.
        m_app.reset();
        m_backend.reset();
    }

    void validator_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QString() << QStringLiteral("Access code is required");
        QTest::newRow("one") << QStringLiteral("a")
                             << QStringLiteral("Access code must be at least 4 characters");
        QTest::newRow("three") << QStringLiteral("abc")
                               << QStringLiteral("Access code must be at least 4 characters");
        // The validator counts characters without trimming, so four spaces are long enough. An
        // empty message column stands for "accepted". What becomes of such a code after validation
        // is checked by fourSpaces_areSentAsTheEmptyCode().
        QTest::newRow("four spaces pass") << QStringLiteral("    ") << QString();
        QTest::newRow("four") << QStringLiteral("abcd") << QString();
    }

    void validator()
    {
        QFETCH(QString, value);
        QFETCH(QString, message);
        // validateCode() returns a message on refusal and nothing on success. value_or() turns
        // that nothing into an empty string so that both cases fit one column: "abc" gives the
        // length message, "abcd" gives an empty one.
        QCOMPARE(AuthProvider::validateCode(value).value_or(QString()), message);
    }

    void everyButton_hasANameForAssistiveTechnology()
    {
        openLogin();
        // Comparing with an empty list, rather than testing for emptiness, makes a failure report
        // show the difference between the lists.
        QCOMPARE(testsupport::unnamedButtons(m_app->navigator().top()), QStringList());
    }

    void loginTornDownMidway_touchesNothingFreed()
    {
        // Holds back the registrations but not the access code, so the sign-in gets past its first
        // request and is waiting in its second when the desk is destroyed.
        m_backend->setFault(Fault::delayed(QStringLiteral("/api/v1/ticket-registration"), 300));
        openLogin();
        typeAndLogin(QStringLiteral("DEMO-2026"));
        QTRY_VERIFY(std::any_of(m_backend->requests().cbegin(), m_backend->requests().cend(),
            [](const QString &r) { return r.contains(QLatin1String("ticket-registration")); }));
        // The desk's state goes while the login waits for the registrations.
        m_app.reset();
        // Waits twice the 300 ms delay, so the held answer falls due while no desk exists. There
        // is no check after it: the test passes if the event loop runs through this time without a
        // crash.
        QTest::qWait(600);
    }

    // Whoever finds the login screen types the code and presses Return.
    void typingTheCodeAndReturn_signsIn()
    {
        // As the program starts: the splash screen finds no event and routes to the login.
        m_app = std::make_unique<MyApp>(
            testsupport::newDesk(m_using), MyApp::Options { { 10ms, 10ms } });
        m_app->resize(1000, 760);
        m_app->show();
        // A widget has keyboard focus only while its window is active, so being exposed, as in
        // openLogin(), is not enough here. Without activation focusWidget() would stay null.
        m_app->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_app.get()));
        QTRY_COMPARE(topName(), QStringLiteral("loginScreen"));
        auto *edit = find<QLineEdit>("accessCodeLineEdit");
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        // The keys go to whatever has the focus, not to the field by name. Together with the wait
        // above, this proves that the screen itself puts the cursor in the field and that Return
        // alone starts the sign-in.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("DEMO-2026"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(topName(), QStringLiteral("homeScreen"));
        QCOMPARE(sessionEvent(), m_backend->event().id);
    }

    void emptyField_showsTheMessageAndSendsNothing()
    {
        openLogin();
        typeAndLogin(QString());
        auto *message = find<QLabel>("accessCodeMessageLabel");
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), QStringLiteral("Access code is required"));
        // The local check refuses before any request is made. The message needs no wait either: it
        // is visible as soon as the click has been handled.
        QVERIFY(m_backend->requests().isEmpty());
    }

    void fourSpaces_areSentAsTheEmptyCode()
    {
        openLogin();
        typeAndLogin(QStringLiteral("    "));
        QTRY_COMPARE(snackBar(), QStringLiteral("Login failed: invalid access code"));
        // The code is trimmed after it has passed the length check, so the four spaces arrive as
        // an empty parameter. The refusal in the snack bar is therefore the backend's, not the
        // validator's.
        QCOMPARE(m_backend->requests().first(), QStringLiteral("/api/v1/access-code?accessCode="));
        QVERIFY(find<QPushButton>("loginButton")->isEnabled());
        QCOMPARE(topName(), QStringLiteral("loginScreen"));
    }

    void success_opensHomeOnlyOnceEverythingIsLoaded()
    {
        openLogin();
        auto &registrations = m_app->registry().get<TicketRegistrationProvider>();
        auto &tickets = m_app->registry().get<AddTicketRegistrationProvider>();
        // Starts as false and is set only by the home page's arrival, so it fails the test both
        // when home opens too early and when the page change is never seen.
        bool loadedWhenHomeOpened = false;
        // Samples the two providers at the very moment home becomes the top page. Checking after
        // the wait below would prove less, since data arriving just after the page change would
        // pass as well.
        connect(&m_app->navigator(), &Navigator::topChanged, this, [&](QWidget *page) {
            if (page->objectName() == QLatin1String("homeScreen"))
                loadedWhenHomeOpened
                    = registrations.registrationList().has_value() && tickets.tickets().has_value();
        });
        typeAndLogin(QStringLiteral("  DEMO-2026 "));
        auto *button = find<BusyButton>("loginButton");
        // The click turns the button busy before the event loop runs again, so this needs no wait.
        // The spaces around the code above are trimmed, and the sign-in goes through.
        QVERIFY(button->isBusy() && !button->isEnabled());
        QTRY_COMPARE(topName(), QStringLiteral("homeScreen"));
        QVERIFY(loadedWhenHomeOpened);
        QCOMPARE(sessionEvent(), m_backend->event().id);
        // The id must be in the settings as well as in the session, because the next start of the
        // program decides from the stored one which screen to open.
        QCOMPARE(SharedUtils::getString(), m_backend->event().id);
        QCOMPARE(registrations.registrationList()->size(), m_backend->registrations().size());
        QCOMPARE(tickets.selectedTicketId(), QStringLiteral("ticket-0"));
        // Home replaces the login screen instead of being pushed on top of it, so there is no way
        // back to the login except by signing out.
        QCOMPARE(m_app->navigator().depth(), 1);
        // Participants are not loaded at login.
        QVERIFY(!registrations.participants());
    }

    // A big event's list on a slow link: the sign-in says, as assistive technology hears it,
    // how many registrations have come, within each page, and of how many once it is known.
    void slowLink_signInSaysHowFarTheListHasCome()
    {
        m_backend->setRegistrations(tools::DemoBackend::generateRegistrations(3000));
        // Slows only the list's address, so the access code is answered at normal speed and the
        // time is spent in the pages whose progress is being listened to.
        m_backend->setFault(
            Fault::slow(QStringLiteral("/api/v1/ticket-registration/all"), 256 * 1024));
        openLogin();
        // With 3,000 registrations this makes three pages. The checks below depend on it: a count
        // that is not a multiple of 1,000 can only have been reported within a page.
        m_app->registry().get<TicketRegistrationProvider>().setPageSize(1000);
        // A guarded pointer, because the label goes with the login screen once home replaces it
        // while the timer below is still running. The lambda then finds null and returns.
        const QPointer<QLabel> line = find<QLabel>("dataStatusLabel");
        QVERIFY(line && !line->isVisible());
        QStringList heard;
        QTimer listener;
        // Polls the label's accessible name and keeps a text only if it is visible and differs
        // from the last one kept, so the list holds the sequence of announcements and not one
        // entry for every tick. Texts shown for less than the 20 ms interval may be missed, which
        // is why the checks look for some matching text and not for an exact sequence.
        connect(&listener, &QTimer::timeout, this, [&] {
            if (!line)
                return;
            const QString name
                = QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name);
            if (line->isVisible() && (heard.isEmpty() || heard.last() != name))
                heard.append(name);
        });
        listener.start(20);
        typeAndLogin(QStringLiteral("DEMO-2026"));
        QTRY_COMPARE_WITH_TIMEOUT(topName(), QStringLiteral("homeScreen"), 60000);
        // True if some text heard matches and its count lies inside a page. "1,234" loses its
        // comma and becomes 1234, whose remainder by 1,000 is 234, so it counts; "2,000" leaves 0
        // and does not.
        const auto counted = [&](const QRegularExpression &pattern) {
            return std::any_of(heard.cbegin(), heard.cend(), [&](const QString &text) {
                const QRegularExpressionMatch match = pattern.match(text);
                return match.hasMatch()
                    && match.captured(1).remove(QLatin1Char(',')).toInt() % 1000;
            });
        };
        // The first page names the total only at its end.
        QVERIFY2(counted(QRegularExpression(QStringLiteral("^Fetching registrations: ([\\d,]+)$"))),
            qPrintable(heard.join(QLatin1Char('\n'))));
        QVERIFY2(counted(QRegularExpression(
                     QStringLiteral("^Fetching registrations: ([\\d,]+) of 3,000$"))),
            qPrintable(heard.join(QLatin1Char('\n'))));
        QVERIFY(heard.contains(QStringLiteral("Fetching registrations: 3,000 of 3,000")));
        QCOMPARE(
            m_app->registry().get<TicketRegistrationProvider>().registrationList()->size(), 3000);
    }

    void accessRecords_firstEventWinsAndNoEventIsEmpty_data()
    {
        QTest::addColumn<QJsonArray>("records");
        QTest::addColumn<QString>("eventId");
        const auto record = [](const QJsonValue &event) {
            QJsonObject r { { QStringLiteral("accessCode"), QStringLiteral("CODE") } };
            // An undefined value leaves the "event" key out of the record altogether, which is a
            // different answer from a key holding null or an empty object.
            if (!event.isUndefined())
                r.insert(QStringLiteral("event"), event);
            return r;
        };
        // Both records are valid, so the row pins down the choice: the session takes the event of
        // the first record and ignores the second.
        QTest::newRow("two records") << QJsonArray {
            record(QJsonObject { { QStringLiteral("_id"), QStringLiteral("first") } }),
            record(QJsonObject { { QStringLiteral("_id"), QStringLiteral("second") } })
        } << QStringLiteral("first");
        // A known code without an event still signs in. The desk opens home with an empty event
        // id, both in the session and in the settings.
        QTest::newRow("no event") << QJsonArray { record(QJsonValue::Undefined) } << QString();
    }

    void accessRecords_firstEventWinsAndNoEventIsEmpty()
    {
        QFETCH(QJsonArray, records);
        QFETCH(QString, eventId);
        m_backend->setAccessCodeResponse(records);
        openLogin();
        typeAndLogin(QStringLiteral("CODE"));
        QTRY_COMPARE(topName(), QStringLiteral("homeScreen"));
        QCOMPARE(sessionEvent(), eventId);
        QCOMPARE(SharedUtils::getString(), eventId);
    }

    void failures_leaveTheButtonEnabled_data()
    {
        // The kind chooses how the backend is made to fail, the message is the exact snack bar
        // text, and the page is where the desk ends up. An empty message means the failure must
        // stay silent, as for a time-out or an unreadable answer.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("page");
        QTest::newRow("500") << QStringLiteral("500")
                             << QStringLiteral("status code: 500, - Bad Gateway")
                             << QStringLiteral("loginScreen");
        QTest::newRow("418") << QStringLiteral("418") << QStringLiteral("Something went wrong.")
                             << QStringLiteral("loginScreen");
        // The one row that leaves the login screen, so the check of the login button is passed
        // over for it.
        QTest::newRow("401") << QStringLiteral("401") << QStringLiteral("401 - Login Failed")
                             << QStringLiteral("splashScreen");
        QTest::newRow("unreachable") << QStringLiteral("unreachable")
                                     << QStringLiteral("Cannot reach server: kavrin-test.invalid")
                                     << QStringLiteral("loginScreen");
        QTest::newRow("time-out") << QStringLiteral("timeout") << QString()
                                  << QStringLiteral("loginScreen");
        QTest::newRow("unreadable")
            << QStringLiteral("malformed") << QString() << QStringLiteral("loginScreen");
    }

    void failures_leaveTheButtonEnabled()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(QString, page);
        if (kind == QLatin1String("unreachable")) {
            // Set before openLogin(), because a desk already built would keep the old address. The
            // .invalid domain is reserved and never resolves, so the failure does not depend on
            // the network.
            m_using.backendUrl = QStringLiteral("https://kavrin-test.invalid");
        } else if (kind == QLatin1String("timeout")) {
            // The delay is longer than the 200 ms the desk is given further down, so the desk
            // gives up first.
            m_backend->setFault(Fault::delayed(QStringLiteral("/api"), 800));
        } else if (kind == QLatin1String("malformed")) {
            Fault fault;
            fault.path = QStringLiteral("/api");
            fault.malformed = true;
            m_backend->setFault(fault);
        } else {
            // The remaining kinds are status codes written as text: "418" becomes 418 and is
            // returned for each path under /api.
            m_backend->setFault(Fault::withStatus(QStringLiteral("/api"), kind.toInt()));
        }
        openLogin();
        // Time-outs belong to the desk's backend client, which exists only after openLogin(), so
        // this cannot move up to the other preparations. It must still come before the sign-in it
        // is meant to cut short.
        if (kind == QLatin1String("timeout"))
            m_app->desk().backend().setTimeouts({ 200ms });
        auto &auth = m_app->registry().get<AuthProvider>();
        typeAndLogin(QStringLiteral("DEMO-2026"));
        // Loading has begun by the time typeAndLogin() returns, so this waits for the end of the
        // attempt and cannot pass before it has started.
        QTRY_VERIFY(!auth.isLoading());
        QCOMPARE(snackBar(), message);
        QCOMPARE(topName(), page);
        if (page == QLatin1String("loginScreen"))
            QVERIFY(find<QPushButton>("loginButton")->isEnabled());
        QCOMPARE(SharedUtils::getString(), QString());
    }

    // The access code crosses no plain HTTP to another machine: sign-in says so, and nothing
    // is sent. This machine's own network address stands for the other machine.
    void plainHttpToAnotherMachine_sendsNoAccessCode()
    {
        QString address;
        for (const QHostAddress &candidate : QNetworkInterface::allAddresses()) {
            // Loopback is passed over because it would not stand for another machine. If several
            // addresses qualify, the last one is used; any of them will do.
            if (candidate.protocol() == QAbstractSocket::IPv4Protocol && !candidate.isLoopback())
                address = candidate.toString();
        }
        // Without such an address there is nothing to test against, and a skip says so where a
        // pass would claim a check that never ran.
        if (address.isEmpty())
            QSKIP("this machine has no network address but loopback");
        m_using.backendUrl = QStringLiteral("http://%1:9").arg(address);
        openLogin();
        auto &auth = m_app->registry().get<AuthProvider>();
        typeAndLogin(QStringLiteral("DEMO-2026"));
        QTRY_VERIFY(!auth.isLoading());
        QCOMPARE(snackBar(), QStringLiteral("The backend address must use https://"));
        QCOMPARE(topName(), QStringLiteral("loginScreen"));
        // Neither is the token posted there.
        const BackendResult<QJsonObject> posted = awaitTask(m_app->desk().backend().postData(
            QStringLiteral("http://%1:9/api/v1/ticket-registration/t").arg(address), {}));
        QVERIFY(!posted);
        // The kind matters, not just the failure: Insecure shows that the address itself was
        // refused. A mere connection error would mean the desk had tried to send. For the same
        // reason nothing has to listen at that address.
        QCOMPARE(posted.failure().kind, BackendFailure::Kind::Insecure);
    }

    // Over https:// the desk signs in as ever, trusting the backend's certificate only where the
    // system (here, the test) trusts it.
    void httpsBackend_signsIn()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
            QSKIP("openssl is missing");
        QVERIFY(QSslSocket::supportsSsl());
        QTemporaryDir dir;
        const QString certPath = dir.filePath(QStringLiteral("cert.pem"));
        const QString keyPath = dir.filePath(QStringLiteral("key.pem"));
        QProcess openssl;
        // Makes a self-signed certificate for one day. -nodes leaves the key without a passphrase,
        // so it can be read below without one, and the alternative names cover both usual forms of
        // the loopback address, since TLS clients compare the host with the certificate.
        openssl.start(QStringLiteral("openssl"),
            { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                QStringLiteral("-addext"),
                QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"),
                QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certPath });
        QVERIFY(openssl.waitForFinished(60000));
        QCOMPARE(openssl.exitCode(), 0);
        QFile certFile(certPath);
        QFile keyFile(keyPath);
        QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
        const QSslCertificate certificate(&certFile, QSsl::Pem);
        // The algorithm has to be named when reading the key and must agree with the rsa:2048
        // requested above; otherwise the key would be null and the next check would stop the test.
        const QSslKey key(&keyFile, QSsl::Rsa, QSsl::Pem);
        QVERIFY(!certificate.isNull() && !key.isNull());

        // Takes the place of the plain backend from init(). TLS is configured before listen(), and
        // the settings are made again afterwards, because the base URL now has another scheme.
        m_backend = std::make_unique<tools::DemoBackend>();
        QSslConfiguration served = QSslConfiguration::defaultConfiguration();
        served.setLocalCertificate(certificate);
        served.setPrivateKey(key);
        m_backend->useTls(served);
        QVERIFY(m_backend->listen() != 0);
        QVERIFY(m_backend->baseUrl().startsWith(QLatin1String("https://")));
        m_using = testsupport::settingsFor(m_backend->baseUrl());

        // Not yet trusted: the desk does not sign in.
        const QSslConfiguration system = QSslConfiguration::defaultConfiguration();
        // The default TLS configuration is shared by the whole process. The guard puts it back
        // even when a failed check returns early, so later tests do not inherit trust in this
        // certificate.
        auto trustAsBefore
            = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(system); });
        openLogin();
        auto &auth = m_app->registry().get<AuthProvider>();
        typeAndLogin(QStringLiteral("DEMO-2026"));
        QTRY_VERIFY(!auth.isLoading());
        QCOMPARE(topName(), QStringLiteral("loginScreen"));
        // The handshake fails before any HTTP is exchanged, so the backend has not seen the access
        // code.
        QVERIFY(m_backend->requests().isEmpty());

        // Starts from a copy of the system's configuration and adds one authority, so all other
        // settings stay as they were.
        QSslConfiguration trusting = system;
        trusting.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
        // Drops connections and their TLS state kept from the refused attempt, so the second
        // sign-in makes a new handshake under the new trust.
        m_app->desk().backend().manager().clearConnectionCache();
        typeAndLogin(QStringLiteral("DEMO-2026"));
        QTRY_COMPARE(topName(), QStringLiteral("homeScreen"));
        QTRY_COMPARE(
            find<DataStatus>("dataStatus")->text(), QStringLiteral("300 registrations loaded"));
    }

    void secondPressWhileLoading_doesNothing()
    {
        // Keeps the first sign-in waiting at its first request while the two further attempts
        // below are made.
        m_backend->setFault(Fault::delayed(QStringLiteral("/api/v1/access-code"), 300));
        openLogin();
        typeAndLogin(QStringLiteral("DEMO-2026"));
        find<QPushButton>("loginButton")->click();
        // The click above meets a disabled button and does nothing. This call goes round the
        // button, so it tests the provider's own refusal to start a second login while one is
        // running.
        m_app->registry().get<AuthProvider>().handleLogin(nullptr);
        QTRY_COMPARE(topName(), QStringLiteral("homeScreen"));
        const QStringList requests = m_backend->requests();
        // The number of access code requests is what tells one sign-in from two; reaching home
        // would look the same in both cases.
        QCOMPARE(std::count_if(requests.cbegin(), requests.cend(),
                     [](const QString &r) {
                         return r.startsWith(QLatin1String("/api/v1/access-code"));
                     }),
            1);
    }

    void logout_returnsToLoginWithoutTheCode()
    {
        openLogin();
        QTest::mouseClick(
            find<QLabel>("accessCodeMessageLabel")->parentWidget()->findChild<QLineEdit *>(),
            Qt::LeftButton);
        m_app->registry().get<AuthProvider>().toggleObscureCode();
        typeAndLogin(QStringLiteral("DEMO-2026"));
        QTRY_COMPARE(topName(), QStringLiteral("homeScreen"));

        find<QAbstractButton>("logoutButton")->click();
        // The dialog can be looked up straight after the click, so the button opens it without
        // blocking in an event loop of its own. It is a child of the window, not of the page,
        // hence no find().
        auto *dialog = m_app->window()->findChild<QDialog *>(QStringLiteral("logoutDialog"));
        QVERIFY(dialog && dialog->isVisible());
        QTest::mouseClick(
            dialog->findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
        // Cancelling leaves the page alone. Only the confirmation in the second round ends the
        // session.
        QCOMPARE(topName(), QStringLiteral("homeScreen"));

        find<QAbstractButton>("logoutButton")->click();
        dialog = m_app->window()->findChild<QDialog *>(QStringLiteral("logoutDialog"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("confirmLogoutButton")),
            Qt::LeftButton);
        // The page changes within the click, so no wait is needed. The stored id is awaited
        // further down, because it is cleared in its own time.
        QCOMPARE(topName(), QStringLiteral("loginScreen"));
        auto *edit = find<QLineEdit>("accessCodeLineEdit");
        QCOMPARE(edit->text(), QString());
        QCOMPARE(m_app->registry().get<AuthProvider>().accessCode(), QString());
        // Whoever signs in next types at once.
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->echoMode(), QLineEdit::Normal);
        QTRY_COMPARE(SharedUtils::getString(), QString());
        // Nothing of the event outlives its sign-out.
        QVERIFY(!m_app->registry().get<TicketRegistrationProvider>().registrationList());
        QVERIFY(!m_app->registry().get<TicketRegistrationProvider>().participants());
        QVERIFY(!m_app->registry().get<AddTicketRegistrationProvider>().selectedTicketId());
        QCOMPARE(sessionEvent(), QString());

        // The next start of the program opens the login screen.
        MyApp next(testsupport::newDesk(m_using), MyApp::Options { { 10ms, 10ms } });
        // The spy is attached before the event loop runs again, so the splash screen's routing
        // after 10 ms cannot be missed. This second desk reads the same settings, from which the
        // event id has just been removed.
        QSignalSpy routed(&next.navigator(), &Navigator::topChanged);
        QVERIFY(routed.wait(2000));
        QCOMPARE(next.navigator().top()->objectName(), QStringLiteral("loginScreen"));
    }

    // A backend that no longer accepts the desk ends its session as a logout does: the code is
    // gone from the field and from memory, and the next event, whose first fetch fails, starts
    // with nothing of the last event's list or sync time.
    void rejected_endsTheSessionAsALogoutDoes()
    {
        openLogin();
        typeAndLogin(QStringLiteral("DEMO-2026"));
        QTRY_COMPARE(topName(), QStringLiteral("homeScreen"));
        auto &registrations = m_app->registry().get<TicketRegistrationProvider>();
        QVERIFY(registrations.registrationList() && !registrations.registrationList()->isEmpty());
        awaitTask(registrations.fetchParticipantList(AppUtils::contextOf(m_app->navigator().top()),
            TicketRegistrationProvider::Notices::Quiet));
        // Proves that there is a sync time to lose. Without it, the later checks for no sync time
        // would pass even if the rejection cleared nothing.
        QVERIFY(registrations.syncedAt());

        // The fault is set only after a good sign-in and fetch, so the 401 meets a running session
        // and not a login attempt.
        m_backend->setFault(Fault::withStatus(QStringLiteral("/api/v1/ticket-registration"), 401));
        awaitTask(registrations.fetchParticipantList(AppUtils::contextOf(m_app->navigator().top()),
            TicketRegistrationProvider::Notices::Quiet));
        QTRY_COMPARE(topName(), QStringLiteral("loginScreen"));
        QCOMPARE(find<QLineEdit>("accessCodeLineEdit")->text(), QString());
        QCOMPARE(m_app->registry().get<AuthProvider>().accessCode(), QString());
        QVERIFY(!registrations.registrationList());
        QVERIFY(!registrations.syncedAt());

        const QString next = QStringLiteral("evt-next");
        m_backend->setAccessCodeResponse(
            { QJsonObject { { QStringLiteral("accessCode"), QStringLiteral("NEXT-2026") },
                { QStringLiteral("event"), QJsonObject { { QStringLiteral("_id"), next } } } } });
        // Covers the registrations but not the access code, so the next sign-in succeeds while its
        // first fetch fails. Anything then found in the list or the sync time could only come from
        // the previous event.
        m_backend->setFault(Fault::withStatus(QStringLiteral("/api/v1/ticket-registration"), 503));
        typeAndLogin(QStringLiteral("NEXT-2026"));
        QTRY_COMPARE(topName(), QStringLiteral("homeScreen"));
        QCOMPARE(sessionEvent(), next);
        // No list and an empty list are both accepted here; the point is that no registration of
        // the last event is shown under the new one.
        QVERIFY(!registrations.registrationList() || registrations.registrationList()->isEmpty());
        QVERIFY(!registrations.syncedAt());
    }

    void logoutThatCannotBeStored_saysSo()
    {
        openLogin();
        typeAndLogin(QStringLiteral("DEMO-2026"));
        QTRY_COMPARE(topName(), QStringLiteral("homeScreen"));
        // The settings now live below a plain file: they cannot be written.
        QTemporaryDir blocked;
        QFile plain(blocked.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // A directory cannot be created below a plain file, whatever rights the test runs with, so
        // saving fails dependably. setPath() affects only QSettings objects created after it, so
        // the sign-out has to open its settings anew to meet this.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, plain.fileName());
        find<QAbstractButton>("logoutButton")->click();
        auto *dialog = m_app->window()->findChild<QDialog *>(QStringLiteral("logoutDialog"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("confirmLogoutButton")),
            Qt::LeftButton);
        QTRY_COMPARE(snackBar(),
            QStringLiteral("Could not sign out for good: the settings could not be saved"));
        // Points the settings back to the run's own directory, because the path is global and the
        // following tests store their events there.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }

    void home_followsTheRegistrationData()
    {
        openLogin();
        auto &registrations = m_app->registry().get<TicketRegistrationProvider>();
        m_app->navigator().replace(new HomeScreen(m_app->registry()));
        auto *status = find<DataStatus>("dataStatus");
        auto *sync = find<HomeActionButton>("syncButton");
        QCOMPARE(status->text(), QStringLiteral("No registration data available"));

        // Both cards refuse to open before any data.
        find<QAbstractButton>("scanTicketButton")->click();
        QCOMPARE(snackBar(), QStringLiteral("Please wait for registration data to load"));
        QCOMPARE(m_app->navigator().depth(), 1);

        // Set by hand to hold the loading state still, so the status text and the buttons can be
        // compared without racing a real fetch. Only the sync is blocked meanwhile; the printer
        // button stays usable.
        registrations.setDataLoading(true);
        QCOMPARE(status->text(), QStringLiteral("Loading registration data..."));
        QVERIFY(!sync->isEnabled());
        QVERIFY(find<HomeActionButton>("printerButton")->isEnabled());

        // An empty list is loaded, but the cards still refuse.
        m_backend->setRegistrations({});
        // Participants join the registration list, so they have to be empty as well for the count
        // to come out as 0.
        m_backend->setParticipants({});
        useEvent(m_backend->event().id);
        sync->setEnabled(true);
        registrations.setDataLoading(false);
        sync->click();
        // Both loads of the sync have ended: the participants and the backend's list have come.
        QTRY_VERIFY(registrations.participants().has_value()
            && registrations.registrationListModel().has_value() && !registrations.isDataLoading());
        // An empty list that was loaded is not the same as no list: the text changes from "No
        // registration data available" to a count of 0. The cards look at the number of
        // registrations, so they still refuse and the depth stays 1.
        QTRY_COMPARE(status->text(), QStringLiteral("0 registrations loaded"));
        QVERIFY(sync->isEnabled());
        find<QAbstractButton>("searchTicketsButton")->click();
        QCOMPARE(m_app->navigator().depth(), 1);
    }

    void home_syncPressedWhileALoadRuns_startsNoSecond()
    {
        openLogin();
        useEvent(m_backend->event().id);
        m_app->navigator().replace(new HomeScreen(m_app->registry()));
        auto &registrations = m_app->registry().get<TicketRegistrationProvider>();
        auto *sync = find<HomeActionButton>("syncButton");
        // Long enough for the participants to come first on a loaded machine.
        m_backend->setFault(
            Fault::delayed(QStringLiteral("/api/v1/ticket-registration/all"), 1000));
        // Counts the requests for the list so far. The test compares two readings, so requests
        // made before the first press do not disturb the result.
        const auto fetches = [this] {
            const QStringList requests = m_backend->requests();
            return std::count_if(requests.cbegin(), requests.cend(), [](const QString &r) {
                return r.contains(QLatin1String("ticket-registration/all"));
            });
        };
        const qsizetype before = fetches();
        sync->click();
        // The participants come first; the registrations still load.
        QTRY_VERIFY(registrations.participants().has_value());
        // The sync consists of two fetches, and one has already ended here. The button must wait
        // for both, or the second press would start another load of the list.
        QVERIFY(registrations.isRegistrationFetchRunning());
        QVERIFY(!sync->isEnabled());
        sync->click();
        QTRY_VERIFY(!registrations.isRegistrationFetchRunning());
        QCOMPARE(fetches() - before, 1);
        QVERIFY(sync->isEnabled());
    }

    // The home screen tells when the list last came from the backend; when the backend cannot
    // be reached, the background fetches say nothing but that the desk uses its local copy.
    void home_saysWhenItSyncedAndWhenItIsOffline()
    {
        // Built here and not through openLogin(), which leaves the background sync at its default
        // intervals. The short ones let several fetches, failures and retries happen within the
        // test.
        m_app = std::make_unique<MyApp>(testsupport::newDesk(m_using),
            MyApp::Options { { 1h, 1h }, BackgroundSync::Intervals { 30ms, 0ms, 120ms } });
        m_app->resize(1000, 760);
        m_app->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_app.get()));
        useEvent(m_backend->event().id);
        m_app->navigator().replace(new HomeScreen(m_app->registry()));
        auto *line = find<QLabel>("syncStateLabel");
        // Before the first sync there is no time to tell, so the line is empty and hidden rather
        // than showing a placeholder.
        QVERIFY(!line->isVisible());
        QVERIFY(line->text().isEmpty());

        const QRegularExpression synced(QStringLiteral("^Synced at \\d\\d:\\d\\d$"));
        QTRY_VERIFY(synced.match(line->text()).hasMatch());
        QVERIFY(line->isVisible());
        // Keeps the last five characters, the time itself: "Synced at 09:41" gives "09:41". The
        // offline text must repeat this time, since it tells the age of the copy and not when the
        // connection was lost.
        const QString at = line->text().right(5);

        m_backend->setReachable(false);
        QTRY_COMPARE(line->text(), QStringLiteral("Offline · using the local copy from ") + at);
        QTest::qWait(300); // several tries, backing off
        QCOMPARE(snackBar(), QString());
        QCOMPARE(line->textFormat(), Qt::PlainText);

        m_backend->setReachable(true);
        // Matched by pattern and not against the earlier time, because the new sync may fall in
        // another minute.
        QTRY_VERIFY(synced.match(line->text()).hasMatch());
        QCOMPARE(snackBar(), QString());
    }

    // A backend that fails on its side is not a sync: the line says so with the copy's time.
    // That time outlives the program, so a start without the backend still tells it.
    void home_failingBackendAndAnOfflineStart_sayHowOldTheCopyIs()
    {
        const MyApp::Options options { { 1h, 1h }, BackgroundSync::Intervals { 30ms, 0ms, 120ms } };
        const QString event = m_backend->event().id;
        // Used for both starts of the desk. The second one sets the same event again, but the sync
        // time it shows has to come from what the first desk stored.
        const auto openHome = [&] {
            m_app = std::make_unique<MyApp>(testsupport::newDesk(m_using), options);
            m_app->resize(1000, 760);
            m_app->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_app.get()));
            useEvent(event);
            m_app->navigator().replace(new HomeScreen(m_app->registry()));
        };
        openHome();
        auto *line = find<QLabel>("syncStateLabel");
        const QRegularExpression synced(QStringLiteral("^Synced at \\d\\d:\\d\\d$"));
        QTRY_VERIFY(synced.match(line->text()).hasMatch());
        const QString at = line->text().right(5);

        m_backend->setFault(Fault::withStatus(QStringLiteral("/api/v1/ticket-registration"), 503));
        QTRY_COMPARE(line->text(),
            QStringLiteral("Backend not answering · using the local copy from ") + at);
        QTest::qWait(300); // several tries, backing off
        QCOMPARE(snackBar(), QString());
        m_backend->clearFaults();
        QTRY_VERIFY(synced.match(line->text()).hasMatch());

        // Read from the running desk just before it is destroyed, because background syncs go on
        // and move the time; the one noted at the start may be out of date by now.
        const std::optional<QDateTime> kept
            = m_app->registry().get<SessionProvider>().syncTimes().syncedAt(event);
        QVERIFY(kept);
        // Ends the first desk before the backend disappears, so the text checked below comes from
        // a desk that has never reached it.
        m_app.reset();
        m_backend->setReachable(false);
        openHome();
        // The earlier label was destroyed with the first desk, so the pointer has to be fetched
        // again from the new page.
        line = find<QLabel>("syncStateLabel");
        QTRY_COMPARE(line->text(),
            QStringLiteral("Offline · using the local copy from ") + TimeText::of(*kept));
    }

    // A start with the event's list in the cache and no backend: the list is read while the
    // splash shows, so the home screen opens with it, and the fetch does not read it again.
    void offlineStart_homeOpensWithTheCachedList()
    {
        const QString event = m_backend->event().id;
        RegistrationList cached;
        for (int i = 0; i < 250; ++i) {
            TicketRegistrationList r;
            r.id = QStringLiteral("cached-%1").arg(i);
            r.fullName = QStringLiteral("Cached %1").arg(i);
            cached.append(r);
        }
        // The desk is made apart from the application so that its database can be filled first;
        // MyApp then takes it over ready for an offline start.
        std::unique_ptr<Desk> desk = testsupport::newDesk(m_using);
        awaitTask(desk->database().saveTicketRegistrations(cached, event));
        // Leaves the event id as a sign-in would, so the splash screen goes on to home instead of
        // the login.
        SharedUtils::setString(event);
        m_backend->setReachable(false);
        // Starts after the cache has been filled, so the lines examined below come from the start
        // of the program alone.
        testsupport::LogCapture log;
        m_app = std::make_unique<MyApp>(std::move(desk), MyApp::Options { { 300ms, 1h } });
        m_app->resize(1000, 760);
        m_app->show();
        QString shownFirst;
        // Records the status text at the moment the page arrives. Read after the wait, a list
        // loaded late would look the same as one that was there from the beginning.
        connect(&m_app->navigator(), &Navigator::topChanged, this, [&](QWidget *page) {
            if (auto *status = page->findChild<DataStatus *>(QStringLiteral("dataStatus")))
                shownFirst = status->text();
        });
        QTRY_COMPARE(topName(), QStringLiteral("homeScreen"));
        QCOMPARE(shownFirst, QStringLiteral("250 registrations loaded"));
        QTRY_VERIFY(
            log.contains(QStringLiteral("Kept 250 registrations of the local database in memory")));
        // Counts lines equal to this text. A second one would mean that the failed fetch had read
        // the 250 rows again instead of keeping those already in memory.
        QCOMPARE(
            log.lines().count(QStringLiteral("Loaded 250 registrations from local database")), 1);
    }

    // A full disk: the desk is told once that the cache could not be saved and goes on with the
    // list it has, the old cache stays whole, and the next sync after space returns saves. A
    // badge printed meanwhile counts as printed, and the desk hears once that the log missed it.
    void home_fullDisk_saysSoOnceAndSavesWhenSpaceReturns()
    {
        openLogin();
        const QString event = m_backend->event().id;
        useEvent(event);
        auto &registrations = m_app->registry().get<TicketRegistrationProvider>();
        auto &log = m_app->registry().get<PrintLogProvider>();
        m_app->navigator().replace(new HomeScreen(m_app->registry()));
        auto *sync = find<HomeActionButton>("syncButton");
        // Waits for the button first, since a click on a disabled one would be lost, and
        // afterwards until the list fetch has ended and the button is back.
        const auto syncAndWait = [&] {
            QTRY_VERIFY(sync->isEnabled());
            sync->click();
            QTRY_VERIFY(!registrations.isRegistrationFetchRunning() && sync->isEnabled());
        };
        syncAndWait();
        DatabaseService &cache = m_app->desk().database();
        // Reads the rows back from the database, not from the provider, so it shows what a later
        // offline start would find.
        const auto cached = [&] { return awaitTask(cache.getTicketRegistrations(event)).size(); };
        const qsizetype before = cached();
        QVERIFY(before > 0);

        // SQLite's own full error: the connection may not grow the file by a page.
        const auto limitPages = [&cache](std::optional<qint64> pages) {
            // Runs on the cache's own connection, because SQLite keeps this limit per connection.
            // Without a number it compacts the file and allows no page more than it then has: a
            // file of 40 pages gets a limit of 40, and a write needing a 41st fails as on a full
            // disk. With a number it sets that limit.
            awaitTask(cache.database().run<void>([pages](QSqlDatabase &db) {
                QSqlQuery query(db);
                // Pages an earlier test's larger list freed would take the new rows.
                if (!pages)
                    query.exec(QStringLiteral("VACUUM"));
                query.exec(QStringLiteral("PRAGMA page_count"));
                query.next();
                const qint64 now = query.value(0).toLongLong();
                query.finish();
                query.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages.value_or(now)));
            }));
        };
        // Raises the limit again even if a check returns early, so that later work on this
        // connection is not refused for lack of space.
        auto spaceReturns = qScopeGuard([&] { limitPages(1073741823); });
        limitPages(std::nullopt);
        // Many more rows than the first sync stored, so that saving them must ask for new pages.
        m_backend->setRegistrations(tools::DemoBackend::generateRegistrations(3000));
        syncAndWait();
        QCOMPARE(snackBar(), QStringLiteral("Could not save the registrations for offline use"));
        // The desk works on with the new list (and the participants that join it).
        QVERIFY(registrations.registrationList()->size() >= 3000);
        // The failed save must be undone as a whole. A smaller count would mean that the old rows
        // had been removed before the new ones failed.
        QCOMPARE(cached(), before);
        // The message is cleared so that the next sync, which fails to save as well, would show it
        // if it were reported again.
        SnackBarHost::forWindow(m_app.get())->dismiss();
        QCOMPARE(snackBar(), QString());
        syncAndWait();
        QCOMPARE(snackBar(), QString()); // once

        // The print log follows the session's event on its own, so the records wait until it has
        // changed over.
        QTRY_COMPARE(log.eventId(), event);
        const QString id = *registrations.registrationList()->at(0).id;
        const int badges = log.badgesPrintedOn(QDate::currentDate());
        // The long text of 100,000 characters is more than the free room within existing pages
        // could take, so the writes need new pages and fail. Two records are made to show that the
        // message comes once and not once for each.
        for (int i = 0; i < 2; ++i)
            log.record(
                PrintRecord { id, event, QStringLiteral("badge-3x1.5"), QStringLiteral("Zebra"),
                    QString(100000, QLatin1Char('d')), QDateTime::currentDateTimeUtc() });
        // Both badges count although neither could be written: the printing did happen, so the
        // figures in memory include them.
        QCOMPARE(log.badgesPrintedOn(QDate::currentDate()), badges + 2);
        QVERIFY(log.summaryOf(id).has_value());
        QTRY_COMPARE(snackBar(), QStringLiteral("Printed, but the print log could not be written"));
        SnackBarHost::forWindow(m_app.get())->dismiss();
        // Gives the second failed write time to report itself before the silence is checked.
        QTest::qWait(100);
        QCOMPARE(snackBar(), QString()); // once for the two

        // The limit is raised by hand on the next line, so the guard is called off and does not
        // run it again at the end.
        spaceReturns.dismiss();
        limitPages(1073741823);
        syncAndWait();
        QCOMPARE(cached(), registrations.registrationList()->size());
        QCOMPARE(snackBar(), QString());
    }

    // Under the registration count, the badges printed today; "Export Check-ins" saves the log.
    void home_countsTodaysBadgesAndExportsTheCheckins()
    {
        openLogin();
        useEvent(m_backend->event().id);
        auto &registrations = m_app->registry().get<TicketRegistrationProvider>();
        m_app->navigator().replace(new HomeScreen(m_app->registry()));
        find<HomeActionButton>("syncButton")->click();
        QTRY_VERIFY(
            registrations.registrationListModel().has_value() && !registrations.isDataLoading());
        auto &log = m_app->registry().get<PrintLogProvider>();
        QTRY_COMPARE(log.eventId(), m_backend->event().id);
        auto *today = find<QLabel>("printedTodayLabel");
        // The log may already hold badges printed today by earlier tests, so the expectations are
        // relative to this number and not to zero.
        const int before = log.badgesPrintedOn(QDate::currentDate());
        QCOMPARE(today->text(), QStringLiteral("%1 badges printed today").arg(before));

        const QString id = *registrations.registrationList()->at(2).id;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const auto printed = [&](const QString &kind, const QDateTime &at) {
            log.record(PrintRecord {
                id, log.eventId(), kind, QStringLiteral("Zebra"), QStringLiteral("desk"), at });
        };
        printed(QStringLiteral("badge-3x1.5"), now);
        printed(QStringLiteral("badge-3x1.5"), now);
        // Neither a QR-only label nor another day's badge is a badge printed today.
        printed(QStringLiteral("qr-only"), now);
        printed(QStringLiteral("badge-3x1.5"), now.addDays(-2));
        // Four records were made but the count rises by two. If it stood at 2 before, it must now
        // read 4: the QR-only label is of another kind, and the last badge is two days old.
        QCOMPARE(today->text(), QStringLiteral("%1 badges printed today").arg(before + 2));
        QTRY_VERIFY(find<HomeActionButton>("syncButton")->isEnabled());
        m_app->resize(1280, 800);
        QVERIFY(m_app->grab().save(QDir::temp().filePath(QStringLiteral("kavrin-home.png"))));

        auto *exporting = find<HomeActionButton>("exportButton");
        QCOMPARE(exporting->accessibleName(), QStringLiteral("Export Check-ins"));
        exporting->click();
        QFileDialog *dialog = nullptr;
        QTRY_VERIFY(
            (dialog = m_app->window()->findChild<QFileDialog *>(QStringLiteral("exportDialog"))));
        QTRY_VERIFY(dialog->isVisible());
        // The dialog proposes a full path; the part after the last slash is the file name, which
        // carries the event id and today's date.
        QCOMPARE(dialog->selectedFiles().value(0).section(QLatin1Char('/'), -1),
            QStringLiteral("checkins-%1-%2.csv")
                .arg(m_backend->event().id, QDate::currentDate().toString(Qt::ISODate)));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("checkins.csv"));
        // Sends the dialog's own signal with the chosen path, so the export runs without typing in
        // the file dialog. Closing it afterwards emits no further choice.
        Q_EMIT dialog->fileSelected(path);
        dialog->close();
        QTRY_COMPARE(snackBar(),
            QStringLiteral("Exported %1 check-ins to %2").arg(log.records().size()).arg(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray csv = file.readAll();
        // Uses the same function for the expected text, so this proves that the file holds all of
        // it unchanged. The next check looks for the printed person's name, which shows that the
        // records were joined with the registration list.
        QCOMPARE(csv, CheckinExport::csv(log.records(), *registrations.registrationList()).text);
        QVERIFY(csv.contains(registrations.registrationList()->at(2).fullName->toUtf8()));
    }

    void home_opensTheCardsOnceThereAreRegistrations()
    {
        m_backend->setRegistrations(tools::DemoBackend::generateRegistrations(7));
        // Without participants to join the list, the status shows exactly the seven registrations
        // generated.
        m_backend->setParticipants({});
        openLogin();
        useEvent(m_backend->event().id);
        auto &registrations = m_app->registry().get<TicketRegistrationProvider>();
        m_app->navigator().replace(new HomeScreen(m_app->registry()));
        find<HomeActionButton>("syncButton")->click();
        QTRY_VERIFY(registrations.participants().has_value()
            && registrations.registrationListModel().has_value() && !registrations.isDataLoading());
        QTRY_COMPARE(
            find<DataStatus>("dataStatus")->text(), QStringLiteral("7 registrations loaded"));
        find<QAbstractButton>("searchTicketsButton")->click();
        // A depth of 2 means that the search page was pushed above home. A refused card leaves the
        // depth at 1, as in home_followsTheRegistrationData().
        QCOMPARE(m_app->navigator().depth(), 2);
    }

    void hover_growsTheCardOver200ms()
    {
        openLogin();
        m_app->navigator().replace(new HomeScreen(m_app->registry()));
        auto *card = find<HomeActionButton>("scanTicketButton");
        // The events are sent directly to the card, so the result does not depend on where the
        // real pointer is. Progress runs from 0.0 at rest to 1.0 fully grown, and leaving must
        // bring it all the way back.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(card, &enter);
        QTRY_COMPARE_WITH_TIMEOUT(card->hoverProgress(), 1.0, 1000);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(card, &leave);
        QTRY_COMPARE_WITH_TIMEOUT(card->hoverProgress(), 0.0, 1000);
    }

    // Icons asked for again and again leave nothing in Qt's pixmap cache. The home screen asks for
    // its status icon after every sync and the search list for its icons at each paint; icons
    // kept there filled it to its limit on a desk left running, pushing out what the screens
    // cached. An icon keeps what it drew itself, shared by its copies.
    void icons_askedForAgain_leaveQtsPixmapCacheAlone()
    {
        const int limit = QPixmapCache::cacheLimit();
        // The pixmap cache belongs to the whole process, so its limit is restored, and the
        // sentinel removed, however the test ends.
        const auto restore = qScopeGuard([limit] {
            QPixmapCache::setCacheLimit(limit);
            QPixmapCache::clear();
        });
        QPixmapCache::clear();
        // The limit is in kilobytes. A 24 by 24 pixmap of 32 bits takes 2,304 bytes, so about 28
        // would fill it, and 2,000 rounds of cached icons would push the sentinel out.
        QPixmapCache::setCacheLimit(64);
        QPixmap sentinel(8, 8);
        sentinel.fill(Qt::red);
        const QPixmapCache::Key kept = QPixmapCache::insert(sentinel);
        for (int i = 0; i < 2000; ++i) {
            const QIcon icon
                = Icons::icon(Icons::Kind::Check, QColor::fromRgb(i, 0, 255 - i % 256), 24);
            QVERIFY(!icon.pixmap(24, 24).isNull());
            QVERIFY(!icon.pixmap(QSize(24, 24), 2.0, QIcon::Disabled).isNull());
        }
        QPixmap found;
        // The sentinel can still be found only if the drawing above put next to nothing in the
        // cache.
        QVERIFY(QPixmapCache::find(kept, &found));

        const QIcon check = Icons::icon(Icons::Kind::Check, Qt::darkGreen, 20);
        const QIcon copy = check;
        // Equal cache keys mean the very same pixel data, so the copy uses the drawing already
        // made. The next check shows that another pixel ratio gets a drawing of its own: 20 units
        // at a ratio of 2.0 are 40 real pixels each way.
        QCOMPARE(copy.pixmap(20, 20).cacheKey(), check.pixmap(20, 20).cacheKey());
        QVERIFY(check.pixmap(QSize(20, 20), 2.0).cacheKey() != check.pixmap(20, 20).cacheKey());
        QCOMPARE(check.pixmap(QSize(20, 20), 2.0).size(), QSize(40, 40));
        // A disabled control's icon is faded, not the same drawing.
        const QImage normal = check.pixmap(20, 20).toImage();
        const QImage disabled = check.pixmap(20, 20, QIcon::Disabled).toImage();
        QVERIFY(normal != disabled);
    }
};

QTEST_MAIN(LoginTest)
#include "tst_login.moc"
