#include "host/mainwindow.h"

#include "app/core/utils/localtimezone.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Every line names its category ("kavrin.app", "kavrin.host"), which is its fixed prefix.
    // QT_MESSAGE_PATTERN still wins when it is set.
    qSetMessagePattern(QStringLiteral("%{category}: %{message}"));
    kavrin::app::pinLocalTimeZone();
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kavrin"));
    QApplication::setApplicationName(QStringLiteral("kavrin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kavrin"));
    QApplication::setQuitOnLastWindowClosed(true);

    kavrin::host::MainWindow window;
    window.show();
    return QApplication::exec();
}
