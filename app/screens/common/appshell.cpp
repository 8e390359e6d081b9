/*
 * Attaches a shell to a window as a dynamic property and finds it again from a widget inside by
 * walking up the parents; the nearest one wins.
 */
#include "app/screens/common/appshell.h"

#include <QVariant>
#include <QWidget>

namespace kavrin::app {
namespace {
constexpr char ShellProperty[] = "kavrinAppShell";
}

AppShell::~AppShell() = default;

AppShell *AppShell::of(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QVariant value = w->property(ShellProperty);
        if (value.isValid())
            return static_cast<AppShell *>(value.value<void *>());
    }
    return nullptr;
}

void AppShell::install(QWidget *window, AppShell *shell)
{
    // The property holds a bare pointer and owns nothing, so the shell must outlive its lookups.
    window->setProperty(ShellProperty, QVariant::fromValue(static_cast<void *>(shell)));
}

} // namespace kavrin::app
