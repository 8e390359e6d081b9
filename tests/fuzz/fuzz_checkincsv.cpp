// The check-in export holds attendees' names as the backend sent them. Read back as RFC 4180,
// the file has the header and one row of eight cells for each print, each cell the text that
// went in, with an apostrophe before one a spreadsheet would run as a formula.

#include "tests/fuzz/fuzzcheck.h"

#include "app/desk/checkinexport.h"
#include "app/model/registrationlist.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QRegularExpression>

#include <algorithm>

using namespace kavrin::app;

namespace {

QString field(FuzzedDataProvider &input)
{
    const std::string bytes = input.ConsumeRandomLengthString(256);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// A plain RFC 4180 reader: quoted cells may hold commas, quotes doubled, and line breaks.
QList<QStringList> readCsv(const QByteArray &text)
{
    QList<QStringList> rows;
    QStringList row;
    QByteArray cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text.at(i + 1) == '"') {
                cell.append('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell.append(c);
            }
        } else if (c == '"') {
            FUZZ_CHECK(cell.isEmpty());
            quoted = true;
        } else if (c == ',') {
            row.append(QString::fromUtf8(cell));
            cell.clear();
        } else if (c == '\r') {
            FUZZ_CHECK(i + 1 < text.size() && text.at(i + 1) == '\n');
            ++i;
            row.append(QString::fromUtf8(cell));
            cell.clear();
            rows.append(row);
            row.clear();
        } else {
            FUZZ_CHECK(c != '\n');
            cell.append(c);
        }
    }
    FUZZ_CHECK(!quoted && cell.isEmpty() && row.isEmpty());
    return rows;
}

// A cell a spreadsheet would run as a formula: a tab or carriage return first, or one of =+-@
// first after any spaces.
QString guarded(const QString &text)
{
    static const QString formulaStarts = QStringLiteral("=+-@");
    const QString rest = QString(text).remove(QRegularExpression(QStringLiteral("^ +")));
    const bool formula = text.startsWith(QLatin1Char('\t')) || text.startsWith(QLatin1Char('\r'))
        || (!rest.isEmpty() && formulaStarts.contains(rest.front()));
    return formula ? QLatin1Char('\'') + text : text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    QList<PrintRecord> prints;
    RegistrationList registrations;
    const QDateTime at(QDate(2026, 12, 15), QTime(10, 32), Qt::UTC);
    while (input.remaining_bytes() > 0 && prints.size() < 16) {
        TicketRegistrationList registration;
        registration.id = field(input);
        registration.fullName = field(input);
        registration.formattedTicketNumber = field(input);
        Ticket ticket;
        ticket.title = field(input);
        registration.ticket = ticket;
        PrintRecord print { *registration.id, QStringLiteral("evt"), field(input), field(input),
            field(input), at };
        print.source = static_cast<PrintRecord::Source>(input.ConsumeIntegralInRange<int>(
            int(PrintRecord::Source::Unknown), int(PrintRecord::Source::HandOver)));
        registrations.append(registration);
        prints.append(print);
    }
    const QByteArray csv = CheckinExport::csv(prints, registrations).text;
    FUZZ_CHECK(csv.startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> rows = readCsv(csv.mid(3));
    FUZZ_CHECK(rows.size() == prints.size() + 1);
    for (qsizetype i = 0; i < prints.size(); ++i) {
        const QStringList &row = rows.at(i + 1);
        FUZZ_CHECK(row.size() == 9);
        FUZZ_CHECK(row.at(1) == guarded(prints.at(i).registrationId));
        const auto sameId
            = [&](const TicketRegistrationList &r) { return r.id == prints.at(i).registrationId; };
        if (std::count_if(registrations.cbegin(), registrations.cend(), sameId) == 1) {
            const TicketRegistrationList &r = registrations.at(i);
            FUZZ_CHECK(row.at(2) == guarded(*r.fullName));
            FUZZ_CHECK(row.at(3) == guarded(*r.formattedTicketNumber));
            FUZZ_CHECK(row.at(4) == guarded(*r.ticket->title));
        }
        FUZZ_CHECK(row.at(5) == guarded(prints.at(i).kind));
        // The source is the desk's own word, in the order of the sources.
        static const QStringList sources { QString(), QStringLiteral("Scan"),
            QStringLiteral("Search"), QStringLiteral("Kiosk"), QStringLiteral("Batch pre-print"),
            QStringLiteral("Hand-over") };
        FUZZ_CHECK(row.at(6) == sources.at(int(prints.at(i).source)));
        FUZZ_CHECK(row.at(7) == guarded(prints.at(i).printer));
        FUZZ_CHECK(row.at(8) == guarded(prints.at(i).desk));
    }
    return 0;
}
