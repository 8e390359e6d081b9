// kavrin-virtual-printer --port PORT --dir FOLDER
//
// A stand-in for a Zebra label printer on the network: it accepts raw jobs on 127.0.0.1:PORT,
// as a printer does on port 9100, and writes each job, byte for byte, to FOLDER as
// job-NNNNNN.zpl once the sender closes the connection. Being stopped loses nothing
// finished: each job only takes its name once it is complete. With --port 0 it picks a free port
// and prints "listening on PORT" so that a test can find it.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A virtual label printer on 127.0.0.1"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("TCP port"),
        QStringLiteral("port"), QStringLiteral("9100"));
    const QCommandLineOption dirOption(QStringLiteral("dir"), QStringLiteral("Folder for jobs"),
        QStringLiteral("folder"), QStringLiteral("."));
    parser.addOption(portOption);
    parser.addOption(dirOption);
    parser.process(application);

    const QDir jobs(parser.value(dirOption));
    if (!QDir().mkpath(jobs.path())) {
        QTextStream(stderr) << "cannot create " << jobs.path() << Qt::endl;
        return 1;
    }

    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, quint16(parser.value(portOption).toUInt()))) {
        QTextStream(stderr) << "cannot listen: " << server.errorString() << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << "listening on " << server.serverPort() << Qt::endl;

    int count = 0;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            auto *buffer = new QByteArray;
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                [socket, buffer] { buffer->append(socket->readAll()); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [&, socket, buffer] {
                buffer->append(socket->readAll());
                const QString name
                    = QStringLiteral("job-%1.zpl").arg(++count, 6, 10, QLatin1Char('0'));
                // Written under another name first, so a reader never sees half a job.
                QFile file(jobs.filePath(name + QStringLiteral(".part")));
                if (file.open(QIODevice::WriteOnly)) {
                    file.write(*buffer);
                    file.close();
                    file.rename(jobs.filePath(name));
                }
                delete buffer;
                socket->deleteLater();
            });
        }
    });

    return QCoreApplication::exec();
}
