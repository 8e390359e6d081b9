#include "app/database/databaseworker.h"

#include "app/core/utils/applog.h"
#include "app/database/schema.h"
#include "app/database/sqlite.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace kavrin::app {

DatabaseWorker::DatabaseWorker(std::function<QString()> pathProvider)
    : m_pathProvider(std::move(pathProvider))
    , m_connectionName(QStringLiteral("kavrin-") + QUuid::createUuid().toString())
{ }

DatabaseWorker::~DatabaseWorker()
{
    if (m_opened)
        closeConnection();
}

QSqlDatabase &DatabaseWorker::connection()
{
    if (!m_opened) {
        m_opened = true;
        const QString path = m_pathProvider();
        try {
            openAt(path);
        } catch (const DatabaseError &error) {
            if (!isDamaged(path))
                throw;
            // The cache is a copy of the backend's data: a file SQLite cannot read is kept
            // for a look, and the desk goes on with a new one that the next sync fills.
            const QString aside = path + QStringLiteral(".damaged-")
                + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
            closeConnection();
            QFile::rename(path, aside);
            qCDebug(lcApp).noquote() << QStringLiteral("The registration cache could not be read (")
                    + QString::fromUtf8(error.what()) + QStringLiteral("); moved it to ") + aside
                    + QStringLiteral(" and started a new one");
            openAt(path);
        }
        m_ready = true;
    }
    if (!m_ready)
        throw DatabaseError("the database could not be opened");
    return m_db;
}

void DatabaseWorker::openAt(const QString &path)
{
    keepPrivate(path);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(path);
    if (!m_db.open())
        fail(
            QStringLiteral("cannot open ") + path + QStringLiteral(": ") + m_db.lastError().text());
    migrate(m_db);
}

void DatabaseWorker::closeConnection()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

// Not an SQLite file at all, or one whose pages SQLite finds malformed.
bool DatabaseWorker::isDamaged(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    if (!file.read(16).startsWith("SQLite format 3"))
        return true;
    QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
        QStringLiteral("kavrin-check-") + QUuid::createUuid().toString());
    const QString name = check.connectionName();
    bool damaged = false;
    check.setDatabaseName(path);
    if (check.open()) {
        QSqlQuery query(check);
        damaged = !query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()
            || query.value(0).toString() != QLatin1String("ok");
    }
    check.close();
    check = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
    return damaged;
}

// The cache holds attendees' names, e-mail addresses and phone numbers: its folder and the file
// are the user's alone. SQLite gives its journal the file's permissions.
void DatabaseWorker::keepPrivate(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile file(path);
    if (!file.exists())
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    file.close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace kavrin::app
