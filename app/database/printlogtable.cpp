#include "app/database/printlogtable.h"

#include "app/database/sqlite.h"

namespace kavrin::app {

QStringList createPrintLogSql()
{
    return {
        QStringLiteral("CREATE TABLE \"%1\" ("
                       "\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "\"registration_id\" TEXT NOT NULL, "
                       "\"event_id\" TEXT NOT NULL, "
                       "\"kind\" TEXT NOT NULL, "
                       "\"printer\" TEXT NOT NULL, "
                       "\"desk\" TEXT NOT NULL, "
                       "\"printed_at\" INTEGER NOT NULL)")
            .arg(PrintLogTable),
        QStringLiteral("CREATE INDEX \"%1_by_event\" ON \"%1\" (\"event_id\", \"printed_at\")")
            .arg(PrintLogTable),
    };
}

void insertPrint(QSqlDatabase &db, const PrintRecord &record)
{
    Statement insert(handleOf(db),
        QStringLiteral("INSERT INTO \"%1\" (\"registration_id\", \"event_id\", \"kind\", "
                       "\"printer\", \"desk\", \"printed_at\") VALUES (?, ?, ?, ?, ?, ?)")
            .arg(PrintLogTable));
    const QString stored[]
        = { record.registrationId, record.eventId, record.kind, record.printer, record.desk };
    for (int i = 0; i < 5; ++i)
        insert.bindText(i + 1, stored[i]);
    insert.bindInteger(6, record.printedAt.toMSecsSinceEpoch());
    insert.run();
}

QList<PrintRecord> selectPrints(QSqlDatabase &db, const QString &eventId)
{
    Statement select(handleOf(db),
        QStringLiteral("SELECT \"registration_id\", \"kind\", \"printer\", \"desk\", "
                       "\"printed_at\" FROM \"%1\" WHERE \"event_id\" = ? ORDER BY \"printed_at\", "
                       "\"id\"")
            .arg(PrintLogTable));
    select.bindText(1, eventId);
    QList<PrintRecord> prints;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(select.get())) == SQLITE_ROW) {
        PrintRecord record;
        record.registrationId = select.text(0).value_or(QString());
        record.eventId = eventId;
        record.kind = select.text(1).value_or(QString());
        record.printer = select.text(2).value_or(QString());
        record.desk = select.text(3).value_or(QString());
        record.printedAt = QDateTime::fromMSecsSinceEpoch(select.integer(4).value_or(0), Qt::UTC);
        prints.append(std::move(record));
    }
    if (status != SQLITE_DONE)
        select.failHere();
    return prints;
}

} // namespace kavrin::app
