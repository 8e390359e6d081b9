#pragma once

#include "app/app_export.h"
#include "app/core/utils/uicontext.h"
#include "app/model/ticketregistrationlist.h"

class QWidget;

namespace kavrin::app {

// What only the application's shell knows: how to build its top-level pages and open its
// dialogs. The common screen helpers ask it, so they never depend on the pages they serve.
class KAVRIN_APP_EXPORT AppShell
{
public:
    virtual ~AppShell();

    // The pages the home screen opens above itself.
    enum class Above
    {
        Scanner,
        Search,
        Arrivals,
        PrintBadges,
        BadgeDesign,
    };

    // Shows `page` alone in the window, every other page gone.
    virtual void showPage(UiContext::Page page) = 0;
    // Opens `page` above the page on top.
    virtual void openAbove(Above page) = 0;
    // Self-service mode, above `from` once staff chose its PIN; `from` says why not when the
    // desk cannot run it.
    virtual void startSelfService(QWidget *from) = 0;
    virtual void openAddMember(QWidget *over) = 0;
    virtual void openPrinterSetup(QWidget *over) = 0;
    virtual void openQrOnly(QWidget *over, const TicketRegistrationList &registration) = 0;

    // The shell of the window `widget` is in, when one was installed there.
    static AppShell *of(const QWidget *widget);
    static void install(QWidget *window, AppShell *shell);
};

} // namespace kavrin::app
