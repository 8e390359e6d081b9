/*
 * Exercises the registration cache and print log through DatabaseService on real SQLite files, one
 * path for each test and data row. A test usually calls openService(), awaits the service's tasks
 * one by one, and then looks at the same file through RawFile, a second connection that bypasses
 * the service. Files of older schemas are built by hand in writeOldFile(), which applies the
 * schema steps in order up to the version asked for, so upgrades can be checked for each of them.
 * The kill test runs the upgrade in a child process, since the process has to die in the middle of
 * it. init() sets the path and event before each test, and cleanup() destroys the service after
 * it.
 */
#include "app/database/appdatabase.h"
#include "app/database/databaseservice.h"
#include "app/database/schema.h"
#include "app/database/sqlite.h"
#include "app/model/registrationlist.h"

#include "support/awaittask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace kavrin::app;
using testsupport::awaitTask;

Q_DECLARE_METATYPE(QList<kavrin::app::TicketRegistrationList>)

namespace {

// A record with most stored fields filled, each derived from the id or name so that a mix-up
// shows: id "r1" gets the ticket number text "TKT-r1", and "José Zoë" the first name "José". The
// ticket's own id, "type-1", does not survive a save; saveAndLoad_roundTripsEveryStoredField()
// shows what comes back in its place.
TicketRegistrationList record(const QString &id, const QString &name = QStringLiteral("Ana"))
{
    TicketRegistrationList r;
    r.id = id;
    r.fullName = name;
    r.firstName = name.section(QLatin1Char(' '), 0, 0);
    r.formattedTicketNumber = QStringLiteral("TKT-") + id;
    r.ticketNumber = 7;
    r.ticket = Ticket { QStringLiteral("type-1"), QStringLiteral("VIP"), QStringLiteral("t.png") };
    FormData form;
    form.designation = QStringLiteral("CTO");
    form.company = QStringLiteral("Acme");
    r.formData = form;
    return r;
}

// Ids count up from zero behind the prefix: records(3, "a") gives a0, a1 and a2, named "Guest 0"
// to "Guest 2". Two calls with one prefix give the same ids, which eventsLiveSideBySide() relies
// on.
RegistrationList records(int count, const QString &prefix = QStringLiteral("r"))
{
    RegistrationList list;
    for (int i = 0; i < count; ++i)
        list.append(record(prefix + QString::number(i), QStringLiteral("Guest %1").arg(i)));
    return list;
}

// Direct access to the file, as another program (or an older version of the app) sees it.
class RawFile
{
public:
    // Qt keeps connections in a global table by name, and adding a name again replaces the
    // connection that had it. The counter gives each RawFile its own, so several can live in one
    // test beside the service's.
    explicit RawFile(const QString &path)
        : m_name(QStringLiteral("raw-") + QString::number(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    // Qt wants no QSqlDatabase or query object left on a connection when it is removed. The
    // members therefore store only the name and look the connection up in each call, and the
    // temporary used for closing is gone before removeDatabase() runs.
    ~RawFile()
    {
        QSqlDatabase::database(m_name).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // The first column of the first row. An invalid QVariant comes back both when the statement
    // fails and when it yields no row.
    QVariant value(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        if (!q.exec(sql) || !q.next())
            return QVariant();
        return q.value(0);
    }
    bool exec(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        return q.exec(sql);
    }
    // Column names in table order; field 1 of each table_info row is the name.
    QStringList columns()
    {
        QStringList names;
        QSqlQuery q(QSqlDatabase::database(m_name));
        q.exec(QStringLiteral("PRAGMA table_info(ticket_registrations)"));
        while (q.next())
            names.append(q.value(1).toString());
        return names;
    }

private:
    static inline int s_count = 0;
    QString m_name;
};

// The order matters: a newly created file must have exactly this list. Upgraded files are compared
// as sets, because ALTER TABLE can add a column only at the end.
const QStringList Version5Columns { QStringLiteral("id"), QStringLiteral("event_id"),
    QStringLiteral("first_name"), QStringLiteral("full_name"), QStringLiteral("designation"),
    QStringLiteral("company_name"), QStringLiteral("authentication_id"),
    QStringLiteral("key_image"), QStringLiteral("email_id"), QStringLiteral("phone_code"),
    QStringLiteral("ticket_number"), QStringLiteral("ticket_id"), QStringLiteral("ticket_title"),
    QStringLiteral("ticket_thumbnail"), QStringLiteral("is_participant"),
    QStringLiteral("created_at") };

// A cache file as version `version` of the app left it, with `rows` registrations of "evt-A".
// Version 6's print log, before labels had a state: two badges that print tools took.
bool writeVersion6PrintLog(RawFile &raw)
{
    // The && chain stops at the first statement that fails, so one bool tells whether the whole
    // step was written. There is no state, job_id or source column yet; writeOldFile() adds them
    // for the later versions.
    return raw.exec(QStringLiteral("CREATE TABLE print_log (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                   "registration_id TEXT NOT NULL, event_id TEXT NOT NULL, kind "
                                   "TEXT NOT NULL, printer TEXT NOT NULL, desk TEXT NOT NULL, "
                                   "printed_at INTEGER NOT NULL)"))
        && raw.exec(QStringLiteral("CREATE INDEX print_log_by_event ON print_log (event_id, "
                                   "printed_at)"))
        && raw.exec(QStringLiteral("INSERT INTO print_log (registration_id, event_id, kind, "
                                   "printer, desk, printed_at) VALUES ('old0', 'evt-A', "
                                   "'badge-3x1.5', 'Desk', 'desk-1', 1700000000000), ('old1', "
                                   "'evt-A', 'badge-3x1.5', 'Desk', 'desk-1', 1700000001000)"));
}

// What the outbox's triggers of versions 8 and 9 did for a badge.
QString outboxShare()
{
    // An upsert that counts: the first change to a badge inserts a row with change 1, and each
    // later one adds 1 to it. A print that is logged and then changes state thus stands at 2. NEW
    // is the print_log row that fired the trigger.
    return QStringLiteral(
        "INSERT INTO hub_outbox (event_id, registration_id, change) VALUES (NEW.event_id, "
        "NEW.registration_id, 1) ON CONFLICT (event_id, registration_id) DO UPDATE SET change = "
        "change + 1");
}

// Version 8's outbox, whose triggers shared every badge logged, with the two old badges in it.
bool writeVersion8Outbox(RawFile &raw)
{
    // Both triggers run the same statement. In their text arg() replaces only %1; the % in
    // 'badge-%' is followed by a quote, so it is no place marker and stays as the LIKE wildcard.
    const QString share = outboxShare();
    // The triggers see only prints logged after they exist, so the last statement puts the badges
    // already in print_log into the outbox itself, each with change 1.
    return raw.exec(QStringLiteral("CREATE TABLE hub_outbox (event_id TEXT NOT NULL, "
                                   "registration_id TEXT NOT NULL, change INTEGER NOT NULL, "
                                   "PRIMARY KEY (event_id, registration_id))"))
        && raw.exec(QStringLiteral("CREATE TRIGGER hub_outbox_logged AFTER INSERT ON print_log "
                                   "WHEN NEW.kind LIKE 'badge-%' BEGIN %1; END")
                        .arg(share))
        && raw.exec(QStringLiteral("CREATE TRIGGER hub_outbox_settled AFTER UPDATE OF state ON "
                                   "print_log WHEN NEW.kind LIKE 'badge-%' BEGIN %1; END")
                        .arg(share))
        && raw.exec(QStringLiteral("INSERT INTO hub_outbox SELECT DISTINCT event_id, "
                                   "registration_id, 1 FROM print_log"));
}

// Version 9's: labels written as sending under their job's name, which the outbox leaves out.
bool writeVersion9Sending(RawFile &raw)
{
    // Needs writeVersion8Outbox() to have run, since it drops that step's triggers and creates
    // them again under the same names with one more condition. The new column carries a default
    // because SQLite refuses to add a NOT NULL column without one.
    const QString share = outboxShare();
    return raw.exec(QStringLiteral("ALTER TABLE print_log ADD COLUMN job_name TEXT NOT NULL "
                                   "DEFAULT ''"))
        && raw.exec(QStringLiteral("DROP TRIGGER hub_outbox_logged"))
        && raw.exec(QStringLiteral("DROP TRIGGER hub_outbox_settled"))
        && raw.exec(QStringLiteral("CREATE TRIGGER hub_outbox_logged AFTER INSERT ON print_log "
                                   "WHEN NEW.kind LIKE 'badge-%' AND NEW.state <> 'sending' "
                                   "BEGIN %1; END")
                        .arg(share))
        && raw.exec(QStringLiteral("CREATE TRIGGER hub_outbox_settled AFTER UPDATE OF state ON "
                                   "print_log WHEN NEW.kind LIKE 'badge-%' AND NEW.state <> "
                                   "'sending' BEGIN %1; END")
                        .arg(share));
}

// Version 11's kept prints of other desks, before they said how each came to be printed.
bool writeVersion11HubPrints(RawFile &raw)
{
    // The key allows one row for each desk and badge. The INSERT names no columns, so its eight
    // values must match the table as created here; the source column is added after this step, for
    // version 12.
    return raw.exec(QStringLiteral("CREATE TABLE hub_prints (event_id TEXT NOT NULL, "
                                   "registration_id TEXT NOT NULL, desk_id TEXT NOT NULL, "
                                   "desk_name TEXT NOT NULL, kind TEXT NOT NULL, state TEXT NOT "
                                   "NULL, at INTEGER NOT NULL, run TEXT NOT NULL DEFAULT '', "
                                   "PRIMARY KEY (event_id, registration_id, desk_id))"))
        && raw.exec(QStringLiteral("INSERT INTO hub_prints VALUES ('evt-A', 'old0', 'desk-b', "
                                   "'B', 'badge-3x1.5', 'printed', 1700000000000, '')"));
}

// Builds a file by applying the steps of every version up to the one asked for, so version 8 gets
// the print log of 6, the two columns of 7 and the outbox of 8. It returns false if a statement
// fails. `rows` must be at least 1, because the recursive query's first row is there whatever the
// limit.
bool writeOldFile(const QString &path, int version, int rows)
{
    // SQLite creates a missing file but not a missing folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Columns that a version did not have yet. A version that is not listed gets an empty list
    // from value(), which means the full set of columns.
    static const QHash<int, QStringList> missingIn {
        { 1,
            { QStringLiteral("designation"), QStringLiteral("ticket_number"),
                QStringLiteral("is_participant"), QStringLiteral("company_name") } },
        { 2,
            { QStringLiteral("ticket_number"), QStringLiteral("is_participant"),
                QStringLiteral("company_name") } },
        { 3, { QStringLiteral("is_participant"), QStringLiteral("company_name") } },
        { 4, { QStringLiteral("company_name") } },
        { 5, {} },
        { 6, {} },
        { 7, {} },
        { 8, {} },
        { 9, {} },
    };
    const QStringList missing = missingIn.value(version);
    QStringList columns;
    for (const QString &column : Version5Columns) {
        if (missing.contains(column))
            continue;
        if (column == QLatin1String("id") || column == QLatin1String("event_id"))
            columns.append(column + QStringLiteral(" TEXT NOT NULL"));
        else if (column == QLatin1String("created_at"))
            columns.append(column + QStringLiteral(" INTEGER NOT NULL DEFAULT 0"));
        else if (column == QLatin1String("is_participant"))
            columns.append(column + QStringLiteral(" INTEGER NOT NULL DEFAULT 0"));
        else
            columns.append(column + QStringLiteral(" TEXT"));
    }
    // With 3 rows the query's limit is 2: it starts at 0 and adds 1 while i is below 2, which
    // gives old0, old1 and old2. The version number is written last, once every step has
    // succeeded.
    RawFile raw(path);
    return raw.exec(QStringLiteral("CREATE TABLE ticket_registrations (%1, PRIMARY KEY "
                                   "(id, event_id))")
                        .arg(columns.join(QStringLiteral(", "))))
        && raw.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM "
                                   "n WHERE i < %1) INSERT INTO ticket_registrations (id, "
                                   "event_id, full_name, ticket_id, created_at) SELECT 'old' || "
                                   "i, 'evt-A', 'Old ' || i, 'T-' || i, 1700000000 FROM n")
                        .arg(rows - 1))
        && (version < 6 || writeVersion6PrintLog(raw))
        && (version < 7
            || (raw.exec(QStringLiteral("ALTER TABLE print_log ADD COLUMN state TEXT NOT NULL "
                                        "DEFAULT 'printed'"))
                && raw.exec(QStringLiteral("ALTER TABLE print_log ADD COLUMN job_id INTEGER NOT "
                                           "NULL DEFAULT 0"))))
        && (version < 8 || writeVersion8Outbox(raw)) && (version < 9 || writeVersion9Sending(raw))
        && (version < 10
            || raw.exec(
                QStringLiteral("ALTER TABLE print_log ADD COLUMN source TEXT NOT NULL DEFAULT ''")))
        && (version < 11 || writeVersion11HubPrints(raw))
        && (version < 12
            || raw.exec(QStringLiteral(
                "ALTER TABLE hub_prints ADD COLUMN source TEXT NOT NULL DEFAULT ''")))
        && raw.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

// A badge print at `at` milliseconds since the epoch, in UTC. Only the first six fields are given;
// state, job and source keep their defaults unless a test sets them.
PrintRecord print(const QString &registration, const QString &event, qint64 at)
{
    return PrintRecord { registration, event, QStringLiteral("badge-3x1.5"),
        QStringLiteral("Zebra_Desk"), QStringLiteral("desk-1"),
        QDateTime::fromMSecsSinceEpoch(at, Qt::UTC) };
}

} // namespace

// Shared state is the path, the service and the current event. The temporary folder lasts as long
// as the test object, so files of earlier tests are still there, and separate paths keep them
// apart.
class DatabaseTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<DatabaseService> m_service;
    // The event that most calls name. Some tests switch it to work on a second event, so init()
    // sets it back.
    QString m_event;

    // Starts a service on m_path and waits until it is initialized. The path is copied into the
    // callback, so it does not depend on the member later. The reference is valid until cleanup()
    // or another openService() replaces the service; a test that needs an older or damaged file
    // has to write it before calling this.
    DatabaseService &openService()
    {
        m_service = std::make_unique<DatabaseService>([path = m_path] { return path; });
        awaitTask(m_service->initialize());
        return *m_service;
    }

private Q_SLOTS:
    void init()
    {
        m_path = m_dir.filePath(
            QStringLiteral("%1/kavrin.db").arg(QString::fromLatin1(QTest::currentTestFunction())));
        // Data rows of one test share a folder, and the tag behind the file name tells them apart:
        // version 3 of the upgrade test uses "kavrin.db3". Tests without data have a null tag,
        // hence the empty string.
        m_path += QString::fromLatin1(QTest::currentDataTag() ? QTest::currentDataTag() : "");
        m_event = QStringLiteral("evt-A");
    }

    // Runs after failed tests too, so no service stays open on its file when the next one starts.
    void cleanup() { m_service.reset(); }

    void beforeInitialize_failsWithItsMessage()
    {
        // A service of its own, because openService() would already initialize it.
        DatabaseService service([path = m_path] { return path; });
        try {
            // awaitTask() passes on what the task throws, so the failure arrives here as an
            // ordinary exception. Calling too early is a logic_error, while the failed saves
            // further down are caught as runtime_error.
            awaitTask(service.getTicketRegistrations(m_event));
            QFAIL("must fail");
        } catch (const std::logic_error &error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                QStringLiteral("Database not initialized. Call initialize() first."));
        }
    }

    void firstStatement_createsTheCurrentFile()
    {
        DatabaseService &service = openService();
        // Initializing alone leaves the disk untouched; the file appears with the first question
        // asked of the service, even one that only reads.
        QVERIFY(!QFile::exists(m_path));
        QVERIFY(!awaitTask(service.hasLocalRegistrations(m_event)));
        QVERIFY(QFile::exists(m_path));
        RawFile raw(m_path);
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), schemaVersion);
        QCOMPARE(raw.columns(), Version5Columns);
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM print_log")).toInt(), 0);
        // Attendees' data: the file and its folder are the user's alone.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        // The mask takes out the owner's bits, so the comparison fails if any group or other
        // permission is set.
        QCOMPARE(QFile::permissions(m_path) & others, QFile::Permissions());
        QCOMPARE(
            QFile::permissions(QFileInfo(m_path).absolutePath()) & others, QFile::Permissions());
        // The CHECK holds.
        QVERIFY(!raw.exec(QStringLiteral("INSERT INTO ticket_registrations (id, event_id, "
                                         "is_participant) VALUES ('x', 'e', 2)")));
    }

    void unreadableFile_isMovedAsideAndANewOneServes()
    {
        // Nothing has created the folder yet, since the service starts only after the garbage is
        // in place.
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        QFile garbage(m_path);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // Without the SQLite header at its start, the content cannot be opened as a database.
        const QByteArray noise = QByteArray(4096, '\x5a') + "not a database";
        garbage.write(noise);
        garbage.close();

        DatabaseService &service = openService();
        QVERIFY(!awaitTask(service.hasLocalRegistrations(m_event)));
        awaitTask(service.saveTicketRegistrations({ record(QStringLiteral("r1")) }, m_event));
        QCOMPARE(awaitTask(service.getTicketRegistrations(m_event)).size(), 1);
        // The pattern begins with this file's own name, so the garbage file moved aside from it is
        // the one counted.
        const QStringList aside = QFileInfo(m_path).dir().entryList(
            { QFileInfo(m_path).fileName() + QStringLiteral(".damaged-*") }, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QFile kept(QFileInfo(m_path).dir().filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // What was moved aside is the old content byte for byte, so nothing of it is lost.
        QCOMPARE(kept.readAll(), noise);
    }

    void saveAndLoad_roundTripsEveryStoredField()
    {
        DatabaseService &service = openService();
        TicketRegistrationList full = record(QStringLiteral("1"), QStringLiteral("José Zoë"));
        // The 250 milliseconds are there to be dropped: the file keeps whole seconds, so
        // 8:15:30.250 comes back as 8:15:30.
        full.createdAt = QDateTime(QDate(2026, 3, 1), QTime(8, 15, 30, 250), Qt::UTC);
        full.isParticipant = true;
        full.emailId = QStringLiteral("jose@example.org");
        // Cyrillic, Chinese and a character beyond 16 bits, which QString holds as two units, must
        // all survive the way into the file and back.
        full.authenticationId = QStringLiteral("Иван-王芳-\U0001F600");
        TicketRegistrationList bare; // no id, ticket number, ticket or form data
        TicketRegistrationList titleOnly;
        titleOnly.id = QStringLiteral("3");
        titleOnly.ticket
            = Ticket { QStringLiteral("type-9"), QStringLiteral("Speaker"), std::nullopt };

        // The bare record has no creation date and is given the time of the save. Taken in whole
        // seconds as the file stores it, since a finer time could lie after the stored one.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        awaitTask(service.saveTicketRegistrations({ full, bare, titleOnly }, m_event));
        const RegistrationList loaded = awaitTask(service.getTicketRegistrations(m_event));
        QCOMPARE(loaded.size(), 3);

        const TicketRegistrationList &a = loaded[0];
        QCOMPARE(a.id, QStringLiteral("1"));
        QCOMPARE(a.fullName, QStringLiteral("José Zoë"));
        QCOMPARE(a.authenticationId, QStringLiteral("Иван-王芳-\U0001F600"));
        QCOMPARE(a.emailId, QStringLiteral("jose@example.org"));
        QCOMPARE(a.formattedTicketNumber, QStringLiteral("TKT-1"));
        // The ticket's id was "type-1" when saved. The file keeps the formatted ticket number, and
        // that is what loading puts into the ticket's id.
        QCOMPARE(a.ticket->id, QStringLiteral("TKT-1"));
        QCOMPARE(a.ticket->title, QStringLiteral("VIP"));
        QCOMPARE(a.formData->company, QStringLiteral("Acme"));
        QVERIFY(a.isParticipant);
        // The registration date, to the second, as local time.
        QCOMPARE(a.createdAt->toSecsSinceEpoch(), full.createdAt->toSecsSinceEpoch());
        QCOMPARE(a.createdAt->timeSpec(), Qt::LocalTime);

        const TicketRegistrationList &b = loaded[1];
        // A missing id is stored as an empty string, because the column is NOT NULL and part of
        // the key.
        QCOMPARE(b.id, QStringLiteral(""));
        QCOMPARE(b.ticketNumber, 0);
        QVERIFY(!b.ticket);
        // Form data is present after loading even though none was saved; only its fields are
        // empty.
        QCOMPARE(b.formData->designation, QString());
        QVERIFY(!b.isParticipant);
        QVERIFY(b.createdAt->toSecsSinceEpoch() >= before);

        // A ticket title survives without a ticket number, so badges print it offline.
        const TicketRegistrationList &c = loaded[2];
        QVERIFY(c.ticket);
        QVERIFY(!c.ticket->id);
        QCOMPARE(c.ticket->title, QStringLiteral("Speaker"));
    }

    void eventsLiveSideBySide()
    {
        DatabaseService &service = openService();
        // Both events use the ids a0 and a1. They do not collide because the key is the id
        // together with the event.
        awaitTask(service.saveTicketRegistrations(records(3, QStringLiteral("a")), m_event));
        m_event = QStringLiteral("evt-B");
        awaitTask(service.saveTicketRegistrations(records(2, QStringLiteral("a")), m_event));
        QCOMPARE(awaitTask(service.getTicketRegistrations(m_event)).size(), 2);
        m_event = QStringLiteral("evt-A");
        QCOMPARE(awaitTask(service.getTicketRegistrations(m_event)).size(), 3);

        // Saving an empty list clears this event and no other, after which it counts as having no
        // local registrations.
        awaitTask(service.saveTicketRegistrations({}, m_event));
        QVERIFY(!awaitTask(service.hasLocalRegistrations(m_event)));
        m_event = QStringLiteral("evt-B");
        QVERIFY(awaitTask(service.hasLocalRegistrations(m_event)));
    }

    void failedBatch_keepsThePreviousRows()
    {
        DatabaseService &service = openService();
        awaitTask(service.saveTicketRegistrations(records(5), m_event));
        // Ids n0 to n7 and then n3 again. The repeat comes last, so eight good rows precede it,
        // and the check below would find them or miss the old ones if the save were not all or
        // nothing.
        RegistrationList broken = records(8, QStringLiteral("n"));
        broken.append(record(QStringLiteral("n3")));
        try {
            awaitTask(service.saveTicketRegistrations(broken, m_event));
            QFAIL("two records with one id must fail the save");
        } catch (const std::runtime_error &) { }
        const auto kept = awaitTask(service.getTicketRegistrations(m_event));
        QCOMPARE(kept.size(), 5);
        QCOMPARE(kept.first().id, QStringLiteral("r0"));
    }

    // A sync that changes a few rows of a big list writes those rows, and the file reads back as
    // the new list, in its order, whatever the file held: a save that cannot tell writes all.
    void saveOverWhatItHeld_writesOnlyTheChanges_data()
    {
        // `file` is what the file really holds, `held` what the caller believes it holds, and
        // `after` the new list. `rewritten` says whether every row of the event must be written
        // again.
        QTest::addColumn<RegistrationList>("file");
        QTest::addColumn<RegistrationList>("held");
        QTest::addColumn<RegistrationList>("after");
        QTest::addColumn<bool>("rewritten");
        const RegistrationList base = records(40);
        // Takes its list by value, so base stays as it was. Three rows out of 40 change and none
        // moves, which is few enough to write singly.
        const auto changed = [&](RegistrationList list) {
            list.edit(2).fullName = QStringLiteral("Renamed");
            list.edit(7).isParticipant = true;
            list.edit(9).createdAt = QDateTime::fromSecsSinceEpoch(1'700'000'000);
            return list;
        };
        // A row removed leaves the others in order, and a new one at the end is where an inserted
        // row lands, so this needs no rewrite.
        RegistrationList removedAndAdded = base;
        removedAndAdded.removeAt(5);
        removedAndAdded.append(record(QStringLiteral("new1")));
        // An inserted row would land at the end of the file's order, not at index 3, so only
        // writing all rows keeps the list's order.
        RegistrationList inTheMiddle = base;
        inTheMiddle.insert(3, record(QStringLiteral("new1")));
        RegistrationList swapped = base;
        swapped.swapItemsAt(1, 2);
        // 11 of 40 rows is 27.5 percent, just past a quarter.
        RegistrationList most = base;
        for (int i = 0; i < 11; ++i)
            most.edit(i).fullName = QStringLiteral("Renamed");
        // A second r3 and a record with a null id are in the held list but not in the file. They
        // must not be taken as a sign that the two disagree.
        RegistrationList withRepeats = base;
        withRepeats.append(record(QStringLiteral("r3"), QStringLiteral("A repeat")));
        withRepeats.append(record(QString()));
        RegistrationList withExtra = base;
        withExtra.append(record(QStringLiteral("stray")));

        QTest::newRow("three changed") << base << base << changed(base) << false;
        QTest::newRow("nothing changed") << base << base << base << false;
        QTest::newRow("one gone, one new at the end") << base << base << removedAndAdded << false;
        QTest::newRow("held with a repeat and no id")
            << base << withRepeats << changed(base) << false;
        QTest::newRow("a new one in the middle") << base << base << inTheMiddle << true;
        QTest::newRow("two swapped") << base << base << swapped << true;
        QTest::newRow("over a quarter changed") << base << base << most << true;
        // The held list is wrong in each of the last three cases: the file has "stray" as well, or
        // lacks r39, or already has the r39 that looks new. Writing only the differences would
        // then leave a wrong list or hit an existing key.
        QTest::newRow("the file holds a row not held")
            << withExtra << base << changed(base) << true;
        QTest::newRow("the file lacks a held row")
            << base.first(39) << base << changed(base) << true;
        QTest::newRow("a new row the file holds already") << base << base.first(39) << base << true;
    }

    void saveOverWhatItHeld_writesOnlyTheChanges()
    {
        QFETCH(RegistrationList, file);
        QFETCH(RegistrationList, held);
        QFETCH(RegistrationList, after);
        QFETCH(bool, rewritten);
        DatabaseService &service = openService();
        // Saved without a held list, so these rows are written in full.
        awaitTask(service.saveTicketRegistrations(file, m_event));
        // Written after the event's rows: rows written again come after it.
        awaitTask(service.saveTicketRegistrations(
            { record(QStringLiteral("x")) }, QStringLiteral("evt-B")));
        awaitTask(service.saveTicketRegistrations(after, m_event, held));

        const RegistrationList loaded = awaitTask(service.getTicketRegistrations(m_event));
        QCOMPARE(loaded.size(), after.size());
        for (qsizetype i = 0; i < after.size(); ++i) {
            QCOMPARE(loaded[i].id, after[i].id);
            QCOMPARE(loaded[i].fullName, after[i].fullName);
            QCOMPARE(loaded[i].isParticipant, after[i].isParticipant);
            // Records without a date get the time of their save, which the test cannot know.
            if (after[i].createdAt)
                QCOMPARE(loaded[i].createdAt, after[i].createdAt);
        }
        RawFile raw(m_path);
        // SQLite gives a new row the highest row id so far plus one, which shows whether r0 was
        // written again. With 40 rows first, the other event's row gets 41; an r0 left in place
        // keeps 1, while a rewritten one gets a number above 41.
        const qint64 kept = raw.value(QStringLiteral("SELECT _rowid_ FROM ticket_registrations "
                                                     "WHERE id = 'r0' AND event_id = 'evt-A'"))
                                .toLongLong();
        const qint64 other = raw.value(QStringLiteral("SELECT _rowid_ FROM ticket_registrations "
                                                      "WHERE event_id = 'evt-B'"))
                                 .toLongLong();
        QCOMPARE(kept > other, rewritten);
    }

    void tenThousandRows_inOneSave()
    {
        DatabaseService &service = openService();
        awaitTask(service.saveTicketRegistrations(records(10000), m_event));
        const auto loaded = awaitTask(service.getTicketRegistrations(m_event));
        QCOMPARE(loaded.size(), 10000);
        // The last id shows that the order held as well as the count.
        QCOMPARE(loaded.last().id, QStringLiteral("r9999"));
    }

    // A big event is read in two halves at once, on two connections: the list is still every
    // record in the order it was saved, with all its fields, among another event's rows.
    void bigEvent_isReadWholeAndInOrder()
    {
        DatabaseService &service = openService();
        const QString other = QStringLiteral("evt-B");
        // Saved before and again after the big event, so that another event's rows have lain on
        // both sides of it and row ids alone do not mark where it begins.
        awaitTask(service.saveTicketRegistrations(records(3000, QStringLiteral("b")), other));
        awaitTask(service.saveTicketRegistrations(records(25000), m_event));
        // The other event's rows now come after this one's.
        awaitTask(service.saveTicketRegistrations(records(3000, QStringLiteral("c")), other));
        const auto loaded = awaitTask(service.getTicketRegistrations(m_event));
        QCOMPARE(loaded.size(), 25000);
        for (int i = 0; i < loaded.size(); ++i) {
            const TicketRegistrationList &r = loaded[i];
            // One condition covers all fields and the optionals are tested before they are
            // dereferenced. A failure names the first record that differs and ends the test.
            if (r.id != QStringLiteral("r%1").arg(i)
                || r.fullName != QStringLiteral("Guest %1").arg(i) || !r.ticket
                || r.ticket->id != QStringLiteral("TKT-r%1").arg(i)
                || r.ticket->title != QStringLiteral("VIP") || !r.formData
                || r.formData->company != QStringLiteral("Acme"))
                QFAIL(qPrintable(QStringLiteral("record %1 is not as saved").arg(i)));
        }
        const auto others = awaitTask(service.getTicketRegistrations(other));
        QCOMPARE(others.size(), 3000);
        // The second save replaced the b rows of this event with the c rows, and the big event's
        // rows were no part of it.
        QCOMPARE(others.first().id, QStringLiteral("c0"));
    }

    void olderFiles_areUpgradedKeepingTheirRows_data()
    {
        QTest::addColumn<int>("version");
        // Runs over every version below the current one, so raising schemaVersion adds a row by
        // itself. writeOldFile() then needs the step for the version that has just become old, or
        // the file would carry a number that its tables do not match.
        for (int version = 1; version < schemaVersion; ++version)
            QTest::addRow("%d", version) << version;
    }

    void olderFiles_areUpgradedKeepingTheirRows()
    {
        QFETCH(int, version);
        QVERIFY(writeOldFile(m_path, version, 3));

        DatabaseService &service = openService();
        const auto loaded = awaitTask(service.getTicketRegistrations(m_event));
        QCOMPARE(loaded.size(), 3);
        QCOMPARE(loaded[1].fullName, QStringLiteral("Old 1"));
        // writeOldFile() put "T-1" into the ticket_id column, which is where the formatted ticket
        // number is read from.
        QCOMPARE(loaded[1].formattedTicketNumber, QStringLiteral("T-1"));
        QCOMPARE(loaded[1].createdAt->toSecsSinceEpoch(), 1700000000);
        QVERIFY(!loaded[1].isParticipant);
        QCOMPARE(loaded[1].formData->company, QString());

        RawFile raw(m_path);
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), schemaVersion);
        const QStringList upgraded = raw.columns();
        // Compared as sets because columns added by an upgrade stand at the end and not where a
        // new file has them.
        QCOMPARE(QSet<QString>(upgraded.cbegin(), upgraded.cend()),
            QSet<QString>(Version5Columns.cbegin(), Version5Columns.cend()));
        QVERIFY(
            raw.value(QStringLiteral("SELECT company_name FROM ticket_registrations")).isNull());
        // Version 6's prints stay, as printed: a print tool had taken each of them. The hub
        // has never heard of them: they wait in the outbox.
        const int kept = version >= 6 ? 2 : 0;
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM print_log")).toInt(), kept);
        QCOMPARE(awaitTask(service.getHubOutbox(m_event)).size(), kept);
        const QList<PrintRecord> old = awaitTask(service.getPrintLog(m_event));
        QCOMPARE(old.size(), kept);
        for (const PrintRecord &print : old) {
            QCOMPARE(print.state, PrintRecord::State::Printed);
            QCOMPARE(print.source, PrintRecord::Source::Unknown);
        }
        // Other desks' prints are kept from version 11 on, of no known source until desks said.
        const QList<HubPrint> others = awaitTask(service.getHubPrints(m_event));
        QCOMPARE(others.size(), version >= 11 ? 1 : 0);
        for (const HubPrint &other : others)
            QCOMPARE(other.source, PrintRecord::Source::Unknown);
        HubPrint preprint { m_event, QStringLiteral("old1"), QStringLiteral("desk-c"),
            QStringLiteral("C"), QStringLiteral("badge-3x1.5"), PrintRecord::State::Printed,
            QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC), {},
            PrintRecord::Source::Batch };
        awaitTask(service.saveHubPrints({ preprint }));
        // The new print is by another desk for another badge, so it adds a row, and it is the last
        // one read.
        QCOMPARE(
            awaitTask(service.getHubPrints(m_event)).last().source, PrintRecord::Source::Batch);

        // And the upgraded file takes new saves and prints, and settles a sent one.
        awaitTask(service.saveTicketRegistrations(records(2), m_event));
        QCOMPARE(awaitTask(service.getTicketRegistrations(m_event)).size(), 2);
        PrintRecord sent = print(QStringLiteral("r1"), m_event, 1);
        sent.state = PrintRecord::State::Sent;
        sent.jobId = 12;
        awaitTask(service.recordPrint(sent));
        // The label is found by its printer and job number, and its row is changed in place: the
        // log then has one row more than before, not two.
        awaitTask(service.setPrintState(sent.printer, 12, PrintRecord::State::Printed));
        const QList<PrintRecord> now = awaitTask(service.getPrintLog(m_event));
        QCOMPARE(now.size(), kept + 1);
        const auto settled = std::find_if(now.cbegin(), now.cend(),
            [](const PrintRecord &print) { return print.registrationId == QLatin1String("r1"); });
        QVERIFY(settled != now.cend());
        QCOMPARE(settled->state, PrintRecord::State::Printed);
        QCOMPARE(settled->jobId, 12);
        // Both the print and its coming out are in the outbox, as two changes of one entry.
        const QList<HubOutboxEntry> outbox = awaitTask(service.getHubOutbox(m_event));
        const auto waiting = std::find_if(outbox.cbegin(), outbox.cend(),
            [](const HubOutboxEntry &entry) { return entry.registrationId == u"r1"; });
        QVERIFY(waiting != outbox.cend());
        QCOMPARE(waiting->change, 2);
        // The entry stands at change 2, so clearing it as of change 1 leaves it waiting. A change
        // that comes after an entry was read is therefore not lost when that older reading is
        // cleared. Clearing with the entry as just read removes it.
        awaitTask(service.clearHubOutbox(m_event, { QStringLiteral("r1"), 1 }));
        QCOMPARE(awaitTask(service.getHubOutbox(m_event)).size(), kept + 1);
        awaitTask(service.clearHubOutbox(m_event, *waiting));
        QCOMPARE(awaitTask(service.getHubOutbox(m_event)).size(), kept);

        // A label written as sending is not shared until its tool answered; one the tool
        // refused goes without a trace.
        PrintRecord sending = print(QStringLiteral("r2"), m_event, 2);
        sending.state = PrintRecord::State::Sending;
        sending.jobName = QStringLiteral("Ada · T-2");
        sending.source = PrintRecord::Source::Kiosk;
        PrintRecord refused = print(QStringLiteral("r3"), m_event, 3);
        refused.state = PrintRecord::State::Sending;
        // One row id comes back for each record, in the order given, so rows.at(1) is the refused
        // label.
        const QList<qint64> rows = awaitTask(service.recordPrints({ sending, refused }));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(awaitTask(service.getHubOutbox(m_event)).size(), kept);
        awaitTask(service.forgetSending({ rows.at(1) }));
        // With the row id set, recording again updates that row and does not add one. Starting
        // from version 7 the log then holds 4 prints: the two old ones, r1 and r2.
        sending.rowId = rows.at(0);
        sending.state = PrintRecord::State::Sent;
        sending.jobId = 13;
        awaitTask(service.recordPrints({ sending }));
        const QList<PrintRecord> last = awaitTask(service.getPrintLog(m_event));
        QCOMPARE(last.size(), kept + 2);
        const auto r2 = std::find_if(last.cbegin(), last.cend(),
            [](const PrintRecord &print) { return print.registrationId == u"r2"; });
        QVERIFY(r2 != last.cend());
        QCOMPARE(r2->state, PrintRecord::State::Sent);
        QCOMPARE(r2->jobId, 13);
        QCOMPARE(r2->jobName, QStringLiteral("Ada · T-2"));
        QCOMPARE(r2->source, PrintRecord::Source::Kiosk);
        QCOMPARE(r2->rowId, rows.at(0));
        // r1 was cleared and r3 never shared, so only r2 has joined the old entries, now that it
        // has left the sending state.
        QCOMPARE(awaitTask(service.getHubOutbox(m_event)).size(), kept + 1);
    }

    // A kill at any moment of the upgrade leaves the old file or the new one, whole. The
    // moments are the points between the upgrade's writes, truncations, syncs and deletions of
    // files, where what the disk holds changes: 40 for each older schema, drawn by four seeds.
    void upgradeKilled_leavesTheOldOrTheNewSchemaWithEveryRow_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("draw");
        for (int version = 1; version < schemaVersion; ++version) {
            for (const int seed : { 11, 23, 37, 51 }) {
                for (int draw = 0; draw < 10; ++draw)
                    QTest::addRow("schema %d, seed %d, #%d", version, seed, draw)
                        << version << seed << draw;
            }
        }
    }

    void upgradeKilled_leavesTheOldOrTheNewSchemaWithEveryRow()
    {
        QFETCH(int, version);
        QFETCH(int, seed);
        QFETCH(int, draw);
        constexpr int Rows = 1000;
        // How often the whole upgrade changes the disk, counted once on a file of the same kind.
        static QHash<int, long> changesFor;
        if (!changesFor.contains(version)) {
            const QString counted = m_path + QStringLiteral("-counted");
            QVERIFY(writeOldFile(counted, version, Rows));
            QProcess upgrade;
            // Without a second argument the child upgrades the file to the end and reports the
            // number of disk changes, as in "done 120"; mid(5) skips the word and its space.
            upgrade.start(QStringLiteral(UPGRADE_CHILD), { counted });
            QVERIFY(upgrade.waitForFinished(60000));
            const QByteArray said = upgrade.readAll().trimmed();
            QVERIFY2(said.startsWith("done "), said.constData());
            changesFor.insert(version, said.mid(5).toLong());
            QVERIFY(changesFor.value(version) > 0);
        }
        // Each case starts the generator afresh from its seed and version and discards the numbers
        // of earlier draws: draw 2 takes the third. A case run alone thus gets the same moment as
        // in a full run, as long as the count is the same. bounded() gives 0 up to the count less
        // one, so adding 1 gives a moment from the first change to the last.
        QRandomGenerator draws(quint32(seed * 10 + version));
        long killAt = 0;
        for (int i = 0; i <= draw; ++i)
            killAt = long(draws.bounded(quint32(changesFor.value(version)))) + 1;

        QVERIFY(writeOldFile(m_path, version, Rows));
        QProcess killed;
        killed.start(QStringLiteral(UPGRADE_CHILD), { m_path, QString::number(killAt) });
        QVERIFY(killed.waitForFinished(60000));
        // The child must really have died. One that finished normally would make the checks below
        // say nothing about a kill.
        QCOMPARE(killed.exitStatus(), QProcess::CrashExit);

        {
            // The block closes this connection before the service opens the file. SQLite deals
            // with what an interrupted transaction left behind when the file is next read, so the
            // checks see the recovered state.
            RawFile raw(m_path);
            QCOMPARE(raw.value(QStringLiteral("PRAGMA integrity_check")).toString(),
                QStringLiteral("ok"));
            const int found = raw.value(QStringLiteral("PRAGMA user_version")).toInt();
            QVERIFY2(
                found == version || found == schemaVersion, qPrintable(QString::number(found)));
            QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM ticket_registrations")).toInt(),
                Rows);
            // A file still at version 5 or below has no print log to count. From version 6 on the
            // two old prints must be there; an upgrade from further back creates the table empty.
            if (found == schemaVersion || version >= 6)
                QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM print_log")).toInt(),
                    version >= 6 ? 2 : 0);
        }
        // And the app opens it, never as a damaged file.
        DatabaseService &service = openService();
        QCOMPARE(awaitTask(service.getTicketRegistrations(m_event)).size(), Rows);
        QVERIFY(QFileInfo(m_path)
                    .dir()
                    .entryList({ QFileInfo(m_path).fileName() + QStringLiteral(".damaged-*") })
                    .isEmpty());
    }

    // A disk that cannot take the file's growth (SQLite's own "database or disk is full", from a
    // page limit): the save fails whole, the old rows and prints stay, and the next save after
    // space returns succeeds.
    void fullDisk_keepsTheOldCacheAndSavesWhenSpaceReturns()
    {
        DatabaseService &service = openService();
        awaitTask(service.saveTicketRegistrations(records(5), m_event));
        awaitTask(service.recordPrint(print(QStringLiteral("r1"), m_event, 1)));
        // Set on the app's own connection, on its thread: the limit is the connection's.
        const auto limitPages = [&service](std::optional<qint64> pages) {
            awaitTask(service.database().run<void>([pages](QSqlDatabase &db) {
                QSqlQuery query(db);
                exec(query, QStringLiteral("PRAGMA page_count"));
                query.next();
                const qint64 now = query.value(0).toLongLong();
                query.finish();
                exec(query, QStringLiteral("PRAGMA max_page_count = %1").arg(pages.value_or(now)));
            }));
        };
        // Not a page more than the file has now.
        limitPages(std::nullopt);

        // Passes only if the task throws a runtime_error that mentions "full"; a task that
        // succeeds reaches the QFAIL. The task is taken by value and moved on to be awaited. A
        // failed check here returns from the lambda, not from the test.
        const auto fails = [](auto task, const char *what) {
            try {
                awaitTask(std::move(task));
            } catch (const std::runtime_error &error) {
                QVERIFY2(
                    QString::fromUtf8(error.what()).contains(QLatin1String("full")), error.what());
                return;
            }
            QFAIL(what);
        };
        fails(service.saveTicketRegistrations(records(3000, QStringLiteral("n")), m_event),
            "a save past the page limit must fail");
        fails(service.putTicketRegistrations(records(3000, QStringLiteral("p")), m_event),
            "a put past the page limit must fail");
        // A short record might still fit into free space of a page the file already has, so the id
        // is made 200,000 characters long.
        fails(service.recordPrint(print(QString(200000, QLatin1Char('x')), m_event, 2)),
            "a print record past the page limit must fail");
        const auto kept = awaitTask(service.getTicketRegistrations(m_event));
        QCOMPARE(kept.size(), 5);
        QCOMPARE(kept.first().id, QStringLiteral("r0"));
        QCOMPARE(awaitTask(service.getPrintLog(m_event)).size(), 1);
        {
            // Refused writes must leave the file not just with its old rows but intact as a whole.
            RawFile raw(m_path);
            QCOMPARE(raw.value(QStringLiteral("PRAGMA integrity_check")).toString(),
                QStringLiteral("ok"));
        }

        // Raises the limit far past what the save needs, on the same open connection, so the
        // service must carry on after the failures without being reopened.
        limitPages(1073741823);
        awaitTask(service.saveTicketRegistrations(records(3000, QStringLiteral("n")), m_event));
        QCOMPARE(awaitTask(service.getTicketRegistrations(m_event)).size(), 3000);
        awaitTask(service.recordPrint(print(QStringLiteral("n1"), m_event, 2)));
        QCOMPARE(awaitTask(service.getPrintLog(m_event)).size(), 2);
    }

    void printLog_keepsEachEventsPrintsInOrder()
    {
        DatabaseService &service = openService();
        // Recorded out of order on purpose: the print at 2000 ms goes in before the one at 1000
        // ms, and the log must list them by print time. The other event's print at 1500 ms must
        // not show up between them.
        awaitTask(service.recordPrint(print(QStringLiteral("r2"), m_event, 2000)));
        awaitTask(service.recordPrint(print(QStringLiteral("r1"), QStringLiteral("evt-B"), 1500)));
        PrintRecord qr = print(QStringLiteral("r1"), m_event, 1000);
        qr.kind = QStringLiteral("qr-only");
        // Both kinds of quote, which would break a statement that had the name pasted into its
        // text.
        qr.printer = QStringLiteral("Queue \"2\", 'west'");
        awaitTask(service.recordPrint(qr));

        const QList<PrintRecord> log = awaitTask(service.getPrintLog(m_event));
        QCOMPARE(log.size(), 2);
        QCOMPARE(log[0].registrationId, QStringLiteral("r1"));
        QCOMPARE(log[0].eventId, m_event);
        QCOMPARE(log[0].kind, QStringLiteral("qr-only"));
        QCOMPARE(log[0].printer, qr.printer);
        QCOMPARE(log[0].desk, QStringLiteral("desk-1"));
        QCOMPARE(log[0].printedAt, QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC));
        QCOMPARE(log[0].printedAt.timeSpec(), Qt::UTC);
        QCOMPARE(log[1].registrationId, QStringLiteral("r2"));
        QCOMPARE(awaitTask(service.getPrintLog(QStringLiteral("evt-B"))).size(), 1);

        // Saving the event's registrations, even none, leaves its log alone.
        awaitTask(service.saveTicketRegistrations({}, m_event));
        QCOMPARE(awaitTask(service.getPrintLog(m_event)).size(), 2);
    }

    void initializeTwice_keepsTheFirstDatabase()
    {
        DatabaseService &service = openService();
        // Compares addresses: a second initialize() must keep the same database object, so that
        // references handed out earlier stay valid.
        AppDatabase *first = &service.database();
        awaitTask(service.initialize());
        QCOMPARE(&service.database(), first);
    }
};

QTEST_GUILESS_MAIN(DatabaseTest)
#include "tst_database.moc"
