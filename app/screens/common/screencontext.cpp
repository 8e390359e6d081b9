#include "app/screens/common/screencontext.h"

#include "app/screens/common/appshell.h"
#include "app/screens/common/navigator.h"
#include "app/screens/common/snackbarhost.h"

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
        SnackBarHost::showNormal(message, m_window);
}

void ScreenContext::replaceWith(Page page)
{
    AppShell *shell = AppShell::of(m_page);
    const Navigator *navigator = Navigator::of(m_page);
    if (!shell || !navigator || !navigator->isMounted(m_page) || navigator->holder())
        return;
    // The splash, login and home screens stand alone: a search or scanner page pushed over the
    // page that asked goes too, or a sign-out would leave a signed-in home below the login.
    shell->showPage(page);
}

} // namespace kavrin::app
