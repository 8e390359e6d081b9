#pragma once

#include "app/app_export.h"
#include "app/database/designtable.h"
#include "app/database/printlogtable.h"
#include "app/model/printrecord.h"
#include "app/model/registrationlist.h"
#include "app/model/ticketregistrationlist.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>
#include <stdexcept>

namespace kavrin::app {

class AppDatabase;

class KAVRIN_APP_EXPORT DatabaseNotInitialized : public std::logic_error
{
public:
    DatabaseNotInitialized()
        : std::logic_error("Database not initialized. Call initialize() first.")
    { }
};

// The one entry to the local registration store; every operation names its event. The desk
// has one, its `Desk`'s.
class KAVRIN_APP_EXPORT DatabaseService final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DatabaseService)

public:
    // "kavrin.db" in the application's private data folder.
    static QString defaultPath();

    explicit DatabaseService(std::function<QString()> pathProvider = &DatabaseService::defaultPath,
        QObject *parent = nullptr);
    ~DatabaseService() override;

    // Creates the database on its first call; the file is opened at the first statement.
    QCoro::Task<> initialize();
    bool isInitialized() const { return m_database != nullptr; }
    // Throws DatabaseNotInitialized before initialize().
    AppDatabase &database() const;

    // Replaces the event's rows by `list`, all or nothing. `held`, when given, is the list the
    // file holds for the event: then only the rows that differ are written.
    QCoro::Task<> saveTicketRegistrations(
        RegistrationList list, QString eventId, RegistrationList held = {});
    // The records of `list` added to the event's cache, each in place of the one with its id.
    QCoro::Task<> putTicketRegistrations(RegistrationList list, QString eventId);
    QCoro::Task<RegistrationList> getTicketRegistrations(QString eventId);
    QCoro::Task<bool> hasLocalRegistrations(QString eventId);

    // The desk's log of printed labels; a sign-out keeps it.
    QCoro::Task<> recordPrint(PrintRecord record);
    // All of `records` or none of them. A record with a row settles the label it wrote as
    // sending; the others are added. Gives each record's row.
    QCoro::Task<QList<qint64>> recordPrints(QList<PrintRecord> records);
    // The labels written as sending in `rows` were never handed over: they go.
    QCoro::Task<> forgetSending(QList<qint64> rows);
    QCoro::Task<> setPrintState(QString printer, int jobId, PrintRecord::State state);
    QCoro::Task<QList<PrintRecord>> getPrintLog(QString eventId);
    // The registrations whose badges the venue hub has not acknowledged yet.
    QCoro::Task<QList<HubOutboxEntry>> getHubOutbox(QString eventId);
    QCoro::Task<> clearHubOutbox(QString eventId, HubOutboxEntry entry);
    // Other desks' prints as the hub brought them: kept, each replacing its older row.
    QCoro::Task<> saveHubPrints(QList<HubPrint> prints);
    QCoro::Task<QList<HubPrint>> getHubPrints(QString eventId);
    // What the event prints with: its design as its ".kavrinbadge" text, or the standard badge,
    // and when this desk took it; nothing before it took either.
    QCoro::Task<> saveBadgeDesign(QString eventId, StoredBadgeDesign stored);
    QCoro::Task<std::optional<StoredBadgeDesign>> getBadgeDesign(QString eventId);

private:
    std::function<QString()> m_pathProvider;
    AppDatabase *m_database = nullptr;
};

} // namespace kavrin::app
