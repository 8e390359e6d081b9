/*
 * Runs the desk's backend client against a demo backend in the same process and checks what the
 * caller gets back and what the desk is shown. Before a test, init() starts a fresh backend and
 * points a new client at it. The test then sets a fault or changes the settings, sends a request
 * through get(), post() or the client itself, and compares the result with what a RecordingContext
 * noted. Other tests compare settings, URLs, log text or stored sync times without a request.
 * Environment variables, QSettings and the session string are shared by the whole process, so a
 * test that changes them has to leave them clear for the next.
 */
#include "app/clients/backend/apiurls.h"
#include "app/clients/backend/getserviceutils.h"
#include "app/clients/backend/networkutils.h"
#include "app/core/session/sharedutils.h"
#include "app/core/settings/appsettings.h"
#include "app/core/utils/applog.h"
#include "app/state/addticketregistrationprovider.h"
#include "app/state/sessionprovider.h"
#include "tools/demobackend/demobackend.h"

#include "support/awaittask.h"
#include "support/recordingcontext.h"

#include <QJsonDocument>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

using namespace kavrin;
using namespace kavrin::app;
using namespace std::chrono_literals;
using testsupport::awaitTask;
using testsupport::RecordingContext;
using Fault = tools::DemoBackend::Fault;

namespace {

// A port on which nothing listens: connections to it are refused at once.
quint16 closedPort()
{
    // With no port given, the system picks a free one. The server closes when it goes out of
    // scope, after its port number has been read for the return, so the number is known but
    // nothing listens there any more.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// What get() hands back. A success fills only body; a failure fills failure and kind. On success
// kind stays empty, so comparing it with an expected kind also fails when a request succeeds that
// should not have.
struct GetOutcome
{
    QString body;
    QString failure;
    std::optional<BackendFailure::Kind> kind;
};

} // namespace

// Qt Test runs the private slots as tests, and init() and cleanup() around each run. A slot whose
// name ends in _data fills the table for the test of the same name, which then runs once per row,
// each time with a new backend and client.
class BackendTest : public QObject
{
    Q_OBJECT

    // The event the requests are for.
    QString m_event;

    // Made anew for each run, so a fault set by one test cannot reach the next.
    std::unique_ptr<tools::DemoBackend> m_backend;
    // Lives as long as the test object, so the settings written during the run are deleted with
    // it.
    QTemporaryDir m_settings;
    // The desk's settings and its client of the backend, made again whenever they change.
    AppSettings m_using;
    // Declared last, so it is destroyed before the settings and the backend it works with.
    std::unique_ptr<GetServiceUtils> m_client;

    // The pointer is set between init() and cleanup(), except after a test has reset it. The
    // reference ends with the next use() or pointAt(), so fetch it again after either.
    GetServiceUtils &client() { return *m_client; }
    ApiUrls urls() const { return m_client->urls(); }

    // Replaces the client as a whole. Timeouts set through client() belong to the old one, so a
    // test that needs both must change the settings first and the timeouts after.
    void use(AppSettings settings)
    {
        // The old client goes before its settings are overwritten, so it never exists beside
        // values it was not made with.
        m_client.reset();
        m_using = std::move(settings);
        m_client = std::make_unique<GetServiceUtils>(m_using);
    }

    // Changes the two addresses and keeps the rest of the current settings, such as the token.
    // Without a probe address the probe stays on the demo backend even when the base points
    // elsewhere, so a test can make the backend unreachable while the internet check still
    // succeeds.
    void pointAt(const QString &base, const QString &probe = {})
    {
        AppSettings settings = m_using;
        settings.backendUrl = base;
        settings.probeUrl
            = probe.isEmpty() ? m_backend->baseUrl() + QStringLiteral("/probe") : probe;
        use(settings);
    }

    // A GET as the providers make it: a failure is reported to the desk through the session.
    GetOutcome get(const QString &url, const std::shared_ptr<RecordingContext> &context)
    {
        GetOutcome outcome;
        // awaitTask() gives the finished result, so the coroutine client can be tested in
        // straight-line code.
        const BackendResult<QString> body = awaitTask(client().fetchData(url));
        if (body) {
            outcome.body = *body;
        } else {
            outcome.failure = body.failure().message;
            outcome.kind = body.failure().kind;
            // The report is awaited as well, so a test can compare the context's messages as soon
            // as get() returns.
            SessionProvider session;
            awaitTask(session.reportFailure(body.failure(), context));
        }
        return outcome;
    }

    // A POST as the walk-in registration makes it: the answer's message or the failure is shown.
    std::optional<QJsonObject> post(const QString &url, const QJsonObject &body,
        const std::shared_ptr<RecordingContext> &context)
    {
        // An empty optional means the request failed. An answer that arrived is returned even when
        // it says success is false, so a caller that cares must look at that field itself.
        const BackendResult<QJsonObject> answer = awaitTask(client().postData(url, body));
        if (!answer) {
            showFailure(answer.failure(), context);
            return std::nullopt;
        }
        AddTicketRegistrationProvider::showAnswerMessage(*answer, context);
        return *answer;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A QSettings made without arguments finds its store by these two names, and the tests
        // make such objects, so the names are set before the first of them.
        QCoreApplication::setOrganizationName(QStringLiteral("Kavrin"));
        QCoreApplication::setApplicationName(QStringLiteral("kavrin"));
        // The path holds only for QSettings objects created afterwards, so it is set once here,
        // ahead of all tests.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }

    void init()
    {
        m_backend = std::make_unique<tools::DemoBackend>();
        // A port of 0 means the backend is not listening. The check comes first because the base
        // URL used below needs the port.
        QVERIFY(m_backend->listen() != 0);
        AppSettings settings = AppSettings::builtIn();
        settings.apiToken = QStringLiteral("demo-token");
        // pointAt() starts from m_using, so the built-in settings have to be there first.
        // Otherwise the token or address a previous test chose would carry over.
        m_using = settings;
        pointAt(m_backend->baseUrl());
        // Taken again each time, because a test may overwrite m_event with an id of its own.
        m_event = m_backend->event().id;
    }

    void cleanup()
    {
        // The client goes first, so requests still under way end while the backend is there. A
        // test may already have reset the client; resetting it again does nothing.
        m_client.reset();
        m_backend.reset();
    }

    // The access code and the token go over https://, to this machine, or where a closed venue
    // network allows plain HTTP by name.
    void secrets_goOnlyWhereTheyAreSafe_data()
    {
        // Each row gives an address, the value of the variable that allows plain HTTP, and whether
        // secrets may go there. The scheme and the host name are also tried in other letter case,
        // since neither is case-sensitive.
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("allowPlain");
        QTest::addColumn<bool>("may");
        QTest::newRow("https") << QStringLiteral("https://events.example") << QByteArray() << true;
        QTest::newRow("HTTPS") << QStringLiteral("HTTPS://events.example") << QByteArray() << true;
        QTest::newRow("http to loopback")
            << QStringLiteral("http://127.0.0.1:8787") << QByteArray() << true;
        QTest::newRow("http to 127.8.0.1")
            << QStringLiteral("http://127.8.0.1") << QByteArray() << true;
        QTest::newRow("http to localhost")
            << QStringLiteral("http://LocalHost:8787") << QByteArray() << true;
        QTest::newRow("http to ::1") << QStringLiteral("http://[::1]:8787") << QByteArray() << true;
        QTest::newRow("http elsewhere")
            << QStringLiteral("http://events.example") << QByteArray() << false;
        // A private address is still another machine, so without the permission it is refused like
        // any other host.
        QTest::newRow("http to the venue network")
            << QStringLiteral("http://10.0.0.5:8787") << QByteArray() << false;
        // The host must match as a whole: this name begins with localhost but belongs to a
        // different domain.
        QTest::newRow("a name that starts like localhost")
            << QStringLiteral("http://localhost.events.example") << QByteArray() << false;
        QTest::newRow("plain HTTP allowed")
            << QStringLiteral("http://10.0.0.5:8787") << QByteArray("1") << true;
        // Only the exact value 1 gives the permission. Another value that sounds like consent,
        // such as yes, leaves plain HTTP refused.
        QTest::newRow("allowed only by 1")
            << QStringLiteral("http://10.0.0.5:8787") << QByteArray("yes") << false;
    }

    void secrets_goOnlyWhereTheyAreSafe()
    {
        QFETCH(QString, url);
        QFETCH(QByteArray, allowPlain);
        QFETCH(bool, may);
        qputenv("KAVRIN_ALLOW_PLAIN_HTTP", allowPlain);
        // A failing QCOMPARE returns from the test at once, so the variable is unset by a guard
        // and not by a last line that might not run.
        auto unset = qScopeGuard([] { qunsetenv("KAVRIN_ALLOW_PLAIN_HTTP"); });
        QCOMPARE(AppSettings::fromEnvironment().maySendSecretsTo(QUrl(url)), may);
    }

    void endpoints_keepTheirQueryAndEncodeValues()
    {
        // The address ends in a slash on purpose: the URLs expected below have a single slash
        // before api, so the base and the path must be joined without doubling it.
        qputenv("KAVRIN_BACKEND_URL", "http://desk.example:8080/");
        auto unset = qScopeGuard([] { qunsetenv("KAVRIN_BACKEND_URL"); });
        use(AppSettings::fromEnvironment());
        // A space and an ampersand both need encoding in a query: evt 1&2 must become evt%201%262,
        // or the ampersand would begin a new parameter.
        m_event = QStringLiteral("evt 1&2");
        QCOMPARE(urls().appLogin(QStringLiteral("A&B#1 x")),
            QStringLiteral("http://desk.example:8080/api/v1/access-code?accessCode=A%26B%231%20x"));
        // The parameters without a value, ticket and searchkey, stay in the query as empty ones
        // and are not dropped.
        QCOMPARE(urls().registerList(m_event),
            QStringLiteral("http://desk.example:8080/api/v1/ticket-registration/all?event="
                           "evt%201%262&ticket=&searchkey=&type=Ticket&skip=0&limit=10000"));
        QCOMPARE(urls().participantList(m_event),
            QStringLiteral("http://desk.example:8080/api/v1/ticket-registration/"
                           "participant-type?event=evt%201%262&limit=1000"));
        QCOMPARE(urls().getTicketList(QStringLiteral("e#9")),
            QStringLiteral("http://desk.example:8080/api/v1/ticket?event=e%239&type=Ticket"));
        // Here the id is a part of the path, so its slash becomes %2F. Left as it is, t/1 would be
        // read as two path segments.
        QCOMPARE(urls().postTicketRegistration(QStringLiteral("t/1")),
            QStringLiteral("http://desk.example:8080/api/v1/ticket-registration/t%2F1"));
    }

    void accessCodeWithAmpersandAndHash_reachesTheBackendWhole()
    {
        const auto context = std::make_shared<RecordingContext>();
        // Unencoded, the ampersand would begin another parameter and the hash a fragment, so the
        // backend would get only A as the code.
        const QString code = QStringLiteral("A&B#1");
        m_backend->setAccessCodeResponse(
            QJsonArray { QJsonObject { { QStringLiteral("accessCode"), code } } });
        const GetOutcome outcome = get(urls().appLogin(code), context);
        QVERIFY2(outcome.failure.isEmpty(), qPrintable(outcome.failure));
        QVERIFY(outcome.body.contains(QLatin1String("\"accessCode\":\"A&B#1\"")));
    }

    void get_unresolvableHost_sendsNothing()
    {
        // The .invalid domain is reserved and never resolves, so the test does not depend on the
        // network it runs in. The message expected below names only the host, not the whole URL.
        pointAt(QStringLiteral("http://kavrin-test.invalid"));
        const auto context = std::make_shared<RecordingContext>();
        const GetOutcome outcome = get(urls().registerList(m_event), context);
        QCOMPARE(outcome.failure, QStringLiteral("Cannot reach server: kavrin-test.invalid"));
        QCOMPARE(outcome.kind, BackendFailure::Kind::Unreachable);
        QCOMPARE(context->messages, QStringList { outcome.failure });
    }

    void get_statusesShowTheirMessage_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // 500 has a text of its own, while 418 and 404 share the general one.
        QTest::newRow("500") << 500 << QStringLiteral("status code: 500, - Bad Gateway");
        QTest::newRow("418") << 418 << QStringLiteral("Something went wrong.");
        QTest::newRow("404") << 404 << QStringLiteral("Something went wrong.");
    }

    void get_statusesShowTheirMessage()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        // The fault is bound to /api, which covers the list's address but not /probe.
        m_backend->setFault(Fault::withStatus(QStringLiteral("/api"), status));
        const auto context = std::make_shared<RecordingContext>();
        const GetOutcome outcome = get(urls().registerList(m_event), context);
        // The caller gets the same text for each of these statuses. The text that depends on the
        // status appears only when the session reports the failure to the desk.
        QCOMPARE(outcome.failure, QStringLiteral("Failed to get Data"));
        QCOMPARE(outcome.kind, BackendFailure::Kind::Status);
        QCOMPARE(context->messages, QStringList { message });
        QCOMPARE(context->splashReplacements, 0);
    }

    void get_401_signsOutThroughTheSplash()
    {
        // Stored first, so that finding it empty afterwards shows the sign-out removed it.
        SharedUtils::setString(QStringLiteral("evt-demo-2026"));
        m_backend->setFault(Fault::withStatus(QStringLiteral("/api"), 401));
        const auto context = std::make_shared<RecordingContext>();
        const GetOutcome outcome = get(urls().registerList(m_event), context);
        QCOMPARE(outcome.failure, QStringLiteral("Failed to get Data"));
        QCOMPARE(SharedUtils::getString(), QString());
        QCOMPARE(context->splashReplacements, 1);
        QCOMPARE(context->messages, QStringList { QStringLiteral("401 - Login Failed") });

        // A screen that is gone neither navigates nor shows, but the desk is signed out.
        SharedUtils::setString(QStringLiteral("evt-demo-2026"));
        context->mounted = false;
        get(urls().registerList(m_event), context);
        // The context counts over both requests, so 1 is still the replacement from the first; the
        // second added none.
        QCOMPARE(context->splashReplacements, 1);
        QCOMPARE(SharedUtils::getString(), QString());
    }

    void get_slowAnswer_timesOutSilently()
    {
        // The wait is 200 ms and the backend answers after 1500 ms, so the client must give up
        // long before an answer could arrive.
        client().setTimeouts({ 200ms });
        m_backend->setFault(Fault::delayed(QStringLiteral("/api"), 1500));
        const auto context = std::make_shared<RecordingContext>();
        const GetOutcome outcome = get(urls().registerList(m_event), context);
        QCOMPARE(outcome.failure, QStringLiteral("Request timeout"));
        QCOMPARE(outcome.kind, BackendFailure::Kind::TimedOut);
        QVERIFY(context->messages.isEmpty());
        // The request is aborted, not left open on the hung backend until it answers.
        QTest::qWait(100);
        // A reply is a child of its manager until it is deleted, so an empty list shows that the
        // request is gone. The short wait before lets a deferred deletion run.
        QVERIFY(client().manager().findChildren<QNetworkReply *>().isEmpty());
    }

    void get_refusedConnection_reachesTheCallerWithoutMessage()
    {
        pointAt(QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
        const auto context = std::make_shared<RecordingContext>();
        const GetOutcome outcome = get(urls().registerList(m_event), context);
        // Only the one word is looked for, in any letter case, so the test does not depend on the
        // exact wording of the error.
        QVERIFY(outcome.failure.contains(QLatin1String("refused"), Qt::CaseInsensitive));
        QCOMPARE(outcome.kind, BackendFailure::Kind::Network);
        QVERIFY(context->messages.isEmpty());
    }

    void get_decodesByTheDeclaredCharacterSet_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        // The letter é is the two bytes C3 A9 in UTF-8 and the single byte E9 in Latin-1. The rows
        // send one or the other and check which reading the content type leads to.
        QTest::newRow("JSON without a set is UTF-8")
            << QByteArray("application/json") << QByteArray("\"Jos\xc3\xa9\"")
            << QStringLiteral("\"José\"");
        QTest::newRow("declared Latin-1")
            << QByteArray("application/json; charset=ISO-8859-1") << QByteArray("\"Jos\xe9\"")
            << QStringLiteral("\"José\"");
        QTest::newRow("unknown set is Latin-1") << QByteArray("text/plain; charset=x-kavrin")
                                                << QByteArray("Jos\xe9") << QStringLiteral("José");
        // Read as Latin-1, C3 and A9 are two characters, so the UTF-8 bytes of é come out as Ã©.
        QTest::newRow("not JSON, no set is Latin-1")
            << QByteArray("text/plain") << QByteArray("Jos\xc3\xa9") << QStringLiteral("JosÃ©");
        // E9 opens a three-byte sequence in UTF-8, but a quote follows, so the body cannot be
        // decoded. The null text marks a row that expects a failure.
        QTest::newRow("invalid UTF-8 fails")
            << QByteArray("application/json") << QByteArray("\"Jos\xe9\"") << QString();
    }

    void get_decodesByTheDeclaredCharacterSet()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        Fault fault;
        fault.path = QStringLiteral("/api");
        fault.contentType = contentType;
        fault.body = body;
        m_backend->setFault(fault);
        const GetOutcome outcome
            = get(urls().registerList(m_event), std::make_shared<RecordingContext>());
        // isNull() and not isEmpty(), so that a row expecting an empty body could still be told
        // from one expecting a failure.
        if (text.isNull())
            QCOMPARE(outcome.kind, BackendFailure::Kind::BadBody);
        else
            QCOMPARE(outcome.body, text);
    }

    void post_answersAndFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("400") << 400 << QStringLiteral("Bad request");
        QTest::newRow("401") << 401 << QStringLiteral("Unauthorized");
        QTest::newRow("403") << 403 << QStringLiteral("Forbidden");
        QTest::newRow("404") << 404 << QStringLiteral("Not found");
        QTest::newRow("500") << 500 << QStringLiteral("Internal server error");
        // 422 is a status without a text of its own and gets the general one.
        QTest::newRow("422") << 422 << QStringLiteral("An error occurred");
        // 204 is a success in HTTP but brings no content. A POST needs a JSON object as its
        // answer, so this too ends as a failure, with the status in its message.
        QTest::newRow("204") << 204 << QStringLiteral("statusCode: 204");
    }

    void post_answersAndFailures()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        m_backend->setFault(Fault::withStatus(QStringLiteral("/api"), status));
        const auto context = std::make_shared<RecordingContext>();
        const auto answer = post(
            urls().postTicketRegistration(QStringLiteral("ticket-1")), QJsonObject {}, context);
        QVERIFY(!answer);
        QCOMPARE(context->messages, QStringList { message });
    }

    void post_success_withOtpSentShowsNothing()
    {
        const auto context = std::make_shared<RecordingContext>();
        // No fault is set, so the demo backend handles the registration itself. This shows that a
        // successful answer reaches the caller without a message on the desk.
        const auto answer = post(urls().postTicketRegistration(QStringLiteral("ticket-1")),
            QJsonObject { { QStringLiteral("firstName"), QStringLiteral("Walk In") },
                { QStringLiteral("authenticationId"),
                    QJsonObject { { QStringLiteral("number"), QStringLiteral("9876543210") },
                        { QStringLiteral("country"), 91 } } } },
            context);
        QVERIFY(answer);
        QCOMPARE(answer->value(QStringLiteral("success")).toBool(), true);
        QVERIFY(context->messages.isEmpty());
    }

    void post_successFalse_showsTheMessageAndReturnsTheAnswer()
    {
        // The request itself goes through and only the body says that the registration failed. So
        // this is an answer and not a failure: post() returns it, and the desk shows the backend's
        // own message.
        Fault fault;
        fault.path = QStringLiteral("/api");
        fault.contentType = "application/json";
        fault.body = R"({"success":false,"message":"Email already registered"})";
        m_backend->setFault(fault);
        const auto context = std::make_shared<RecordingContext>();
        const auto answer = post(
            urls().postTicketRegistration(QStringLiteral("ticket-1")), QJsonObject {}, context);
        QVERIFY(answer);
        QCOMPARE(context->messages, QStringList { QStringLiteral("Email already registered") });
    }

    void post_redirectedToAnotherServer_keepsTheToken()
    {
        // A second backend that records its requests. It is the place a followed redirect would
        // reach, so an empty list at the end shows that nothing was sent there.
        tools::DemoBackend elsewhere;
        QVERIFY(elsewhere.listen() != 0);
        // 307 tells a client to repeat the same method and body at the new address, so following
        // it would hand over the registration along with the token.
        m_backend->setFault(Fault::redirect(QStringLiteral("/api/v1/ticket-registration"), 307,
            (elsewhere.baseUrl() + QStringLiteral("/api/v1/ticket-registration/t")).toUtf8()));
        const auto context = std::make_shared<RecordingContext>();
        QVERIFY(!post(urls().postTicketRegistration(QStringLiteral("t")), QJsonObject {}, context));
        QVERIFY(elsewhere.requests().isEmpty());
        QCOMPARE(context->messages,
            QStringList { QStringLiteral("The backend redirected to another address") });
    }

    // The sign-in's access code follows a redirect only on its own server; elsewhere it is not
    // sent, whatever the status.
    void signIn_followsARedirectOnlyOnItsOwnServer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("sameServer");
        // 302 and 307 are treated alike although they differ on whether the method is kept,
        // because the code is in the URL and would travel either way.
        QTest::newRow("302 elsewhere") << 302 << false;
        QTest::newRow("307 elsewhere") << 307 << false;
        QTest::newRow("301 on the same server") << 301 << true;
        QTest::newRow("308 on the same server") << 308 << true;
    }

    void signIn_followsARedirectOnlyOnItsOwnServer()
    {
        QFETCH(int, status);
        QFETCH(bool, sameServer);
        tools::DemoBackend elsewhere;
        QVERIFY(elsewhere.listen() != 0);
        // Both backends are on this machine and differ by port, so the port counts when deciding
        // whether a redirect stays on the same server.
        const QString target = sameServer ? m_backend->baseUrl() : elsewhere.baseUrl();
        const QString code = m_backend->event().accessCode;
        const QString query = QStringLiteral("?accessCode=") + code;
        // The fault is bound to /moved and not to the whole of /api. With the wider path, the
        // redirect's target would be redirected again and the followed request would never be
        // answered.
        m_backend->setFault(Fault::redirect(QStringLiteral("/api/v1/moved"), status,
            (target + QStringLiteral("/api/v1/access-code") + query).toUtf8()));
        // Called directly and not through get(), because the request has to be marked as carrying
        // a secret.
        const BackendResult<QString> body = awaitTask(
            client().fetchData(m_backend->baseUrl() + QStringLiteral("/api/v1/moved") + query,
                GetServiceUtils::Carries::Secret));
        QVERIFY(elsewhere.requests().isEmpty());
        if (sameServer) {
            // The failure's message is read only if there is a failure, since the text may be
            // evaluated even when the check passes.
            QVERIFY2(body, qPrintable(body ? QString() : body.failure().message));
            QVERIFY(body->contains(m_backend->event().id));
            return;
        }
        QVERIFY(!body);
        QCOMPARE(body.failure().kind, BackendFailure::Kind::RedirectRefused);
        const auto context = std::make_shared<RecordingContext>();
        SessionProvider session;
        awaitTask(session.reportFailure(body.failure(), context));
        QCOMPARE(context->messages,
            QStringList { QStringLiteral("The backend redirected to another address") });
    }

    void post_redirectedOnTheSameServer_isFollowed()
    {
        // The fault covers only the address ending in /old, so the request that follows to /t gets
        // a real answer. 308 keeps the method and the body, so the registration arrives as it was
        // sent.
        m_backend->setFault(Fault::redirect(QStringLiteral("/api/v1/ticket-registration/old"), 308,
            (m_backend->baseUrl() + QStringLiteral("/api/v1/ticket-registration/t")).toUtf8()));
        const auto context = std::make_shared<RecordingContext>();
        const auto answer = post(urls().postTicketRegistration(QStringLiteral("old")),
            QJsonObject { { QStringLiteral("firstName"), QStringLiteral("Walk In") },
                { QStringLiteral("authenticationId"),
                    QJsonObject { { QStringLiteral("number"), QStringLiteral("9876543210") } } } },
            context);
        QVERIFY(answer);
    }

    void failedLogin_logsNoAccessCode()
    {
        // The sign-in fails in two ways, by a 404 here and by a refused connection further down,
        // because each may log the address by its own path through the code.
        m_backend->setFault(Fault::withStatus(QStringLiteral("/api/v1/access-code"), 404));
        testsupport::LogCapture log;
        get(urls().appLogin(QStringLiteral("SECRET-2026")), std::make_shared<RecordingContext>());
        pointAt(QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
        get(urls().appLogin(QStringLiteral("SECRET-2026")), std::make_shared<RecordingContext>());
        // Without this check the loop below would also pass if nothing had been logged at all.
        QVERIFY(!log.lines().isEmpty());
        for (const QString &line : log.lines())
            QVERIFY2(!line.contains(QLatin1String("SECRET")), qPrintable(line));
        // The masked form must be present, so the address is still logged for whoever reads it and
        // only the code in it is replaced.
        QVERIFY(std::any_of(log.lines().cbegin(), log.lines().cend(),
            [](const QString &line) { return line.contains(QLatin1String("accessCode=***")); }));
    }

    void logText_escapesControlCharacters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("logged");
        QTest::newRow("plain") << QStringLiteral("José") << QStringLiteral("José");
        // A line break is byte 0A and comes out as the four characters \x0a, so a name cannot
        // start a line of its own in the log.
        QTest::newRow("line break")
            << QStringLiteral("Ana\nFake line") << QStringLiteral("Ana\\x0aFake line");
        // Only the escape character is replaced; the rest of the terminal sequence, [2J, is
        // printable and stays.
        QTest::newRow("terminal escape")
            << QStringLiteral("\x1b[2JAna") << QStringLiteral("\\x1b[2JAna");
    }

    void logText_escapesControlCharacters()
    {
        QFETCH(QString, name);
        QFETCH(QString, logged);
        QCOMPARE(orNull(name), logged);
        QCOMPARE(orNull(std::nullopt), QStringLiteral("null"));
    }

    void builtInToken_goesOnlyToTheBuiltInBackend()
    {
        // Cleared first, so a token set in the environment the tests are run from does not change
        // the result.
        qunsetenv("KAVRIN_API_TOKEN");
        qputenv("KAVRIN_BACKEND_URL", "https://events.example.org");
        auto unset = qScopeGuard([] {
            qunsetenv("KAVRIN_BACKEND_URL");
            qunsetenv("KAVRIN_API_TOKEN");
        });
        // The backend address was overridden and no token was given, so the token must be empty
        // and not the built-in one.
        QCOMPARE(AppSettings::fromEnvironment().apiToken, QString());
        qputenv("KAVRIN_API_TOKEN", "issued");
        QCOMPARE(AppSettings::fromEnvironment().apiToken, QStringLiteral("issued"));
    }

    void post_wrongTokenIsUnauthorized()
    {
        // A copy of the current settings, so the address stays right and the token alone causes
        // the refusal.
        AppSettings wrong = m_using;
        wrong.apiToken = QStringLiteral("not-the-token");
        use(wrong);
        const auto context = std::make_shared<RecordingContext>();
        QVERIFY(!post(urls().postTicketRegistration(QStringLiteral("t")), QJsonObject {}, context));
        QCOMPARE(context->messages, QStringList { QStringLiteral("Unauthorized") });
    }

    void post_connectionFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("messages");
        // The order of the messages matters: without internet two are shown, one after the other,
        // and in the other rows just one.
        QTest::newRow("no internet") << QStringLiteral("offline")
                                     << QStringList { QStringLiteral("Failed"),
                                            QStringLiteral("An unexpected error occurred") };
        QTest::newRow("refused") << QStringLiteral("refused")
                                 << QStringList { QStringLiteral("No internet connection") };
        QTest::newRow("slow answer")
            << QStringLiteral("slow") << QStringList { QStringLiteral("Connection timed out") };
        QTest::newRow("not an object") << QStringLiteral(
            "malformed") << QStringList { QStringLiteral("An unexpected error occurred") };
    }

    void post_connectionFailures()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, messages);
        const QString closed = QStringLiteral("http://127.0.0.1:%1").arg(closedPort());
        // The probe's address is closed while the backend itself still runs, so the failure can
        // come only from the internet check.
        if (kind == QLatin1String("offline"))
            pointAt(m_backend->baseUrl(), closed + QStringLiteral("/probe"));
        else if (kind == QLatin1String("refused"))
            pointAt(closed, m_backend->baseUrl() + QStringLiteral("/probe"));
        else if (kind == QLatin1String("slow")) {
            // The first value is the one the GET tests shorten; it stays long here so that only
            // the other two can end this request. Both are far below the 1500 ms delay.
            client().setTimeouts({ 30s, 300ms, 300ms });
            m_backend->setFault(Fault::delayed(QStringLiteral("/api"), 1500));
        } else {
            Fault fault;
            fault.path = QStringLiteral("/api");
            fault.malformed = true;
            m_backend->setFault(fault);
        }
        const auto context = std::make_shared<RecordingContext>();
        QVERIFY(!post(urls().postTicketRegistration(QStringLiteral("t")), QJsonObject {}, context));
        QCOMPARE(context->messages, messages);
    }

    // A long answer taken on the network thread comes back as the caller's own request would:
    // the same body or the same failure, with its pieces handed over where they arrived.
    void networkThread_answersAsTheCallersOwnRequest_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("delayMs");
        QTest::newRow("the list") << 200 << 0;
        QTest::newRow("a failing backend") << 503 << 0;
        // This status is the normal one; the delay, well over the timeout set in the test, makes
        // the request fail.
        QTest::newRow("a hung backend") << 200 << 1500;
    }

    void networkThread_answersAsTheCallersOwnRequest()
    {
        QFETCH(int, status);
        QFETCH(int, delayMs);
        client().setTimeouts({ 200ms });
        // No row has both a failing status and a delay, so at most one of the two faults is set.
        if (status != 200)
            m_backend->setFault(Fault::withStatus(QStringLiteral("/api"), status));
        if (delayMs > 0)
            m_backend->setFault(Fault::delayed(QStringLiteral("/api"), delayMs));
        const QString url = urls().registerList(m_event);
        // The caller's own request is the reference. It is finished before the second one starts,
        // so both meet the backend in the same state.
        const BackendResult<GetServiceUtils::Body> here = awaitTask(client().fetchBody(url));

        // Filled on the network thread and read by the test, so each access takes the lock.
        struct Arrivals
        {
            QMutex lock;
            QSet<QThread *> threads;
            QByteArray bytes;
        };
        // Shared with the callback, which holds its own reference, so the data outlives the test
        // function if a piece should arrive late.
        const auto arrivals = std::make_shared<Arrivals>();
        const BackendResult<GetServiceUtils::Body> away
            = awaitTask(client().fetchBodyOnNetworkThread(
                url, GetServiceUtils::Carries::Nothing, [arrivals](QByteArrayView piece) {
                    const QMutexLocker locked(&arrivals->lock);
                    arrivals->threads.insert(QThread::currentThread());
                    arrivals->bytes += piece;
                }));
        QCOMPARE(away.ok(), here.ok());
        if (!here.ok()) {
            QCOMPARE(away.failure().kind, here.failure().kind);
            QCOMPARE(away.failure().message, here.failure().message);
            QCOMPARE(away.failure().notice, here.failure().notice);
            // The pieces of a failed answer are not handed over, so a receiver never has to undo a
            // part it has already used.
            QVERIFY(arrivals->bytes.isEmpty());
            return;
        }
        // Two empty bodies would also be equal, so this first makes sure that a real list has
        // arrived.
        QVERIFY(here->bytes.contains("\"response\""));
        QCOMPARE(away->bytes, here->bytes);
        QCOMPARE(away->contentType, here->contentType);
        const QMutexLocker locked(&arrivals->lock);
        // Joined in the order they came, the pieces give the whole body: none missing, doubled or
        // swapped.
        QCOMPARE(arrivals->bytes, away->bytes);
        // One thread took all the pieces, and the next line checks that it was not this one.
        QCOMPARE(arrivals->threads.size(), 1);
        QVERIFY(!arrivals->threads.contains(QThread::currentThread()));
    }

    // A sync's time is written off the UI thread: read back as set at once, on the disk once
    // written, the newest of two kept, gone with the settings when the desk signs out, and on
    // the disk when the desk stops.
    void syncedAt_isReadBackAtOnceAndKeptInOrder()
    {
        // QSettings reads a slash in a key as a group, so an event id with one has to be encoded.
        // The key looked up below has %2F in its place.
        const QString event = QStringLiteral("evt/with a slash");
        const QDateTime first
            = QDateTime::fromString(QStringLiteral("2026-12-01T09:00:00.000Z"), Qt::ISODateWithMs);
        const QDateTime second = first.addSecs(60);
        SyncTimes times;
        times.setSyncedAt(event, first);
        times.setSyncedAt(event, second);
        // Checked before the pool is waited for, so the value must be readable whether or not it
        // has been written yet.
        QCOMPARE(times.syncedAt(event), second);
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(times.syncedAt(event), second);
        // A new QSettings reads the store and not what times holds in memory. The first time is
        // 09:00 and the second 60 seconds later, so 09:01 shows that the later write won.
        QCOMPARE(QSettings().value(QStringLiteral("syncedAt/evt%2Fwith%20a%20slash")).toString(),
            QStringLiteral("2026-12-01T09:01:00.000Z"));

        // Signed out before the time was written: it does not come back after the wipe. The
        // desk's own id at the hub is no part of the session, and stays.
        SharedUtils::setString(QStringLiteral("evt-1"));
        QSettings().setValue(QStringLiteral("deskId"), QStringLiteral("desk-1"));
        times.setSyncedAt(event, second.addSecs(60));
        // Called right after the set, when the write may still be waiting in the pool. The wait
        // below gives such a write its chance to run, and the time must still be gone afterwards.
        SharedUtils::clear(times);
        QCOMPARE(times.syncedAt(event), std::nullopt);
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(times.syncedAt(event), std::nullopt);
        QCOMPARE(SharedUtils::getString(), QString());
        // Compares all the keys, so anything the wipe leaves behind besides the desk's id fails
        // the test.
        QCOMPARE(QSettings().allKeys(), QStringList { QStringLiteral("deskId") });
        QSettings().remove(QStringLiteral("deskId"));

        // A desk that stops writes what it had not written: its next start reads it.
        {
            // The block ends its life straight after the set, with no wait for the pool, so the
            // write has to be finished by the time the destructor returns.
            SyncTimes stopping;
            stopping.setSyncedAt(event, first);
        }
        QCOMPARE(SyncTimes().syncedAt(event), first);
        // Wipes the stored time, so the tests that follow start with empty settings.
        SharedUtils::clear(times);
    }

    // A client that ends with requests under way ends them as failures: nobody waits for ever,
    // even when no event loop runs again, as at the program's end.
    void endingClient_endsItsRequests_data()
    {
        QTest::addColumn<bool>("onNetworkThread");
        QTest::newRow("the UI thread's") << false;
        QTest::newRow("the network thread's") << true;
    }

    void endingClient_endsItsRequests()
    {
        QFETCH(bool, onNetworkThread);
        // Five seconds is far longer than the rest of the test needs, so the answer checked below
        // can come only from ending the client.
        m_backend->setFault(Fault::delayed(QStringLiteral("/api"), 5000));
        const QString url = urls().registerList(m_event);
        // Empty until the request has ended, which tells a request nobody answered from one that
        // ended as a failure.
        std::optional<BackendResult<GetServiceUtils::Body>> answer;
        QCoro::Task<BackendResult<GetServiceUtils::Body>> fetching
            = onNetworkThread ? client().fetchBodyOnNetworkThread(url) : client().fetchBody(url);
        QCoro::connect(std::move(fetching), this,
            [&answer](BackendResult<GetServiceUtils::Body> result) { answer = std::move(result); });
        // Waits until the backend has received the request, so the client really ends with it
        // under way and not before it was sent.
        QTRY_VERIFY(!m_backend->requests().isEmpty());
        m_client.reset();
        // The network thread's answer comes back through the caller's loop.
        if (onNetworkThread)
            QTRY_VERIFY(answer);
        // For the UI thread's request no event loop has run since the reset, so the failure must
        // have been delivered while the client was being destroyed.
        QVERIFY(answer);
        QVERIFY(!*answer);
        QCOMPARE(answer->failure().kind, BackendFailure::Kind::Network);
    }

    void hasInternet_isTheProbesStatus()
    {
        QVERIFY(awaitTask(client().hasInternet()));
        // Only the probe is made to fail. Its status decides the result, so a probe that answers
        // with 503 counts as no internet although the connection itself works.
        m_backend->setFault(Fault::withStatus(QStringLiteral("/probe"), 503));
        QVERIFY(!awaitTask(client().hasInternet()));
    }
};

// Provides a main() with a QCoreApplication, which is enough for the event loop and the network
// and needs no display. The moc output is included after it because the Q_OBJECT class is declared
// in this source and not in a header.
QTEST_GUILESS_MAIN(BackendTest)
#include "tst_backend.moc"
