#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <memory>

namespace testsupport {

// A real CUPS raw queue in front of a virtual label printer that keeps each job as a file.
// `reason()` says why it could not be set up; the test then skips with that reason. Another
// printer program with the same options may stand in, such as a slow one.
class CupsFixture
{
public:
    explicit CupsFixture(
        QString printer = QStringLiteral(KAVRIN_VIRTUAL_PRINTER), QStringList options = {})
        : m_program(std::move(printer))
        , m_options(std::move(options))
    {
        if (!m_jobs.isValid()) {
            m_reason = QStringLiteral("no temporary folder");
            return;
        }
        if (!schedulerRunning() && !startScheduler()) {
            m_reason = QStringLiteral("cupsd is not running and could not be started (run as "
                                      "root or start cups first)");
            return;
        }
        if (!startPrinter()) {
            m_reason = QStringLiteral("the virtual printer did not start");
            return;
        }
        const QString port = m_port;
        m_queue
            = QStringLiteral("Kavrin_Test_") + QUuid::createUuid().toString(QUuid::Id128).left(8);
        QProcess lpadmin;
        lpadmin.start(QStringLiteral("lpadmin"),
            { QStringLiteral("-p"), m_queue, QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("socket://127.0.0.1:") + port, QStringLiteral("-m"),
                QStringLiteral("raw") });
        lpadmin.waitForFinished(20000);
        if (lpadmin.exitCode() != 0) {
            m_reason = QStringLiteral("lpadmin could not add a queue: ")
                + QString::fromUtf8(lpadmin.readAllStandardError());
            m_queue.clear();
        }
    }

    ~CupsFixture()
    {
        if (!m_queue.isEmpty())
            QProcess::execute(QStringLiteral("lpadmin"), { QStringLiteral("-x"), m_queue });
        if (m_printer) {
            m_printer->kill();
            m_printer->waitForFinished(2000);
        }
    }

    // The printer as it is when it is switched off or unplugged: nothing listens on its port.
    void stopPrinter()
    {
        m_printer->kill();
        m_printer->waitForFinished(2000);
    }

    // The printer on again, on the port the queue knows.
    bool startPrinter()
    {
        m_printer = std::make_unique<QProcess>();
        m_printer->setProgram(m_program);
        m_printer->setArguments(
            QStringList { QStringLiteral("--port"), m_port.isEmpty() ? QStringLiteral("0") : m_port,
                QStringLiteral("--dir"), m_jobs.path() }
            + m_options);
        m_printer->start();
        if (!m_printer->waitForReadyRead(5000))
            return false;
        const QString line = QString::fromUtf8(m_printer->readLine()).trimmed();
        m_port = line.section(QLatin1Char(' '), -1);
        return true;
    }

    // A printer that takes a job and never finishes it: the process is frozen with its
    // connections open, until it is thawed.
    void freezePrinter(bool frozen)
    {
        QProcess::execute(QStringLiteral("kill"),
            { frozen ? QStringLiteral("-STOP") : QStringLiteral("-CONT"),
                QString::number(m_printer->processId()) });
    }

    // The jobs of this queue CUPS has not finished.
    int openJobs() const
    {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), { QStringLiteral("-o"), m_queue });
        lpstat.waitForFinished(5000);
        return int(QString::fromUtf8(lpstat.readAllStandardOutput())
                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                       .size());
    }

    QString reason() const { return m_reason; }
    QString queue() const { return m_queue; }
    QString jobFolder() const { return m_jobs.path(); }

    // The jobs the printer has received, oldest first.
    QList<QByteArray> jobs() const
    {
        QList<QByteArray> all;
        const QDir dir(m_jobs.path());
        for (const QString &name :
            dir.entryList({ QStringLiteral("*.zpl") }, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                all.append(file.readAll());
        }
        return all;
    }

    static bool schedulerRunning()
    {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), { QStringLiteral("-r") });
        return lpstat.waitForFinished(5000)
            && QString::fromUtf8(lpstat.readAllStandardOutput())
                   .contains(QLatin1String("is running"));
    }

    static bool startScheduler()
    {
        QProcess::execute(QStringLiteral("cupsd"), {});
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000) {
            if (schedulerRunning())
                return true;
            QThread::msleep(100);
        }
        return false;
    }

private:
    QString m_program;
    QStringList m_options;
    QTemporaryDir m_jobs;
    std::unique_ptr<QProcess> m_printer;
    QString m_queue;
    QString m_port;
    QString m_reason;
};

} // namespace testsupport
