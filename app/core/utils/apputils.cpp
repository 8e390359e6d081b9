/*
 * Links code that holds only a widget to the snack bar of its window, the navigator and the state
 * registry. setRegistry() puts the registry on a root widget, and registryOf() finds it by
 * climbing the parents, so it must be set before a page or the printer dialog is opened from below
 * that root. contextOf() wraps a page in a handle for logic that may still be running when the
 * page is gone.
 */
#include "app/core/utils/apputils.h"

#include "app/core/constants/colorclass.h"
#include "app/screens/common/navigator.h"
#include "app/screens/common/snackbarhost.h"
#include "app/screens/home_screen/homescreen.h"
#include "app/screens/home_screen/printersetupdialog.h"
#include "app/screens/login/loginscreen.h"
#include "app/screens/splash/splashscreen.h"

#include <QPointer>
#include <QWidget>

namespace kavrin::app {
namespace {

constexpr char RegistryProperty[] = "kavrinStateRegistry";
constexpr std::chrono::milliseconds DialogSnackBarDuration { 4000 };

// Holds the page and its window through guarded pointers, so the handle may outlive both;
// isMounted() is false once the page is destroyed.
class ScreenContext final : public UiContext
{
public:
    // The window is looked up once, here: asked later, a page that has lost its parent would name
    // itself as its window.
    explicit ScreenContext(QWidget *page)
        : m_page(page)
        , m_window(page ? page->window() : nullptr)
    { }

    bool isMounted() const override
    {
        if (!m_page)
            return false;
        const Navigator *navigator = Navigator::of(m_page);
        // A page with no navigator above it counts as mounted for as long as it exists.
        return !navigator || navigator->isMounted(m_page);
    }

    void showSnackBar(const QString &message) override
    {
        // The message belongs to the window, which outlives a page that navigation just took
        // out of it.
        if (m_window)
            AppUtils::showInSnackBarNormal(message, m_window);
    }

    void replaceWith(Page page) override
    {
        StateRegistry *registry = AppUtils::registryOf(m_page);
        Navigator *navigator = Navigator::of(m_page);
        // Stricter than isMounted(): without a navigator there is nothing to replace the page in,
        // so the call is dropped.
        if (!registry || !navigator || !navigator->isMounted(m_page))
            return;
        // Replacing acts on the page on top, which is this one while it is mounted.
        switch (page) {
        case Page::Splash:
            navigator->replace(new SplashScreen(*registry, SplashScreen::Delays {}));
            return;
        case Page::Login:
            navigator->replace(new LoginScreen(*registry));
            return;
        case Page::Home:
            navigator->replace(new HomeScreen(*registry));
            return;
        }
    }

private:
    QPointer<QWidget> m_page;
    QPointer<QWidget> m_window;
};

} // namespace

void AppUtils::showInSnackBarNormal(const QString &message, QWidget *context)
{
    auto *host = SnackBarHost::forWindow(context);
    if (!host)
        return;
    host->enqueue(
        { message, QColor::fromRgba(ColorClass::primaryBase), host->normalDuration(), true, true });
}

// Shows the message for a fixed four seconds, where showInSnackBarNormal() takes the host's
// duration, and moves from a dialog to the window behind it. A window without a parent is used as
// it is.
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
    // A null context never gets this far, since registryOf() finds nothing for it.
    navigator->open(new PrinterSetupDialog(*registry, context->window()));
}

// The nearest registry wins, starting with the widget itself. The climb goes on past the edge of a
// window, because a dialog's parentWidget() is the widget it was opened over, so dialogs find the
// registry too.
StateRegistry *AppUtils::registryOf(const QWidget *context)
{
    for (const QWidget *w = context; w; w = w->parentWidget()) {
        const QVariant value = w->property(RegistryProperty);
        // A property that was never set reads as an invalid QVariant, which is what keeps the
        // climb going.
        if (value.isValid())
            return static_cast<StateRegistry *>(value.value<void *>());
    }
    return nullptr;
}

// Only the bare pointer is stored, so the registry must outlive the widgets that look it up. It
// goes in as void * and registryOf() must read it back as the same type.
void AppUtils::setRegistry(QWidget *root, StateRegistry *registry)
{
    root->setProperty(RegistryProperty, QVariant::fromValue(static_cast<void *>(registry)));
}

UiContextPtr AppUtils::contextOf(QWidget *page)
{
    return std::make_shared<ScreenContext>(page);
}

} // namespace kavrin::app
