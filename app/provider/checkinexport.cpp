/*
 * Writes an event's printed badges as a CSV file for spreadsheets. csv looks up each print's
 * registration by id and builds one row per label that came out, passing every value through cell
 * for quoting and formula protection. save runs this on a background thread and replaces the
 * target file only when everything was written.
 */
#include "app/provider/checkinexport.h"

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
        return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-')
            || c == QLatin1Char('@');
    }
    return false;
}

QByteArray cell(QString text)
{
    // The apostrophe comes first so that it ends up inside the quotes, and inner quotes are
    // doubled before the outer ones are added, or those would be doubled too. For example, =A1,"x"
    // becomes '=A1,"x" and then "'=A1,""x""".
    if (opensAsFormula(text))
        text.prepend(QLatin1Char('\''));
    QByteArray bytes = text.toUtf8();
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\n')
        || bytes.contains('\r')) {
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
    // A plain local time prints without an offset in ISO format, so it is converted to a fixed
    // offset first. 09:32:05 UTC on a desk one hour ahead gives 10:32:05+01:00.
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
}

} // namespace

QString CheckinExport::defaultFileName(const QString &eventId, QDate day)
{
    // Each character outside this set becomes an underscore, so the id "expo/24" gives a name that
    // starts with "checkins-expo_24-" and cannot point into another folder.
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    QString event = QString(eventId).replace(unsafe, QStringLiteral("_"));
    if (event.startsWith(QLatin1Char('.')))
        event.front() = QLatin1Char('_');
    return QStringLiteral("checkins-%1-%2.csv").arg(event, day.toString(Qt::ISODate));
}

QByteArray CheckinExport::csv(
    const QList<PrintRecord> &prints, const QList<TicketRegistrationList> &registrations)
{
    // Points into registrations instead of copying the records, so the list must not change while
    // the rows are built. When an id repeats, the last record wins.
    QHash<QString, const TicketRegistrationList *> byId;
    byId.reserve(registrations.size());
    for (const TicketRegistrationList &registration : registrations) {
        if (registration.id)
            byId.insert(*registration.id, &registration);
    }
    // The UTF-8 byte order mark tells spreadsheet programs the encoding; without it some show
    // accented names garbled.
    QByteArray out("\xEF\xBB\xBF");
    appendRow(out,
        { QStringLiteral("Time"), QStringLiteral("Registration ID"), QStringLiteral("Name"),
            QStringLiteral("Ticket Number"), QStringLiteral("Ticket Type"), QStringLiteral("Kind"),
            QStringLiteral("Source"), QStringLiteral("Printer"), QStringLiteral("Desk") });
    for (const PrintRecord &print : prints) {
        // A check-in is a label that came out.
        if (print.state != PrintRecord::State::Printed)
            continue;
        // Null when the print's registration is not in the list. The row is still written, with
        // name, number and ticket type left blank.
        const TicketRegistrationList *registration = byId.value(print.registrationId);
        QString name;
        QString number;
        QString type;
        if (registration) {
            name = registration->fullName.value_or(QString());
            number = registration->formattedTicketNumber.value_or(QString());
            type = registration->ticket ? registration->ticket->title.value_or(QString())
                                        : QString();
        }
        appendRow(out,
            { localTime(print.printedAt), print.registrationId, name, number, type, print.kind,
                sourceText(print.source), print.printer, print.desk });
    }
    return out;
}

QCoro::Task<CheckinExport::Result> CheckinExport::save(
    QString path, QList<PrintRecord> prints, QList<TicketRegistrationList> registrations)
{
    // The job owns its path and lists, so it does not depend on the caller's data while it runs on
    // another thread.
    std::function<Result()> write = [path = std::move(path), prints = std::move(prints),
                                        registrations = std::move(registrations)] {
        Result result;
        // QSaveFile writes to a temporary file and puts it in place on commit, so a failed export
        // leaves an earlier file of that name untouched.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            result.error = file.errorString();
            return result;
        }
        const QByteArray text = csv(prints, registrations);
        if (file.write(text) != text.size() || !file.commit()) {
            result.error = file.errorString();
            file.cancelWriting();
            return result;
        }
        result.rows = prints.size();
        return result;
    };
    co_return co_await inBackground(std::move(write));
}

} // namespace kavrin::app
