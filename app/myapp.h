#pragma once

#include "app/app_export.h"
#include "app/clients/hub/hubclient.h"
#include "app/desk/backgroundsync.h"
#include "app/desk/batchprinting.h"
#include "app/desk/printjobs.h"
#include "app/screens/common/appshell.h"
#include "app/screens/splash/splashscreen.h"

#include <QWidget>

#include <memory>
#include <optional>

class QStackedWidget;

namespace kavrin::app {

class Desk;
class Navigator;
class StateRegistry;

// The root of the application: the shared state objects around the pages of the window,
// starting with the splash screen.
class KAVRIN_APP_EXPORT MyApp final : public QWidget, public AppShell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyApp)

public:
    struct Options
    {
        SplashScreen::Delays splash;
        // How often the signed-in desk fetches its lists in the background; the settings' when
        // not given.
        std::optional<BackgroundSync::Intervals> sync = std::nullopt;
        // How print jobs are followed; the settings' when not given.
        std::optional<PrintJobs::Timing> printJobs = std::nullopt;
        // How many badges a batch hands over at a time.
        std::optional<BatchPrinting::Options> batch = std::nullopt;
        // The venue hub; the settings' when not given.
        std::optional<HubSettings> hub = std::nullopt;
    };

    // The application around `desk`, which it keeps until it goes: the desk's services outlive
    // every state object and page they were handed to.
    explicit MyApp(std::unique_ptr<Desk> desk, QWidget *parent = nullptr);
    MyApp(std::unique_ptr<Desk> desk, Options options, QWidget *parent = nullptr);
    ~MyApp() override;

    Desk &desk() const { return *m_desk; }
    StateRegistry &registry() const { return *m_registry; }
    Navigator &navigator() const { return *m_navigator; }

    // The pages and dialogs the screens ask for, built with this application's state.
    void showPage(UiContext::Page page) override;
    void openAbove(Above page) override;
    void startSelfService(QWidget *from) override;
    void openAddMember(QWidget *over) override;
    void openPrinterSetup(QWidget *over) override;
    void openQrOnly(QWidget *over, const TicketRegistrationList &registration) override;

private:
    // Declared first, so that it goes last.
    const std::unique_ptr<Desk> m_desk;
    std::unique_ptr<StateRegistry> m_registry;
    QStackedWidget *m_stack;
    Navigator *m_navigator;
    // Goes before the registry, whose providers it uses.
    std::unique_ptr<BackgroundSync> m_sync;
};

} // namespace kavrin::app
