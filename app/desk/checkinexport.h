#pragma once

#include "app/app_export.h"
#include "app/model/arrivals.h"
#include "app/model/otherdeskprints.h"
#include "app/model/printrecord.h"
#include "app/model/registrationlist.h"
#include "app/model/ticketregistrationlist.h"

#include <QDate>
#include <QList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace kavrin::app {

// The event's print log as a spreadsheet of check-ins: one row per printed label.
class KAVRIN_APP_EXPORT CheckinExport
{
public:
    // "checkins-<event>-<yyyy-MM-dd>.csv"; characters a file name cannot hold become "_".
    static QString defaultFileName(const QString &eventId, QDate day);

    // "not-arrived-<event>-<yyyy-MM-dd>.csv", made safe the same way.
    static QString notArrivedFileName(const QString &eventId, QDate day);

    struct Sheet
    {
        QByteArray text;
        qsizetype rows = 0;
    };
    // RFC 4180 text in UTF-8 with a byte-order mark, lines ending in CRLF, a header first. The
    // names, ticket numbers and types come from `registrations`; a cell that a spreadsheet would
    // run as a formula starts with an apostrophe. With `others`, the other desks' badges that
    // came out join this desk's, each desk's latest for each registration, in the order of time.
    static Sheet csv(const QList<PrintRecord> &prints, const RegistrationList &registrations,
        const OtherDeskPrints *others = nullptr);
    // Those of the ticket type (or of all) who have not arrived, as `arrivals` lists them.
    static Sheet notArrivedCsv(const Arrivals &arrivals, int ticketType);

    struct Result
    {
        qsizetype rows = 0;
        // Empty when the file was written.
        QString error;
    };
    // Writes the CSV to `path` off the UI thread. The file appears whole or not at all: a file
    // already there stays as it was when the write fails.
    static QCoro::Task<Result> save(QString path, QList<PrintRecord> prints,
        RegistrationList registrations, std::optional<OtherDeskPrints> others = std::nullopt);
    static QCoro::Task<Result> saveNotArrived(QString path, Arrivals arrivals, int ticketType);
};

} // namespace kavrin::app
