/*
 * Turns a registration into ZPL for the saved label size and sends it to the saved printer queue.
 * printBadge checks the setup, badgeZpl picks the layout and fills in missing values, and
 * printLabel turns the printer's answer into a PrintOutcome.
 */
#include "app/provider/badgeprinting.h"

#include "app/core/printing/zebraprinterservice.h"
#include "app/core/printing/zplgenerator.h"
#include "app/core/utils/applog.h"

namespace kavrin::app {
namespace {

const QString NotAvailable = QStringLiteral("N/A");
const QString EventTicket = QStringLiteral("Event Ticket");

} // namespace

QString BadgePrinting::badgeZpl(
    const TicketRegistrationList &registration, std::optional<BadgeLayout> layout)
{
    const QString ticketNumber = registration.formattedTicketNumber.value_or(NotAvailable);
    const QString name = registration.fullName.value_or(NotAvailable);
    const QString id = registration.id.value_or(NotAvailable);
    const QString subtitle
        = registration.ticket ? registration.ticket->title.value_or(EventTicket) : EventTicket;

    // A setup without a layout prints as 3x1.5, the same as choosing that size.
    switch (layout.value_or(BadgeLayout::size3x1_5)) {
    case BadgeLayout::size2x1:
        return ZPLGenerator::badgeLayout_2(ticketNumber, name, id, subtitle);
    case BadgeLayout::size9x4: {
        // Only a missing form gives "Event Ticket"; a form's company is passed on as it stands.
        // This size uses the id twice and leaves out the ticket title.
        const QString company
            = registration.formData ? registration.formData->company : EventTicket;
        return ZPLGenerator::badgeLayout_3(ticketNumber, name, id, id, company);
    }
    case BadgeLayout::size3x1_5:
        break;
    }
    return ZPLGenerator::badgeLayout_1(ticketNumber, name, id, subtitle);
}

QCoro::Task<PrintOutcome> BadgePrinting::printLabel(QString zpl, QString queue)
{
    const bool printed = co_await ZebraPrinterService::printZPL(std::move(zpl), std::move(queue));
    co_return printed ? PrintOutcome::Printed : PrintOutcome::PrinterFailed;
}

QCoro::Task<PrintOutcome> BadgePrinting::printBadge(
    TicketRegistrationList registration, std::optional<PrinterSetup> setup)
{
    // Ends before anything reaches the printer, so callers can tell a missing setup from a failed
    // print.
    if (!setup)
        co_return PrintOutcome::NoSetup;
    qCDebug(lcApp).noquote() << QStringLiteral("Instant printing badge for: ")
            + orNull(registration.fullName) + QStringLiteral(" using printer: ")
            + setup->printerName;
    qCDebug(lcApp).noquote() << QStringLiteral("badgeLayout: ")
            + (setup->layout ? toString(*setup->layout) : QStringLiteral("null"));
    co_return co_await printLabel(badgeZpl(registration, setup->layout), setup->printerName);
}

} // namespace kavrin::app
