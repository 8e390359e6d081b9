#pragma once

#include "app/model/printrecord.h"

#include <QList>
#include <QSqlDatabase>

namespace kavrin::app {

inline const QString PrintLogTable = QStringLiteral("print_log");

// The table of printed labels, with the index that finds an event's rows.
QStringList createPrintLogSql();
void insertPrint(QSqlDatabase &db, const PrintRecord &record);
// The label of job `jobId` on `printer`, still sent, becomes `state`.
void updatePrintState(QSqlDatabase &db, const QString &printer, int jobId, PrintRecord::State state);
// The event's prints, oldest first.
QList<PrintRecord> selectPrints(QSqlDatabase &db, const QString &eventId);

} // namespace kavrin::app
