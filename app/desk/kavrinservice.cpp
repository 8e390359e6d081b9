#include "app/desk/kavrinservice.h"

#include "app/clients/printer/zebraprinterservice.h"
#include "app/core/utils/applog.h"
#include "app/desk/printlogprovider.h"
#include "app/state/printerprovider.h"

#include "printing/zplgenerator.h"

#include <QPointer>
#include <QTimer>

namespace kavrin::app {

QCoro::Task<bool> KavrinService::instantBadgePrinter(TicketRegistrationList registration,
    PrinterProvider &printers, PrintLogProvider &log, UiContextPtr context)
{
    co_return co_await printBadge(
        std::move(registration), printers, log, std::move(context), PrintRecord::Source::Search)
        == PrintOutcome::Printed;
}

namespace {

// A badge in the printer's queue is not printed yet: the desk is told once it came out.
void tellWhenOut(PrintLogProvider &log, const QString &registrationId, UiContextPtr context)
{
    auto *watch = new QObject(&log);
    // A label that never settles (a session that ends first) lets go of its watch too. The
    // timer is the watch's own: a single-shot timer would outlive it by the hour, one for every
    // badge printed.
    auto *expiry = new QTimer(watch);
    expiry->setSingleShot(true);
    QObject::connect(expiry, &QTimer::timeout, watch, &QObject::deleteLater);
    expiry->start(std::chrono::hours(1));
    QObject::connect(&log, &PrintLogProvider::settled, watch,
        [watch, registrationId, context](const QString &id, PrintRecord::State state) {
            if (id != registrationId)
                return;
            if (state == PrintRecord::State::Printed) {
                qCDebug(lcApp).noquote() << QStringLiteral("Badge printed successfully!");
                showWhileMounted(context, KavrinService::tr("Badge printed successfully!"));
            }
            watch->deleteLater();
        });
}

} // namespace

QCoro::Task<PrintOutcome> KavrinService::printBadge(TicketRegistrationList registration,
    PrinterProvider &printers, PrintLogProvider &log, UiContextPtr context,
    PrintRecord::Source source)
{
    const QPointer<PrintLogProvider> recorder(&log);
    const QString registrationId = registration.id.value_or(QString());
    const std::optional<PrinterSetup> setup = printers.savedSetup();
    qCDebug(lcApp).noquote() << QStringLiteral("isPrinterSetup: ")
            + (setup ? QStringLiteral("true") : QStringLiteral("false"));
    qCDebug(lcApp).noquote() << QStringLiteral("defaultPrinterName: ")
            + orNull(setup ? std::optional(setup->printerName) : std::nullopt);
    const PrintOutcome outcome = co_await KavrinService::printBadgeWith(
        printers.printer(), std::move(registration), setup, log, source);
    switch (outcome) {
    case PrintOutcome::Printed:
        if (recorder && recorder->waitingOf(registrationId)) {
            tellWhenOut(*recorder, registrationId, context);
            co_return outcome;
        }
        qCDebug(lcApp).noquote() << QStringLiteral("Badge printed successfully!");
        showWhileMounted(context, tr("Badge printed successfully!"));
        co_return outcome;
    case PrintOutcome::NoSetup:
        qCDebug(lcApp).noquote() << QStringLiteral(
            "Error: No printer setup. Please setup a default printer first.");
        showWhileMounted(context, tr("No printer setup. Please setup a default printer first."));
        co_return outcome;
    case PrintOutcome::PrinterFailed:
        break;
    }
    showWhileMounted(context, tr("Failed to print badge"));
    co_return outcome;
}

// Printing a label
namespace {

const QString NotAvailable = QStringLiteral("N/A");

// Prints `label` on `queue` as the job `jobName` and records it as `kind` of `registrationId`
// for the event that was signed in when the print started, as sent until CUPS says its job
// completed.
QCoro::Task<PrintOutcome> printRecorded(ZebraPrinterService &printer, QString registrationId,
    QString kind, LabelLayout label, QString queue, PrintLogProvider &log,
    PrintRecord::Source source, QString jobName = {})
{
    const QPointer<PrintLogProvider> recorder(&log);
    // Written before the label is handed over: a desk that stops before lp answers still has
    // the print on record at its next start.
    // Named first (hacking: GCC 12 and co_await temporaries).
    QList<PrintRecord> begun { PrintRecord { registrationId, log.eventId(), kind, queue,
        log.deskName(), QDateTime::currentDateTimeUtc(), PrintRecord::State::Sending, 0, jobName, 0,
        source } };
    const QList<PrintRecord> sending = co_await log.beginSending(std::move(begun));
    const PrintResult job
        = co_await printer.printLabelJob(std::move(label), queue, std::move(jobName));
    if (!job.accepted()) {
        if (recorder)
            recorder->abandon(sending);
        co_return PrintOutcome::PrinterFailed;
    }
    if (recorder) {
        // A job CUPS named is followed until it comes out; one it did not name is taken as
        // printed, all a host without jobs can say.
        PrintRecord print = sending.first();
        print.printedAt = QDateTime::currentDateTimeUtc();
        print.state = job.jobId > 0 ? PrintRecord::State::Sent : PrintRecord::State::Printed;
        print.jobId = job.jobId;
        recorder->record(std::move(print));
    }
    co_return PrintOutcome::Printed;
}

} // namespace

QString KavrinService::badgeZpl(
    const TicketRegistrationList &registration, std::optional<BadgeLayout> layout)
{
    return ZPLGenerator::zpl(badgeLabel(registration, layout));
}

LabelLayout KavrinService::qrOnlyLabel(const TicketRegistrationList &registration)
{
    return LabelLayout::qrOnly(registration.qrPayload());
}

LabelLayout KavrinService::badgeLabel(
    const TicketRegistrationList &registration, std::optional<BadgeLayout> layout)
{
    const QString ticketNumber = registration.formattedTicketNumber.value_or(NotAvailable);
    const QString name = registration.fullName.value_or(NotAvailable);
    const QString id = registration.qrPayload();
    // The label's one fixed word, in the desk's language; the rest is the attendee's.
    const QString eventTicket = tr("Event Ticket", "printed on a badge whose ticket has no title");
    const QString subtitle
        = registration.ticket ? registration.ticket->title.value_or(eventTicket) : eventTicket;

    switch (layout.value_or(BadgeLayout::size3x1_5)) {
    case BadgeLayout::size2x1:
        return LabelLayout::badge2x1(ticketNumber, name, id, subtitle);
    case BadgeLayout::size9x4: {
        const QString company
            = registration.formData ? registration.formData->company : eventTicket;
        return LabelLayout::badge9x4(ticketNumber, name, id, id, company);
    }
    case BadgeLayout::size3x1_5:
        break;
    }
    return LabelLayout::badge3x1_5(ticketNumber, name, id, subtitle);
}

LabelLayout KavrinService::badgeLabel(
    const TicketRegistrationList &registration, const PrinterSetup &setup)
{
    if (setup.design)
        return setup.design->layout(badgeFields(registration));
    return badgeLabel(registration, setup.layout);
}

BadgeFields KavrinService::badgeFields(const TicketRegistrationList &registration)
{
    BadgeFields fields;
    fields.fullName = registration.fullName.value_or(QString()).trimmed();
    fields.firstName = registration.firstName.value_or(QString()).trimmed();
    // A record without a first name of its own has it first in its full name.
    if (fields.firstName.isEmpty())
        fields.firstName
            = fields.fullName.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    if (registration.formData) {
        fields.designation = registration.formData->designation;
        fields.company = registration.formData->company.isEmpty()
            ? registration.formData->businessCompanyName.value_or(QString())
            : registration.formData->company;
    }
    if (registration.ticket)
        fields.ticketType = registration.ticket->title.value_or(QString());
    fields.ticketNumber = registration.formattedTicketNumber.value_or(QString());
    fields.qrData = registration.qrPayload();
    return fields;
}

QCoro::Task<PrintOutcome> KavrinService::printLabel(
    ZebraPrinterService &printer, LabelLayout label, QString queue)
{
    const bool printed = co_await printer.printLabel(std::move(label), std::move(queue));
    co_return printed ? PrintOutcome::Printed : PrintOutcome::PrinterFailed;
}

QCoro::Task<PrintOutcome> KavrinService::printQrOnly(ZebraPrinterService &printer,
    QString registrationId, LabelLayout label, QString queue, PrintLogProvider &log)
{
    // A QR-only label is printed from an attendee's badge page, found by search.
    return printRecorded(printer, std::move(registrationId), QrOnlyKind, std::move(label),
        std::move(queue), log, PrintRecord::Source::Search);
}

QCoro::Task<PrintOutcome> KavrinService::printBadgeWith(ZebraPrinterService &printer,
    TicketRegistrationList registration, std::optional<PrinterSetup> setup, PrintLogProvider &log,
    PrintRecord::Source source)
{
    if (!setup)
        co_return PrintOutcome::NoSetup;
    qCDebug(lcApp).noquote() << QStringLiteral("Instant printing badge for: ")
            + orNull(registration.fullName) + QStringLiteral(" using printer: ")
            + setup->printerName;
    qCDebug(lcApp).noquote() << QStringLiteral("badgeLayout: ")
            + (setup->layout ? toString(*setup->layout) : QStringLiteral("null"));
    // Staff who look at the queue see whose badge each job is.
    QStringList jobName;
    for (const OptionalText &part : { registration.fullName, registration.formattedTicketNumber })
        if (part && !part->trimmed().isEmpty())
            jobName.append(part->trimmed());
    co_return co_await printRecorded(printer, registration.id.value_or(QString()),
        badgeKind(setup->layout), badgeLabel(registration, *setup), setup->printerName, log, source,
        jobName.join(QStringLiteral(" · ")));
}

} // namespace kavrin::app
