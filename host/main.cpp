#include "host/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kavrin"));
    QApplication::setApplicationName(QStringLiteral("kavrin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kavrin"));
    QApplication::setQuitOnLastWindowClosed(true);

    kavrin::host::MainWindow window;
    window.show();
    return QApplication::exec();
}
