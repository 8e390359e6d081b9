#pragma once

#include "app/app_export.h"
#include "app/core/utils/backgroundtask.h"
#include "app/database/ticketregistration.h"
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
    static constexpr int schemaVersion = 5;

    // `pathProvider` runs on the worker when the first statement needs the file.
    explicit AppDatabase(std::function<QString()> pathProvider, QObject *parent = nullptr);
    ~AppDatabase() override;

    // Replaces the event's rows by `list`, all or nothing.
    QCoro::Task<> insertTicketRegistrations(QString eventId, QList<TicketRegistrationList> list);
    QCoro::Task<QList<TicketRegistration>> getTicketRegistrations(QString eventId);
    QCoro::Task<QList<TicketRegistrationList>> getTicketRegistrationsAsModel(QString eventId);
    QCoro::Task<bool> hasRegistrations(QString eventId);

    // Runs `job` on the connection's thread and gives its result; a job's exception comes back
    // to the awaiting caller.
    template<class T> QCoro::Task<T> run(std::function<T(QSqlDatabase &)> job);

    static TicketRegistrationList toModel(const TicketRegistration &row);

private:
    QCoro::Task<> post(std::function<void(QSqlDatabase &)> job);

    QThreadPool m_thread;
    std::shared_ptr<DatabaseWorker> m_worker;
};

template<class T> QCoro::Task<T> AppDatabase::run(std::function<T(QSqlDatabase &)> job)
{
    auto result = std::make_shared<std::optional<T>>();
    std::function<void(QSqlDatabase &)> wrapped
        = [job = std::move(job), result](QSqlDatabase &db) { *result = job(db); };
    co_await post(std::move(wrapped));
    co_return std::move(**result);
}

} // namespace kavrin::app
