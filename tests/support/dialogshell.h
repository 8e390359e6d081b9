#pragma once

#include "app/desk/printlogprovider.h"
#include "app/screens/badge_display/qronlyprinterdialog.h"
#include "app/screens/common/appshell.h"
#include "app/screens/home_screen/printersetupdialog.h"
#include "app/state/printerprovider.h"
#include "app/state/stateregistry.h"

#include <QList>

namespace testsupport {

// The application's shell for a screen shown in a bare test window: dialogs open over it as the
// application opens them; a page change is only recorded.
class DialogShell final : public kavrin::app::AppShell
{
public:
    explicit DialogShell(kavrin::app::StateRegistry &registry)
        : m_registry(registry)
    { }

    QList<kavrin::app::UiContext::Page> pages;

    void showPage(kavrin::app::UiContext::Page page) override { pages.append(page); }
    // Pages above are the application's; a bare window opens none.
    void openAbove(Above) override { }
    void startSelfService(QWidget *) override { }
    void openAddMember(QWidget *) override { }
    void openPrinterSetup(QWidget *over) override
    {
        open(new kavrin::app::PrinterSetupDialog(m_registry, over->window()));
    }
    void openQrOnly(QWidget *over, const kavrin::app::TicketRegistrationList &registration) override
    {
        open(new kavrin::app::QROnlyPrinterDialog(registration,
            m_registry.get<kavrin::app::PrinterProvider>(),
            m_registry.get<kavrin::app::PrintLogProvider>(), over->window()));
    }

private:
    static void open(QDialog *dialog)
    {
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    }

    kavrin::app::StateRegistry &m_registry;
};

} // namespace testsupport
