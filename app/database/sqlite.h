#pragma once

#include "app/model/optionaltext.h"

#include <QSqlDatabase>
#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace kavrin::app {

// A statement of the cache that SQLite refused, with SQLite's own words.
class DatabaseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const QString &what);
void exec(QSqlQuery &query, const QString &sql);
void exec(QSqlDatabase &db, const QString &sql);
void execPrepared(QSqlQuery &query);

// The connection's own SQLite handle. A hundred thousand rows are written and read through
// SQLite's API on it: QSqlQuery builds a placeholder name for every bound value.
sqlite3 *handleOf(QSqlDatabase &db);
void execRaw(sqlite3 *db, const char *sql);

// One prepared statement, finalised on every way out.
class Statement
{
public:
    Statement(sqlite3 *db, const QString &sql)
        : m_db(db)
    {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_statement, nullptr)
            != SQLITE_OK)
            failHere();
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Q_DISABLE_COPY_MOVE(Statement)

    sqlite3_stmt *get() const { return m_statement; }

    // Text as the cache has always held it: absent is NULL, a null text is an empty text.
    // SQLite reads the text when the statement runs, not now: its data must live until then,
    // as it does when it is shared with the record or the event id being written.
    void bindText(int index, const std::optional<QString> &value)
    {
        int status = SQLITE_OK;
        if (!value)
            status = sqlite3_bind_null(m_statement, index);
        else if (value->isNull())
            status = sqlite3_bind_text(m_statement, index, "", 0, SQLITE_STATIC);
        else
            status = sqlite3_bind_text16(m_statement, index, value->utf16(),
                int(value->size() * qsizetype(sizeof(char16_t))), SQLITE_STATIC);
        check(status);
    }
    void bindText(int index, const QString &value)
    {
        bindText(index, std::optional<QString>(value));
    }
    // As above; SQLite reads the characters where the record holds them, so the record must
    // live until the statement runs. A Latin-1 text beyond ASCII is copied as UTF-8.
    void bindText(int index, const OptionalText &value)
    {
        if (!value) {
            check(sqlite3_bind_null(m_statement, index));
            return;
        }
        check(value.visit([&](auto characters) {
            if constexpr (std::is_same_v<decltype(characters), QStringView>) {
                return sqlite3_bind_text16(m_statement, index, characters.utf16(),
                    int(characters.size() * qsizetype(sizeof(char16_t))), SQLITE_STATIC);
            } else {
                const QByteArrayView bytes(characters.data(), characters.size());
                if (std::ranges::all_of(bytes, [](char c) { return uchar(c) < 0x80; }))
                    return sqlite3_bind_text(m_statement, index,
                        bytes.isEmpty() ? "" : bytes.data(), int(bytes.size()), SQLITE_STATIC);
                const QByteArray utf8 = characters.toString().toUtf8();
                return sqlite3_bind_text(
                    m_statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            }
        }));
    }
    // The bytes are copied: they need not outlive the call.
    void bindBlob(int index, const QByteArray &value)
    {
        check(sqlite3_bind_blob64(
            m_statement, index, value.constData(), sqlite3_uint64(value.size()), SQLITE_TRANSIENT));
    }
    void bindNull(int index) { check(sqlite3_bind_null(m_statement, index)); }
    void bindInteger(int index, qint64 value)
    {
        check(sqlite3_bind_int64(m_statement, index, value));
    }
    // Runs the statement to its end and makes it ready for the next values.
    void run()
    {
        const int status = sqlite3_step(m_statement);
        sqlite3_reset(m_statement);
        if (status != SQLITE_DONE)
            failHere();
        sqlite3_clear_bindings(m_statement);
    }

    std::optional<QString> text(int column) const
    {
        if (sqlite3_column_type(m_statement, column) == SQLITE_NULL)
            return std::nullopt;
        const auto *bytes
            = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        return QString::fromUtf8(bytes, sqlite3_column_bytes(m_statement, column));
    }
    QByteArray blob(int column) const
    {
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
        return QByteArray(bytes, sqlite3_column_bytes(m_statement, column));
    }
    std::optional<qint64> integer(int column) const
    {
        if (sqlite3_column_type(m_statement, column) == SQLITE_NULL)
            return std::nullopt;
        return sqlite3_column_int64(m_statement, column);
    }

    void check(int status)
    {
        if (status != SQLITE_OK)
            failHere();
    }
    [[noreturn]] void failHere()
    {
        fail(QStringLiteral("SQLite: ") + QString::fromUtf8(sqlite3_errmsg(m_db)));
    }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

} // namespace kavrin::app
