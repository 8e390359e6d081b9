#pragma once

#include "app/app_export.h"
#include "app/clients/backend/getserviceutils.h"
#include "app/clients/hub/hubclient.h"
#include "app/clients/printer/zebraprinterservice.h"
#include "app/core/settings/appsettings.h"
#include "app/core/utils/desklanguage.h"
#include "app/database/databaseservice.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kavrin::app {

// What the desk has once for the whole run, and its one owner: built in the app's entry point
// (a test builds its own) and handed by reference to whatever needs it, never reached through a
// static. Its services are built in the order they are declared and go in the reverse order,
// after everything that was handed them.
class KAVRIN_APP_EXPORT Desk final
{
    Q_DISABLE_COPY_MOVE(Desk)

public:
    struct Options
    {
        // Where the cache lives: "kavrin.db" in the app's data folder unless a test says.
        std::function<QString()> databasePath = &DatabaseService::defaultPath;
        // The environment's when not given: read here, once for the run.
        std::optional<AppSettings> settings;
        GetServiceUtils::Timeouts timeouts;
        // Where the host's printer plug-in listens: the engine's messenger in the program, a
        // test's own host otherwise. Without one every printer call gives its fallback.
        engine::BinaryMessenger *printerHost = nullptr;
        // Whether the desk puts its texts in the settings' language, or the system's: the
        // program's does. Otherwise the texts stay as they are (a test's, in English unless it
        // installs a language itself).
        bool speaks = false;
    };

    Desk();
    explicit Desk(Options options);
    ~Desk();

    // The cache of registrations and the print log. Its file is opened at the first statement,
    // once `database().initialize()` ran.
    DatabaseService &database() const { return *m_database; }
    const AppSettings &settings() const { return m_settings; }
    // The language its texts are in ("en" when they are the source texts).
    QString language() const { return m_spoken; }
    // The backend's client: its connections and its network thread.
    GetServiceUtils &backend() const { return *m_backend; }
    // The printer channel's client: every queue, print and job goes through it.
    ZebraPrinterService &printer() const { return *m_printer; }
    // libmosquitto, set up for every hub client of the run.
    const HubLibrary &hubLibrary() const { return m_hubLibrary; }

private:
    // First, so that it goes last: a hub client's thread may end after the registry.
    const HubLibrary m_hubLibrary;
    const AppSettings m_settings;
    // Before any page is built, and after every page is gone.
    DeskLanguage m_language;
    const QString m_spoken;
    // Before the cache, so that a print the cache's last answers resume still finds it.
    const std::unique_ptr<ZebraPrinterService> m_printer;
    const std::unique_ptr<DatabaseService> m_database;
    const std::unique_ptr<GetServiceUtils> m_backend;
};

} // namespace kavrin::app
