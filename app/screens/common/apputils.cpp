#include "app/screens/common/apputils.h"

#include "app/screens/common/appshell.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/screencontext.h"
#include "app/screens/common/snackbarhost.h"

#include <QFileDialog>
#include <QLocale>
#include <QStandardPaths>
#include <QWidget>

namespace kavrin::app {
namespace {

constexpr std::chrono::milliseconds DialogSnackBarDuration { 4000 };

} // namespace

void AppUtils::showInSnackBarNormal(const QString &message, QWidget *context)
{
    SnackBarHost::showNormal(message, context);
}

void AppUtils::showInSnackBarPlain(const QString &message, QWidget *context)
{
    QWidget *window = context ? context->window() : nullptr;
    // A dialog's messages belong to the window it covers, which stays when the dialog closes.
    if (window && window->parentWidget())
        window = window->parentWidget()->window();
    auto *host = SnackBarHost::forWindow(window);
    if (!host)
        return;
    host->enqueue({ message, QColor::fromRgba(ColorClass::primaryBase), DialogSnackBarDuration,
        false, true });
}

void AppUtils::showPrinterSetupDialog(QWidget *context)
{
    if (AppShell *shell = AppShell::of(context))
        shell->openPrinterSetup(context);
}

void AppUtils::showQROnlyPrinterDialog(QWidget *context, const TicketRegistrationList &registration)
{
    if (AppShell *shell = AppShell::of(context))
        shell->openQrOnly(context, registration);
}

QString AppUtils::formatDate(const QDateTime &dateTime)
{
    // The backend's records are in UTC and the cache's in local time: staff read the desk's
    // calendar, so both show the local date.
    // The pattern is the translators' ("dd. MMM yyyy" in German); the month's name is the locale's.
    return QLocale().toString(
        dateTime.toLocalTime().date(), tr("dd MMM yyyy", "date format: 05 Mar 2025"));
}

UiContextPtr AppUtils::contextOf(QWidget *page)
{
    return std::make_shared<ScreenContext>(page);
}

QFileDialog *AppUtils::csvSaveDialog(
    QWidget *window, const QString &title, const QString &objectName, const QString &fileName)
{
    auto *dialog = new QFileDialog(window, title);
    dialog->setObjectName(objectName);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(tr("CSV files (*.csv)"));
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog->selectFile(fileName);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

} // namespace kavrin::app
