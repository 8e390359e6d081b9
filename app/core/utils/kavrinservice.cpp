/*
 * Turns a registration into a ZPL label and sends it to the saved default printer.
 * instantBadgePrinter reads the saved setup and layout, has badgeZpl build the label, and calls
 * connectSavedPrinter before printing, because printZPL is given no printer name. Nothing is kept
 * here between calls: the saved setup and the host's connection are what one print shares with the
 * next.
 */
#include "app/core/utils/kavrinservice.h"

#include "app/core/utils/applog.h"
#include "app/core/utils/zebraprinterservice.h"
#include "app/core/utils/zplgenerator.h"
#include "app/provider/printerprovider.h"

#include <QPointer>

namespace kavrin::app {
namespace {

const QString NotAvailable = QStringLiteral("N/A");
const QString EventTicket = QStringLiteral("Event Ticket");

} // namespace

QString KavrinService::badgeZpl(
    const TicketRegistrationList &registration, std::optional<BadgeLayout> layout)
{
    const QString ticketNumber = registration.formattedTicketNumber.value_or(NotAvailable);
    const QString name = registration.fullName.value_or(NotAvailable);
    const QString id = registration.id.value_or(NotAvailable);
    const QString subtitle
        = registration.ticket ? registration.ticket->title.value_or(EventTicket) : EventTicket;

    // Without a saved layout the 3 by 1.5 badge is chosen. Its case leaves the switch, so the
    // return below also serves a value that matches no case.
    switch (layout.value_or(BadgeLayout::size3x1_5)) {
    case BadgeLayout::size2x1:
        return ZPLGenerator::badgeLayout_2(ticketNumber, name, id, subtitle);
    case BadgeLayout::size9x4: {
        // The fallback applies only when formData as a whole is missing; a company that is there
        // goes on the badge as it stands.
        const QString company
            = registration.formData ? registration.formData->company : EventTicket;
        return ZPLGenerator::badgeLayout_3(ticketNumber, name, id, id, company);
    }
    case BadgeLayout::size3x1_5:
        break;
    }
    return ZPLGenerator::badgeLayout_1(ticketNumber, name, id, subtitle);
}

QCoro::Task<bool> KavrinService::connectSavedPrinter(QString printer)
{
    const QVariantMap status = co_await ZebraPrinterService::getPrinterStatus();
    // A missing key gives an invalid QVariant. The type test below lets only a real bool count,
    // since toBool() would also accept the text "true".
    const QVariant connected = status.value(QStringLiteral("connected"));
    if (connected.typeId() == QMetaType::Bool && connected.toBool()
        && status.value(QStringLiteral("printerName")).toString() == printer)
        co_return true;
    co_return co_await ZebraPrinterService::connectToPrinter(printer);
}

QCoro::Task<bool> KavrinService::instantBadgePrinter(
    TicketRegistrationList registration, PrinterProvider &printers, UiContextPtr context)
{
    // Becomes null if the provider is destroyed; the layout then counts as unset and badgeZpl
    // takes its default size.
    const QPointer<PrinterProvider> provider(&printers);
    try {
        qCDebug(lcApp).noquote() << QStringLiteral("isPrinterSetup: ")
                + (printerSetupSaved() ? QStringLiteral("true") : QStringLiteral("false"));
        qCDebug(lcApp).noquote() << QStringLiteral("defaultPrinterName: ")
                + orNull(defaultPrinterName());

        // A printer name counts only while the setup is marked as saved, so a name without that
        // mark also ends in the message below.
        const std::optional<QString> printer
            = printerSetupSaved() ? defaultPrinterName() : std::nullopt;
        if (!printer) {
            qCDebug(lcApp).noquote()
                << QStringLiteral("Error: No printer setup. Please setup a default printer first.");
            showWhileMounted(
                context, QStringLiteral("No printer setup. Please setup a default printer first."));
            co_return false;
        }
        qCDebug(lcApp).noquote() << QStringLiteral("Instant printing badge for: ")
                + orNull(registration.fullName) + QStringLiteral(" using printer: ") + *printer;

        const std::optional<BadgeLayout> layout = provider ? provider->badgeLayout() : std::nullopt;
        qCDebug(lcApp).noquote() << QStringLiteral("badgeLayout: ")
                + (layout ? toString(*layout) : QStringLiteral("null"));

        // The label is finished before the first co_await, so a layout changed while the printer
        // connects does not affect this badge.
        const QString zpl = badgeZpl(registration, layout);
        // One flag carries both steps: a refused connection skips the printing and ends in the
        // same message as a refused print.
        bool printed = co_await connectSavedPrinter(*printer);
        if (printed)
            printed = co_await ZebraPrinterService::printZPL(zpl);
        if (printed) {
            qCDebug(lcApp).noquote() << QStringLiteral("Badge printed successfully!");
            showWhileMounted(context, QStringLiteral("Badge printed successfully!"));
            co_return true;
        }
        showWhileMounted(context, QStringLiteral("Failed to print badge"));
        co_return false;
    } catch (const std::exception &error) {
        // An exception is logged without a message on the screen, and the caller gets false.
        qCDebug(lcApp).noquote() << QStringLiteral("Error printing badge: ")
                + QString::fromUtf8(error.what());
    }
    co_return false;
}

} // namespace kavrin::app
