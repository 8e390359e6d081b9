#include "app/database/schema.h"

#include "app/database/designtable.h"
#include "app/database/printlogtable.h"
#include "app/database/sqlite.h"

#include <QSqlQuery>
#include <QVariant>

namespace kavrin::app {

QString createTableSql(const QString &name)
{
    return QStringLiteral(
        "CREATE TABLE \"%1\" ("
        "\"id\" TEXT NOT NULL, "
        "\"event_id\" TEXT NOT NULL, "
        "\"first_name\" TEXT NULL, "
        "\"full_name\" TEXT NULL, "
        "\"designation\" TEXT NULL, "
        "\"company_name\" TEXT NULL, "
        "\"authentication_id\" TEXT NULL, "
        "\"key_image\" TEXT NULL, "
        "\"email_id\" TEXT NULL, "
        "\"phone_code\" TEXT NULL, "
        "\"ticket_number\" INTEGER NULL, "
        "\"ticket_id\" TEXT NULL, "
        "\"ticket_title\" TEXT NULL, "
        "\"ticket_thumbnail\" TEXT NULL, "
        "\"is_participant\" INTEGER NOT NULL DEFAULT 0 CHECK (\"is_participant\" IN (0, 1)), "
        "\"created_at\" INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) "
        "AS INTEGER)), "
        "PRIMARY KEY (\"id\", \"event_id\"))")
        .arg(name);
}

const QStringList Columns {
    QStringLiteral("id"),
    QStringLiteral("event_id"),
    QStringLiteral("first_name"),
    QStringLiteral("full_name"),
    QStringLiteral("designation"),
    QStringLiteral("company_name"),
    QStringLiteral("authentication_id"),
    QStringLiteral("key_image"),
    QStringLiteral("email_id"),
    QStringLiteral("phone_code"),
    QStringLiteral("ticket_number"),
    QStringLiteral("ticket_id"),
    QStringLiteral("ticket_title"),
    QStringLiteral("ticket_thumbnail"),
    QStringLiteral("is_participant"),
    QStringLiteral("created_at"),
};

namespace {

// Brings a file of an older version to the current layout, keeping every row.
void upgrade(QSqlDatabase &db, int from)
{
    if (from <= 12)
        // Badge designs came with version 13; a table of their own, whatever came before.
        for (const QString &sql : createBadgeDesignsSql())
            exec(db, sql);
    if (from <= 2) {
        // Versions 1 and 2 lack columns in the middle of the row: the table is rebuilt in the
        // current layout, and the rows are copied with the new columns empty.
        const QStringList old = columnsOf(db);
        QStringList common;
        for (const QString &column : Columns) {
            if (old.contains(column))
                common.append(QLatin1Char('"') + column + QLatin1Char('"'));
        }
        const QString rebuilt = Table + QStringLiteral("_rebuilt");
        exec(db, createTableSql(rebuilt));
        exec(db,
            QStringLiteral("INSERT INTO \"%1\" (%2) SELECT %2 FROM \"%3\"")
                .arg(rebuilt, common.join(QLatin1Char(',')), Table));
        exec(db, QStringLiteral("DROP TABLE \"%1\"").arg(Table));
        exec(db, QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%2\"").arg(rebuilt, Table));
    }
    // A rebuilt table has these already; they are only added where missing.
    const QStringList present = columnsOf(db);
    if (from <= 3 && !present.contains(QStringLiteral("is_participant")))
        exec(db,
            QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN \"is_participant\" INTEGER NOT "
                           "NULL DEFAULT 0 CHECK (\"is_participant\" IN (0, 1))")
                .arg(Table));
    if (from <= 4 && !present.contains(QStringLiteral("company_name")))
        exec(db,
            QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN \"company_name\" TEXT NULL").arg(Table));
    if (from <= 5) {
        for (const QString &sql : createPrintLogSql() + createHubPrintsSql())
            exec(db, sql);
        return;
    }
    if (from == 6) {
        // Every label logged before jobs were followed had been taken by a print tool, which
        // was all the desk knew then: it stays printed.
        exec(db,
            QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN \"state\" TEXT NOT NULL DEFAULT "
                           "'printed'")
                .arg(PrintLogTable));
        exec(db,
            QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN \"job_id\" INTEGER NOT NULL DEFAULT 0")
                .arg(PrintLogTable));
    }
    if (from <= 7) {
        // Badges printed before desks shared them are the desk's record too: the hub learns
        // them when the desk first reaches it.
        for (const QString &sql : createHubOutboxSql())
            exec(db, sql);
        exec(db,
            QStringLiteral("INSERT INTO \"%1\" (\"event_id\", \"registration_id\", \"change\") "
                           "SELECT DISTINCT \"event_id\", \"registration_id\", 1 FROM \"%2\" "
                           "WHERE \"kind\" LIKE '%3%'")
                .arg(HubOutboxTable, PrintLogTable, BadgeKindPrefix));
    }
    if (from >= 6 && from <= 8)
        // A label is written as sending before it is handed over, under the name of its job.
        exec(db,
            QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN \"job_name\" TEXT NOT NULL DEFAULT ''")
                .arg(PrintLogTable));
    if (from >= 6 && from <= 9)
        // Each label says how it came to be printed: an arrival or a batch's pre-print.
        exec(db,
            QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN \"source\" TEXT NOT NULL DEFAULT ''")
                .arg(PrintLogTable));
    if (from <= 10)
        // Other desks' prints are kept, so that a restart without the hub forgets none.
        for (const QString &sql : createHubPrintsSql())
            exec(db, sql);
    if (from == 11)
        // Other desks say how a badge came to be printed: a pre-print is no arrival.
        exec(db,
            QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN \"source\" TEXT NOT NULL DEFAULT ''")
                .arg(HubPrintsTable));
    if (from == 8) {
        // The outbox leaves out labels still sending.
        for (const QString &trigger : { QStringLiteral("logged"), QStringLiteral("settled") })
            exec(db, QStringLiteral("DROP TRIGGER \"%1_%2\"").arg(HubOutboxTable, trigger));
        for (const QString &sql : createHubOutboxSql())
            if (sql.startsWith(QLatin1String("CREATE TRIGGER")))
                exec(db, sql);
    }
}

} // namespace

QStringList columnsOf(QSqlDatabase &db)
{
    QStringList names;
    QSqlQuery query(db);
    exec(query, QStringLiteral("PRAGMA table_info(\"%1\")").arg(Table));
    while (query.next())
        names.append(query.value(1).toString());
    return names;
}

void migrate(QSqlDatabase &db)
{
    QSqlQuery query(db);
    exec(query, QStringLiteral("PRAGMA user_version"));
    const int version = query.next() ? query.value(0).toInt() : 0;
    // An unfinished statement would keep the table locked against the rebuild.
    query.finish();
    if (version == schemaVersion)
        return;
    if (!db.transaction())
        throw DatabaseError("SQLite: cannot begin the upgrade");
    try {
        if (version == 0) {
            exec(db, createTableSql(Table));
            for (const QString &sql :
                createPrintLogSql() + createHubPrintsSql() + createBadgeDesignsSql())
                exec(db, sql);
        } else if (version < schemaVersion)
            upgrade(db, version);
        exec(db, QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion));
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit())
        throw DatabaseError("SQLite: cannot commit the upgrade");
}

} // namespace kavrin::app
