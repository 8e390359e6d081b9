// The parts of KavrinService that open a dialog; they live with the screens, so the logic
// library never needs a widget.
#include "app/core/utils/kavrinservice.h"

#include "app/screens/badge_display/qronlyprinterdialog.h"
#include "app/screens/common/navigator.h"

#include <QWidget>

namespace kavrin::app {

void KavrinService::showQROnlyPrinterDialog(
    QWidget *context, const TicketRegistrationList &registration)
{
    if (!context)
        return;
    auto *dialog = new QROnlyPrinterDialog(registration, context->window());
    if (Navigator *navigator = Navigator::of(context))
        navigator->open(dialog);
    else {
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    }
}

} // namespace kavrin::app
