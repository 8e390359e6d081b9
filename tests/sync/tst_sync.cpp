/*
 * Runs TicketRegistrationProvider against a demo backend on loopback and an SQLite file, and
 * checks that the list in memory, the participants and the cached rows agree after a sync. A fetch
 * goes from the provider through GetServiceUtils to the backend; what comes back is merged with
 * the participants and saved through DatabaseService under the session's event id. A test shapes
 * the answer first, by setting records or a fault on the backend, then awaits the fetch and reads
 * the provider, the database, the log and the recorded messages. ListCounter, which counts the
 * records of an answer that arrives in pieces, is fed bytes directly.
 */
#include "app/clients/backend/getserviceutils.h"
#include "app/database/appdatabase.h"
#include "app/database/databaseservice.h"
#include "app/model/listcounter.h"
#include "app/model/registrationlist.h"
#include "app/state/sessionprovider.h"
#include "app/state/ticketregistrationprovider.h"
#include "tools/demobackend/demobackend.h"

#include "support/awaittask.h"
#include "support/recordingcontext.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace kavrin;
using namespace kavrin::app;
using testsupport::awaitTask;
using testsupport::LogCapture;
using testsupport::RecordingContext;
using Fault = tools::DemoBackend::Fault;

// QFETCH and addColumn carry their values in a QVariant, so both column types of this program's
// own have to be known to the meta-type system. The macro has to stand outside any namespace,
// hence its place before the anonymous one.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(kavrin::app::TicketRegistrationProvider::Notices)

namespace {

// Rows to put in the database before a fetch. Their ids run from cached-0 to cached-(count-1), so
// a test can tell by an id whether a row came from here or from the backend's answer. No event id
// is set here: the caller names the event when it saves the list.
RegistrationList cached(int count)
{
    RegistrationList list;
    for (int i = 0; i < count; ++i) {
        TicketRegistrationList r;
        r.id = QStringLiteral("cached-%1").arg(i);
        r.fullName = QStringLiteral("Cached %1").arg(i);
        list.append(r);
    }
    return list;
}

} // namespace

// Qt Test calls init before and cleanup after each test function, and again for each data row, so
// no row sees what an earlier one left on the backend or in the database. The temporary folder is
// declared first and is therefore destroyed last, after whatever still has a file open in it.
class SyncTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<tools::DemoBackend> m_backend;
    // Held by value and kept from one test to the next, unlike the objects around it. A test may
    // leave another event in it, which is why init sets the event id again.
    SessionProvider m_session;
    std::unique_ptr<DatabaseService> m_database;
    std::unique_ptr<GetServiceUtils> m_client;
    std::unique_ptr<TicketRegistrationProvider> m_provider;
    // Stands in for the screen that asked for the fetch: its messages are what staff would have
    // been told. It is shared because the fetch takes it along while it runs.
    std::shared_ptr<RecordingContext> m_context;
    // Numbers the database folders, so each init starts on a file that does not exist yet. The
    // test that opens the file a second time builds the same path from this number.
    int m_run = 0;

    // Must come after init, as it replaces the client and provider made there. The database is
    // left alone, so rows saved before the call are still there for the new provider.
    void goOffline()
    {
        // Connections to this port are refused at once, as on a desk whose Wi-Fi is down.
        QTcpServer server;
        // Listening without a port number lets the system pick a free one. The server is a local,
        // so the port closes when this function returns; a fetch has to start after that to be
        // refused.
        server.listen(QHostAddress::LocalHost);
        connectTo(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()));
    }

    // A provider of its own that talks to the backend at `url`.
    void connectTo(const QString &url)
    {
        // The provider was built on the client, so it goes before the client does. The new pair is
        // then made the other way round, client first. Pointers, signal connections, page size and
        // time-outs taken from the old pair are gone after this call, so a test sets them
        // afterwards.
        m_provider.reset();
        m_client.reset();
        AppSettings settings = AppSettings::builtIn();
        settings.backendUrl = url;
        m_client = std::make_unique<GetServiceUtils>(settings);
        m_provider
            = std::make_unique<TicketRegistrationProvider>(*m_database, *m_client, m_session);
    }

    // Asks the database for the rows of the session's current event, not the provider for its
    // list, so it shows what was really saved. After a test has changed the event id it would
    // count the other event's rows.
    int storedParticipants()
    {
        // Kept in a named variable because the count below takes two iterators, which must belong
        // to the same container.
        const auto rows
            = awaitTask(m_database->database().getTicketRegistrations(m_session.eventId()));
        return int(std::count_if(rows.cbegin(), rows.cend(),
            [](const TicketRegistration &r) { return r.isParticipant; }));
    }

private Q_SLOTS:
    // The order matters: the backend must be listening before its base URL is handed to the
    // client, and the database must be initialized before the provider built on it is used.
    void init()
    {
        m_backend = std::make_unique<tools::DemoBackend>();
        // The port comes back as the result, and 0 means that the backend could not listen.
        // Stopping here avoids a row of failures that would look like faults of the sync.
        QVERIFY(m_backend->listen() != 0);
        m_session.setEventId(m_backend->event().id);
        const QString path = m_dir.filePath(QStringLiteral("run%1/kavrin.db").arg(++m_run));
        // The path is captured by value: the service keeps the function beyond the end of init,
        // when the local string is gone.
        m_database = std::make_unique<DatabaseService>([path] { return path; });
        awaitTask(m_database->initialize());
        connectTo(m_backend->baseUrl());
        m_context = std::make_shared<RecordingContext>();
    }

    // Takes things down against the order in which they depend on one another: the provider holds
    // references to the client and the database, and the client talks to the backend. Resetting
    // the database or client first would leave the provider with a dangling reference.
    void cleanup()
    {
        m_provider.reset();
        m_client.reset();
        m_database.reset();
        m_backend.reset();
    }

    // With 120 rows saved and the backend out of reach, the error goes to the log while the 120
    // stay listed. The loading flag has to come down on this failing path too, or the desk would
    // show a load that never ends.
    void offlineWithLocalRows_keepsThemAndEndsNotLoading()
    {
        awaitTask(m_database->saveTicketRegistrations(cached(120), m_session.eventId()));
        goOffline();
        LogCapture log;
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        QVERIFY(log.contains(QStringLiteral("Loaded 120 registrations from local database")));
        // Looks just at the start of the line, since the rest is the network error's own text,
        // which differs between systems.
        QVERIFY(std::any_of(log.lines().cbegin(), log.lines().cend(), [](const QString &line) {
            return line.startsWith(QLatin1String("Ticket Registration Data Error: "));
        }));
        QCOMPARE(m_provider->registrationList()->size(), 120);
        QVERIFY(!m_provider->isDataLoading());
    }

    // Records the loading flag at each change signal, so a flag raised and lowered inside one
    // fetch is still seen. Looking at it after the fetch alone would pass even if it had never
    // gone up.
    void offlineWithoutLocalRows_flagGoesUpAndDown()
    {
        goOffline();
        QList<bool> flags;
        connect(m_provider.get(), &TicketRegistrationProvider::changed, this,
            [&] { flags.append(m_provider->isDataLoading()); });
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        QVERIFY(flags.contains(true));
        QCOMPARE(flags.last(), false);
        // With neither an answer nor local rows there is no list at all. That is a different state
        // from a list of size 0, which a backend that answers with no records leaves behind.
        QVERIFY(!m_provider->registrationList());
    }

    // The participants are loaded first and on their own, which must not make a registration list.
    // The list fetch then joins them on behind: indices 0 to 499 are the registrations and 500 to
    // 519 the 20 participants, 520 in all, both in memory and in the cache.
    void participantsAreAppendedAndSaved()
    {
        m_backend->setRegistrations(tools::DemoBackend::generateRegistrations(500));
        // The second argument keeps these 20 apart from the 500 above. Were any id the same, the
        // record would be marked in place and the total would fall short of 520.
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
        QCOMPARE(awaitTask(m_database->getTicketRegistrations(m_session.eventId())).size(), 520);
        QCOMPARE(storedParticipants(), 20);
        QCOMPARE(m_provider->registrationListModel()->response.size(), 520);
    }

    // Ten registrations and two participants, one of whom is registration 3, give 11 records and
    // not 12. The shared one keeps its place at index 3 and gains the participant mark; the other
    // is added at the end.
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
        QCOMPARE(awaitTask(m_database->getTicketRegistrations(m_session.eventId())).size(), 11);
        // Both count: the registration that was marked and the walk-in that was added.
        QCOMPARE(storedParticipants(), 2);
    }

    // A fetch keeps the event it started with, even when the session moves on before the answer
    // comes. Its records may be cached under that first event, but must neither show up in the
    // list of the new event nor be stored as its rows.
    void aFetchBelongsToTheEventItStartedFor()
    {
        // Copied now, because once the session has changed it can no longer name the first event.
        const QString first = m_session.eventId();
        // The path given is the common beginning of the registration and the participant path. The
        // delay keeps both answers back until the event id below has changed; without it the loads
        // might end first and the test would prove nothing.
        m_backend->setFault(Fault::delayed(QStringLiteral("/api/v1/ticket-registration"), 300));
        auto registrations = m_provider->fetchTicketRegistrationData(m_context);
        auto participants = m_provider->fetchParticipantList(m_context);
        // Signed out and into another event while both loads run.
        m_session.setEventId(QStringLiteral("another-event"));
        awaitTask(std::move(registrations));
        awaitTask(std::move(participants));
        QVERIFY(!m_provider->registrationList());
        QVERIFY(!m_provider->participants());
        QCOMPARE(awaitTask(m_database->database().getTicketRegistrations(first)).size(), 300);
        QVERIFY(awaitTask(
            m_database->database().getTicketRegistrations(QStringLiteral("another-event")))
                    .isEmpty());
    }

    // The answer holds 4 good records, one of them again, and one without an id twice: 7 in all.
    // The list shows all 7, as the backend sent them, while the cache, which goes by id, takes 4
    // and leaves 3 out. That is logged and staff get no message, since the desk can work on.
    void repeatedAndMissingIds_stillCacheTheRest()
    {
        QJsonArray answer = tools::DemoBackend::generateRegistrations(4);
        answer.append(answer.at(1)); // the same id again
        // Taken from a record that is otherwise complete, so the missing id is the one thing that
        // sets it apart.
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
            = awaitTask(m_database->database().getTicketRegistrations(m_session.eventId()));
        QCOMPARE(rows.size(), 4);
        QVERIFY(log.contains(QStringLiteral(
            "Left 3 registrations out of the local database: their id is missing or repeated")));
        QVERIFY(m_context->messages.isEmpty());
    }

    // The list moved on between two pages: a record the first page gave comes again on the
    // second, and is listed and cached once, where it first came.
    void aRecordOfAnEarlierPage_isListedOnce()
    {
        // With pages of 4, the first holds records 0 to 3 and the second 4, 1, 6, 7. Record 1 is
        // dropped from the second page, which leaves the order 0, 1, 2, 3, 4, 6, 7 and seven rows
        // in the cache.
        QJsonArray answer = tools::DemoBackend::generateRegistrations(8);
        answer.replace(5, answer.at(1));
        m_backend->setRegistrations(answer);
        m_backend->setParticipants({});
        m_provider->setPageSize(4);
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        QStringList listed;
        for (const TicketRegistrationList &record : *m_provider->registrationList())
            listed.append(*record.id);
        QStringList expected;
        for (int i : { 0, 1, 2, 3, 4, 6, 7 })
            expected.append(answer.at(i).toObject().value(QStringLiteral("_id")).toString());
        QCOMPARE(listed, expected);
        QCOMPARE(awaitTask(m_database->getTicketRegistrations(m_session.eventId())).size(), 7);
    }

    // Each row gives the number of records on the backend, the fault it plays, the skip values
    // that should be asked for in order, the number listed and a line to find in the log, where an
    // empty one means that none is looked for.
    void paging_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QStringList>("skips");
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("logged");
        Fault none;
        Fault noTotal;
        noTotal.omitTotalCount = true;
        Fault sameAgain;
        sameAgain.ignoreSkip = true;
        const QString all = QStringLiteral("/api/v1/ticket-registration/all");
        // Limits both faults to the list's path, so the other requests are answered as usual. The
        // paths also tell the test that there is a fault to set.
        noTotal.path = sameAgain.path = all;
        // Pages of 4.
        QTest::newRow("exactly one page")
            << 4 << none << QStringList { QStringLiteral("0") } << 4 << QString();
        // The fifth record needs a second page, asked for with skip=4. The row before shows the
        // other side of the edge: 4 records of 4 named in the total end the fetch without a
        // request for an empty page.
        QTest::newRow("one over a page")
            << 5 << none << QStringList { QStringLiteral("0"), QStringLiteral("4") } << 5
            << QString();
        QTest::newRow("three pages")
            << 12 << none
            << QStringList { QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("8") } << 12
            << QString();
        // Without a total there is no telling how many pages follow, so the fetch ends after the
        // first: 4 of the 5 records are listed and the log says that the list may be short.
        QTest::newRow("no total count") << 5 << noTotal << QStringList { QStringLiteral("0") } << 4
                                        << QStringLiteral("The backend gave no total count: only "
                                                          "the first 4 registrations were fetched");
        Fault claimsMore;
        // The backend has 6 records but names 12. The pages at 0, 4 and 8 are asked for, giving 4,
        // 2 and 0 records; the empty page must not be taken for an error or for an empty list.
        claimsMore.claimedTotal = 12;
        claimsMore.path = all;
        QTest::newRow("a total beyond the list")
            << 6 << claimsMore
            << QStringList { QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("8") } << 6
            << QString();
        // A backend that ignores skip sends the first 4 again for the second page. Nothing new
        // came, so the fetch stops there, although 9 records would call for a third page at
        // skip=8. Going on would bring the same 4 each time.
        QTest::newRow("skip ignored")
            << 9 << sameAgain << QStringList { QStringLiteral("0"), QStringLiteral("4") } << 4
            << QStringLiteral("The backend sent registrations it had already sent for skip=4: "
                              "kept the 4 distinct ones");
    }

    void paging()
    {
        QFETCH(int, count);
        QFETCH(Fault, fault);
        QFETCH(QStringList, skips);
        QFETCH(int, listed);
        QFETCH(QString, logged);
        const QJsonArray registrations = tools::DemoBackend::generateRegistrations(count);
        m_backend->setRegistrations(registrations);
        // The plain rows leave the path empty and run against a backend without faults.
        if (!fault.path.isEmpty())
            m_backend->setFault(fault);
        // Set after init has made the provider and before the fetch. Each expected skip value
        // above is a multiple of this 4.
        m_provider->setPageSize(4);
        LogCapture log;
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));

        QStringList asked;
        // The backend keeps the requests it got, so this checks the paging as it went over the
        // wire. The question mark in the prefix picks out the list requests and passes over the
        // rest.
        for (const QString &request : m_backend->requests()) {
            if (request.startsWith(QLatin1String("/api/v1/ticket-registration/all?"))) {
                QCOMPARE(QUrlQuery(QUrl(request)).queryItemValue(QStringLiteral("limit")),
                    QStringLiteral("4"));
                asked.append(QUrlQuery(QUrl(request)).queryItemValue(QStringLiteral("skip")));
            }
        }
        QCOMPARE(asked, skips);
        QCOMPARE(m_provider->registrationList()->size(), listed);
        // The right count could hide pages joined in the wrong order or a record standing in for
        // another, so the ids are compared one by one. In the rows that list less than the backend
        // has, it is the first records that are listed.
        for (int i = 0; i < listed; ++i)
            QCOMPARE(*m_provider->registrationList()->at(i).id,
                registrations.at(i).toObject().value(QStringLiteral("_id")).toString());
        QCOMPARE(
            m_provider->registrationListModel()->totalCount.has_value(), !fault.omitTotalCount);
        if (!logged.isEmpty())
            QVERIFY2(log.contains(logged), qPrintable(log.lines().join(QLatin1Char('\n'))));
        QCOMPARE(awaitTask(m_database->getTicketRegistrations(m_session.eventId())).size(), listed);
    }

    // A second sync takes the records it knows from the list before and reads the changed ones:
    // its pages, read side by side, join in their order, as the backend has them now.
    void paging_aSecondSync_listsThePagesAsTheyAreNow_data()
    {
        // The counts are chosen against pages of 4: 12 fills three pages, 14 leaves 2 records on
        // the last of four, and 9 leaves 1 on the last of three.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("changes");
        QTest::newRow("three pages, two changed") << 12 << 2;
        QTest::newRow("a short last page, five changed") << 14 << 5;
        QTest::newRow("nothing changed") << 9 << 0;
    }

    void paging_aSecondSync_listsThePagesAsTheyAreNow()
    {
        QFETCH(int, count);
        QFETCH(int, changes);
        m_backend->setRegistrations(tools::DemoBackend::generateRegistrations(count));
        m_provider->setPageSize(4);
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        // Switched on after the first fetch, so that one gives the known list and the changes fall
        // in the syncs that follow.
        m_backend->setChangesPerList(changes);
        // Two rounds, because the second one compares with a list that was itself put together
        // from kept and newly read records. An error in that merge could go unseen after one
        // round.
        for (int sync = 0; sync < 2; ++sync) {
            awaitTask(m_provider->fetchTicketRegistrationData(m_context));
            // Read after the sync, as the backend changes its records when it is asked for the
            // list. A copy taken before would hold the old values.
            const QJsonArray now = m_backend->registrations();
            const auto &list = *m_provider->registrationList();
            QCOMPARE(list.size(), now.size());
            const auto cached = awaitTask(m_database->getTicketRegistrations(m_session.eventId()));
            QCOMPARE(cached.size(), now.size());
            for (qsizetype i = 0; i < now.size(); ++i) {
                const TicketRegistrationList fresh
                    = TicketRegistrationList::fromJson(now.at(i).toObject());
                QCOMPARE(list.at(i), fresh);
                QCOMPARE(cached.at(i).id, fresh.id);
                QCOMPARE(cached.at(i).emailId, fresh.emailId);
            }
        }
    }

    // Once the desk searches, it keeps an index of its list, and a sync's new list gets one made
    // from the one before, its changed records apart.
    void searchIndex_followsTheListOnceWanted()
    {
        // Before anyone has asked for the index none may be made, since it costs time and memory
        // on a desk that never searches. The short wait gives an index made in the background time
        // to turn up, so the check does not pass merely by being early.
        m_backend->setRegistrations(tools::DemoBackend::generateRegistrations(40));
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        QTest::qWait(50);
        QVERIFY(!m_provider->searchIndex());
        m_provider->wantSearchIndex();
        // The index is made in the background, so it is polled for. Its presence is not enough:
        // isOf tells whether it belongs to the list now held or still to the one before.
        QTRY_VERIFY(m_provider->searchIndex()
            && m_provider->searchIndex()->isOf(*m_provider->registrationList()));
        QCOMPARE(m_provider->searchIndex()->looseCount(), 0);

        m_backend->setChangesPerList(3);
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        QTRY_VERIFY(m_provider->searchIndex()->isOf(*m_provider->registrationList()));
        // A changed e-mail address is no searched text: the index is the one before's, whole.
        QCOMPARE(m_provider->searchIndex()->looseCount(), 0);
        // Taken from the backend as it stands after its own changes, so the new name at index 7 is
        // the one difference from the list the desk holds.
        QJsonArray renamed = m_backend->registrations();
        QJsonObject record = renamed.at(7).toObject();
        record.insert(QStringLiteral("fullName"), QStringLiteral("Quillon Renamed"));
        renamed.replace(7, record);
        // Switched off again, or the next list would bring changes of its own beside the renamed
        // record.
        m_backend->setChangesPerList(0);
        m_backend->setRegistrations(renamed);
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        QTRY_VERIFY(m_provider->searchIndex()->isOf(*m_provider->registrationList()));
        // One record's searched text differs, so one is kept apart while the rest of the index is
        // carried over. The search must still find it, at its place 7 in the list.
        QCOMPARE(m_provider->searchIndex()->looseCount(), 1);
        QCOMPARE(
            m_provider->searchIndex()->find(QStringLiteral("quillon")), QList<qsizetype> { 7 });
    }

    // Ten records in pages of 4 need skips 0, 4 and 8, and the last one fails with status 500. The
    // 8 records that did arrive are thrown away: a part saved over the cache would lose people
    // staff could find before. List and cache stay at the 6 old rows.
    void aPageThatFails_leavesTheCacheAsItWas()
    {
        awaitTask(m_database->saveTicketRegistrations(cached(6), m_session.eventId()));
        m_backend->setRegistrations(tools::DemoBackend::generateRegistrations(10));
        // The fault is tied to one page, so the pages before it succeed and there is something
        // half done to get wrong.
        m_backend->setFault(Fault::onPage(
            QStringLiteral("/api/v1/ticket-registration/all"), QStringLiteral("skip=8"), 500));
        m_provider->setPageSize(4);
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        QCOMPARE(m_provider->registrationList()->size(), 6);
        const auto rows = awaitTask(m_database->getTicketRegistrations(m_session.eventId()));
        QCOMPARE(rows.size(), 6);
        QCOMPARE(*rows.first().id, QStringLiteral("cached-0"));
        QVERIFY(!m_provider->isDataLoading());
    }

    // The rows of an ordinary event, column by column, as the cache has always stored them.
    void tenThousandRegistrations_areSavedAsTheyAlwaysWere()
    {
        m_backend->setRegistrations(tools::DemoBackend::generateRegistrations(10000));
        m_backend->setParticipants(tools::DemoBackend::generateRegistrations(1000, 50000));
        awaitTask(m_provider->fetchParticipantList(m_context));
        // A fetch and save of 11,000 records can outlast the usual wait, so this one is given
        // 60,000 ms.
        awaitTask(m_provider->fetchTicketRegistrationData(m_context), 60000);
        QCOMPARE(m_provider->registrationList()->size(), 11000);

        // One digest over all the rows stands for comparing 11,000 of them column by column. It
        // tells that something changed but not what; to find that, the rows have to be looked at.
        QCryptographicHash digest(QCryptographicHash::Sha256);
        {
            // A connection with a name of its own reads the file beside the service, so the stored
            // values are seen as SQLite has them and not as the service turns them into records.
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("golden"));
            db.setDatabaseName(m_dir.filePath(QStringLiteral("run%1/kavrin.db").arg(m_run)));
            QVERIFY(db.open());
            // Rows are sorted by id, which makes the digest independent of the order they were
            // written in. The typeof columns tell apart values that read the same as text, such as
            // a number and its digits.
            QSqlQuery query(db);
            // created_at is the time of the save for records that have none: left out.
            QVERIFY(query.exec(QStringLiteral(
                "SELECT id, event_id, first_name, full_name, designation, company_name, "
                "authentication_id, key_image, email_id, phone_code, ticket_number, ticket_id, "
                "ticket_title, ticket_thumbnail, is_participant, typeof(first_name), "
                "typeof(designation), typeof(email_id), typeof(ticket_number) "
                "FROM ticket_registrations ORDER BY id")));
            while (query.next()) {
                // The query selects 15 stored columns and 4 typeof values, 19 together. A column
                // added to the query needs this number raised, and either change gives a different
                // digest.
                for (int column = 0; column < 19; ++column) {
                    const QVariant value = query.value(column);
                    // A null gets a mark of its own, as it would otherwise turn into the same
                    // empty text as an empty string.
                    digest.addData(
                        value.isNull() ? QByteArrayLiteral("<null>") : value.toString().toUtf8());
                    // Closes each value, so that "ab" followed by "c" does not give the same bytes
                    // as "a" followed by "bc".
                    digest.addData(QByteArrayLiteral("\x1f"));
                }
            }
        }
        // Comes after the inner block because the connection may be removed once no QSqlDatabase
        // or QSqlQuery uses it any more; Qt warns and the query stops working otherwise.
        QSqlDatabase::removeDatabase(QStringLiteral("golden"));
        QCOMPARE(digest.result().toHex(),
            QByteArrayLiteral("cbd8fa20beecec4a2d82567a300d7ac29e9237e1ea9ea3880face1adb14ffad5"));
    }

    // The first sync leaves 30 records in memory, and the second has to start from those. Reading
    // the rows back from the database would cost a full load at each sync and give the same list.
    void secondSync_doesNotReadTheCacheAgain()
    {
        m_backend->setRegistrations(tools::DemoBackend::generateRegistrations(30));
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        m_backend->setRegistrations(tools::DemoBackend::generateRegistrations(31));
        // Made after the first sync, so lines that one wrote cannot satisfy or break the checks
        // below.
        LogCapture log;
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        QVERIFY(
            log.contains(QStringLiteral("Kept 30 registrations of the local database in memory")));
        QVERIFY(
            !log.lines().join(QLatin1Char('\n')).contains(QLatin1String("from local database")));
        QCOMPARE(m_provider->registrationList()->size(), 31);
        QCOMPARE(awaitTask(m_database->getTicketRegistrations(m_session.eventId())).size(), 31);
    }

    void secondSync_sharesTheTextsOfUnchangedRecords()
    {
        QJsonArray registrations = tools::DemoBackend::generateRegistrations(6);
        m_backend->setRegistrations(registrations);
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        // A copy, because the fetch below replaces the provider's list and the comparison needs
        // the old records. The later one is a reference into the provider, so it is not used again
        // once another fetch has run.
        const TicketRegistrationProvider::Registrations before = *m_provider->registrationList();

        QJsonObject changed = registrations.at(2).toObject();
        changed.insert(QStringLiteral("fullName"), QStringLiteral("Renamed Guest"));
        registrations.replace(2, changed);
        m_backend->setRegistrations(registrations);
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        const TicketRegistrationProvider::Registrations &after = *m_provider->registrationList();

        QCOMPARE(after.size(), 6);
        QCOMPARE(*after.at(2).fullName, QStringLiteral("Renamed Guest"));
        QCOMPARE(*after.at(2).firstName, *before.at(2).firstName);
        // An unchanged record is the record held before, its texts held once: a million names
        // are not kept twice, nor read again.
        for (const qsizetype i : { 0, 1, 3, 4, 5 }) {
            QCOMPARE(after.at(i), before.at(i));
            // Equal values are not enough here: a record read afresh would pass the comparison
            // above and still take memory a second time.
            QVERIFY(after.isSharedAt(i, before, i));
        }
        QVERIFY(after.at(0).ticket->title.isSharedWith(before.at(0).ticket->title));
        // The counterpart: the renamed record must have been read anew, otherwise the sharing
        // check could be passing for everything.
        QVERIFY(!after.isSharedAt(2, before, 2));
        // Values stay as the answer gave them, the creation time included.
        QCOMPARE(after.at(0).createdAt->timeSpec(), Qt::UTC);
        QCOMPARE(after.at(2).createdAt->timeSpec(), Qt::UTC);

        // A record that is a participant no more is not one because it was before, nor is one
        // whose bytes are another's.
        awaitTask(m_provider->fetchParticipantList(m_context));
        QJsonObject participant = registrations.at(4).toObject();
        // This participant is sent with the very bytes of registration 4, so a record recognised
        // by its bytes could carry the wrong mark. The mark has to follow the latest participant
        // list: set after this sync, gone after the one with no participants, in memory and in the
        // cache.
        m_backend->setParticipants(QJsonArray { participant });
        awaitTask(m_provider->fetchParticipantList(m_context));
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        QVERIFY(m_provider->registrationList()->at(4).isParticipant);
        m_backend->setParticipants(QJsonArray {});
        awaitTask(m_provider->fetchParticipantList(m_context));
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        QVERIFY(!m_provider->registrationList()->at(4).isParticipant);
        const auto cached = awaitTask(m_database->getTicketRegistrations(m_session.eventId()));
        QCOMPARE(cached.size(), 6);
        QCOMPARE(*cached.at(2).fullName, QStringLiteral("Renamed Guest"));
        QVERIFY(!cached.at(4).isParticipant);
    }

    // An empty answer is shown as it is, a list of size 0, but it does not wipe the cache. The 5
    // saved rows stay, so a backend that has lost its records for a moment does not take the
    // desk's copy with it.
    void emptyAnswer_keepsTheLocalRows()
    {
        awaitTask(m_database->saveTicketRegistrations(cached(5), m_session.eventId()));
        m_backend->setRegistrations({});
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        QCOMPARE(m_provider->registrationList()->size(), 0);
        QCOMPARE(awaitTask(m_database->getTicketRegistrations(m_session.eventId())).size(), 5);
    }

    // A failed request leaves the participants of the last good one in place, and the next list
    // fetch still joins them on. Clearing them on failure would drop those people from the list
    // and then from the cache.
    void failedParticipantRequest_keepsThePreviousParticipants()
    {
        awaitTask(m_provider->fetchParticipantList(m_context));
        const qsizetype before = m_provider->participants()->size();
        // These are the participants the backend starts with. Were there none, keeping them and
        // losing them would look the same.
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
        // A QCoro task starts to run when it is called, so both requests are under way before the
        // first wait. Calling the second one after the first wait would test two fetches in a row
        // instead.
        auto registrations = m_provider->fetchTicketRegistrationData(m_context);
        auto participants = m_provider->fetchParticipantList(m_context);
        awaitTask(std::move(registrations));
        awaitTask(std::move(participants));
        QVERIFY(!m_provider->isDataLoading());
        // A lower bound, as the participants may be in the list too. The exact count is checked by
        // the next test, which fixes the order of the answers.
        QVERIFY(m_provider->registrationList()->size() >= m_backend->registrations().size());
        QVERIFY(m_provider->participants());
    }

    // "Sync" starts both fetches at once; the participants it fetched are in the list it leaves,
    // whichever answer comes first, saved once.
    void oneSync_holdsTheParticipantsItFetched_data()
    {
        // Names the path whose answer is held back, which settles which of the two loads ends
        // last. Left to chance, the rarer order would hardly be tested.
        QTest::addColumn<QString>("slow");
        QTest::newRow("registrations last") << QStringLiteral("/api/v1/ticket-registration/all");
        QTest::newRow("participants last")
            << QStringLiteral("/api/v1/ticket-registration/participant-type");
    }

    void oneSync_holdsTheParticipantsItFetched()
    {
        QFETCH(QString, slow);
        m_backend->setRegistrations(tools::DemoBackend::generateRegistrations(500));
        m_backend->setParticipants(tools::DemoBackend::generateRegistrations(20, 9000));
        m_backend->setFault(Fault::delayed(slow, 300));
        LogCapture log;
        auto registrations = m_provider->fetchTicketRegistrationData(m_context);
        auto participants = m_provider->fetchParticipantList(m_context);
        awaitTask(std::move(registrations));
        awaitTask(std::move(participants));
        const auto &list = *m_provider->registrationList();
        QCOMPARE(list.size(), 520);
        QVERIFY(list[500].isParticipant && list[519].isParticipant);
        QCOMPARE(awaitTask(m_database->getTicketRegistrations(m_session.eventId())).size(), 520);
        QCOMPARE(storedParticipants(), 20);
        // Saving once per answer would end with the same rows, so the log is what shows it: one
        // line that starts with "Saved " for the two fetches together.
        QCOMPARE(std::count_if(log.lines().cbegin(), log.lines().cend(),
                     [](const QString &line) { return line.startsWith(QLatin1String("Saved ")); }),
            1);
        QVERIFY(!m_provider->isDataLoading());
    }

    // The malformed answer comes with no failing status, so it is the reading of the body that has
    // to notice. The 3 local rows must stay both listed and cached.
    void unparsableAnswer_keepsTheLocalList()
    {
        awaitTask(m_database->saveTicketRegistrations(cached(3), m_session.eventId()));
        Fault fault;
        fault.path = QStringLiteral("/api/v1/ticket-registration/all");
        fault.malformed = true;
        m_backend->setFault(fault);
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        QCOMPARE(m_provider->registrationList()->size(), 3);
        QCOMPARE(awaitTask(m_database->getTicketRegistrations(m_session.eventId())).size(), 3);
    }

    // Answers no backend should send: the desk says what it can, works on with the list it has
    // and keeps its cache; a claim of ten million registrations fetches no page more than the
    // backend has, and names of 100,000 characters are data like any other.
    void badData_data()
    {
        // The first column is the name under which the demo backend knows the fault, the second
        // says whether the answer is accepted as a list, and the third is what staff are told when
        // it is not.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("message");
        QTest::newRow("a body of 200 MB") << QStringLiteral(
            "huge-body") << false << QStringLiteral("The backend sent an answer too large to read");
        QTest::newRow("JSON nested 100,000 deep") << QStringLiteral(
            "deep-json") << false << QStringLiteral("The backend's answer could not be read");
        QTest::newRow("a total of 10 million")
            << QStringLiteral("claimed-total") << true << QString();
        QTest::newRow("names of 100,000 characters")
            << QStringLiteral("long-names") << true << QString();
    }

    void badData()
    {
        QFETCH(QString, fault);
        QFETCH(bool, taken);
        QFETCH(QString, message);
        m_backend->setRegistrations(tools::DemoBackend::generateRegistrations(40));
        awaitTask(m_provider->fetchParticipantList(m_context));
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        const qsizetype before = m_provider->registrationList()->size();
        // More than the 40 registrations set above, so the participants are in the list as well.
        // The comparisons after the fault then cover both.
        QVERIFY(before > 40);
        // Shows that the good syncs told staff nothing, so a message found later comes from the
        // fault.
        QVERIFY(m_context->messages.isEmpty());

        // The star takes the fault out of the optional that the lookup by name returns, so the
        // names in the table must be ones the backend knows.
        m_backend->setFault(*tools::DemoBackend::Fault::badData(fault));
        // Taken after the good syncs, so the difference below counts just the requests made under
        // the fault.
        const qsizetype requests = m_backend->requests().size();
        awaitTask(m_provider->fetchParticipantList(m_context), 60000);
        awaitTask(m_provider->fetchTicketRegistrationData(m_context), 60000);
        QVERIFY(!m_provider->isDataLoading());
        // The participants, then one page of the list.
        QCOMPARE(m_backend->requests().size() - requests, 2);
        const auto rows = awaitTask(m_database->getTicketRegistrations(m_session.eventId()));
        QCOMPARE(m_provider->registrationList()->size(), before);
        QCOMPARE(rows.size(), before);
        if (taken) {
            QVERIFY(m_context->messages.isEmpty());
            if (fault == QLatin1String("long-names")) {
                QCOMPARE(m_provider->registrationList()->first().fullName->size(), 100000);
                QCOMPARE(rows.first().fullName->size(), 100000);
            }
        } else {
            QVERIFY2(m_context->messages.contains(message),
                qPrintable(m_context->messages.join(QStringLiteral(" | "))));
            // An equal row count would not show a damaged row. The generator gives the same first
            // record whether asked for 1 or 40, so its name can be compared with the cached one.
            QCOMPARE(*rows.first().fullName,
                tools::DemoBackend::generateRegistrations(1)
                    .first()[QStringLiteral("fullName")]
                    .toString());
        }
    }

    void listCounter_data()
    {
        // Rows give the bytes of an answer, the number of entries in its outer response array, and
        // its outer totalCount.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<qsizetype>("records");
        QTest::addColumn<qint64>("total"); // -1: none named
        QTest::newRow("total last, as the demo backend sends")
            << QByteArray("{\"message\":\"m\",\"response\":[{\"_id\":\"a\"},{\"_id\":\"b\"}],"
                          "\"success\":true,\"totalCount\":120}")
            << qsizetype(2) << qint64(120);
        QTest::newRow("total first, spaces")
            << QByteArray("{ \"totalCount\" : 7 ,\n \"response\" : [ {}, {} , {} ] }")
            << qsizetype(3) << qint64(7);
        // The name ends in an escaped backslash, so the quote after it closes the text. Taking
        // that quote as escaped would run on into the next key, and the brackets inside the texts
        // would then be counted. The note holds a response key and the second record has
        // totalCount as a value; neither may count.
        QTest::newRow("brackets, quotes and keys inside texts") << QByteArray(
            "{\"response\":[{\"fullName\":\"O\\\"Brien {[\\\\\",\"note\":\"\\\"response\\\":[{\"},"
            "{\"x\":\"totalCount\"}],\"totalCount\":2}") << qsizetype(2)
                                                                << qint64(2);
        // One record, although its ticket, its formData and its own response array hold further
        // objects. Objects count at the first level of the outer response array.
        QTest::newRow("nested objects and arrays are not records")
            << QByteArray("{\"response\":[{\"ticket\":{\"_id\":\"t\"},\"formData\":[{\"a\":1}],"
                          "\"response\":[{}]}],\"totalCount\":1}")
            << qsizetype(1) << qint64(1);
        QTest::newRow("a total inside a record is not the total")
            << QByteArray("{\"response\":[{\"totalCount\":99}]}") << qsizetype(1) << qint64(-1);
        QTest::newRow("empty list")
            << QByteArray("{\"response\":[],\"totalCount\":0}") << qsizetype(0) << qint64(0);
        // A page from a proxy instead of JSON gives no records and no total, and must not trip the
        // counter.
        QTest::newRow("not a list")
            << QByteArray("<html>Service unavailable</html>") << qsizetype(0) << qint64(-1);
    }

    // Every way the answer can be cut into pieces on its way counts the same.
    void listCounter()
    {
        QFETCH(QByteArray, answer);
        QFETCH(qsizetype, records);
        QFETCH(qint64, total);
        // Pieces of one byte split each key, number and escape. Sizes 2 and 7 cut at other places,
        // and the last entry feeds the answer whole as the plain case.
        for (qsizetype piece : { qsizetype(1), qsizetype(2), qsizetype(7), answer.size() }) {
            ListCounter counter;
            // The last piece may be shorter: a 32-byte answer in sevens is cut at 0, 7, 14, 21 and
            // 28, and std::min makes the last piece 4 bytes, as sliced may not reach past the end.
            for (qsizetype at = 0; at < answer.size(); at += piece)
                counter.feed(
                    QByteArrayView(answer).sliced(at, std::min(piece, answer.size() - at)));
            QCOMPARE(counter.records(), records);
            QCOMPARE(counter.total().value_or(-1), total);
        }
    }

    // The same slow fetch runs with and without notices; the list must arrive both times, but
    // progress is reported just to staff who wait.
    void slowLink_data()
    {
        QTest::addColumn<TicketRegistrationProvider::Notices>("notices");
        QTest::newRow("staff wait") << TicketRegistrationProvider::Notices::Shown;
        QTest::newRow("background sync") << TicketRegistrationProvider::Notices::Quiet;
    }

    // Pages that take longer than the request time-out each, on a link that still brings bytes:
    // the whole list comes, and staff who wait see it counted within each page.
    void slowLink()
    {
        QFETCH(TicketRegistrationProvider::Notices, notices);
        constexpr int Count = 3000;
        m_backend->setRegistrations(tools::DemoBackend::generateRegistrations(Count));
        // About 380 kB a page, at 256 kB/s: a page takes some 1.5 s.
        m_backend->setFault(
            Fault::slow(QStringLiteral("/api/v1/ticket-registration/all"), 256 * 1024));
        RequestTimeouts timeouts;
        // Shorter than the 1.5 s a page takes, so a limit on the time of the whole request would
        // fail each page. It has to be put on this client before the fetch starts.
        timeouts.get = std::chrono::milliseconds(800);
        m_client->setTimeouts(timeouts);
        m_provider->setPageSize(1000);
        QList<TicketRegistrationProvider::FetchProgress> seen;
        // The signal also comes when the progress is taken away at the end, so a value is recorded
        // just when there is one.
        connect(m_provider.get(), &TicketRegistrationProvider::fetchProgressChanged, this, [&] {
            if (const auto &progress = m_provider->fetchProgress())
                seen.append(*progress);
        });
        awaitTask(m_provider->fetchTicketRegistrationData(m_context, notices), 60000);
        QCOMPARE(m_provider->registrationList()->size(), Count);
        QVERIFY(!m_provider->fetchProgress());
        if (notices == TicketRegistrationProvider::Notices::Quiet) {
            QVERIFY(seen.isEmpty());
            return;
        }
        // Three pages reported once each would give about three values. More than six shows that
        // the count also moves while a page is still arriving.
        QVERIFY(seen.size() > 6);
        qint64 previous = 0;
        bool withinAPage = false;
        bool withinTheFirst = false;
        for (const auto &progress : std::as_const(seen)) {
            // The count must not fall back when a page is complete and its counted records are
            // replaced by the ones read.
            QVERIFY(progress.received >= previous);
            previous = progress.received;
            // Pages end at 1000, 2000 and 3000, so a value such as 1400, with remainder 400, was
            // counted in the middle of a page. The first page is checked on its own, as its
            // records are counted before the total is known.
            withinAPage |= progress.received % 1000 != 0;
            withinTheFirst |= progress.received > 0 && progress.received < 1000;
            // The first page's answer names the total only at its end.
            if (progress.received >= 1000)
                QCOMPARE(progress.total, std::optional<qint64>(Count));
        }
        QVERIFY(withinAPage && withinTheFirst);
        QCOMPARE(seen.last().received, qint64(Count));
    }

    // The first fetch leaves a list without the two new participants. One call to refreshAfterAdd
    // then has to bring them from the backend into the list and the cache, with no further fetch
    // by the caller.
    void refreshAfterAdd_bringsTheNewMemberIntoListAndCache()
    {
        awaitTask(m_provider->fetchTicketRegistrationData(m_context));
        QJsonArray participants = tools::DemoBackend::generateRegistrations(2, 8000);
        m_backend->setParticipants(participants);
        awaitTask(m_provider->refreshAfterAdd(m_context));
        const auto &list = *m_provider->registrationList();
        // The id of the second of the two, so a refresh that took in just the first would fail.
        const QString newId = participants[1].toObject().value(QStringLiteral("_id")).toString();
        QVERIFY(std::any_of(list.cbegin(), list.cend(),
            [&](const TicketRegistrationList &r) { return r.id == newId; }));
        QCOMPARE(storedParticipants(), 2);
    }
};

// Runs with a QCoreApplication and no display, which is enough for the event loop that the network
// and the tasks need. As the class with Q_OBJECT is defined here and not in a header, its moc
// output is included below.
QTEST_GUILESS_MAIN(SyncTest)
#include "tst_sync.moc"
