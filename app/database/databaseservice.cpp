/*
 * Guards the database behind an explicit start: initialize() must come first, and until then
 * operations fail with DatabaseNotInitialized. After that, each call fetches the database and
 * moves its arguments on to the AppDatabase method that does the work. Because the operations are
 * coroutines, the exception reaches the caller when the task is awaited, not at the call.
 */
#include "app/database/databaseservice.h"
#include "app/model/registrationlist.h"

#include "app/database/appdatabase.h"

#include <QDir>
#include <QStandardPaths>

namespace kavrin::app {

// As the default path function it runs on the database's thread at the first statement, so the
// application's name, which the folder depends on, must be set by then. The folder need not exist:
// the worker creates it.
QString DatabaseService::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("kavrin.db"));
}

DatabaseService::DatabaseService(std::function<QString()> pathProvider, QObject *parent)
    : QObject(parent)
    , m_pathProvider(std::move(pathProvider))
{ }

// The database is a child object, so QObject's destructor deletes it and waits there for the
// statements already issued.
DatabaseService::~DatabaseService() = default;

// Nothing here suspends, so the database exists as soon as the call returns. A file that cannot be
// opened shows up at the first statement, not here.
QCoro::Task<> DatabaseService::initialize()
{
    // A repeated call keeps the present database; another would put a second connection and thread
    // on the same file.
    if (!m_database)
        m_database = new AppDatabase(m_pathProvider, this);
    // Makes this function a coroutine, which its return type needs.
    co_return;
}

AppDatabase &DatabaseService::database() const
{
    if (!m_database)
        throw DatabaseNotInitialized();
    return *m_database;
}

// Mind the order: the list comes before the event here, and after it in AppDatabase.
QCoro::Task<> DatabaseService::saveTicketRegistrations(
    RegistrationList list, QString eventId, RegistrationList held)
{
    AppDatabase &db = database();
    co_await db.insertTicketRegistrations(std::move(eventId), std::move(list), std::move(held));
}

QCoro::Task<> DatabaseService::putTicketRegistrations(RegistrationList list, QString eventId)
{
    AppDatabase &db = database();
    co_await db.putTicketRegistrations(std::move(eventId), std::move(list));
}

QCoro::Task<RegistrationList> DatabaseService::getTicketRegistrations(QString eventId)
{
    AppDatabase &db = database();
    co_return co_await db.getTicketRegistrationsAsModel(std::move(eventId));
}

// False also for an event saved with an empty list, which looks the same as one never cached.
QCoro::Task<bool> DatabaseService::hasLocalRegistrations(QString eventId)
{
    AppDatabase &db = database();
    co_return co_await db.hasRegistrations(std::move(eventId));
}

// The new row's number is dropped, so a label that has to be settled or forgotten later goes
// through recordPrints().
QCoro::Task<> DatabaseService::recordPrint(PrintRecord record)
{
    AppDatabase &db = database();
    // Named first (hacking: GCC 12 and co_await temporaries).
    QList<PrintRecord> records { std::move(record) };
    co_await db.recordPrints(std::move(records));
}

QCoro::Task<QList<qint64>> DatabaseService::recordPrints(QList<PrintRecord> records)
{
    AppDatabase &db = database();
    co_return co_await db.recordPrints(std::move(records));
}

QCoro::Task<> DatabaseService::forgetSending(QList<qint64> rows)
{
    AppDatabase &db = database();
    co_await db.forgetSending(std::move(rows));
}

QCoro::Task<> DatabaseService::setPrintState(QString printer, int jobId, PrintRecord::State state)
{
    AppDatabase &db = database();
    co_await db.setPrintState(std::move(printer), jobId, state);
}

QCoro::Task<QList<PrintRecord>> DatabaseService::getPrintLog(QString eventId)
{
    AppDatabase &db = database();
    co_return co_await db.printLog(std::move(eventId));
}

QCoro::Task<QList<HubOutboxEntry>> DatabaseService::getHubOutbox(QString eventId)
{
    AppDatabase &db = database();
    co_return co_await db.hubOutbox(std::move(eventId));
}

// Pass the entry as getHubOutbox() gave it: its change count decides whether the row may go.
QCoro::Task<> DatabaseService::clearHubOutbox(QString eventId, HubOutboxEntry entry)
{
    AppDatabase &db = database();
    co_await db.clearHubOutbox(std::move(eventId), std::move(entry));
}

QCoro::Task<> DatabaseService::saveHubPrints(QList<HubPrint> prints)
{
    AppDatabase &db = database();
    co_await db.saveHubPrints(std::move(prints));
}

QCoro::Task<QList<HubPrint>> DatabaseService::getHubPrints(QString eventId)
{
    AppDatabase &db = database();
    co_return co_await db.hubPrints(std::move(eventId));
}

QCoro::Task<> DatabaseService::saveBadgeDesign(QString eventId, StoredBadgeDesign stored)
{
    AppDatabase &db = database();
    co_await db.saveBadgeDesign(std::move(eventId), std::move(stored));
}

QCoro::Task<std::optional<StoredBadgeDesign>> DatabaseService::getBadgeDesign(QString eventId)
{
    AppDatabase &db = database();
    co_return co_await db.badgeDesign(std::move(eventId));
}

} // namespace kavrin::app
