#pragma once

#include "app/database/databaseservice.h"
#include "app/desk/desk.h"
#include "tools/demobackend/demobackend.h"

#include "support/awaittask.h"
#include "support/backendsettings.h"
#include "support/settingsdir.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace testsupport {

// Once per test program that runs the whole desk: the settings in `settings`, the cache new in
// the test-mode data folder, away from a real desk's.
inline void setUpDesk(const QTemporaryDir &settings)
{
    useSettingsIn(settings);
    // ctest runs several test programs side by side: each keeps its cache in a folder of its own.
    QCoreApplication::setApplicationName(QStringLiteral("kavrin-")
        + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(kavrin::app::DatabaseService::defaultPath());
}

// A desk as the program builds it with `settings`, its cache opened, its printer on
// `printerHost`: each window of a test has its own, as each start of the program does, on the
// one cache file.
inline std::unique_ptr<kavrin::app::Desk> newDesk(
    kavrin::app::AppSettings settings, kavrin::engine::BinaryMessenger *printerHost = nullptr)
{
    kavrin::app::Desk::Options options;
    options.settings = std::move(settings);
    options.printerHost = printerHost;
    auto desk = std::make_unique<kavrin::app::Desk>(std::move(options));
    awaitTask(desk->database().initialize());
    return desk;
}

// A demo backend on loopback for the desk to talk to (settingsFor its baseUrl()). Null when it
// could not listen.
inline std::unique_ptr<kavrin::tools::DemoBackend> startDemoBackend()
{
    auto backend = std::make_unique<kavrin::tools::DemoBackend>();
    if (backend->listen() == 0)
        return nullptr;
    return backend;
}

} // namespace testsupport
