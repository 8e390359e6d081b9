// A batch of badges handed over before the doors open: 1,000 badges to a raw queue in front of
// the virtual label printer, and 1,000 drawn on sheets for CUPS's PDF printer. Reports the time
// from Start to the last badge with CUPS and to the last one out, the longest time the UI thread
// went without a turn, and the peak memory above the desk at rest.
//
// bench_batch [badges]

#include "benchsupport.h"

#include "app/core/settings/appsettings.h"
#include "app/core/utils/detachedtask.h"
#include "app/desk/batchprinting.h"
#include "app/desk/printjobs.h"
#include "app/desk/printlogprovider.h"

#include "support/cupsfixture.h"
#include "support/hostprinter.h"
#include "support/pdfqueue.h"
#include "support/printlog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTextStream>

#include <sys/resource.h>

using namespace kavrin;

namespace {

// The CPU time the calling thread has used, in ms.
double threadCpuMs()
{
    // RUSAGE_THREAD counts the calling thread alone, so work done on other threads is left out.
    // User and system time are added, each from seconds and microseconds: 2 s and 500,000 µs give
    // 2,500 ms.
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 + usage.ru_stime.tv_sec * 1e3
        + usage.ru_stime.tv_usec / 1e3;
}

// All times are in ms. handedMs stays 0 when the run ends before every badge was handed over, so
// it means something only together with finished.
struct Run
{
    double uiCpuMs = 0;
    double handedMs = 0;
    double doneMs = 0;
    double gapMs = 0;
    bool finished = false;
};

// Starts the batch without awaiting it, then turns the event loop on this thread until the batch
// reports an end state. Call it on the UI thread, since both the gap and the CPU time are taken
// from the calling thread.
Run printAll(app::BatchPrinting &batch, const app::RegistrationList &badges, const QString &queue)
{
    Run run;
    const double cpuBefore = threadCpuMs();
    QElapsedTimer clock;
    clock.start();
    // Set up before the batch starts, so the time print itself holds the thread is watched too.
    const benchsupport::GapWatch gaps;
    bool handed = false;
    app::startDetached(
        batch.print(badges, app::PrinterSetup { app::BadgeLayout::size3x1_5, queue }, false),
        QStringLiteral("Printing badges"));
    // The ten-minute limit is looked at only between turns, and each turn sleeps until an event
    // arrives.
    while (batch.progress().state != app::BatchPrinting::State::Finished
        && batch.progress().state != app::BatchPrinting::State::PrinterFailed
        && clock.elapsed() < 600000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Only the first turn that sees the full count sets the time; later turns must not
        // overwrite it.
        if (!handed && batch.progress().handedOver == badges.size()) {
            handed = true;
            run.handedMs = double(clock.nsecsElapsed()) / 1e6;
        }
    }
    // Taken after a failure or a timeout as well; finished tells those runs apart.
    run.doneMs = double(clock.nsecsElapsed()) / 1e6;
    run.gapMs = gaps.longestMs();
    run.uiCpuMs = threadCpuMs() - cpuBefore;
    run.finished = batch.progress().state == app::BatchPrinting::State::Finished;
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before QApplication, which picks its platform plugin as it is constructed. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\nkavrin.host.info=false"));
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    QTextStream out(stdout);

    testsupport::CupsFixture cups;
    testsupport::PdfQueueFixture pdf(QStringLiteral("Letter"));
    if (!cups.reason().isEmpty() || !pdf.reason().isEmpty()) {
        out << "skipped: " << cups.reason() << pdf.reason() << Qt::endl;
        return 0;
    }
    const testsupport::HostPrinter host;
    testsupport::PrintLogFixture log(host.printer());
    // The log loads through the event loop, so it is turned here until an event is set and its
    // entries are loaded, before the jobs and the batch are built on it.
    while (log.log.eventId().isEmpty() || !log.log.isLoaded())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    app::PrintJobs jobs(
        host.printer(), log.log, app::PrintJobs::fromSettings(app::AppSettings::builtIn()));
    app::BatchPrinting batch(host.printer(), log.log, jobs);
    const app::RegistrationList badges = benchsupport::registrations(count);
    // Read after the badge list is built, so the list counts as rest and not as a cost of
    // printing.
    const qint64 atRest = benchsupport::residentKb();

    const struct
    {
        const char *name;
        QString queue;
        double goalMs;
    } queues[] = { { "raw queue", cups.queue(), 10000 }, { "PDF sheets", pdf.queue(), 30000 } };
    bool met = true;
    for (const auto &queue : queues) {
        const Run run = printAll(batch, badges, queue.queue);
        const double aboveRestMb = double(benchsupport::peakResidentKb() - atRest) / 1024;
        out << queue.name << ": " << count << " badges with CUPS in " << qRound(run.handedMs)
            << " ms, all out in " << qRound(run.doneMs) << " ms (goal " << queue.goalMs
            << " ms); longest UI gap " << QString::number(run.gapMs, 'f', 1)
            << " ms (UI thread on the CPU " << qRound(run.uiCpuMs) << " ms); peak "
            << QString::number(aboveRestMb, 'f', 1) << " MB above rest"
            << (run.finished ? "" : " NOT FINISHED") << Qt::endl;
        // The time goal is held against the handover to CUPS, not the last badge out. A run that
        // fails early has handedMs 0 and would pass it, hence the check of finished. One missed
        // goal keeps met false for the queues after it.
        met = met && run.finished && run.handedMs <= queue.goalMs && run.gapMs < 16
            && aboveRestMb <= 50;
    }
    out << (met ? "goals met" : "goals NOT met") << Qt::endl;
    // The exit status is 0 even when goals are missed; only the printed line tells.
    return 0;
}
