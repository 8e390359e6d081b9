#pragma once

#include "app/core/utils/uicontext.h"
#include "app/model/badgelayout.h"
#include "app/model/printrecord.h"
#include "app/model/ticketregistrationlist.h"
#include "printing/badgedesign.h"
#include "printing/labellayout.h"

#include <QCoreApplication>

#include <qcoro/qcorotask.h>

#include <optional>

namespace kavrin::app {

class PrinterProvider;
class PrintLogProvider;
class ZebraPrinterService;
struct PrinterSetup;

// What became of a print, for the caller to tell the desk.
enum class PrintOutcome
{
    Printed, // a print tool accepted the label
    NoSetup, // no printer setup is saved: nothing was sent
    PrinterFailed, // the host or its print tools did not take the label
};

// The one-tap badge print as the screens start it: the saved setup, the print, and the message
// that tells the desk how it went. Below it, printing a label as the scanner, the badge page and
// the QR-only dialog all do it: the label names its queue, so the host takes it in one call,
// whatever queue it holds for others, and goes as ZPL or as a drawn page as that queue needs. A
// label that a print tool accepted is recorded in the print log.
class KAVRIN_APP_EXPORT KavrinService
{
    Q_DECLARE_TR_FUNCTIONS(KavrinService)

public:
    // True only when the host reports that a print tool accepted the badge; then it is in `log`,
    // as printed from search.
    static QCoro::Task<bool> instantBadgePrinter(TicketRegistrationList registration,
        PrinterProvider &printers, PrintLogProvider &log, UiContextPtr context);
    // instantBadgePrinter for a print from `source`, telling how the print went.
    static QCoro::Task<PrintOutcome> printBadge(TicketRegistrationList registration,
        PrinterProvider &printers, PrintLogProvider &log, UiContextPtr context,
        PrintRecord::Source source);

    // The badge of `registration` in the setup's size, on the setup's queue.
    static QCoro::Task<PrintOutcome> printBadgeWith(ZebraPrinterService &printer,
        TicketRegistrationList registration, std::optional<PrinterSetup> setup,
        PrintLogProvider &log, PrintRecord::Source source);
    // The QR-only `label` of `registrationId`, on `queue`.
    static QCoro::Task<PrintOutcome> printQrOnly(ZebraPrinterService &printer,
        QString registrationId, LabelLayout label, QString queue, PrintLogProvider &log);
    // `label` as it stands, on `queue`: ZPL for a raw queue, a page for a driver queue; not
    // recorded.
    static QCoro::Task<PrintOutcome> printLabel(
        ZebraPrinterService &printer, LabelLayout label, QString queue);

    // The badge's ZPL for `registration` in `layout` (3 x 1.5 inches when there is none).
    static QString badgeZpl(
        const TicketRegistrationList &registration, std::optional<BadgeLayout> layout);
    // The same badge as a layout, for the preview and any other way of drawing it.
    static LabelLayout badgeLabel(
        const TicketRegistrationList &registration, std::optional<BadgeLayout> layout);
    // The badge as `setup` prints it: in the event's design when it has one, else in its size.
    static LabelLayout badgeLabel(
        const TicketRegistrationList &registration, const PrinterSetup &setup);
    // What a designed badge may show of `registration`.
    static BadgeFields badgeFields(const TicketRegistrationList &registration);
    // The QR-only label of `registration`: its id, or "N/A".
    static LabelLayout qrOnlyLabel(const TicketRegistrationList &registration);
};

} // namespace kavrin::app
