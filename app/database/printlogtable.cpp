/*
 * Keeps three tables on the caller's connection: the desk's own printed labels, the outbox of
 * badges still to be shared, and the prints of other desks. Writing or settling a label in the log
 * fires triggers that fill the outbox, so no function here inserts into it directly. A sharer
 * reads the outbox with selectHubOutbox() and, once the hub has an entry, hands that same entry to
 * clearHubOutbox(). Writes of several rows run in a transaction of their own, so they must not be
 * called while the connection already has one open.
 */
#include "app/database/printlogtable.h"

#include "app/database/sqlite.h"

namespace kavrin::app {

// The statements must run in the order of the list: the index and the outbox's triggers name the
// table made first. AUTOINCREMENT keeps SQLite from giving a deleted row's id to a new label, so a
// row number held by a caller never comes to mean another label.
QStringList createPrintLogSql()
{
    return QStringList {
        QStringLiteral("CREATE TABLE \"%1\" ("
                       "\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "\"registration_id\" TEXT NOT NULL, "
                       "\"event_id\" TEXT NOT NULL, "
                       "\"kind\" TEXT NOT NULL, "
                       "\"printer\" TEXT NOT NULL, "
                       "\"desk\" TEXT NOT NULL, "
                       "\"printed_at\" INTEGER NOT NULL, "
                       "\"state\" TEXT NOT NULL DEFAULT 'printed', "
                       "\"job_id\" INTEGER NOT NULL DEFAULT 0, "
                       "\"job_name\" TEXT NOT NULL DEFAULT '', "
                       "\"source\" TEXT NOT NULL DEFAULT '')")
            .arg(PrintLogTable),
        QStringLiteral("CREATE INDEX \"%1_by_event\" ON \"%1\" (\"event_id\", \"printed_at\")")
            .arg(PrintLogTable),
    }
    + createHubOutboxSql();
}

QStringList createHubOutboxSql()
{
    // One row for each event and registration: the first change inserts it with 1, each further
    // one adds 1. A badge logged as sending leaves no row; settled as sent it gives 1, and a later
    // move to printed gives 2.
    const QString share = QStringLiteral(
        "INSERT INTO \"%1\" (\"event_id\", \"registration_id\", \"change\") "
        "VALUES (NEW.\"event_id\", NEW.\"registration_id\", 1) "
        "ON CONFLICT (\"event_id\", \"registration_id\") DO UPDATE SET \"change\" = "
        "\"change\" + 1")
                              .arg(HubOutboxTable);
    // A label still sending is not the desk's to share yet: it is once the tool has answered.
    return {
        QStringLiteral("CREATE TABLE \"%1\" ("
                       "\"event_id\" TEXT NOT NULL, "
                       "\"registration_id\" TEXT NOT NULL, "
                       "\"change\" INTEGER NOT NULL, "
                       "PRIMARY KEY (\"event_id\", \"registration_id\"))")
            .arg(HubOutboxTable),
        QStringLiteral("CREATE TRIGGER \"%1_logged\" AFTER INSERT ON \"%2\" "
                       "WHEN NEW.\"kind\" LIKE '%4%' AND NEW.\"state\" <> 'sending' "
                       "BEGIN %3; END")
            .arg(HubOutboxTable, PrintLogTable, share, BadgeKindPrefix),
        QStringLiteral("CREATE TRIGGER \"%1_settled\" AFTER UPDATE OF \"state\" ON \"%2\" "
                       "WHEN NEW.\"kind\" LIKE '%4%' AND NEW.\"state\" <> 'sending' "
                       "BEGIN %3; END")
            .arg(HubOutboxTable, PrintLogTable, share, BadgeKindPrefix),
    };
}

// The entries come in no set order. Each carries the change count as read, which clearHubOutbox()
// needs unaltered.
QList<HubOutboxEntry> selectHubOutbox(QSqlDatabase &db, const QString &eventId)
{
    Statement select(handleOf(db),
        QStringLiteral("SELECT \"registration_id\", \"change\" FROM \"%1\" WHERE "
                       "\"event_id\" = ?")
            .arg(HubOutboxTable));
    select.bindText(1, eventId);
    QList<HubOutboxEntry> entries;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(select.get())) == SQLITE_ROW)
        entries.append({ select.text(0).value_or(QString()), select.integer(1).value_or(0) });
    // The loop ends on an error as well as on the last row; only SQLITE_DONE means that the list
    // is whole.
    if (status != SQLITE_DONE)
        select.failHere();
    return entries;
}

// The count in the condition guards against a change made while the entry was being shared. Read
// at 3 and raised to 4 by a reprint, the row does not match 3 and stays for the next round. An
// entry that matches nothing is no error.
void clearHubOutbox(QSqlDatabase &db, const QString &eventId, const HubOutboxEntry &entry)
{
    Statement remove(handleOf(db),
        QStringLiteral("DELETE FROM \"%1\" WHERE \"event_id\" = ? AND \"registration_id\" = ? "
                       "AND \"change\" = ?")
            .arg(HubOutboxTable));
    remove.bindText(1, eventId);
    remove.bindText(2, entry.registrationId);
    remove.bindInteger(3, entry.change);
    remove.run();
}

// The result runs parallel to `records`: the row at index i belongs to the record at index i. An
// empty list gives an empty result. The outbox triggers run inside the same transaction, so a
// rollback takes back their counts too.
QList<qint64> writePrints(QSqlDatabase &db, const QList<PrintRecord> &records)
{
    sqlite3 *handle = handleOf(db);
    QList<qint64> rows;
    rows.reserve(records.size());
    execRaw(handle, "BEGIN");
    try {
        Statement insert(handle,
            QStringLiteral("INSERT INTO \"%1\" (\"registration_id\", \"event_id\", \"kind\", "
                           "\"printer\", \"desk\", \"printed_at\", \"state\", \"job_id\", "
                           "\"job_name\", \"source\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(PrintLogTable));
        // A label written as sending is settled in its own row; one that is not sending any
        // more was settled already, at a start while this desk still waited for its tool.
        Statement settle(handle,
            QStringLiteral("UPDATE \"%1\" SET \"printed_at\" = ?, \"state\" = ?, "
                           "\"job_id\" = ? WHERE \"id\" = ? AND \"state\" = 'sending'")
                .arg(PrintLogTable));
        for (const PrintRecord &record : records) {
            // SQLite reads the texts when the statement runs: they live until then.
            const QString state = PrintRecord::stateName(record.state);
            // SQLite numbers these rows from 1, so a rowId of 0 marks a record not yet stored.
            if (record.rowId > 0) {
                settle.bindInteger(1, record.printedAt.toMSecsSinceEpoch());
                settle.bindText(2, state);
                settle.bindInteger(3, record.jobId);
                settle.bindInteger(4, record.rowId);
                settle.run();
                // The row is given even when the update matched nothing because the label was
                // settled before, so the result keeps its length and order.
                rows.append(record.rowId);
                continue;
            }
            // In the order of the statement's first five columns; index 0 goes to parameter 1, as
            // SQLite counts parameters from 1.
            const QString stored[] = { record.registrationId, record.eventId, record.kind,
                record.printer, record.desk };
            for (int i = 0; i < 5; ++i)
                insert.bindText(i + 1, stored[i]);
            insert.bindInteger(6, record.printedAt.toMSecsSinceEpoch());
            insert.bindText(7, state);
            insert.bindInteger(8, record.jobId);
            insert.bindText(9, record.jobName);
            const QString source = PrintRecord::sourceName(record.source);
            insert.bindText(10, source);
            insert.run();
            // The outbox trigger may have inserted a row of its own, but SQLite puts this value
            // back when a trigger ends, so it is the label's id. It has to be read before the next
            // insert.
            rows.append(sqlite3_last_insert_rowid(handle));
        }
    } catch (...) {
        // Run without a check of its result, so that a failing rollback cannot take the place of
        // the error being passed on.
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    execRaw(handle, "COMMIT");
    return rows;
}

// The state is checked again in the statement: a label settled in the meantime stays, and a row
// that no longer exists is passed over. No trigger watches deletes, and a sending label has put
// nothing in the outbox, so nothing is left behind there.
void deleteSending(QSqlDatabase &db, const QList<qint64> &rows)
{
    sqlite3 *handle = handleOf(db);
    execRaw(handle, "BEGIN");
    try {
        Statement remove(handle,
            QStringLiteral("DELETE FROM \"%1\" WHERE \"id\" = ? AND \"state\" = 'sending'")
                .arg(PrintLogTable));
        for (const qint64 row : rows) {
            remove.bindInteger(1, row);
            remove.run();
        }
    } catch (...) {
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    execRaw(handle, "COMMIT");
}

// A job is looked up together with its printer. When no sent label matches, nothing changes and no
// error is raised. A badge that does change is counted in the outbox by the update trigger, so its
// new state is shared as well.
void updatePrintState(QSqlDatabase &db, const QString &printer, int jobId, PrintRecord::State state)
{
    // Only a label still on its way changes: what came out, or did not, stays as it was.
    Statement update(handleOf(db),
        QStringLiteral("UPDATE \"%1\" SET \"state\" = ? WHERE \"printer\" = ? AND "
                       "\"job_id\" = ? AND \"state\" = 'sent'")
            .arg(PrintLogTable));
    update.bindText(1, PrintRecord::stateName(state));
    update.bindText(2, printer);
    update.bindInteger(3, jobId);
    update.run();
}

// Labels printed in the same millisecond follow their ids, the order in which they were added. The
// index on event and time already holds rows in this order.
QList<PrintRecord> selectPrints(QSqlDatabase &db, const QString &eventId)
{
    Statement select(handleOf(db),
        QStringLiteral("SELECT \"registration_id\", \"kind\", \"printer\", \"desk\", "
                       "\"printed_at\", \"state\", \"job_id\", \"job_name\", \"id\", \"source\" "
                       "FROM \"%1\" "
                       "WHERE \"event_id\" = ? "
                       "ORDER BY \"printed_at\", "
                       "\"id\"")
            .arg(PrintLogTable));
    select.bindText(1, eventId);
    QList<PrintRecord> prints;
    int status = SQLITE_OK;
    // Result columns count from 0 in the order of the SELECT, while parameters count from 1: a
    // column added in the middle shifts every number after it.
    while ((status = sqlite3_step(select.get())) == SQLITE_ROW) {
        PrintRecord record;
        record.registrationId = select.text(0).value_or(QString());
        record.eventId = eventId;
        record.kind = select.text(1).value_or(QString());
        record.printer = select.text(2).value_or(QString());
        record.desk = select.text(3).value_or(QString());
        // Stored as milliseconds since the epoch, so the moment survives but the time zone the
        // record was written with does not: readers get UTC.
        record.printedAt = QDateTime::fromMSecsSinceEpoch(select.integer(4).value_or(0), Qt::UTC);
        record.state = PrintRecord::stateFromName(select.text(5).value_or(QString()));
        record.jobId = int(select.integer(6).value_or(0));
        record.jobName = select.text(7).value_or(QString());
        // Carries the row back to the caller, so that a label read as sending can be settled by
        // writePrints() or removed by deleteSending().
        record.rowId = select.integer(8).value_or(0);
        record.source = PrintRecord::sourceFromName(select.text(9).value_or(QString()));
        prints.append(std::move(record));
    }
    if (status != SQLITE_DONE)
        select.failHere();
    return prints;
}

// The key of event, registration and desk is what the upsert in writeHubPrints() conflicts on; the
// two must name the same columns.
QStringList createHubPrintsSql()
{
    return { QStringLiteral("CREATE TABLE \"%1\" ("
                            "\"event_id\" TEXT NOT NULL, "
                            "\"registration_id\" TEXT NOT NULL, "
                            "\"desk_id\" TEXT NOT NULL, "
                            "\"desk_name\" TEXT NOT NULL, "
                            "\"kind\" TEXT NOT NULL, "
                            "\"state\" TEXT NOT NULL, "
                            "\"at\" INTEGER NOT NULL, "
                            "\"run\" TEXT NOT NULL DEFAULT '', "
                            "\"source\" TEXT NOT NULL DEFAULT '', "
                            "PRIMARY KEY (\"event_id\", \"registration_id\", \"desk_id\"))")
                 .arg(HubPrintsTable) };
}

// Prints are applied in list order, so two for the same key in one batch end as the later moment,
// or as the second when the moments are equal. An empty list changes nothing.
void writeHubPrints(QSqlDatabase &db, const QList<HubPrint> &prints)
{
    sqlite3 *handle = handleOf(db);
    execRaw(handle, "BEGIN");
    try {
        // The hub sends a desk's latest print again after each subscription: it replaces the
        // row, and an older one sent late does not.
        Statement upsert(handle,
            QStringLiteral(
                "INSERT INTO \"%1\" (\"event_id\", \"registration_id\", \"desk_id\", "
                "\"desk_name\", \"kind\", \"state\", \"at\", \"run\", \"source\") "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) "
                "ON CONFLICT (\"event_id\", \"registration_id\", \"desk_id\") DO UPDATE "
                "SET \"desk_name\" = excluded.\"desk_name\", \"kind\" = excluded.\"kind\", "
                "\"state\" = excluded.\"state\", \"at\" = excluded.\"at\", "
                "\"run\" = excluded.\"run\", \"source\" = excluded.\"source\" WHERE "
                "excluded.\"at\" >= \"%1\".\"at\"")
                .arg(HubPrintsTable));
        for (const HubPrint &print : prints) {
            // SQLite reads the texts when the statement runs: they live until then.
            const QString state = PrintRecord::stateName(print.state);
            const QString source = PrintRecord::sourceName(print.source);
            // The state's name stands sixth to match the column order, which lets one loop bind
            // parameters 1 to 6; the moment, run and source follow by hand as 7 to 9.
            const QString stored[] = { print.eventId, print.registrationId, print.deskId,
                print.deskName, print.kind, state };
            for (int i = 0; i < 6; ++i)
                upsert.bindText(i + 1, stored[i]);
            upsert.bindInteger(7, print.at.toMSecsSinceEpoch());
            upsert.bindText(8, print.run);
            upsert.bindText(9, source);
            upsert.run();
        }
    } catch (...) {
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    execRaw(handle, "COMMIT");
}

// Oldest first, like selectPrints(), but with no second sort key: prints of the same millisecond
// come in no promised order. There is one row for each desk, so a registration printed at two
// desks appears twice.
QList<HubPrint> selectHubPrints(QSqlDatabase &db, const QString &eventId)
{
    Statement select(handleOf(db),
        QStringLiteral("SELECT \"registration_id\", \"desk_id\", \"desk_name\", \"kind\", "
                       "\"state\", \"at\", \"run\", \"source\" FROM \"%1\" WHERE \"event_id\" = ? "
                       "ORDER BY \"at\"")
            .arg(HubPrintsTable));
    select.bindText(1, eventId);
    QList<HubPrint> prints;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(select.get())) == SQLITE_ROW) {
        HubPrint print;
        // Not read from the table: the condition already holds each row to this event.
        print.eventId = eventId;
        print.registrationId = select.text(0).value_or(QString());
        print.deskId = select.text(1).value_or(QString());
        print.deskName = select.text(2).value_or(QString());
        print.kind = select.text(3).value_or(QString());
        print.state = PrintRecord::stateFromName(select.text(4).value_or(QString()));
        print.at = QDateTime::fromMSecsSinceEpoch(select.integer(5).value_or(0), Qt::UTC);
        print.run = select.text(6).value_or(QString());
        print.source = PrintRecord::sourceFromName(select.text(7).value_or(QString()));
        prints.append(std::move(print));
    }
    // A read broken off by an error is reported rather than passed on as a shorter list of prints.
    if (status != SQLITE_DONE)
        select.failHere();
    return prints;
}

} // namespace kavrin::app
