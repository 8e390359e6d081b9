/*
 * Builds two CSV sheets, one of the badges that were printed and one of the registrations that
 * have not arrived, and saves them to a file. `csv()` and `notArrivedCsv()` make a whole sheet in
 * memory, each row passing through `appendRow()` and `cell()`, which take care of quoting and of
 * text that would run as a formula. `save()` and `saveNotArrived()` move their data into a
 * function that makes the sheet, and `writeWhole()` runs it in the background, so the work shares
 * nothing with the caller.
 */
#include "app/desk/checkinexport.h"
#include "app/model/registrationlist.h"

#include "app/core/utils/backgroundtask.h"

#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>

namespace kavrin::app {
namespace {

// A spreadsheet runs a cell as a formula when it begins with one of =+-@, also after spaces,
// and some do after a tab or a carriage return.
bool opensAsFormula(const QString &text)
{
    if (text.startsWith(QLatin1Char('\t')) || text.startsWith(QLatin1Char('\r')))
        return true;
    for (const QChar c : text) {
        if (c == QLatin1Char(' '))
            continue;
        // The first character that is not a space decides: "  =1+1" is a formula, "A-12" is not. A
        // phone number such as "+49 30" counts as one too and gets the apostrophe.
        return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-')
            || c == QLatin1Char('@');
    }
    return false;
}

QByteArray cell(QString text)
{
    // The apostrophe makes a spreadsheet take the cell as text. It is added before the quoting so
    // that it lands inside the quotes: =A,B becomes "'=A,B".
    if (opensAsFormula(text))
        text.prepend(QLatin1Char('\''));
    QByteArray bytes = text.toUtf8();
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\n')
        || bytes.contains('\r')) {
        // Inner quotes are doubled before the outer ones are added, or those would be doubled as
        // well: Ann "Al" Lee becomes "Ann ""Al"" Lee".
        bytes.replace("\"", "\"\"");
        bytes.prepend('"');
        bytes.append('"');
    }
    return bytes;
}

void appendRow(QByteArray &out, const QStringList &cells)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out.append(',');
        out.append(cell(cells.at(i)));
    }
    out.append("\r\n");
}

// How the badge came to be printed, for a reader of the sheet: only a batch's pre-print is no
// arrival; a hand-over is the arrival of one.
QString sourceText(PrintRecord::Source source)
{
    // There is no default label, so the compiler can warn when a source is added and not handled
    // here. An unknown source leaves its cell empty.
    switch (source) {
    case PrintRecord::Source::Scan:
        return QStringLiteral("Scan");
    case PrintRecord::Source::Search:
        return QStringLiteral("Search");
    case PrintRecord::Source::Kiosk:
        return QStringLiteral("Kiosk");
    case PrintRecord::Source::Batch:
        return QStringLiteral("Batch pre-print");
    case PrintRecord::Source::HandOver:
        return QStringLiteral("Hand-over");
    case PrintRecord::Source::Unknown:
        break;
    }
    return QString();
}

// The desk's local time with its offset from UTC, such as "2026-12-15T10:32:05+01:00".
QString localTime(const QDateTime &utc)
{
    const QDateTime local = utc.toLocalTime();
    // A date in plain local time is written without its offset, so it is turned into one with a
    // fixed offset first. The offset is that of the moment itself, so summer and winter times each
    // get their own.
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
}

QString safeFileName(const QString &prefix, const QString &eventId, QDate day)
{
    // Whatever is not listed becomes an underscore, path separators included, so the id cannot
    // lead into another folder. "../fair 26" becomes ".._fair_26", and then "_._fair_26" as its
    // leading dot is replaced too.
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    QString event = QString(eventId).replace(unsafe, QStringLiteral("_"));
    if (event.startsWith(QLatin1Char('.')))
        event.front() = QLatin1Char('_');
    return QStringLiteral("%1-%2-%3.csv").arg(prefix, event, day.toString(Qt::ISODate));
}

// Path and function are taken by value, as the coroutine may still run when the caller's own are
// gone.
QCoro::Task<CheckinExport::Result> writeWhole(
    QString path, std::function<CheckinExport::Sheet()> make)
{
    std::function<CheckinExport::Result()> write
        = [path = std::move(path), make = std::move(make)] {
              CheckinExport::Result result;
              // QSaveFile writes beside the target and replaces it only at `commit()`, so a failed
              // export leaves an earlier file as it was.
              QSaveFile file(path);
              if (!file.open(QIODevice::WriteOnly)) {
                  result.error = file.errorString();
                  return result;
              }
              // Made only once the file is open: a path that cannot be written costs no work on
              // the sheet.
              const CheckinExport::Sheet sheet = make();
              // A short write, as on a full disk, counts as a failure just like a failed commit.
              if (file.write(sheet.text) != sheet.text.size() || !file.commit()) {
                  result.error = file.errorString();
                  file.cancelWriting();
                  return result;
              }
              result.rows = sheet.rows;
              return result;
          };
    co_return co_await inBackground(std::move(write));
}

} // namespace

QString CheckinExport::defaultFileName(const QString &eventId, QDate day)
{
    return safeFileName(QStringLiteral("checkins"), eventId, day);
}

QString CheckinExport::notArrivedFileName(const QString &eventId, QDate day)
{
    return safeFileName(QStringLiteral("not-arrived"), eventId, day);
}

CheckinExport::Sheet CheckinExport::csv(const QList<PrintRecord> &prints,
    const RegistrationList &registrations, const OtherDeskPrints *others)
{
    // Points into `registrations`, which must not change while the rows are written. When an id
    // occurs twice, the later registration wins.
    QHash<QString, const TicketRegistrationList *> byId;
    byId.reserve(registrations.size());
    for (const TicketRegistrationList &registration : registrations) {
        if (registration.id)
            byId.insert(*registration.id, &registration);
    }
    // A check-in is a label that came out.
    QList<PrintRecord> rows;
    // Each print gets its own row, so a badge printed twice is there twice and `rows` counts
    // prints, not people.
    for (const PrintRecord &print : prints)
        if (print.state == PrintRecord::State::Printed)
            rows.append(print);
    if (others) {
        others->forEach([&rows](const OtherDeskPrints::View &print) {
            if (print.state != PrintRecord::State::Printed)
                return;
            // Another desk's print comes without its printer, so that cell stays empty.
            PrintRecord row;
            row.registrationId = print.registrationId;
            row.kind = print.kind;
            row.desk = print.deskName;
            row.printedAt = print.at;
            row.source = print.source;
            rows.append(std::move(row));
        });
        // The other desks' prints were added at the end and have to be sorted in by time. The sort
        // is stable, so at equal times this desk's rows stay first. Without other desks the order
        // of `prints` is kept.
        std::stable_sort(rows.begin(), rows.end(),
            [](const PrintRecord &a, const PrintRecord &b) { return a.printedAt < b.printedAt; });
    }
    Sheet sheet;
    // The byte order mark tells spreadsheet programs that the text is UTF-8; without it some show
    // accented names garbled.
    sheet.text = QByteArray("\xEF\xBB\xBF");
    appendRow(sheet.text,
        { QStringLiteral("Time"), QStringLiteral("Registration ID"), QStringLiteral("Name"),
            QStringLiteral("Ticket Number"), QStringLiteral("Ticket Type"), QStringLiteral("Kind"),
            QStringLiteral("Source"), QStringLiteral("Printer"), QStringLiteral("Desk") });
    for (const PrintRecord &print : std::as_const(rows)) {
        // Null when the registration is not in the list. The row is written all the same, with
        // empty name, number and type, so that no check-in is lost.
        const TicketRegistrationList *registration = byId.value(print.registrationId);
        QString name;
        QString number;
        QString type;
        if (registration) {
            name = registration->fullName.value_or(QString());
            number = registration->formattedTicketNumber.value_or(QString());
            type = Arrivals::ticketTypeOf(*registration);
        }
        // The cells must keep the order of the header row above.
        appendRow(sheet.text,
            { localTime(print.printedAt), print.registrationId, name, number, type, print.kind,
                sourceText(print.source), print.printer, print.desk });
    }
    sheet.rows = rows.size();
    return sheet;
}

CheckinExport::Sheet CheckinExport::notArrivedCsv(const Arrivals &arrivals, int ticketType)
{
    Sheet sheet;
    sheet.text = QByteArray("\xEF\xBB\xBF");
    appendRow(sheet.text,
        { QStringLiteral("Registration ID"), QStringLiteral("Name"),
            QStringLiteral("Ticket Number"), QStringLiteral("Ticket Type"),
            QStringLiteral("Email") });
    // Counted for the same ticket type the loop asks for, as the index is only valid within that
    // type's list.
    sheet.rows = arrivals.notArrivedCount(ticketType);
    for (qsizetype at = 0; at < sheet.rows; ++at) {
        const TicketRegistrationList &registration = arrivals.notArrived(ticketType, at);
        appendRow(sheet.text,
            { registration.id.value_or(QString()), registration.fullName.value_or(QString()),
                registration.formattedTicketNumber.value_or(QString()),
                Arrivals::ticketTypeOf(registration), registration.emailId.value_or(QString()) });
    }
    return sheet;
}

QCoro::Task<CheckinExport::Result> CheckinExport::save(QString path, QList<PrintRecord> prints,
    RegistrationList registrations, std::optional<OtherDeskPrints> others)
{
    // Named first (hacking: GCC 12 and co_await temporaries).
    std::function<Sheet()> make
        = [prints = std::move(prints), registrations = std::move(registrations),
              others = std::move(others)] {
              // The pointer leads to the function's own copy of the other desks' prints, which
              // lives as long as the call.
              return csv(prints, registrations, others ? &*others : nullptr);
          };
    QCoro::Task<Result> writing = writeWhole(std::move(path), std::move(make));
    co_return co_await std::move(writing);
}

QCoro::Task<CheckinExport::Result> CheckinExport::saveNotArrived(
    QString path, Arrivals arrivals, int ticketType)
{
    // Named first (hacking: GCC 12 and co_await temporaries).
    std::function<Sheet()> make = [arrivals = std::move(arrivals), ticketType] {
        return notArrivedCsv(arrivals, ticketType);
    };
    QCoro::Task<Result> writing = writeWhole(std::move(path), std::move(make));
    co_return co_await std::move(writing);
}

} // namespace kavrin::app
