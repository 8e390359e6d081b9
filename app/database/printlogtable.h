#pragma once

#include "app/model/hubprint.h"
#include "app/model/printrecord.h"

#include <QList>
#include <QSqlDatabase>

namespace kavrin::app {

inline const QString PrintLogTable = QStringLiteral("print_log");
inline const QString HubOutboxTable = QStringLiteral("hub_outbox");
inline const QString HubPrintsTable = QStringLiteral("hub_prints");

// The table of printed labels, with the index that finds an event's rows, and its outbox.
QStringList createPrintLogSql();
// The registrations whose badges the venue hub has not acknowledged yet, kept by the file
// itself whenever a badge is logged or changes state, so that a crash between a print and
// its sharing loses nothing.
QStringList createHubOutboxSql();

// One registration waiting to be shared, and the count of its changes when it was read.
struct HubOutboxEntry
{
    QString registrationId;
    qint64 change = 0;
};
QList<HubOutboxEntry> selectHubOutbox(QSqlDatabase &db, const QString &eventId);
// The hub has what the registration was at `change`: forgotten unless it changed since.
void clearHubOutbox(QSqlDatabase &db, const QString &eventId, const HubOutboxEntry &entry);
// All of `records` in one transaction, or none when one fails: each record with a row settles
// it, if it is still sending; the others are added. Gives each record's row.
QList<qint64> writePrints(QSqlDatabase &db, const QList<PrintRecord> &records);
// The sending labels in `rows` were never handed over: they go.
void deleteSending(QSqlDatabase &db, const QList<qint64> &rows);
// The label of job `jobId` on `printer`, still sent, becomes `state`.
void updatePrintState(
    QSqlDatabase &db, const QString &printer, int jobId, PrintRecord::State state);
// The event's prints, oldest first.
QList<PrintRecord> selectPrints(QSqlDatabase &db, const QString &eventId);

// The other desks' latest badge of each registration, as the hub brought them: kept so that the
// reprint guard and the counts hold after a restart while the hub is away. One row for each
// event, registration and desk.
QStringList createHubPrintsSql();
// All of `prints` in one transaction: each replaces its row unless the row is newer.
void writeHubPrints(QSqlDatabase &db, const QList<HubPrint> &prints);
QList<HubPrint> selectHubPrints(QSqlDatabase &db, const QString &eventId);

} // namespace kavrin::app
