// One badge print end to end (print flow, channel, plug-in, lp, CUPS accepting the job) against
// a bare `lp -d QUEUE -o raw FILE` of the same label, alternating, in one run; then a scan to its
// job completed (the flow, and the desk following the job until the log says printed) against a
// bare lp followed by asking CUPS every 10 ms until the same job completed. Prints the medians
// and their ratios, and the longest UI-thread gap while the desk followed its jobs. Needs a
// running cupsd (or root to start one).

#include "benchsupport.h"

#include "app/clients/printer/zebraprinterservice.h"
#include "app/desk/kavrinservice.h"
#include "app/desk/printjobs.h"
#include "app/state/printerprovider.h"
#include "printing/badgedesign.h"
#include "printing/logoimport.h"
#include "printing/zplgenerator.h"

#include "engine/binarymessenger.h"
#include "engine/pluginregistry.h"
#include "host/cupsqueue.h"
#include "host/cupstools.h"
#include "host/zebraprinterplugin.h"

#include "support/awaittask.h"
#include "support/cupsfixture.h"
#include "support/hostprinter.h"
#include "support/printlog.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <optional>

using namespace kavrin;

int main(int argc, char *argv[])
{
    // The logo is a picture: decoding it takes the application of a GUI.
    QGuiApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\nkavrin.host.info=false"));
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30;
    QTextStream out(stdout);

    testsupport::CupsFixture cups;
    if (!cups.reason().isEmpty()) {
        out << "skipped: " << cups.reason() << Qt::endl;
        return 0;
    }
    const testsupport::HostPrinter host;

    app::PrinterProvider printers(host.printer());
    printers.setPrinterSetup(app::BadgeLayout::size3x1_5);
    printers.setDefaultPrinterName(cups.queue());
    printers.setPrinterSetupSaved(true);
    testsupport::awaitTask(host.printer().connectToPrinter(cups.queue()));

    app::TicketRegistrationList guest;
    guest.id = QStringLiteral("65f1c0de");
    guest.fullName = QStringLiteral("José Zoë");
    guest.formattedTicketNumber = QStringLiteral("TKT-0012");
    const QString zpl = app::KavrinService::badgeZpl(guest, app::BadgeLayout::size3x1_5);
    QTemporaryFile label;
    label.open();
    label.write(zpl.toUtf8());
    label.flush();

    // The same label by a bare lp; nothing when lp failed.
    const auto bareLp = [&cups, &label]() -> std::optional<QByteArray> {
        QProcess lp;
        lp.start(QStringLiteral("/usr/bin/lp"),
            { QStringLiteral("-d"), cups.queue(), QStringLiteral("-o"), QStringLiteral("raw"),
                label.fileName() });
        lp.waitForFinished();
        if (lp.exitCode() != 0)
            return std::nullopt;
        return lp.readAllStandardOutput();
    };

    // A designed badge, a logo and a band on it, against a bare lp of its own bytes.
    app::BadgeDesign design = app::BadgeDesign::starting({ QStringLiteral("Speaker") });
    {
        QImage logo(600, 300, QImage::Format_ARGB32);
        logo.fill(Qt::transparent);
        QPainter painter(&logo);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0x1565C0));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(0, 0, 300, 300));
        painter.setPen(Qt::black);
        QFont font;
        font.setPixelSize(100);
        painter.setFont(font);
        painter.drawText(QRectF(320, 0, 280, 300), Qt::AlignVCenter, QStringLiteral("NORD"));
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
        const app::LogoImport::Prepared prepared = app::LogoImport::fromBytes(png);
        design.setLogo(prepared.png, prepared.image);
    }
    app::TicketRegistrationList speaker = guest;
    speaker.ticket = app::Ticket { QStringLiteral("t1"), QStringLiteral("Speaker"), std::nullopt };
    app::PrinterSetup designed { app::BadgeLayout::size3x1_5, cups.queue(), design };
    const QString designedZpl
        = app::ZPLGenerator::zpl(app::KavrinService::badgeLabel(speaker, designed));
    QTemporaryFile designedLabel;
    designedLabel.open();
    designedLabel.write(designedZpl.toUtf8());
    designedLabel.flush();
    // Each print is recorded, as at the desk.
    testsupport::PrintLogFixture log(host.printer());
    const auto context = std::make_shared<benchsupport::QuietContext>();
    // The plain and the designed badge take turns: the queue's history grows the same under
    // both.
    QList<double> flow, bare, designedFlow, designedBare;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (!testsupport::awaitTask(
                app::KavrinService::instantBadgePrinter(guest, printers, log.log, context))) {
            out << "the print flow failed" << Qt::endl;
            return 1;
        }
        flow.append(clock.nsecsElapsed() / 1e6);

        clock.restart();
        if (!bareLp()) {
            out << "bare lp failed" << Qt::endl;
            return 1;
        }
        bare.append(clock.nsecsElapsed() / 1e6);

        clock.restart();
        if (testsupport::awaitTask(app::KavrinService::printBadgeWith(
                host.printer(), speaker, designed, log.log, app::PrintRecord::Source::Scan))
            != app::PrintOutcome::Printed) {
            out << "the designed badge failed" << Qt::endl;
            return 1;
        }
        designedFlow.append(clock.nsecsElapsed() / 1e6);
        clock.restart();
        QProcess lp;
        lp.start(QStringLiteral("/usr/bin/lp"),
            { QStringLiteral("-d"), cups.queue(), QStringLiteral("-o"), QStringLiteral("raw"),
                designedLabel.fileName() });
        lp.waitForFinished();
        designedBare.append(clock.nsecsElapsed() / 1e6);
    }

    // To paper: the flow and the follower, against lp and asking CUPS as fast as is sensible.
    app::PrintJobs jobs(host.printer(), log.log, app::PrintJobs::Timing {});
    QList<double> toPaper, bareToPaper;
    double longestGap = 0;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        {
            // Only the desk's part: the bare rounds below block this thread on purpose.
            const benchsupport::GapWatch watch;
            if (!testsupport::awaitTask(
                    app::KavrinService::instantBadgePrinter(guest, printers, log.log, context))) {
                out << "the print flow failed" << Qt::endl;
                return 1;
            }
            while (!log.log.waiting().isEmpty() && clock.elapsed() < 30000)
                QTest::qWait(1);
            longestGap = std::max(longestGap, watch.longestMs());
        }
        toPaper.append(clock.nsecsElapsed() / 1e6);

        clock.restart();
        const int id
            = host::PrintSubmission::jobIdFromLp(QString::fromUtf8(bareLp().value_or(QByteArray())))
                  .value_or(0);
        while (clock.elapsed() < 30000) {
            const auto states = host::CupsQueue::jobStates(cups.queue(), { id });
            if (states && states->value(id) == host::CupsQueue::JobState::Completed)
                break;
            QThread::msleep(10);
        }
        bareToPaper.append(clock.nsecsElapsed() / 1e6);
    }

    out << "rounds: " << rounds << Qt::endl;
    out << "print flow median: " << benchsupport::median(flow) << " ms" << Qt::endl;
    out << "bare lp median:    " << benchsupport::median(bare) << " ms" << Qt::endl;
    out << "ratio:             " << benchsupport::median(flow) / benchsupport::median(bare)
        << Qt::endl;
    out << "designed badge (logo, band, " << designedZpl.toUtf8().size()
        << " bytes) median: " << benchsupport::median(designedFlow) << " ms" << Qt::endl;
    out << "bare lp of its bytes median:      " << benchsupport::median(designedBare) << " ms"
        << Qt::endl;
    out << "ratio:                            "
        << benchsupport::median(designedFlow) / benchsupport::median(designedBare)
        << " (goal <= 1.3)" << Qt::endl;
    out << "scan to job completed median:     " << benchsupport::median(toPaper) << " ms"
        << Qt::endl;
    out << "bare lp to job completed median:  " << benchsupport::median(bareToPaper) << " ms"
        << Qt::endl;
    out << "ratio:                            "
        << benchsupport::median(toPaper) / benchsupport::median(bareToPaper) << Qt::endl;
    out << "longest UI-thread gap while jobs were followed: " << longestGap << " ms" << Qt::endl;
    return 0;
}
