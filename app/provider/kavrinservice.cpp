/*
 * Prints a badge with the saved printer setup and tells the user how it went. printBadge reads the
 * setup, hands the work to BadgePrinting and shows one message per outcome; instantBadgePrinter
 * reduces the outcome to a bool for callers that need no more.
 */
#include "app/provider/kavrinservice.h"

#include "app/core/utils/applog.h"
#include "app/provider/badgeprinting.h"
#include "app/provider/printerprovider.h"

namespace kavrin::app {

QString KavrinService::badgeZpl(
    const TicketRegistrationList &registration, std::optional<BadgeLayout> layout)
{
    return BadgePrinting::badgeZpl(registration, layout);
}

QCoro::Task<bool> KavrinService::instantBadgePrinter(TicketRegistrationList registration,
    PrinterProvider &printers, PrintLogProvider &log, UiContextPtr context)
{
    // A missing setup and a failed print both come back as false.
    co_return co_await printBadge(std::move(registration), printers, log, std::move(context))
        == PrintOutcome::Printed;
}

QCoro::Task<PrintOutcome> KavrinService::printBadge(TicketRegistrationList registration,
    PrinterProvider &printers, PrintLogProvider &log, UiContextPtr context)
{
    // Copied once before the print starts, so a setup saved meanwhile does not affect this badge.
    // The log is passed on by reference and has to outlive the print.
    const std::optional<PrinterSetup> setup = printers.savedSetup();
    qCDebug(lcApp).noquote() << QStringLiteral("isPrinterSetup: ")
            + (setup ? QStringLiteral("true") : QStringLiteral("false"));
    qCDebug(lcApp).noquote() << QStringLiteral("defaultPrinterName: ")
            + orNull(setup ? std::optional(setup->printerName) : std::nullopt);
    const PrintOutcome outcome
        = co_await BadgePrinting::printBadge(std::move(registration), setup, log);
    switch (outcome) {
    case PrintOutcome::Printed:
        qCDebug(lcApp).noquote() << QStringLiteral("Badge printed successfully!");
        showWhileMounted(context, tr("Badge printed successfully!"));
        co_return outcome;
    case PrintOutcome::NoSetup:
        qCDebug(lcApp).noquote() << QStringLiteral(
            "Error: No printer setup. Please setup a default printer first.");
        showWhileMounted(context, tr("No printer setup. Please setup a default printer first."));
        co_return outcome;
    // Leaves the switch for the shared failure message below.
    case PrintOutcome::PrinterFailed:
        break;
    }
    showWhileMounted(context, tr("Failed to print badge"));
    co_return outcome;
}

} // namespace kavrin::app
