#include "app/screens/common/apputils.h"

#include "app/core/constants/colorclass.h"
#include "app/screens/badge_display/qronlyprinterdialog.h"
#include "app/screens/common/navigator.h"
#include "app/screens/common/screencontext.h"
#include "app/screens/common/snackbarhost.h"
#include "app/screens/home_screen/printersetupdialog.h"

#include <QLocale>
#include <QWidget>

namespace kavrin::app {
namespace {

constexpr char RegistryProperty[] = "kavrinStateRegistry";
constexpr std::chrono::milliseconds DialogSnackBarDuration { 4000 };

} // namespace

void AppUtils::showInSnackBarNormal(const QString &message, QWidget *context)
{
    auto *host = SnackBarHost::forWindow(context);
    if (!host)
        return;
    host->enqueue(
        { message, QColor::fromRgba(ColorClass::primaryBase), host->normalDuration(), true, true });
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
    StateRegistry *registry = registryOf(context);
    Navigator *navigator = Navigator::of(context);
    if (!registry || !navigator)
        return;
    navigator->open(new PrinterSetupDialog(*registry, context->window()));
}

void AppUtils::showQROnlyPrinterDialog(QWidget *context, const TicketRegistrationList &registration)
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

QString AppUtils::formatDate(const QDateTime &dateTime)
{
    // The backend's records are in UTC and the cache's in local time: staff read the desk's
    // calendar, so both show the local date.
    return QLocale().toString(dateTime.toLocalTime().date(), QStringLiteral("dd MMM yyyy"));
}

StateRegistry *AppUtils::registryOf(const QWidget *context)
{
    for (const QWidget *w = context; w; w = w->parentWidget()) {
        const QVariant value = w->property(RegistryProperty);
        if (value.isValid())
            return static_cast<StateRegistry *>(value.value<void *>());
    }
    return nullptr;
}

void AppUtils::setRegistry(QWidget *root, StateRegistry *registry)
{
    root->setProperty(RegistryProperty, QVariant::fromValue(static_cast<void *>(registry)));
}

UiContextPtr AppUtils::contextOf(QWidget *page)
{
    return std::make_shared<ScreenContext>(page);
}

} // namespace kavrin::app
