#include "host/mainwindow.h"

#include "engine/engine.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

void grab(QWidget *window, const QString &dir, const QString &name)
{
    window->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

} // namespace

// kavrin-screenshots OUTPUT_DIR: the main window as it starts, on the splash and then on the
// page it routes to, with an empty preference store.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kavrin"));
    QApplication::setApplicationName(QStringLiteral("kavrin"));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    kavrin::host::MainWindow window;
    window.show();
    QTimer::singleShot(500, &window, [&] { grab(&window, out, QStringLiteral("splash")); });
    QTimer::singleShot(2600, &window, [&] {
        grab(&window, out, QStringLiteral("login"));
        QApplication::quit();
    });
    return QApplication::exec();
}
