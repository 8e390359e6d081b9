#pragma once

#include "app/myapp.h"
#include "app/screens/common/navigator.h"
#include "app/state/printerprovider.h"
#include "app/state/sessionprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"
#include "tools/demobackend/demobackend.h"

#include "support/awaittask.h"
#include "support/deskenvironment.h"
#include "support/fakeprinterhost.h"

#include <QSettings>
#include <QSize>
#include <QTest>

#include <chrono>
#include <memory>

namespace testsupport {

// The whole desk as staff have it after a sign-in: the demo backend on loopback, the host's
// printer plug-in played by a fake, and the app's window shown and active, signed in to the
// backend's event with its registrations loaded. Each step is its own, for a test that needs the
// desk at an earlier stage. The program calls setUpDesk once first.
class SignedInDesk
{
public:
    // The backend and the printer host, before the window; false when the backend could not
    // listen.
    bool start()
    {
        m_backend = startDemoBackend();
        if (m_backend)
            settings = settingsFor(m_backend->baseUrl());
        m_host = std::make_unique<FakePrinterHost>();
        // Each test's desk starts without the printer an earlier one saved.
        QSettings().remove(QStringLiteral("printer"));
        return m_backend != nullptr;
    }

    // The window of `size`, shown and active, with the splash held for `splash`.
    bool openWindow(
        QSize size = QSize(1280, 800), std::chrono::milliseconds splash = std::chrono::hours(1))
    {
        m_app = std::make_unique<kavrin::app::MyApp>(newDesk(settings, &m_host->messenger()),
            kavrin::app::MyApp::Options { { splash, splash } });
        m_app->resize(size);
        m_app->show();
        m_app->activateWindow();
        return QTest::qWaitForWindowActive(m_app.get());
    }

    // Signed in to the backend's event, as after a sign-in; with its registrations when `load`.
    bool signIn(bool load = true)
    {
        registry().get<kavrin::app::SessionProvider>().setEventId(m_backend->event().id);
        if (!load)
            return true;
        awaitTask(registrations().fetchTicketRegistrationData({}));
        return registrations().registrationList().has_value();
    }

    // The window, signed in, the registrations loaded.
    bool open(QSize size = QSize(1280, 800)) { return openWindow(size) && signIn(); }

    // The printer set up for badges of 3×1.5 in on `queue`, which the host says is connected.
    void saveSetup(const QString &queue = QStringLiteral("Desk"))
    {
        m_host->connected = queue;
        registry().get<kavrin::app::PrinterProvider>().saveSetup(
            kavrin::app::BadgeLayout::size3x1_5, queue);
    }

    // Everything goes, the window first.
    void stop()
    {
        m_app.reset();
        m_host.reset();
        m_backend.reset();
    }

    // What the window's desk is built with: start() points it at the backend; a test may change
    // it before the window opens.
    kavrin::app::AppSettings settings;

    kavrin::tools::DemoBackend &backend() const { return *m_backend; }
    FakePrinterHost &host() const { return *m_host; }
    kavrin::app::MyApp &app() const { return *m_app; }
    kavrin::app::MyApp *window() const { return m_app.get(); }
    kavrin::app::StateRegistry &registry() const { return m_app->registry(); }
    kavrin::app::Navigator &navigator() const { return m_app->navigator(); }
    kavrin::app::TicketRegistrationProvider &registrations() const
    {
        return registry().get<kavrin::app::TicketRegistrationProvider>();
    }

private:
    std::unique_ptr<kavrin::tools::DemoBackend> m_backend;
    std::unique_ptr<FakePrinterHost> m_host;
    std::unique_ptr<kavrin::app::MyApp> m_app;
};

} // namespace testsupport
