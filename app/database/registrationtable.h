#pragma once

#include "app/database/ticketregistration.h"
#include "app/model/registrationlist.h"
#include "app/model/ticketregistrationlist.h"

#include <QSqlDatabase>

namespace kavrin::app {

// Replaces the event's rows by `list` in one transaction. When `held` is what the file holds
// for the event (the list written or read last), only the rows that differ are written, so a
// sync that changes a few hundred of a million rows writes a few hundred; a file that holds
// something else, or a list in another order, is written whole.
void replaceRows(QSqlDatabase &db, const QString &eventId, const RegistrationList &list,
    const RegistrationList &held = {});
// Adds `list` to the event's rows, each in place of the row with its id, if there is one.
void putRows(QSqlDatabase &db, const QString &eventId, const RegistrationList &list);
QList<TicketRegistration> selectRows(QSqlDatabase &db, const QString &eventId);
RegistrationList selectRecords(QSqlDatabase &db, const QString &eventId);
// A row as the record the screens share.
TicketRegistrationList toModel(const TicketRegistration &row);

} // namespace kavrin::app
