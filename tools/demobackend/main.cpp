// kavrin-demo-backend [--port PORT] [--registrations FILE|COUNT] [--participants FILE] [--fault
// NAME]
//                     [--changes-per-sync COUNT]
//
// The event backend for demos and for trying the app without a real one: one event, its access
// code (printed at start), a few hundred generated registrations, COUNT of a large fair's crowd
// (names of fifteen scripts), or those of a JSON file (an array of registration objects), a dozen
// participants, two ticket types, and walk-in registration. It listens on 127.0.0.1 only. --fault
// answers the registration list and the participants with bad data (huge-body, deep-json,
// claimed-total or long-names), or sends them at 1 MB/s (slow). --changes-per-sync gives COUNT
// registrations, spread over the list, a new e-mail address before each first page of the list, as
// between two syncs at a fair.

#include "tools/demobackend/demobackend.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include <optional>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Kavrin's demo event backend"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("TCP port"),
        QStringLiteral("port"), QStringLiteral("8787"));
    const QCommandLineOption dataOption(QStringLiteral("registrations"),
        QStringLiteral("JSON file with an array of registrations, or how many to generate"),
        QStringLiteral("file|count"));
    const QCommandLineOption participantsOption(QStringLiteral("participants"),
        QStringLiteral("JSON file with an array of participants"), QStringLiteral("file"));
    const QCommandLineOption faultOption(QStringLiteral("fault"),
        QStringLiteral("Bad data on the lists: huge-body, deep-json, claimed-total, long-names; "
                       "or slow lists: slow"),
        QStringLiteral("name"));
    const QCommandLineOption changesOption(QStringLiteral("changes-per-sync"),
        QStringLiteral("Registrations changed before each first page of the list"),
        QStringLiteral("count"));
    parser.addOption(changesOption);
    parser.addOption(faultOption);
    parser.addOption(portOption);
    parser.addOption(dataOption);
    parser.addOption(participantsOption);
    parser.process(application);

    const auto readArray = [](const QString &path) -> std::optional<QJsonArray> {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << "cannot read " << path << Qt::endl;
            return std::nullopt;
        }
        return QJsonDocument::fromJson(file.readAll()).array();
    };
    kavrin::tools::DemoBackend backend;
    bool isCount = false;
    const int count = parser.value(dataOption).toInt(&isCount);
    if (parser.isSet(dataOption) && isCount && count >= 0) {
        backend.setRegistrations(kavrin::tools::DemoBackend::generateCrowd(count));
    } else if (parser.isSet(dataOption)) {
        const auto registrations = readArray(parser.value(dataOption));
        if (!registrations)
            return 1;
        backend.setRegistrations(*registrations);
    }
    if (parser.isSet(participantsOption)) {
        const auto participants = readArray(parser.value(participantsOption));
        if (!participants)
            return 1;
        backend.setParticipants(*participants);
    }
    if (parser.isSet(changesOption))
        backend.setChangesPerList(parser.value(changesOption).toInt());
    if (parser.isSet(faultOption)) {
        const auto fault = kavrin::tools::DemoBackend::Fault::badData(parser.value(faultOption));
        if (!fault) {
            QTextStream(stderr) << "no such fault: " << parser.value(faultOption) << Qt::endl;
            return 1;
        }
        backend.setFault(*fault);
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
