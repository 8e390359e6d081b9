/*
 * Stores one row per event for the badge it prints with, where three answers must stay apart: no
 * row for nothing taken yet, a NULL design for the standard badge, and a blob for a design of its
 * own.
 */
#include "app/database/designtable.h"

#include "app/database/sqlite.h"

#include <QStringList>

namespace kavrin::app {

QStringList createBadgeDesignsSql()
{
    return { QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (\"event_id\" TEXT NOT NULL "
                            "PRIMARY KEY, \"design\" BLOB NULL, \"chosen_at\" INTEGER NOT "
                            "NULL)")
                 .arg(BadgeDesignsTable) };
}

// Overwrites without comparing `chosenAt`, so an older design replaces a newer one unless the
// caller checks first. The upsert relies on event_id being the primary key.
void writeBadgeDesign(QSqlDatabase &db, const QString &eventId, const StoredBadgeDesign &stored)
{
    Statement upsert(handleOf(db),
        QStringLiteral("INSERT INTO \"%1\" (\"event_id\", \"design\", \"chosen_at\") VALUES "
                       "(?, ?, ?) ON CONFLICT (\"event_id\") DO UPDATE SET \"design\" = "
                       "excluded.\"design\", \"chosen_at\" = excluded.\"chosen_at\"")
            .arg(BadgeDesignsTable));
    upsert.bindText(1, eventId);
    if (stored.design)
        upsert.bindBlob(2, *stored.design);
    else
        upsert.bindNull(2);
    upsert.bindInteger(3, stored.chosenAt);
    upsert.run();
}

std::optional<StoredBadgeDesign> selectBadgeDesign(QSqlDatabase &db, const QString &eventId)
{
    Statement select(handleOf(db),
        QStringLiteral("SELECT \"design\", \"chosen_at\" FROM \"%1\" WHERE \"event_id\" = ?")
            .arg(BadgeDesignsTable));
    select.bindText(1, eventId);
    // One step is enough, as the primary key allows one row at most.
    const int status = sqlite3_step(select.get());
    if (status == SQLITE_DONE)
        return std::nullopt;
    if (status != SQLITE_ROW)
        select.failHere();
    StoredBadgeDesign stored;
    // Checked first, so that the standard badge does not come back as an empty design.
    if (sqlite3_column_type(select.get(), 0) != SQLITE_NULL)
        stored.design = select.blob(0);
    stored.chosenAt = select.integer(1).value_or(0);
    return stored;
}

} // namespace kavrin::app
