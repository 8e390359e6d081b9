#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace kavrin::app {

// The layout of the file, kept in its user_version.
inline constexpr int schemaVersion = 13;

inline const QString Table = QStringLiteral("ticket_registrations");
// The columns of the current layout, in its order.
extern const QStringList Columns;

// The current layout of the table `name`: for new files and for rebuilding old ones.
QString createTableSql(const QString &name);
QStringList columnsOf(QSqlDatabase &db);
// Brings the file to the current schema in one transaction, keeping every row: a failure
// leaves it as it was.
void migrate(QSqlDatabase &db);

} // namespace kavrin::app
