/*
 * Turns database operations into jobs for one worker thread, so that the calling thread awaits
 * results and runs no SQL itself. A method puts its SQL work in a lambda, and run() calls it there
 * with the worker's connection. The job is spelled out as a std::function because run() deduces
 * its result type from it, which a bare lambda does not allow. Jobs own what they use: arguments
 * come by value and are captured, since the caller's variables may be gone when the job runs.
 */
#include "app/database/appdatabase.h"
#include "app/model/registrationlist.h"

#include "app/database/databaseworker.h"
#include "app/database/designtable.h"
#include "app/database/printlogtable.h"
#include "app/database/registrationtable.h"
#include "app/database/schema.h"
#include "app/database/sqlite.h"

#include <QSqlQuery>
#include <QVariant>

namespace kavrin::app {

// Opens nothing yet: the worker only stores the path function and picks a connection name, so it
// can be made on the caller's thread.
AppDatabase::AppDatabase(std::function<QString()> pathProvider, QObject *parent)
    : QObject(parent)
    , m_worker(std::make_shared<DatabaseWorker>(std::move(pathProvider)))
{
    // One thread that never expires: the connection is opened, used and closed on it alone.
    m_thread.setMaxThreadCount(1);
    // An idle pool thread normally ends after a while, and the next job would get a new one, where
    // Qt does not allow the old connection to be used.
    m_thread.setExpiryTimeout(-1);
    m_thread.setObjectName(QStringLiteral("kavrin-database"));
}

// Blocks until the statements already issued have run, since the closing job queues behind them on
// the single thread.
AppDatabase::~AppDatabase()
{
    // The connection is closed on the thread that opened it.
    QtConcurrent::run(&m_thread, [worker = std::move(m_worker)]() mutable {
        // Drops this object's hold on the worker; when it is the last one, ~DatabaseWorker closes
        // the connection here.
        worker.reset();
    }).waitForFinished();
    m_thread.waitForDone();
}

// Defined here because run() is a template in the header, where DatabaseWorker is only declared.
// The first call opens the file.
QSqlDatabase &AppDatabase::connectionOf(DatabaseWorker &worker)
{
    return worker.connection();
}

// An empty `held` means every row is deleted and written again. Otherwise up to a quarter of the
// new list's size is written row by row: for 1000 records, 250 differences are, while 251 lead to
// a full rewrite. An empty `list` leaves the event without rows.
QCoro::Task<> AppDatabase::insertTicketRegistrations(
    QString eventId, RegistrationList list, RegistrationList held)
{
    // Both lists go with the job, and are let go on the database's thread.
    std::function<void(QSqlDatabase &)> job
        = [eventId, list = std::move(list), held = std::move(held)](
              QSqlDatabase &db) { replaceRows(db, eventId, list, held); };
    co_await run(std::move(job));
}

QCoro::Task<> AppDatabase::putTicketRegistrations(QString eventId, RegistrationList list)
{
    std::function<void(QSqlDatabase &)> job
        = [eventId, list = std::move(list)](QSqlDatabase &db) { putRows(db, eventId, list); };
    co_await run(std::move(job));
}

QCoro::Task<QList<TicketRegistration>> AppDatabase::getTicketRegistrations(QString eventId)
{
    std::function<QList<TicketRegistration>(QSqlDatabase &)> job
        = [eventId](QSqlDatabase &db) { return selectRows(db, eventId); };
    co_return co_await run(std::move(job));
}

// From 20000 rows on, the job reads half of them on a second thread with its own read-only
// connection. It still counts as one job here, so no write issued through this class comes between
// the halves.
QCoro::Task<RegistrationList> AppDatabase::getTicketRegistrationsAsModel(QString eventId)
{
    std::function<RegistrationList(QSqlDatabase &)> job
        = [eventId](QSqlDatabase &db) { return selectRecords(db, eventId); };
    co_return co_await run(std::move(job));
}

QCoro::Task<bool> AppDatabase::hasRegistrations(QString eventId)
{
    std::function<bool(QSqlDatabase &)> job = [eventId](QSqlDatabase &db) {
        QSqlQuery query(db);
        // A table name cannot be bound, so the constant is put into the text; the event id is
        // bound. LIMIT 1 stops at the first match instead of counting them all.
        query.prepare(
            QStringLiteral("SELECT 1 FROM \"%1\" WHERE \"event_id\" = ? LIMIT 1").arg(Table));
        query.addBindValue(eventId);
        execPrepared(query);
        return query.next();
    };
    co_return co_await run(std::move(job));
}

QCoro::Task<QList<qint64>> AppDatabase::recordPrints(QList<PrintRecord> records)
{
    std::function<QList<qint64>(QSqlDatabase &)> job
        = [records = std::move(records)](QSqlDatabase &db) { return writePrints(db, records); };
    co_return co_await run(std::move(job));
}

QCoro::Task<> AppDatabase::forgetSending(QList<qint64> rows)
{
    std::function<void(QSqlDatabase &)> job
        = [rows = std::move(rows)](QSqlDatabase &db) { deleteSending(db, rows); };
    co_await run(std::move(job));
}

QCoro::Task<> AppDatabase::setPrintState(QString printer, int jobId, PrintRecord::State state)
{
    std::function<void(QSqlDatabase &)> job
        = [printer = std::move(printer), jobId, state](
              QSqlDatabase &db) { updatePrintState(db, printer, jobId, state); };
    co_await run(std::move(job));
}

QCoro::Task<QList<PrintRecord>> AppDatabase::printLog(QString eventId)
{
    std::function<QList<PrintRecord>(QSqlDatabase &)> job
        = [eventId](QSqlDatabase &db) { return selectPrints(db, eventId); };
    co_return co_await run(std::move(job));
}

QCoro::Task<QList<HubOutboxEntry>> AppDatabase::hubOutbox(QString eventId)
{
    std::function<QList<HubOutboxEntry>(QSqlDatabase &)> job
        = [eventId](QSqlDatabase &db) { return selectHubOutbox(db, eventId); };
    co_return co_await run(std::move(job));
}

// `entry` carries the change count it was read with. If it was read at 3 and the registration has
// since moved to 4, the row stays and is shared again.
QCoro::Task<> AppDatabase::clearHubOutbox(QString eventId, HubOutboxEntry entry)
{
    // The namespace is needed: inside this method the plain name finds the method itself, not the
    // table function.
    std::function<void(QSqlDatabase &)> job
        = [eventId, entry](QSqlDatabase &db) { app::clearHubOutbox(db, eventId, entry); };
    co_await run(std::move(job));
}

QCoro::Task<> AppDatabase::saveHubPrints(QList<HubPrint> prints)
{
    std::function<void(QSqlDatabase &)> job
        = [prints = std::move(prints)](QSqlDatabase &db) { writeHubPrints(db, prints); };
    co_await run(std::move(job));
}

QCoro::Task<QList<HubPrint>> AppDatabase::hubPrints(QString eventId)
{
    std::function<QList<HubPrint>(QSqlDatabase &)> job
        = [eventId](QSqlDatabase &db) { return selectHubPrints(db, eventId); };
    co_return co_await run(std::move(job));
}

QCoro::Task<> AppDatabase::saveBadgeDesign(QString eventId, StoredBadgeDesign stored)
{
    std::function<void(QSqlDatabase &)> job
        = [eventId = std::move(eventId), stored = std::move(stored)](
              QSqlDatabase &db) { writeBadgeDesign(db, eventId, stored); };
    co_await run(std::move(job));
}

// No value means the desk took nothing for the event; a value without a design means the standard
// badge.
QCoro::Task<std::optional<StoredBadgeDesign>> AppDatabase::badgeDesign(QString eventId)
{
    std::function<std::optional<StoredBadgeDesign>(QSqlDatabase &)> job =
        [eventId = std::move(eventId)](QSqlDatabase &db) { return selectBadgeDesign(db, eventId); };
    co_return co_await run(std::move(job));
}

} // namespace kavrin::app
