#pragma once

#include "app/app_export.h"
#include "app/core/utils/uicontext.h"
#include "app/model/ticketregistrationlist.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

class QFileDialog;
class QWidget;

namespace kavrin::app {

// The screens' helpers: messages, and the dialogs that screens ask the application's shell for.
class KAVRIN_APP_EXPORT AppUtils
{
    Q_DECLARE_TR_FUNCTIONS(AppUtils)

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
    // once.
    static void showQROnlyPrinterDialog(
        QWidget *context, const TicketRegistrationList &registration);

    // "05 Mar 2025": the day, month and year on the desk's calendar (local time), in the desk's
    // language.
    static QString formatDate(const QDateTime &dateTime);

    // The handle that logic started from `page` keeps on it.
    static UiContextPtr contextOf(QWidget *page);

    // A dialog over `window` that asks where to save a CSV file, in the documents folder under
    // `fileName` at first; it deletes itself when closed. Not opened yet.
    static QFileDialog *csvSaveDialog(
        QWidget *window, const QString &title, const QString &objectName, const QString &fileName);
};

} // namespace kavrin::app
