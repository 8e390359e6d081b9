// kavrin-demo-backend [--port PORT] [--registrations FILE]
//
// The event backend for demos and for trying the app without a real one: one event, its access
// code (printed at start), a few hundred generated registrations or those of a JSON file (an
// array of registration objects), a dozen participants, two ticket types, and walk-in
// registration. It listens on 127.0.0.1 only.

#include "tools/demobackend/demobackend.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Kavrin's demo event backend"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("TCP port"),
        QStringLiteral("port"), QStringLiteral("8787"));
    const QCommandLineOption dataOption(QStringLiteral("registrations"),
        QStringLiteral("JSON file with an array of registrations"), QStringLiteral("file"));
    parser.addOption(portOption);
    parser.addOption(dataOption);
    parser.process(application);

    kavrin::tools::DemoBackend backend;
    if (parser.isSet(dataOption)) {
        QFile file(parser.value(dataOption));
        if (!file.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << "cannot read " << file.fileName() << Qt::endl;
            return 1;
        }
        backend.setRegistrations(QJsonDocument::fromJson(file.readAll()).array());
    }
    const quint16 port = backend.listen(quint16(parser.value(portOption).toUInt()));
    if (port == 0) {
        QTextStream(stderr) << "cannot listen on 127.0.0.1:" << parser.value(portOption)
                            << Qt::endl;
        return 1;
    }
    QTextStream out(stdout);
    out << "Demo backend on " << backend.baseUrl() << Qt::endl;
    out << "Event: " << backend.event().name << " (" << backend.event().id << ")" << Qt::endl;
    out << "Access code: " << backend.event().accessCode << Qt::endl;
    return QCoreApplication::exec();
}
