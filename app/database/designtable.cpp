#include "app/database/designtable.h"

#include "app/database/sqlite.h"

#include <QStringList>

namespace kavrin::app {

QStringList createBadgeDesignsSql()
{
    return { QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (\"event_id\" TEXT NOT NULL "
                            "PRIMARY KEY, \"design\" BLOB NOT NULL)")
                 .arg(BadgeDesignsTable) };
}

void writeBadgeDesign(QSqlDatabase &db, const QString &eventId, const QByteArray &design)
{
    Statement upsert(handleOf(db),
        QStringLiteral("INSERT INTO \"%1\" (\"event_id\", \"design\") VALUES (?, ?) ON CONFLICT "
                       "(\"event_id\") DO UPDATE SET \"design\" = excluded.\"design\"")
            .arg(BadgeDesignsTable));
    upsert.bindText(1, eventId);
    upsert.bindBlob(2, design);
    upsert.run();
}

void deleteBadgeDesign(QSqlDatabase &db, const QString &eventId)
{
    Statement remove(handleOf(db),
        QStringLiteral("DELETE FROM \"%1\" WHERE \"event_id\" = ?").arg(BadgeDesignsTable));
    remove.bindText(1, eventId);
    remove.run();
}

std::optional<QByteArray> selectBadgeDesign(QSqlDatabase &db, const QString &eventId)
{
    Statement select(handleOf(db),
        QStringLiteral("SELECT \"design\" FROM \"%1\" WHERE \"event_id\" = ?")
            .arg(BadgeDesignsTable));
    select.bindText(1, eventId);
    const int status = sqlite3_step(select.get());
    if (status == SQLITE_DONE)
        return std::nullopt;
    if (status != SQLITE_ROW)
        select.failHere();
    return select.blob(0);
}

} // namespace kavrin::app
