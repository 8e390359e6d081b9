#pragma once

#include "app/app_export.h"
#include "app/core/constants/badgelayout.h"
#include "app/core/utils/uicontext.h"
#include "app/model/ticketregistrationlist.h"

#include <qcoro/qcorotask.h>

namespace kavrin::app {

class PrinterProvider;

// The one-tap badge print: the saved setup's layout, the registration's data, the printer.
class KAVRIN_APP_EXPORT KavrinService
{
public:
    // True only when the host reports that a print tool accepted the badge.
    static QCoro::Task<bool> instantBadgePrinter(
        TicketRegistrationList registration, PrinterProvider &printers, UiContextPtr context);

    // Makes the host print to `printer`: the host prints to the queue connected last, which
    // need not be the saved one (Connect to A, then Save B; or Save without Connect). Asks the
    // host first, so a desk that is already on the queue pays no connect. False when the host
    // would not connect.
    static QCoro::Task<bool> connectSavedPrinter(QString printer);

    // The ZPL that instantBadgePrinter sends for `registration` in `layout`.
    static QString badgeZpl(
        const TicketRegistrationList &registration, std::optional<BadgeLayout> layout);
};

} // namespace kavrin::app
