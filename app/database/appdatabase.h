#pragma once

#include "app/app_export.h"
#include "app/core/utils/backgroundtask.h"
#include "app/database/designtable.h"
#include "app/database/printlogtable.h"
#include "app/database/ticketregistration.h"
#include "app/model/printrecord.h"
#include "app/model/registrationlist.h"
#include "app/model/ticketregistrationlist.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>

class QSqlDatabase;

namespace kavrin::app {

class DatabaseWorker;

// The SQLite file of cached registrations. One connection, owned by a worker thread of its
// own: statements run there one at a time in the order they were issued, and the UI thread
// only awaits their results. The file is opened, and brought to the current schema, at the
// first statement.
class KAVRIN_APP_EXPORT AppDatabase final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppDatabase)

public:
    // `pathProvider` runs on the worker when the first statement needs the file.
    explicit AppDatabase(std::function<QString()> pathProvider, QObject *parent = nullptr);
    ~AppDatabase() override;

    // Replaces the event's rows by `list`, all or nothing.
    // `held`, when given, is what the file holds for the event: only what differs is written.
    QCoro::Task<> insertTicketRegistrations(
        QString eventId, RegistrationList list, RegistrationList held = {});
    // Adds or replaces the rows of `list`, keeping the event's others.
    QCoro::Task<> putTicketRegistrations(QString eventId, RegistrationList list);
    QCoro::Task<QList<TicketRegistration>> getTicketRegistrations(QString eventId);
    QCoro::Task<RegistrationList> getTicketRegistrationsAsModel(QString eventId);
    QCoro::Task<bool> hasRegistrations(QString eventId);

    // Adds labels to the log, or settles those written as sending: see `writePrints`.
    QCoro::Task<QList<qint64>> recordPrints(QList<PrintRecord> records);
    // The sending labels in `rows` were never handed over.
    QCoro::Task<> forgetSending(QList<qint64> rows);
    // The sent label of job `jobId` on `printer` came out, or did not.
    QCoro::Task<> setPrintState(QString printer, int jobId, PrintRecord::State state);
    // The event's printed labels, oldest first.
    QCoro::Task<QList<PrintRecord>> printLog(QString eventId);
    QCoro::Task<QList<HubOutboxEntry>> hubOutbox(QString eventId);
    QCoro::Task<> clearHubOutbox(QString eventId, HubOutboxEntry entry);
    QCoro::Task<> saveHubPrints(QList<HubPrint> prints);
    QCoro::Task<QList<HubPrint>> hubPrints(QString eventId);
    // What the event prints with: its badge design as its file's text, or the standard badge.
    QCoro::Task<> saveBadgeDesign(QString eventId, StoredBadgeDesign stored);
    QCoro::Task<std::optional<StoredBadgeDesign>> badgeDesign(QString eventId);

    // Runs `job` on the connection's thread and gives its result; a job's exception comes back
    // to the awaiting caller.
    template<class T> QCoro::Task<T> run(std::function<T(QSqlDatabase &)> job);

private:
    static QSqlDatabase &connectionOf(DatabaseWorker &worker);

    QThreadPool m_thread;
    std::shared_ptr<DatabaseWorker> m_worker;
};

template<class T> QCoro::Task<T> AppDatabase::run(std::function<T(QSqlDatabase &)> job)
{
    std::function<T()> onConnection
        = [worker = m_worker, job = std::move(job)] { return job(connectionOf(*worker)); };
    if constexpr (std::is_void_v<T>)
        co_await onPool(&m_thread, std::move(onConnection));
    else
        co_return co_await onPool(&m_thread, std::move(onConnection));
}

} // namespace kavrin::app
