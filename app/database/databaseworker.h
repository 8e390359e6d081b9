#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace kavrin::app {

// Owns the cache's connection, on the one thread that runs the cache's statements: it opens the
// file at the first statement, brings it to the current schema, and sets a damaged file aside.
class DatabaseWorker final
{
public:
    explicit DatabaseWorker(std::function<QString()> pathProvider);
    ~DatabaseWorker();
    Q_DISABLE_COPY_MOVE(DatabaseWorker)

    // Throws DatabaseError when the file cannot be opened.
    QSqlDatabase &connection();

private:
    void openAt(const QString &path);
    void closeConnection();
    static bool isDamaged(const QString &path);
    static void keepPrivate(const QString &path);

    std::function<QString()> m_pathProvider;
    QString m_connectionName;
    QSqlDatabase m_db;
    bool m_opened = false;
    bool m_ready = false;
};

} // namespace kavrin::app
