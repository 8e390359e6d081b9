#include "app/database/appdatabase.h"

#include "app/core/utils/applog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QUuid>

#include <qcoro/qcorosignal.h>

#include <sqlite3.h>

#include <atomic>
#include <stdexcept>

namespace kavrin::app {
namespace {

class DatabaseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

const QString Table = QStringLiteral("ticket_registrations");

// The version-5 layout. Used for new files and for rebuilding old ones.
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

QStringList columnsOf(QSqlDatabase &db)
{
    QStringList names;
    QSqlQuery query(db);
    exec(query, QStringLiteral("PRAGMA table_info(\"%1\")").arg(Table));
    while (query.next())
        names.append(query.value(1).toString());
    return names;
}

// Brings a file of an older version to the current layout, keeping every row.
void upgrade(QSqlDatabase &db, int from)
{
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
}

void migrate(QSqlDatabase &db)
{
    QSqlQuery query(db);
    exec(query, QStringLiteral("PRAGMA user_version"));
    const int version = query.next() ? query.value(0).toInt() : 0;
    // An unfinished statement would keep the table locked against the rebuild.
    query.finish();
    if (version == AppDatabase::schemaVersion)
        return;
    if (!db.transaction())
        throw DatabaseError("SQLite: cannot begin the upgrade");
    try {
        if (version == 0)
            exec(db, createTableSql(Table));
        else if (version < AppDatabase::schemaVersion)
            upgrade(db, version);
        exec(db, QStringLiteral("PRAGMA user_version = %1").arg(AppDatabase::schemaVersion));
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit())
        throw DatabaseError("SQLite: cannot commit the upgrade");
}

QString insertSql(bool withCreatedAt)
{
    const qsizetype count = withCreatedAt ? Columns.size() : Columns.size() - 1;
    QStringList names = Columns.mid(0, count);
    QStringList marks(count, QStringLiteral("?"));
    return QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES (%3)")
        .arg(Table, names.join(QStringLiteral("\", \"")), marks.join(QLatin1Char(',')));
}

// The connection's own SQLite handle. A hundred thousand rows are written and read through
// SQLite's API on it: QSqlQuery builds a placeholder name for every bound value.
sqlite3 *handleOf(QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        fail(QStringLiteral("SQLite: the driver gives no handle"));
    sqlite3 *raw = *static_cast<sqlite3 *const *>(handle.constData());
    if (!raw)
        fail(QStringLiteral("SQLite: the connection is not open"));
    return raw;
}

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

void execRaw(sqlite3 *db, const char *sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(QStringLiteral("SQLite: ") + QString::fromUtf8(sqlite3_errmsg(db)));
}

void bindRecord(Statement &insert, const QString &eventId, const TicketRegistrationList &record)
{
    const bool hasForm = record.formData.has_value();
    const bool hasTicket = record.ticket.has_value();
    const std::optional<QString> none;
    insert.bindText(1, record.id.value_or(QStringLiteral("")));
    insert.bindText(2, eventId);
    insert.bindText(3, record.firstName);
    insert.bindText(4, record.fullName);
    insert.bindText(5, hasForm ? std::optional(record.formData->designation) : none);
    insert.bindText(6, hasForm ? std::optional(record.formData->company) : none);
    insert.bindText(7, record.authenticationId);
    insert.bindText(8, record.keyImage);
    insert.bindText(9, record.emailId);
    insert.bindText(10, record.phoneCode);
    insert.bindInteger(11, record.ticketNumber);
    insert.bindText(12, record.formattedTicketNumber);
    insert.bindText(13, hasTicket ? record.ticket->title : none);
    insert.bindText(14, hasTicket ? record.ticket->thumbnail : none);
    insert.bindInteger(15, record.isParticipant ? 1 : 0);
    if (record.createdAt)
        insert.bindInteger(16, record.createdAt->toSecsSinceEpoch());
}

void replaceRows(
    QSqlDatabase &db, const QString &eventId, const QList<TicketRegistrationList> &list)
{
    sqlite3 *handle = handleOf(db);
    // The delete and the inserts are one transaction: inserts that fail (two records with one
    // id, a full disk) leave the event's previous rows in place, so the offline cache is never
    // emptied by a sync that went wrong half way.
    execRaw(handle, "BEGIN");
    try {
        {
            Statement remove(
                handle, QStringLiteral("DELETE FROM \"%1\" WHERE \"event_id\" = ?").arg(Table));
            remove.bindText(1, eventId);
            remove.run();
        }
        Statement withDate(handle, insertSql(true));
        Statement withoutDate(handle, insertSql(false));
        for (const TicketRegistrationList &record : list) {
            Statement &insert = record.createdAt ? withDate : withoutDate;
            bindRecord(insert, eventId, record);
            insert.run();
        }
    } catch (...) {
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    execRaw(handle, "COMMIT");
}

// The row the statement stands on, its columns in the order of Columns.
TicketRegistration rowAt(const Statement &select)
{
    TicketRegistration row;
    row.id = select.text(0).value_or(QString());
    row.eventId = select.text(1).value_or(QString());
    row.firstName = select.text(2);
    row.fullName = select.text(3);
    row.designation = select.text(4);
    row.companyName = select.text(5);
    row.authenticationId = select.text(6);
    row.keyImage = select.text(7);
    row.emailId = select.text(8);
    row.phoneCode = select.text(9);
    row.ticketNumber = select.integer(10);
    row.ticketId = select.text(11);
    row.ticketTitle = select.text(12);
    row.ticketThumbnail = select.text(13);
    row.isParticipant = select.integer(14).value_or(0) != 0;
    row.createdAt = QDateTime::fromSecsSinceEpoch(select.integer(15).value_or(0), Qt::LocalTime);
    return row;
}

// The event's rows, each handed to `add`, into a list made to their number at once: growing it
// would move every item read so far, again and again.
template<class T, class Add> QList<T> readRows(QSqlDatabase &db, const QString &eventId, Add add)
{
    sqlite3 *handle = handleOf(db);
    QList<T> items;
    {
        Statement count(handle,
            QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"event_id\" = ?").arg(Table));
        count.bindText(1, eventId);
        if (sqlite3_step(count.get()) == SQLITE_ROW)
            items.reserve(count.integer(0).value_or(0));
    }
    Statement select(handle,
        QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"event_id\" = ?")
            .arg(Columns.join(QStringLiteral("\", \"")), Table));
    select.bindText(1, eventId);
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(select.get())) == SQLITE_ROW)
        items.append(add(rowAt(select)));
    if (status != SQLITE_DONE)
        select.failHere();
    return items;
}

QList<TicketRegistration> selectRows(QSqlDatabase &db, const QString &eventId)
{
    return readRows<TicketRegistration>(db, eventId, [](TicketRegistration row) { return row; });
}

QList<TicketRegistrationList> selectRecords(QSqlDatabase &db, const QString &eventId)
{
    return readRows<TicketRegistrationList>(
        db, eventId, [](const TicketRegistration &row) { return AppDatabase::toModel(row); });
}

} // namespace

// Owns the connection; lives on the database thread.
class DatabaseWorker final : public QObject
{
public:
    explicit DatabaseWorker(std::function<QString()> pathProvider)
        : m_pathProvider(std::move(pathProvider))
        , m_connectionName(QStringLiteral("kavrin-") + QUuid::createUuid().toString())
    { }

    ~DatabaseWorker() override
    {
        if (m_opened)
            closeConnection();
    }

    QSqlDatabase &connection()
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
                qCDebug(lcApp).noquote()
                    << QStringLiteral("The registration cache could not be read (")
                        + QString::fromUtf8(error.what()) + QStringLiteral("); moved it to ")
                        + aside + QStringLiteral(" and started a new one");
                openAt(path);
            }
            m_ready = true;
        }
        if (!m_ready)
            throw DatabaseError("the database could not be opened");
        return m_db;
    }

private:
    void openAt(const QString &path)
    {
        keepPrivate(path);
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        m_db.setDatabaseName(path);
        if (!m_db.open())
            fail(QStringLiteral("cannot open ") + path + QStringLiteral(": ")
                + m_db.lastError().text());
        migrate(m_db);
    }

    void closeConnection()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
    }

    // Not an SQLite file at all, or one whose pages SQLite finds malformed.
    static bool isDamaged(const QString &path)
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

    // The cache holds attendees' names, e-mail addresses and phone numbers: its folder and the
    // file are the user's alone. SQLite gives its journal the file's permissions.
    static void keepPrivate(const QString &path)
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

    std::function<QString()> m_pathProvider;
    QString m_connectionName;
    QSqlDatabase m_db;
    bool m_opened = false;
    bool m_ready = false;
};

// Where the worker's answer arrives, on the caller's thread.
class JobDone final : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void done();
};

AppDatabase::AppDatabase(std::function<QString()> pathProvider, QObject *parent)
    : QObject(parent)
    , m_thread(new QThread)
    , m_worker(new DatabaseWorker(std::move(pathProvider)))
{
    m_thread->setObjectName(QStringLiteral("kavrin-database"));
    m_worker->moveToThread(m_thread);
    m_thread->start();
}

AppDatabase::~AppDatabase()
{
    // The connection is closed on the thread that opened it.
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { delete worker; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

QCoro::Task<> AppDatabase::post(std::function<void(QSqlDatabase &)> job)
{
    const std::shared_ptr<JobDone> done(new JobDone, [](JobDone *d) { d->deleteLater(); });
    auto error = std::make_shared<std::exception_ptr>();
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, job = std::move(job), done, error] {
            try {
                job(worker->connection());
            } catch (...) {
                *error = std::current_exception();
            }
            QMetaObject::invokeMethod(
                done.get(), [done] { Q_EMIT done->done(); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    co_await qCoro(done.get(), &JobDone::done);
    if (*error)
        std::rethrow_exception(*error);
}

QCoro::Task<> AppDatabase::insertTicketRegistrations(
    QString eventId, QList<TicketRegistrationList> list)
{
    std::function<void(QSqlDatabase &)> job
        = [eventId, list = std::move(list)](QSqlDatabase &db) { replaceRows(db, eventId, list); };
    co_await post(std::move(job));
}

QCoro::Task<QList<TicketRegistration>> AppDatabase::getTicketRegistrations(QString eventId)
{
    std::function<QList<TicketRegistration>(QSqlDatabase &)> job
        = [eventId](QSqlDatabase &db) { return selectRows(db, eventId); };
    co_return co_await run(std::move(job));
}

QCoro::Task<QList<TicketRegistrationList>> AppDatabase::getTicketRegistrationsAsModel(
    QString eventId)
{
    std::function<QList<TicketRegistrationList>(QSqlDatabase &)> job
        = [eventId](QSqlDatabase &db) { return selectRecords(db, eventId); };
    co_return co_await run(std::move(job));
}

QCoro::Task<bool> AppDatabase::hasRegistrations(QString eventId)
{
    std::function<bool(QSqlDatabase &)> job = [eventId](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.prepare(
            QStringLiteral("SELECT 1 FROM \"%1\" WHERE \"event_id\" = ? LIMIT 1").arg(Table));
        query.addBindValue(eventId);
        execPrepared(query);
        return query.next();
    };
    co_return co_await run(std::move(job));
}

TicketRegistrationList AppDatabase::toModel(const TicketRegistration &row)
{
    TicketRegistrationList record;
    record.id = row.id;
    record.firstName = row.firstName;
    record.fullName = row.fullName;
    record.authenticationId = row.authenticationId;
    record.keyImage = row.keyImage;
    record.emailId = row.emailId;
    record.phoneCode = row.phoneCode;
    record.ticketNumber = row.ticketNumber.value_or(0);
    record.formattedTicketNumber = row.ticketId;
    // The ticket's title is what badges print offline: it is kept even when the row has no
    // ticket number to carry it.
    if (row.ticketId || row.ticketTitle || row.ticketThumbnail)
        record.ticket = Ticket { row.ticketId, row.ticketTitle, row.ticketThumbnail };
    FormData form;
    form.designation = row.designation.value_or(QString());
    form.company = row.companyName.value_or(QString());
    record.formData = form;
    record.createdAt = row.createdAt;
    record.isParticipant = row.isParticipant;
    return record;
}

} // namespace kavrin::app

#include "appdatabase.moc"
