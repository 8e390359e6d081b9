// A sign-in at a big event, end to end: the demo backend (a process of its own) serves 100,000
// registrations in pages of 10,000 and 1,000 participants; the app fetches, reads, merges and
// saves them, syncs twice more as the background sync does (participants, then the whole list),
// and later reads its cache at start, alone and as a start behind the splash. Beside it, in the
// same run, sqlite3 imports the same JSON through json_each in one transaction and selects the
// rows back. The app side runs in a child process of its own, so its peak resident memory is the
// app's alone. The same is done for 10,000 registrations, so ordinary events are seen to be no
// slower.
//
//   bench_bigsync [COUNT...]          (default: 10000 100000)
//   bench_bigsync --app URL DB        (one app run against a running demo backend)
//   bench_bigsync --read DB           (the read at start alone, of the cache such a run left)
//   bench_bigsync --start DB          (a start from that cache, as the splash makes it: how long
//                                      after the splash's end the list is there)

#include "benchsupport.h"

#include "app/clients/backend/getserviceutils.h"
#include "app/core/session/sharedutils.h"
#include "app/core/utils/processsetup.h"
#include "app/database/databaseservice.h"
#include "app/models/startuprouter.h"
#include "app/state/sessionprovider.h"
#include "app/state/ticketregistrationprovider.h"
#include "tools/demobackend/demobackend.h"

#include "support/awaittask.h"
#include "support/backendsettings.h"
#include "support/settingsdir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

using namespace kavrin;
using namespace kavrin::app;
using testsupport::awaitTask;

namespace {

const QString EventId = QStringLiteral("evt-demo-2026");

// A start of the desk from the cache at `dbPath`, its event stored: the router reads the list
// while the splash waits, as the program does. What counts is how long after the splash's end
// the registrations hold the list the home screen shows, and the UI thread's longest gap from
// the start until then.
struct Start
{
    double afterSplash = 0;
    double gap = 0;
    qsizetype listed = 0;
};

Start startFromCache(const QString &dbPath)
{
    const QTemporaryDir settings;
    testsupport::useSettingsIn(settings);
    SharedUtils::setString(EventId);
    DatabaseService database([dbPath] { return dbPath; });
    awaitTask(database.initialize());
    SessionProvider session;
    GetServiceUtils backend(AppSettings::builtIn());
    TicketRegistrationProvider provider(database, backend, session);
    StartupRouter router(session, provider, StartupRouter::Delays());
    const benchsupport::GapWatch watch;
    const std::optional<StartupRouter::Destination> where = awaitTask(router.route(), 60000);
    QElapsedTimer sinceSplash;
    sinceSplash.start();
    while (where == StartupRouter::Destination::Home && !provider.registrationList()
        && sinceSplash.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    Start start;
    start.afterSplash = sinceSplash.nsecsElapsed() / 1e6;
    start.gap = watch.longestMs();
    start.listed = provider.registrationList() ? provider.registrationList()->size() : 0;
    return start;
}

// The app side, in the child: sign-in, two background syncs, the read at start, and a start.
int runApp(const QString &baseUrl, const QString &dbPath)
{
    QTextStream out(stdout);
    const auto context = std::make_shared<benchsupport::QuietContext>();
    double signIn = 0;
    double sync = 0;
    double signInGap = 0;
    double syncGap = 0;
    qint64 signInPeak = 0;
    qint64 syncPeak = 0;
    qsizetype listed = 0;
    {
        DatabaseService database([dbPath] { return dbPath; });
        awaitTask(database.initialize());
        awaitTask(database.hasLocalRegistrations(EventId)); // opens the file
        SessionProvider session;
        session.setEventId(EventId);
        GetServiceUtils backend(testsupport::settingsFor(baseUrl));
        TicketRegistrationProvider provider(database, backend, session);
        QElapsedTimer clock;
        {
            const benchsupport::GapWatch watch;
            clock.start();
            awaitTask(provider.fetchParticipantList(context), 600000);
            awaitTask(provider.fetchTicketRegistrationData(context), 600000);
            signIn = clock.nsecsElapsed() / 1e6;
            signInGap = watch.longestMs();
        }
        signInPeak = benchsupport::peakResidentKb();
        listed = provider.registrationList() ? provider.registrationList()->size() : 0;
        // Two background syncs, as the timers start them: quiet, the participants first.
        const benchsupport::GapWatch watch;
        clock.restart();
        for (int round = 0; round < 2; ++round) {
            awaitTask(
                provider.fetchParticipantList(context, TicketRegistrationProvider::Notices::Quiet),
                600000);
            awaitTask(provider.fetchTicketRegistrationData(
                          context, TicketRegistrationProvider::Notices::Quiet),
                600000);
        }
        sync = clock.nsecsElapsed() / 1e6 / 2;
        syncGap = watch.longestMs();
        syncPeak = benchsupport::peakResidentKb();
    }
    // The read at the next start, from a service of its own.
    DatabaseService database([dbPath] { return dbPath; });
    awaitTask(database.initialize());
    QElapsedTimer clock;
    clock.start();
    const auto loaded = awaitTask(database.getTicketRegistrations(EventId), 600000);
    const double load = clock.nsecsElapsed() / 1e6;
    const Start start = startFromCache(dbPath);
    out << listed << ' ' << loaded.size() << ' ' << signIn << ' ' << sync << ' ' << signInGap << ' '
        << syncGap << ' ' << load << ' ' << signInPeak << ' ' << syncPeak << ' '
        << start.afterSplash << ' ' << start.gap << Qt::endl;
    return 0;
}

// The rows as the app stores them, straight from the JSON files.
QString importScript(const QString &registrations, const QString &participants)
{
    const QString select = QStringLiteral(
        "SELECT json_extract(value, '$._id'), '%1', json_extract(value, '$.firstName'), "
        "json_extract(value, '$.fullName'), json_extract(value, '$.formData.designation0102'), "
        "json_extract(value, '$.formData.company0103'), "
        "json_extract(value, '$.authenticationId'), json_extract(value, '$.keyImage'), "
        "json_extract(value, '$.emailId'), json_extract(value, '$.phoneCode'), "
        "json_extract(value, '$.ticketNumber'), json_extract(value, '$.formattedTicketNumber'), "
        "json_extract(value, '$.ticket.title'), json_extract(value, '$.ticket.thumbnail'), %2, "
        "1762000000 FROM json_each(readfile('%3'))")
                               .arg(EventId);
    return QStringLiteral(
               "CREATE TABLE ticket_registrations (id TEXT NOT NULL, event_id TEXT NOT NULL, "
               "first_name TEXT, full_name TEXT, designation TEXT, company_name TEXT, "
               "authentication_id TEXT, key_image TEXT, email_id TEXT, phone_code TEXT, "
               "ticket_number INTEGER, ticket_id TEXT, ticket_title TEXT, ticket_thumbnail TEXT, "
               "is_participant INTEGER NOT NULL DEFAULT 0, created_at INTEGER NOT NULL, "
               "PRIMARY KEY (id, event_id));\nBEGIN;\n")
        + QStringLiteral("INSERT OR REPLACE INTO ticket_registrations ")
        + select.arg(QStringLiteral("0"), registrations) + QStringLiteral(";\n")
        + QStringLiteral("INSERT OR REPLACE INTO ticket_registrations ")
        + select.arg(QStringLiteral("1"), participants) + QStringLiteral(";\nCOMMIT;\n");
}

void writeJson(const QString &path, const QJsonArray &array)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

void measure(int count, QTextStream &out)
{
    QTemporaryDir dir;
    const QString registrations = dir.filePath(QStringLiteral("registrations.json"));
    const QString participants = dir.filePath(QStringLiteral("participants.json"));
    writeJson(registrations, tools::DemoBackend::generateCrowd(count));
    writeJson(participants, tools::DemoBackend::generateRegistrations(1000, 5000000));

    // Each sync finds this many registrations changed, spread over the list.
    constexpr int ChangesPerSync = 500;
    // Port 0: the backend picks a free one and names its address on its first line.
    QProcess backend;
    backend.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kavrin-demo-backend"),
        { QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--registrations"),
            registrations, QStringLiteral("--participants"), participants,
            QStringLiteral("--changes-per-sync"), QString::number(ChangesPerSync) });
    if (!backend.waitForReadyRead(60000) || !backend.canReadLine()) {
        out << "the demo backend did not start" << Qt::endl;
        return;
    }
    const QString baseUrl
        = QString::fromUtf8(backend.readLine()).section(QLatin1Char(' '), -1).trimmed();

    constexpr int Rounds = 3;
    QList<double> signIns, syncs, gaps, syncGaps, loads, peaks, syncPeaks, starts, startGaps,
        imports, selects;
    QString rows;
    for (int round = 0; round < Rounds; ++round) {
        const QString appDb = dir.filePath(QStringLiteral("app%1.db").arg(round));
        QProcess app;
        if (qEnvironmentVariableIsSet("KAVRIN_BENCH_LOG"))
            app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(
            QCoreApplication::applicationFilePath(), { QStringLiteral("--app"), baseUrl, appDb });
        app.waitForFinished(-1);
        const QList<QByteArray> figures = app.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() != 11) {
            out << "the app run failed: " << app.readAllStandardError() << Qt::endl;
            return;
        }
        rows = QStringLiteral("%1 listed, %2 read back")
                   .arg(QString::fromLatin1(figures[0]), QString::fromLatin1(figures[1]));
        signIns.append(figures[2].toDouble());
        syncs.append(figures[3].toDouble());
        gaps.append(figures[4].toDouble());
        syncGaps.append(figures[5].toDouble());
        loads.append(figures[6].toDouble());
        peaks.append(figures[7].toDouble() / 1024.0);
        syncPeaks.append(figures[8].toDouble() / 1024.0);
        starts.append(figures[9].toDouble());
        startGaps.append(figures[10].toDouble());

        const QString cliDb = dir.filePath(QStringLiteral("cli%1.db").arg(round));
        imports.append(
            benchsupport::runSqlite({ cliDb }, importScript(registrations, participants).toUtf8()));
        selects.append(
            benchsupport::runSqlite({ cliDb,
                                        QStringLiteral("SELECT * FROM ticket_registrations WHERE "
                                                       "event_id = '%1';")
                                            .arg(EventId) },
                QByteArray()));
    }
    backend.kill();
    backend.waitForFinished();

    const double signIn = benchsupport::median(signIns);
    const double import = benchsupport::median(imports);
    const double load = benchsupport::median(loads);
    const double select = benchsupport::median(selects);
    out << "== " << count << " registrations + 1000 participants (" << rows << "), median of "
        << Rounds << Qt::endl;
    out << "sign-in, fetch to saved (app):  " << signIn << " ms" << Qt::endl;
    out << "json_each import (sqlite3):     " << import << " ms" << Qt::endl;
    out << "sign-in / import:               " << signIn / import << " (goal <= 1.0)" << Qt::endl;
    out << "background sync (app), each:    " << benchsupport::median(syncs) << " ms, "
        << ChangesPerSync << " rows changed (goal <= 2000 ms)" << Qt::endl;
    out << "longest UI-thread gap, sign-in: " << benchsupport::median(gaps) << " ms (worst "
        << *std::max_element(gaps.cbegin(), gaps.cend()) << ", goal <= 16)" << Qt::endl;
    out << "  ... during the two syncs:     " << benchsupport::median(syncGaps) << " ms (worst "
        << *std::max_element(syncGaps.cbegin(), syncGaps.cend()) << ", goal <= 16)" << Qt::endl;
    out << "peak resident memory, sign-in:  " << benchsupport::median(peaks) << " MB" << Qt::endl;
    out << "  ... through the two syncs:    " << benchsupport::median(syncPeaks)
        << " MB (goal <= 400 at 1,000,000)" << Qt::endl;
    out << "cache read at start (app):      " << load << " ms, while the 2000 ms splash shows"
        << Qt::endl;
    out << "list there after the splash:    " << benchsupport::median(starts)
        << " ms (goal <= 1000), longest UI-thread gap " << benchsupport::median(startGaps)
        << " ms (worst " << *std::max_element(startGaps.cbegin(), startGaps.cend())
        << ", goal <= 16)" << Qt::endl;
    out << "SELECT (sqlite3):               " << select << " ms" << Qt::endl;
    out << "read / SELECT:                  " << load / select << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    // The app side starts as the program does.
    setUpProcess();
    QCoreApplication application(argc, argv);
    // KAVRIN_BENCH_LOG=1 keeps the app's log, on the child's error output, to tell its steps.
    if (!qEnvironmentVariableIsSet("KAVRIN_BENCH_LOG"))
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\nkavrin.*=false"));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--app"))
        return runApp(arguments[2], arguments[3]);
    // The read at start alone, of a cache an earlier --app run left.
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--read")) {
        DatabaseService database([path = arguments[2]] { return path; });
        awaitTask(database.initialize());
        QElapsedTimer clock;
        clock.start();
        const auto loaded = awaitTask(database.getTicketRegistrations(EventId), 600000);
        QTextStream(stdout) << loaded.size() << " read in " << clock.nsecsElapsed() / 1e6 << " ms"
                            << Qt::endl;
        return 0;
    }
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--start")) {
        const Start start = startFromCache(arguments[2]);
        QTextStream(stdout) << start.listed << " listed " << start.afterSplash
                            << " ms after the splash (goal <= 1000), longest UI-thread gap "
                            << start.gap << " ms (goal <= 16)" << Qt::endl;
        return 0;
    }

    QTextStream out(stdout);
    QList<int> counts { 10000, 100000 };
    if (arguments.size() > 1) {
        counts.clear();
        for (const QString &argument : arguments.mid(1))
            counts.append(argument.toInt());
    }
    for (int count : counts)
        measure(count, out);
    return 0;
}
