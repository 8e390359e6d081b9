// One badge print to a CUPS driver queue end to end (the printing use case, channel, plug-in,
// the label drawn as a PDF page, lp, CUPS accepting the job) against a bare `lp` of a ready PDF
// of the same label on the same page, alternating, in one run. Prints the medians and their
// ratio, how long drawing the PDF takes, and the longest the UI thread waits meanwhile. Needs a
// running cupsd (or root to start one) and CUPS's PDF printer.

#include "benchsupport.h"

#include "app/clients/printer/zebraprinterservice.h"
#include "app/desk/kavrinservice.h"
#include "app/state/printerprovider.h"

#include "host/labeldocument.h"

#include "support/awaittask.h"
#include "support/hostprinter.h"
#include "support/pdfqueue.h"
#include "support/printlog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

using namespace kavrin;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLoggingCategory::setFilterRules(
        QStringLiteral("default.debug=false\nkavrin.*.debug=false\nkavrin.host.info=false"));
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30;
    QTextStream out(stdout);

    testsupport::PdfQueueFixture pdf;
    if (!pdf.reason().isEmpty()) {
        out << "skipped: " << pdf.reason() << Qt::endl;
        return 0;
    }
    const testsupport::HostPrinter host;

    app::TicketRegistrationList guest;
    guest.id = QStringLiteral("65f1c0de");
    guest.fullName = QStringLiteral("José Zoë");
    guest.formattedTicketNumber = QStringLiteral("TKT-0012");
    const app::PrinterSetup setup { app::BadgeLayout::size3x1_5, pdf.queue() };

    // The ready PDF: the same label on the same page, with the same page option.
    const app::LabelLayout label = app::KavrinService::badgeLabel(guest, setup.layout);
    QProcess lpoptions;
    lpoptions.start(
        QStringLiteral("lpoptions"), { QStringLiteral("-p"), pdf.queue(), QStringLiteral("-l") });
    lpoptions.waitForFinished();
    const host::LabelPage page = host::LabelDocument::pageFor(
        label.inches(), QString::fromUtf8(lpoptions.readAllStandardOutput()));
    QTemporaryDir dir;
    const QString ready = dir.filePath(QStringLiteral("label.pdf"));
    QFile(ready).open(QIODevice::WriteOnly);
    if (!host::LabelDocument::writePdf(label, page, ready)) {
        out << "the ready PDF could not be written" << Qt::endl;
        return 1;
    }
    QStringList bareArguments { QStringLiteral("-d"), pdf.queue() };
    if (!page.pageSizeOption.isEmpty())
        bareArguments << QStringLiteral("-o") << QStringLiteral("PageSize=") + page.pageSizeOption;
    bareArguments << ready;

    // Each print is recorded, as at the desk; the plug-in asks the queue's kind once, first.
    testsupport::PrintLogFixture log(host.printer());
    testsupport::awaitTask(host.printer().getQueueKinds());
    QList<double> flow, bare, drawing, gaps;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        const QString drawn = dir.filePath(QStringLiteral("drawn-%1.pdf").arg(i));
        QFile(drawn).open(QIODevice::WriteOnly);
        host::LabelDocument::writePdf(label, page, drawn);
        drawing.append(clock.nsecsElapsed() / 1e6);

        clock.restart();
        {
            const benchsupport::GapWatch watch;
            if (testsupport::awaitTask(app::KavrinService::printBadgeWith(
                    host.printer(), guest, setup, log.log, app::PrintRecord::Source::Search))
                != app::PrintOutcome::Printed) {
                out << "the print flow failed" << Qt::endl;
                return 1;
            }
            flow.append(clock.nsecsElapsed() / 1e6);
            gaps.append(watch.longestMs());
        }

        clock.restart();
        QProcess lp;
        lp.start(QStringLiteral("/usr/bin/lp"), bareArguments);
        lp.waitForFinished();
        if (lp.exitCode() != 0) {
            out << "bare lp failed" << Qt::endl;
            return 1;
        }
        bare.append(clock.nsecsElapsed() / 1e6);
    }
    out << "rounds: " << rounds << Qt::endl;
    out << "print flow median: " << benchsupport::median(flow) << " ms" << Qt::endl;
    out << "bare lp median:    " << benchsupport::median(bare) << " ms" << Qt::endl;
    out << "ratio:             " << benchsupport::median(flow) / benchsupport::median(bare)
        << Qt::endl;
    out << "drawing the PDF (a pool thread), median: " << benchsupport::median(drawing) << " ms"
        << Qt::endl;
    out << "longest UI-thread gap during a print: " << *std::max_element(gaps.cbegin(), gaps.cend())
        << " ms (median " << benchsupport::median(gaps) << " ms)" << Qt::endl;
    return 0;
}
