#pragma once

#include "support/cupsfixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSizeF>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <pwd.h>
#include <unistd.h>

namespace testsupport {

// A real CUPS driver queue: CUPS's PDF printer, which writes each job as a PDF file. Ghostscript
// turns the embedded fonts of a PDF into Type 3 fonts without their text on the way, so the queue
// renders through pdftocairo, which keeps it. `reason()` says why it could not be set up.
class PdfQueueFixture
{
public:
    // `pageSize`, when given, is the queue's default paper ("Letter", "A4").
    explicit PdfQueueFixture(const QString &pageSize = QString())
    {
        for (const char *tool : { "pdfinfo", "pdftotext", "pdftoppm" }) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                m_reason = QStringLiteral("%1 is missing (poppler-utils)").arg(QLatin1String(tool));
                return;
            }
        }
        if (!CupsFixture::schedulerRunning() && !CupsFixture::startScheduler()) {
            m_reason = QStringLiteral("cupsd is not running and could not be started");
            return;
        }
        m_output = outputFolder();
        QDir().mkpath(m_output);
        m_before = pdfsIn(m_output);
        m_queue
            = QStringLiteral("Kavrin_Pdf_") + QUuid::createUuid().toString(QUuid::Id128).left(8);
        QStringList arguments { QStringLiteral("-p"), m_queue, QStringLiteral("-E"),
            QStringLiteral("-v"), QStringLiteral("cups-pdf:/"), QStringLiteral("-m"),
            QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd"), QStringLiteral("-o"),
            QStringLiteral("pdftops-renderer-default=pdftocairo") };
        if (!pageSize.isEmpty())
            arguments += { QStringLiteral("-o"), QStringLiteral("PageSize=") + pageSize };
        QProcess lpadmin;
        lpadmin.start(QStringLiteral("lpadmin"), arguments);
        lpadmin.waitForFinished(20000);
        if (lpadmin.exitCode() != 0) {
            m_reason = QStringLiteral("lpadmin could not add the PDF queue "
                                      "(printer-driver-cups-pdf): ")
                + QString::fromUtf8(lpadmin.readAllStandardError());
            m_queue.clear();
        }
    }

    ~PdfQueueFixture()
    {
        if (!m_queue.isEmpty())
            QProcess::execute(QStringLiteral("lpadmin"), { QStringLiteral("-x"), m_queue });
        for (const QString &path : pdfs())
            QFile::remove(path);
    }

    QString reason() const { return m_reason; }
    QString queue() const { return m_queue; }

    // The PDFs the queue has written since it was set up, whole ones only.
    QStringList pdfs() const
    {
        QStringList written;
        for (const QString &path : pdfsIn(m_output)) {
            if (!m_before.contains(path) && !pdfInfo(path).isEmpty())
                written.append(path);
        }
        return written;
    }

    // The first page's size in points as a viewer shows it, turned as the page says.
    static QSizeF pageSize(const QString &pdf)
    {
        const QString info = pdfInfo(pdf);
        static const QRegularExpression size(
            QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"));
        static const QRegularExpression rotation(QStringLiteral("Page rot:\\s+(\\d+)"));
        const auto match = size.match(info);
        if (!match.hasMatch())
            return {};
        QSizeF points(match.captured(1).toDouble(), match.captured(2).toDouble());
        if (rotation.match(info).captured(1).toInt() % 180 == 90)
            points.transpose();
        return points;
    }

    static QString text(const QString &pdf)
    {
        return run(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    }

    static int pageCount(const QString &pdf)
    {
        static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
        return pages.match(pdfInfo(pdf)).captured(1).toInt();
    }

    // Page `page` (the first unless told) drawn at `dotsPerInch`.
    static QImage image(const QString &pdf, int dotsPerInch, int page = 1)
    {
        QTemporaryDir dir;
        const QString stem = dir.filePath(QStringLiteral("page"));
        run(QStringLiteral("pdftoppm"),
            { QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                QString::number(dotsPerInch), QStringLiteral("-f"), QString::number(page),
                QStringLiteral("-l"), QString::number(page), pdf, stem });
        return QImage(stem + QStringLiteral(".png"));
    }

private:
    static QString run(const QString &tool, const QStringList &arguments)
    {
        QProcess process;
        process.start(tool, arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    static QString pdfInfo(const QString &pdf) { return run(QStringLiteral("pdfinfo"), { pdf }); }

    // Where cups-pdf writes a job of this user: ~/PDF unless its configuration says otherwise.
    static QString outputFolder()
    {
        const passwd *user = getpwuid(getuid());
        const QString home = user ? QString::fromLocal8Bit(user->pw_dir) : QDir::homePath();
        QString folder = home + QStringLiteral("/PDF");
        QFile config(QStringLiteral("/etc/cups/cups-pdf.conf"));
        if (config.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : config.readAll().split('\n')) {
                if (line.startsWith("Out "))
                    folder = QString::fromUtf8(line.mid(4).trimmed())
                                 .replace(QStringLiteral("${HOME}"), home)
                                 .replace(QStringLiteral("${USER}"),
                                     user ? QString::fromLocal8Bit(user->pw_name) : QString());
            }
        }
        return folder;
    }

    static QSet<QString> pdfsIn(const QString &folder)
    {
        QSet<QString> paths;
        const QDir dir(folder);
        for (const QString &name : dir.entryList({ QStringLiteral("*.pdf") }, QDir::Files))
            paths.insert(dir.filePath(name));
        return paths;
    }

    QString m_output;
    QSet<QString> m_before;
    QString m_queue;
    QString m_reason;
};

} // namespace testsupport
