#include "app/screens/common/screencontext.h"

#include "app/screens/common/apputils.h"
#include "app/screens/common/navigator.h"
#include "app/screens/home_screen/homescreen.h"
#include "app/screens/login/loginscreen.h"
#include "app/screens/splash/splashscreen.h"

namespace kavrin::app {

ScreenContext::ScreenContext(QWidget *page)
    : m_page(page)
    , m_window(page ? page->window() : nullptr)
{ }

bool ScreenContext::isMounted() const
{
    if (!m_page)
        return false;
    const Navigator *navigator = Navigator::of(m_page);
    return !navigator || navigator->isMounted(m_page);
}

void ScreenContext::showSnackBar(const QString &message)
{
    // The message belongs to the window, which outlives a page that navigation just took out
    // of it.
    if (m_window)
        AppUtils::showInSnackBarNormal(message, m_window);
}

void ScreenContext::replaceWith(Page page)
{
    StateRegistry *registry = AppUtils::registryOf(m_page);
    Navigator *navigator = Navigator::of(m_page);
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

} // namespace kavrin::app
