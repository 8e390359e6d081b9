// The registration cache at the size of a large event: 10,000 registrations and 1,000
// participants read from their JSON answers and saved, then the 10,000 rows loaded again, side
// by side with the sqlite3 command-line tool importing the same rows in one transaction and
// selecting them. Then a whole sync through the provider against the demo backend, measuring
// the longest time the UI thread's event loop went without a turn.

#include "benchsupport.h"

#include "app/clients/backend/getserviceutils.h"
#include "app/database/databaseservice.h"
#include "app/model/responsemodels.h"
#include "app/state/sessionprovider.h"
#include "app/state/ticketregistrationprovider.h"
#include "tools/demobackend/demobackend.h"

#include "support/awaittask.h"
#include "support/backendsettings.h"
#include "support/recordingcontext.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

using namespace kavrin;
using namespace kavrin::app;
using testsupport::awaitTask;

namespace {

// Times the app's registration storage against the sqlite3 tool and prints medians and ratios. The
// input is prepared before any clock starts: one set of generated registrations and participants
// becomes two JSON answers for the app and, through sqlText and importScript, one SQL script for
// the tool. Each round fills two new database files from these, and the last part serves the same
// arrays from a demo backend to a provider with a database of its own. sqlText writes the script's
// literals: a missing or null value gives NULL, and O'Neil gives 'O''Neil'.
QString sqlText(const QJsonValue &value)
{
    if (value.isNull() || value.isUndefined())
        return QStringLiteral("NULL");
    QString text = value.toVariant().toString();
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// The same rows as the app stores them, as one transaction of plain INSERTs.
QByteArray importScript(const QJsonArray &rows, const QString &eventId)
{
    // Without the BEGIN that ends this text and the COMMIT added after the loop, sqlite3 would
    // commit each INSERT separately and the import time would include thousands of commits.
    QString sql = QStringLiteral(
        "CREATE TABLE ticket_registrations (id TEXT NOT NULL, event_id TEXT NOT NULL, first_name "
        "TEXT, full_name TEXT, designation TEXT, company_name TEXT, authentication_id TEXT, "
        "key_image TEXT, email_id TEXT, phone_code TEXT, ticket_number INTEGER, ticket_id TEXT, "
        "ticket_title TEXT, ticket_thumbnail TEXT, is_participant INTEGER NOT NULL DEFAULT 0 "
        "CHECK (is_participant IN (0, 1)), created_at INTEGER NOT NULL DEFAULT "
        "(CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)), PRIMARY KEY (id, event_id));\n"
        "BEGIN;\n");
    for (const QJsonValue &value : rows) {
        const QJsonObject r = value.toObject();
        const QJsonObject form = r.value(QStringLiteral("formData")).toObject();
        const QJsonObject ticket = r.value(QStringLiteral("ticket")).toObject();
        // The INSERT names no columns, so its values must keep the order of the CREATE TABLE: 14
        // placeholders and two fixed NULLs, for key_image and ticket_thumbnail, fill the 16
        // columns. Each arg() call fills the lowest placeholders still open: nine strings take %1
        // to %9, the ticket number %10, three more strings %11 to %13, and the constant %14. A
        // missing ticket number becomes 0, not NULL.
        sql += QStringLiteral("INSERT INTO ticket_registrations VALUES (%1,'%2',%3,%4,%5,%6,%7,"
                              "NULL,%8,%9,%10,%11,%12,NULL,%13,%14);\n")
                   .arg(sqlText(r.value(QStringLiteral("_id"))), eventId,
                       sqlText(r.value(QStringLiteral("firstName"))),
                       sqlText(r.value(QStringLiteral("fullName"))),
                       sqlText(form.value(QStringLiteral("designation0102"))),
                       sqlText(form.value(QStringLiteral("company0103"))),
                       sqlText(r.value(QStringLiteral("authenticationId"))),
                       sqlText(r.value(QStringLiteral("emailId"))),
                       sqlText(r.value(QStringLiteral("phoneCode"))))
                   .arg(r.value(QStringLiteral("ticketNumber")).toInteger())
                   .arg(sqlText(r.value(QStringLiteral("formattedTicketNumber"))),
                       sqlText(ticket.value(QStringLiteral("title"))),
                       r.value(QStringLiteral("isParticipant")).toBool() ? QStringLiteral("1")
                                                                         : QStringLiteral("0"))
                   .arg(1762000000);
    }
    sql += QStringLiteral("COMMIT;\n");
    return sql.toUtf8();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // Keeps debug messages of the default logging category out of the timed sections.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QTextStream out(stdout);
    // Declared ahead of the database services, so the directory and its files are removed only
    // after those are destroyed.
    QTemporaryDir dir;
    const QString eventId = QStringLiteral("evt-demo-2026");

    const QJsonArray registrations = tools::DemoBackend::generateRegistrations(10000);
    const QJsonArray participants = tools::DemoBackend::generateRegistrations(1000, 50000);
    // Serialised here so that only reading the text falls inside the app's timing. The rows sit
    // under "response" in this answer but under "data" in the participants' one.
    const QString registrationsBody = QString::fromUtf8(QJsonDocument(
        QJsonObject { { QStringLiteral("success"), true },
            { QStringLiteral("response"), registrations },
            { QStringLiteral("totalCount"),
                registrations.size() } }).toJson(QJsonDocument::Compact));
    const QString participantsBody = QString::fromUtf8(QJsonDocument(
        QJsonObject { { QStringLiteral("success"), true }, { QStringLiteral("event"), eventId },
            { QStringLiteral("data"), participants } }).toJson(QJsonDocument::Compact));

    // Appending detaches this copy, so `registrations` keeps only its own rows for the backend
    // further down. The participants get the same flag here that the app's rounds set after
    // parsing.
    QJsonArray all = registrations;
    for (const QJsonValue &p : participants) {
        QJsonObject o = p.toObject();
        o.insert(QStringLiteral("isParticipant"), true);
        all.append(o);
    }
    const QByteArray script = importScript(all, eventId);

    // Five rounds of each, alternating, each into a new file; medians are compared.
    constexpr int Rounds = 5;
    QList<double> appSaves, appLoads, cliSaves, cliLoads;
    qsizetype savedRows = 0;
    qsizetype loadedRows = 0;
    for (int round = 0; round < Rounds; ++round) {
        // The app: read both answers, merge, save in one transaction, then load.
        const QString appPath = dir.filePath(QStringLiteral("app%1.db").arg(round));
        DatabaseService service([appPath] { return appPath; });
        awaitTask(service.initialize());
        awaitTask(service.hasLocalRegistrations(eventId)); // opens and creates the file
        QElapsedTimer clock;
        // Started once the file is open, so the save figure covers parsing, merging and writing
        // but not creating the database.
        clock.start();
        RegistrationListModel model = registrationListModelFromJson(registrationsBody);
        ParticipantRegistrationListModel people
            = participantRegistrationListModelFromJson(participantsBody);
        for (qsizetype i = 0; i < people.data.size(); ++i)
            people.data.edit(i).isParticipant = true;
        const auto merged
            = TicketRegistrationProvider::withParticipants(model.response, people.data);
        awaitTask(service.saveTicketRegistrations(merged, eventId));
        // Dividing nanoseconds keeps the fraction: 2,500,000 ns gives 2.5 ms, where elapsed()
        // would give whole milliseconds.
        appSaves.append(clock.nsecsElapsed() / 1e6);
        clock.restart();
        const auto loaded = awaitTask(service.getTicketRegistrations(eventId));
        appLoads.append(clock.nsecsElapsed() / 1e6);
        // Overwritten each round, so the counts printed at the end are those of the app's last
        // round.
        savedRows = merged.size();
        loadedRows = loaded.size();

        // sqlite3: the same rows imported in one transaction, then selected.
        const QString cliPath = dir.filePath(QStringLiteral("cli%1.db").arg(round));
        // This time runs from launching the tool to its exit, so process start, opening the file
        // and CREATE TABLE are part of it.
        cliSaves.append(benchsupport::runSqlite({ cliPath }, script));
        // Reads the file just imported, so it must follow the import. The query is passed as an
        // argument, which leaves nothing to send on standard input.
        cliLoads.append(benchsupport::runSqlite(
            { cliPath,
                QStringLiteral("SELECT * FROM ticket_registrations WHERE event_id = '%1';")
                    .arg(eventId) },
            QByteArray()));
    }
    // With five rounds the median is the sorted value at index 5 / 2 = 2, so a single unusually
    // slow or fast round cannot set the result.
    const double appSave = benchsupport::median(appSaves);
    const double appLoad = benchsupport::median(appLoads);
    const double cliSave = benchsupport::median(cliSaves);
    const double cliLoad = benchsupport::median(cliLoads);

    out << "rows saved: " << savedRows << ", rows loaded: " << loadedRows << Qt::endl;
    out << "parse + save (app, median):   " << appSave << " ms" << Qt::endl;
    out << "import (sqlite3, median):     " << cliSave << " ms" << Qt::endl;
    // App time over tool time: 120 ms against 200 ms gives 0.6, so a figure below 1 means the app
    // was faster.
    out << "save ratio:             " << appSave / cliSave << Qt::endl;
    out << "load (app, median):           " << appLoad << " ms" << Qt::endl;
    out << "select (sqlite3, median):     " << cliLoad << " ms" << Qt::endl;
    out << "load ratio:             " << appLoad / cliLoad << Qt::endl;

    // A whole sync of that size, watching the UI thread's event loop.
    tools::DemoBackend backend;
    backend.setRegistrations(registrations);
    backend.setParticipants(participants);
    backend.listen();
    const QString syncPath = dir.filePath(QStringLiteral("sync.db"));
    DatabaseService syncService([syncPath] { return syncPath; });
    awaitTask(syncService.initialize());
    SessionProvider session;
    session.setEventId(eventId);
    GetServiceUtils client(testsupport::settingsFor(backend.baseUrl()));
    // Built on the service, client and session above, which are declared first and therefore
    // outlive it.
    TicketRegistrationProvider provider(syncService, client, session);
    const auto context = std::make_shared<testsupport::RecordingContext>();
    // Awaited before the clock and the watch exist, so the participants' request counts in neither
    // figure.
    awaitTask(provider.fetchParticipantList(context));

    QElapsedTimer clock;
    clock.start();
    double longestGap = 0;
    {
        // The watch's timer ticks on this thread, and a gap is recorded when the tick that ends it
        // arrives: ticks at 5 ms and 48 ms record 43 ms. An idle loop still shows about 1 ms, the
        // timer's interval. The block ends the watch before anything is printed.
        const benchsupport::GapWatch watch;
        awaitTask(provider.fetchTicketRegistrationData(context), 120000);
        longestGap = watch.longestMs();
    }
    out << "sync of " << provider.registrationList()->size()
        << " registrations: " << clock.nsecsElapsed() / 1e6 << " ms" << Qt::endl;
    out << "longest UI thread stall: " << longestGap << " ms" << Qt::endl;
    return 0;
}
