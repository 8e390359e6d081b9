#pragma once

#include "app/core/utils/uicontext.h"
#include "app/desk/badgeprinting.h"
#include "app/model/badgelayout.h"
#include "app/model/ticketregistrationlist.h"

#include <QCoreApplication>

#include <qcoro/qcorotask.h>

namespace kavrin::app {

class PrinterProvider;
class PrintLogProvider;

// The one-tap badge print as the screens start it: the saved setup, the print, and the message
// that tells the desk how it went.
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

    // The ZPL that instantBadgePrinter sends for `registration` in `layout`.
    static QString badgeZpl(
        const TicketRegistrationList &registration, std::optional<BadgeLayout> layout);
};

} // namespace kavrin::app
