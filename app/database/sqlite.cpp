/*
 * Gives the cache's statements, whether run through QSqlQuery or on SQLite's own handle, one way
 * to fail: a refusal becomes a DatabaseError carrying SQLite's message.
 */
#include "app/database/sqlite.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace kavrin::app {

[[noreturn]] void fail(const QString &what)
{
    throw DatabaseError(what.toStdString());
}

void exec(QSqlQuery &query, const QString &sql)
{
    if (!query.exec(sql))
        fail(QStringLiteral("SQLite: ") + query.lastError().text() + QStringLiteral(" in: ") + sql);
}

void exec(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    exec(query, sql);
}

void execPrepared(QSqlQuery &query)
{
    if (!query.exec())
        fail(QStringLiteral("SQLite: ") + query.lastError().text());
}

sqlite3 *handleOf(QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    // The type name is checked before the cast, because the variant's data is read as a pointer to
    // sqlite3*; a handle of another type would give a meaningless pointer.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        fail(QStringLiteral("SQLite: the driver gives no handle"));
    sqlite3 *raw = *static_cast<sqlite3 *const *>(handle.constData());
    if (!raw)
        fail(QStringLiteral("SQLite: the connection is not open"));
    return raw;
}

void execRaw(sqlite3 *db, const char *sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(QStringLiteral("SQLite: ") + QString::fromUtf8(sqlite3_errmsg(db)));
}

} // namespace kavrin::app
