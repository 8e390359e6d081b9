/*
 * Passes each request on to the page on top at that moment, through a ScreenContext made for that
 * one call, so no page is remembered between calls.
 */
#include "app/screens/common/shownpagecontext.h"

#include "app/screens/common/navigator.h"
#include "app/screens/common/screencontext.h"

namespace kavrin::app {

ShownPageContext::ShownPageContext(Navigator *navigator)
    : m_navigator(navigator)
{ }

// Null when the navigator is gone or has no top page; isMounted is then false, and the other calls
// do nothing.
UiContextPtr ShownPageContext::shown() const
{
    QWidget *top = m_navigator ? m_navigator->top() : nullptr;
    return top ? std::make_shared<ScreenContext>(top) : UiContextPtr();
}

bool ShownPageContext::isMounted() const
{
    const UiContextPtr page = shown();
    return page && page->isMounted();
}

void ShownPageContext::showSnackBar(const QString &message)
{
    if (const UiContextPtr page = shown())
        page->showSnackBar(message);
}

void ShownPageContext::replaceWith(Page page)
{
    if (const UiContextPtr shownPage = shown())
        shownPage->replaceWith(page);
}

} // namespace kavrin::app
