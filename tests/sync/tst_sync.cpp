#include "app/core/utils/currentevent.h"
#include "app/core/utils/getserviceutils.h"
#include "app/database/appdatabase.h"
#include "app/database/databaseservice.h"
#include "app/provider/ticketregistrationprovider.h"
#include "tools/demobackend/demobackend.h"

#include "support/awaittask.h"
#include "support/recordingcontext.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace kavrin;
using namespace kavrin::app;
using testsupport::awaitTask;
using testsupport::LogCapture;
using testsupport::RecordingContext;
using Fault = tools::DemoBackend::Fault;

namespace {

QList<TicketRegistrationList> cached(int count)
{
    QList<TicketRegistrationList> list;
    for (int i = 0; i < count; ++i) {
        TicketRegistrationList r;
        r.id = QStringLiteral("cached-%1").arg(i);
        r.fullName = QStringLiteral("Cached %1").arg(i);
        list.append(r);
    }
    return list;
}

} // namespace

class SyncTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<tools::DemoBackend> m_backend;
    std::unique_ptr<DatabaseService> m_database;
    std::unique_ptr<TicketRegistrationProvider> m_provider;
    std::shared_ptr<RecordingContext> m_context;
    int m_run = 0;

    void goOffline()
    {
        // Connections to this port are refused at once, as on a desk whose Wi-Fi is down.
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        qputenv("KAVRIN_BACKEND_URL",
            QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()).toUtf8());
    }

    int storedParticipants()
    {
        const auto rows
            = awaitTask(m_database->database().getTicketRegistrations(currentEventId()));
        return int(std::count_if(rows.cbegin(), rows.cend(),
            [](const TicketRegistration &r) { return r.isParticipant; }));
    }

private Q_SLOTS:
    void init()
    {
        m_backend = std::make_unique<tools::DemoBackend>();
        QVERIFY(m_backend->listen() != 0);
        qputenv("KAVRIN_BACKEND_URL", m_backend->baseUrl().toUtf8());
        GetServiceUtils::setTimeouts({});
        setCurrentEventId(m_backend->event().id);
        const QString path = m_dir.filePath(QStringLiteral("run%1/kavrin.db").arg(++m_run));
        m_database = std::make_unique<DatabaseService>([path] { return path; });
        awaitTask(m_database->initialize());
        m_provider = std::make_unique<TicketRegistrationProvider>(*m_database);
        m_context = std::make_shared<RecordingContext>();
    }

    void cleanup()
    {
        m_provider.reset();
        m_database.reset();
        m_backend.reset();
    }

    void offlineWithLocalRows_keepsThemAndEndsNotLoading()
    {
        awaitTask(m_database->saveTicketRegistrations(cached(120)));
        goOffline();
        LogCapture log;
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        QVERIFY(log.contains(QStringLiteral("Loaded 120 registrations from local database")));
        QVERIFY(std::any_of(log.lines().cbegin(), log.lines().cend(), [](const QString &line) {
            return line.startsWith(QLatin1String("Ticket Registration Data Error: "));
        }));
        QCOMPARE(m_provider->registrationList()->size(), 120);
        QVERIFY(!m_provider->isDataLoading());
    }

    void offlineWithoutLocalRows_flagGoesUpAndDown()
    {
        goOffline();
        QList<bool> flags;
        connect(m_provider.get(), &TicketRegistrationProvider::changed, this,
            [&] { flags.append(m_provider->isDataLoading()); });
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        QVERIFY(flags.contains(true));
        QCOMPARE(flags.last(), false);
        QVERIFY(!m_provider->registrationList());
    }

    void participantsAreAppendedAndSaved()
    {
        m_backend->setRegistrations(tools::DemoBackend::generateRegistrations(500));
        m_backend->setParticipants(tools::DemoBackend::generateRegistrations(20, 9000));
        awaitTask(m_provider->fetchParticipantList(m_context));
        QCOMPARE(m_provider->participants()->size(), 20);
        QVERIFY(m_provider->participants()->first().isParticipant);
        QVERIFY(!m_provider->registrationList());

        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        const auto &list = *m_provider->registrationList();
        QCOMPARE(list.size(), 520);
        QVERIFY(!list[499].isParticipant);
        QVERIFY(list[500].isParticipant && list[519].isParticipant);
        QCOMPARE(awaitTask(m_database->getTicketRegistrations()).size(), 520);
        QCOMPARE(storedParticipants(), 20);
        QCOMPARE(m_provider->registrationListModel()->response.size(), 520);
    }

    void participantAlreadyListed_isMarkedNotRepeated()
    {
        const QJsonArray registrations = tools::DemoBackend::generateRegistrations(10);
        m_backend->setRegistrations(registrations);
        // A walk-in who is both in the registrations and among the participants.
        m_backend->setParticipants(
            QJsonArray { registrations[3], tools::DemoBackend::generateRegistrations(1, 777)[0] });
        awaitTask(m_provider->fetchParticipantList(m_context));
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        const auto &list = *m_provider->registrationList();
        QCOMPARE(list.size(), 11);
        QVERIFY(list[3].isParticipant);
        // The save went through, so the cache follows the backend again.
        QCOMPARE(awaitTask(m_database->getTicketRegistrations()).size(), 11);
        QCOMPARE(storedParticipants(), 2);
    }

    void aFetchBelongsToTheEventItStartedFor()
    {
        const QString first = currentEventId();
        m_backend->setFault(Fault::delayed(QStringLiteral("/api/v1/ticket-registration"), 300));
        auto registrations = m_provider->fetchTicketRegistrationData(m_context);
        auto participants = m_provider->fetchParticipantList(m_context);
        // Signed out and into another event while both loads run.
        setCurrentEventId(QStringLiteral("another-event"));
        awaitTask(std::move(registrations));
        awaitTask(std::move(participants));
        QVERIFY(!m_provider->registrationList());
        QVERIFY(!m_provider->participants());
        QCOMPARE(awaitTask(m_database->database().getTicketRegistrations(first)).size(), 300);
        QVERIFY(awaitTask(
            m_database->database().getTicketRegistrations(QStringLiteral("another-event")))
                    .isEmpty());
    }

    void repeatedAndMissingIds_stillCacheTheRest()
    {
        QJsonArray answer = tools::DemoBackend::generateRegistrations(4);
        answer.append(answer.at(1)); // the same id again
        QJsonObject noId = answer.at(2).toObject();
        noId.remove(QStringLiteral("_id"));
        answer.append(noId);
        answer.append(noId);
        m_backend->setRegistrations(answer);
        m_backend->setParticipants({});
        LogCapture log;
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        QCOMPARE(m_provider->registrationList()->size(), 7);
        const auto rows
            = awaitTask(m_database->database().getTicketRegistrations(currentEventId()));
        QCOMPARE(rows.size(), 4);
        QVERIFY(log.contains(QStringLiteral(
            "Left 3 registrations out of the local database: their id is missing or repeated")));
        QVERIFY(m_context->messages.isEmpty());
    }

    void emptyAnswer_keepsTheLocalRows()
    {
        awaitTask(m_database->saveTicketRegistrations(cached(5)));
        m_backend->setRegistrations({});
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        QCOMPARE(m_provider->registrationList()->size(), 0);
        QCOMPARE(awaitTask(m_database->getTicketRegistrations()).size(), 5);
    }

    void failedParticipantRequest_keepsThePreviousParticipants()
    {
        awaitTask(m_provider->fetchParticipantList(m_context));
        const qsizetype before = m_provider->participants()->size();
        QVERIFY(before > 0);
        m_backend->setFault(
            Fault::withStatus(QStringLiteral("/api/v1/ticket-registration/participant-type"), 500));
        LogCapture log;
        awaitTask(m_provider->fetchParticipantList(m_context));
        QCOMPARE(m_provider->participants()->size(), before);
        QVERIFY(!m_provider->isDataLoading());
        QVERIFY(log.contains(QStringLiteral("Participant List Error: Failed to get Data")));

        m_backend->clearFaults();
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        QCOMPARE(
            m_provider->registrationList()->size(), m_backend->registrations().size() + before);
    }

    void bothFetchesTogether_endNotLoadingWithTheBackendList()
    {
        auto registrations = m_provider->fetchTicketRegistrationData(m_context);
        auto participants = m_provider->fetchParticipantList(m_context);
        awaitTask(std::move(registrations));
        awaitTask(std::move(participants));
        QVERIFY(!m_provider->isDataLoading());
        QVERIFY(m_provider->registrationList()->size() >= m_backend->registrations().size());
        QVERIFY(m_provider->participants());
    }

    void unparsableAnswer_keepsTheLocalList()
    {
        awaitTask(m_database->saveTicketRegistrations(cached(3)));
        Fault fault;
        fault.path = QStringLiteral("/api/v1/ticket-registration/all");
        fault.malformed = true;
        m_backend->setFault(fault);
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        QCOMPARE(m_provider->registrationList()->size(), 3);
        QCOMPARE(awaitTask(m_database->getTicketRegistrations()).size(), 3);
    }

    void refreshAfterAdd_bringsTheNewMemberIntoListAndCache()
    {
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        QJsonArray participants = tools::DemoBackend::generateRegistrations(2, 8000);
        m_backend->setParticipants(participants);
        awaitTask(m_provider->refreshAfterAdd(m_context));
        const auto &list = *m_provider->registrationList();
        const QString newId = participants[1].toObject().value(QStringLiteral("_id")).toString();
        QVERIFY(std::any_of(list.cbegin(), list.cend(),
            [&](const TicketRegistrationList &r) { return r.id == newId; }));
        QCOMPARE(storedParticipants(), 2);
    }
};

QTEST_GUILESS_MAIN(SyncTest)
#include "tst_sync.moc"
