#pragma once

#include "app/app_export.h"
#include "app/core/utils/uicontext.h"
#include "app/model/ticketregistrationlist.h"

#include <QDateTime>
#include <QString>

class QWidget;

namespace kavrin::app {

class StateRegistry;

// The screens' helpers: messages, the dialogs that logic asks for, and the way from a widget to
// the application's shared state.
class KAVRIN_APP_EXPORT AppUtils
{
public:
    // The standard short message: a floating bar on primaryBase with a close icon, shown for two
    // seconds at the bottom of `context`'s window.
    static void showInSnackBarNormal(const QString &message, QWidget *context);

    // A dialog's message: a floating bar on primaryBase without a close icon, shown for four
    // seconds on the window below `context`'s dialog, so it outlives the dialog.
    static void showInSnackBarPlain(const QString &message, QWidget *context);

    // Opens the printer setup dialog over `context`'s window and returns at once.
    static void showPrinterSetupDialog(QWidget *context);

    // Opens the QR-only label dialog for `registration` over `context`'s window and returns at
    // once. It belongs to the print flow, but opens a widget, so it lives here.
    static void showQROnlyPrinterDialog(
        QWidget *context, const TicketRegistrationList &registration);

    // "05 Mar 2025": the day, month and year on the desk's calendar (local time), in the desk's
    // language.
    static QString formatDate(const QDateTime &dateTime);

    // The application's shared state objects, as seen from any widget inside it.
    static StateRegistry *registryOf(const QWidget *context);
    static void setRegistry(QWidget *root, StateRegistry *registry);

    // The handle that logic started from `page` keeps on it.
    static UiContextPtr contextOf(QWidget *page);
};

} // namespace kavrin::app
