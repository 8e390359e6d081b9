#include "host/hostlog.h"
#include "host/mainwindow.h"

#include "app/core/utils/processsetup.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // Answered before any window system is needed, so it works on a server and in a script.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0) {
            std::printf("kavrin %s\n", KAVRIN_VERSION);
            return 0;
        }
    }

    // Every line names its category ("kavrin.app", "kavrin.host"), which is its fixed prefix.
    // QT_MESSAGE_PATTERN still wins when it is set.
    qSetMessagePattern(QStringLiteral("%{category}: %{message}"));
    kavrin::app::setUpProcess();
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kavrin"));
    QApplication::setApplicationName(QStringLiteral("kavrin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kavrin"));
    QApplication::setApplicationVersion(QStringLiteral(KAVRIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("app.kavrin.Kavrin"));
    QApplication::setQuitOnLastWindowClosed(true);
    kavrin::host::HostLog::write(
        QStringLiteral("Kavrin %1 started").arg(QStringLiteral(KAVRIN_VERSION)));

    kavrin::host::MainWindow window;
    window.show();
    return QApplication::exec();
}
