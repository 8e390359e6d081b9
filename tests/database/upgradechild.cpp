// Opens the cache file named on the command line the way the app does, which brings it to the
// current schema, and says "done" on its standard output. The upgrade test kills it on the way.

#include "app/database/databaseservice.h"

#include "support/awaittask.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    kavrin::app::DatabaseService service([path = arguments.at(1)] { return path; });
    testsupport::awaitTask(service.initialize());
    QTextStream out(stdout);
    out << "opening" << Qt::endl;
    const bool has = testsupport::awaitTask(service.hasLocalRegistrations(QStringLiteral("evt-A")));
    out << (has ? "done" : "empty") << Qt::endl;
    return 0;
}
