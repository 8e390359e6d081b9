#pragma once

#include "app/app_export.h"
#include "app/database/databaseservice.h"

#include <QString>

#include <functional>
#include <memory>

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
    };

    Desk();
    explicit Desk(Options options);
    ~Desk();

    // The cache of registrations and the print log. Its file is opened at the first statement,
    // once `database().initialize()` ran.
    DatabaseService &database() const { return *m_database; }

private:
    const std::unique_ptr<DatabaseService> m_database;
};

} // namespace kavrin::app
