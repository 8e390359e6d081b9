/*
 * `print()` cuts the badges into jobs and hands them over one after another, while `update()`
 * works out the progress from the print log and the printer's problem. The two meet in
 * `m_progress` and `m_handed`: `print()` sleeps until a change is notified, then looks again
 * whether the next job may go. Each job's badges are logged as being sent, then handed over, then
 * logged with the job's id, by which `update()` follows them. After the last job `print()`
 * returns, and the log's signals alone carry the progress to its end.
 */
#include "app/desk/batchprinting.h"
#include "app/model/registrationlist.h"

#include "app/core/utils/applog.h"
#include "app/core/utils/waitforsignal.h"
#include "app/desk/kavrinservice.h"
#include "app/desk/printjobs.h"
#include "app/desk/printlogprovider.h"

#include <QPointer>

#include <algorithm>

namespace kavrin::app {

BatchPrinting::BatchPrinting(
    ZebraPrinterService &printer, PrintLogProvider &log, PrintJobs &jobs, QObject *parent)
    : BatchPrinting(printer, log, jobs, Options(), parent)
{ }

BatchPrinting::BatchPrinting(ZebraPrinterService &printer, PrintLogProvider &log, PrintJobs &jobs,
    Options options, QObject *parent)
    : ChangeNotifier(parent)
    , m_printer(printer)
    , m_log(log)
    , m_jobs(jobs)
    , m_options(options)
{
    connect(&m_log, &ChangeNotifier::changed, this, &BatchPrinting::update);
    connect(&m_jobs, &ChangeNotifier::changed, this, &BatchPrinting::update);
    connect(&m_log, &PrintLogProvider::settled, this,
        [this](const QString &registrationId, PrintRecord::State state) {
            // A registration may be in the batch more than once, so its count drops by one with
            // each settled print. An id that is not in the batch, or is already down to zero, was
            // printed some other way and is not counted.
            const auto found = m_inBatch.find(registrationId);
            if (found == m_inBatch.end() || *found == 0)
                return;
            --*found;
            if (state == PrintRecord::State::NotPrinted)
                ++m_notPrinted;
            update();
        });
}

BatchPrinting::~BatchPrinting() = default;

bool BatchPrinting::isRunning() const
{
    return m_progress.state == State::Starting || m_progress.state == State::Printing
        || m_progress.state == State::Paused;
}

QCoro::Task<BatchLayout> BatchPrinting::layoutFor(
    ZebraPrinterService &printer, PrinterSetup setup, bool onePerPage)
{
    // Only the label's size is wanted here, so an empty registration will do.
    const QSizeF inches = KavrinService::badgeLabel({}, setup).inches();
    return printer.batchLayout(setup.printerName, inches, onePerPage);
}

int BatchPrinting::openJobs() const
{
    return int(std::count_if(m_handed.cbegin(), m_handed.cend(),
        [this](const Job &job) { return m_log.isWaiting(m_progress.queue, job.id); }));
}

void BatchPrinting::update()
{
    if (m_progress.state == State::Idle)
        return;
    // Gathered in a copy, so that the comparison at the end can tell whether there is anything to
    // notify. After a cancel or a failure the state stays as it is, but `done` and `notPrinted`
    // still follow the jobs CUPS has.
    Progress now = m_progress;
    // A desk signed out, or into another event, prints nothing more of this one's batch.
    if (isRunning() && m_log.eventId() != m_eventId) {
        m_cancel = true;
        finish(State::SessionEnded);
        return;
    }
    now.notPrinted = m_notPrinted;
    now.done = 0;
    // A job counts as a whole: its badges are all done once the log no longer waits for it.
    for (const Job &job : std::as_const(m_handed))
        if (!m_log.isWaiting(now.queue, job.id))
            now.done += job.badges;
    // Starting is left to `print()`, which alone knows when the queue has answered. A problem on
    // another queue does not pause this batch.
    if (isRunning() && now.state != State::Starting) {
        const std::optional<PrinterProblem> &problem = m_jobs.problem();
        now.state = problem && problem->queue == now.queue ? State::Paused : State::Printing;
    }
    // The pace of the badges that came out so far, for those still to come.
    now.left.reset();
    if (isRunning() && now.done > 0 && now.done < now.total) {
        const qint64 elapsed = m_clock.elapsed();
        // Rounded up to whole seconds: with 50 of 150 badges out after 60250 ms, the other 100
        // need 120500 ms, shown as 121 s. The test for `done` above also keeps the division from
        // zero.
        now.left = std::chrono::seconds((elapsed * (now.total - now.done) / now.done + 999) / 1000);
    }
    if (m_progress.state == State::Printing && now.handedOver == now.total && now.done == now.total)
        now.state = State::Finished;
    if (now == m_progress)
        return;
    m_progress = now;
    notifyListeners();
}

void BatchPrinting::finish(State state)
{
    m_progress.state = state;
    m_progress.left.reset();
    notifyListeners();
}

void BatchPrinting::cancel()
{
    if (!isRunning())
        return;
    // The jobs CUPS has stay in `m_handed`, so `update()` goes on counting them as they come out.
    m_cancel = true;
    finish(State::Cancelled);
}

QCoro::Task<> BatchPrinting::print(RegistrationList badges, PrinterSetup setup, bool onePerPage)
{
    if (isRunning())
        co_return;
    const QPointer<BatchPrinting> self(this);
    // Held apart from `self`: the log may outlive the batch, and its records must still be
    // completed or abandoned then.
    const QPointer<PrintLogProvider> recorder(&m_log);
    // Taken once, so that every record carries the event the batch began in; `update()` compares
    // it with the log's event to notice a sign-out.
    const QString eventId = m_log.eventId();
    const QString queue = setup.printerName;
    const QString kind = badgeKind(setup.layout);
    m_cancel = false;
    m_eventId = eventId;
    m_notPrinted = 0;
    m_handed.clear();
    m_inBatch.clear();
    m_progress = Progress { State::Starting, queue, int(badges.size()), 0, 0, 0, std::nullopt };
    notifyListeners();
    if (badges.isEmpty()) {
        finish(State::Finished);
        co_return;
    }

    const BatchLayout layout = co_await layoutFor(m_printer, setup, onePerPage);
    if (!self)
        co_return;
    if (!layout.known) {
        self->finish(State::PrinterFailed);
        co_return;
    }
    // On a driver queue a job is cut to full sheets, or a half-empty one would come out between
    // two jobs. With 50 badges per job and 8 on a page, 50 / 8 * 8 gives 48. With 60 on a page
    // that would be 0 and the loop would not advance, so at least one page is taken.
    const int perJob = layout.kind == printerchannel::QueueKind::Raw
        ? self->m_options.badgesPerJob
        : std::max(layout.perPage, self->m_options.badgesPerJob / layout.perPage * layout.perPage);
    qCDebug(lcApp).noquote() << QStringLiteral("Printing %1 badges on %2, %3 in each job")
                                    .arg(badges.size())
                                    .arg(queue)
                                    .arg(perJob);
    self->m_progress.state = State::Printing;
    // Started only now, so that asking the queue does not count in the pace. Time spent paused
    // does count.
    self->m_clock.start();
    self->notifyListeners();

    // The last job takes what is left: 120 badges at 50 per job go as 50, 50 and 20.
    for (qsizetype from = 0; from < badges.size(); from += perJob) {
        // The next job waits while the printer holds the batch back, or enough of it is on its
        // way already.
        for (;;) {
            if (!self || self->m_cancel || self->m_progress.state == State::Cancelled)
                co_return;
            // Brings in a printer problem or a finished job before the decision below. With
            // `jobsAhead` at 2, the third job waits until one of the first two is out.
            self->update();
            if (self->m_progress.state == State::SessionEnded)
                co_return;
            if (self->m_progress.state == State::Printing
                && self->openJobs() < self->m_options.jobsAhead)
                break;
            // Whatever lets the batch go on (a job out, the printer back, a cancel, a sign-out)
            // changes its progress.
            const WaitEnd end = co_await waitForSignal(self.data(), &ChangeNotifier::changed);
            if (end == WaitEnd::OwnerGone)
                co_return;
        }
        const RegistrationList chunk = badges.mid(from, perJob);
        QList<LabelLayout> labels;
        labels.reserve(chunk.size());
        for (const TicketRegistrationList &registration : chunk)
            labels.append(KavrinService::badgeLabel(registration, setup));
        // Written before the job is handed over: a desk that stops before the tool answers
        // still has the badges on record at its next start.
        if (!recorder)
            co_return;
        QList<PrintRecord> records;
        records.reserve(chunk.size());
        const QDateTime sentAt = QDateTime::currentDateTimeUtc();
        for (const TicketRegistrationList &registration : chunk)
            records.append(PrintRecord { registration.id.value_or(QString()), eventId, kind, queue,
                recorder->deskName(), sentAt, PrintRecord::State::Sending, 0, {}, 0,
                PrintRecord::Source::Batch });
        records = co_await recorder->beginSending(std::move(records));
        // The batch may have been stopped while the records were being written. Nothing went to
        // the printer yet, so they are withdrawn.
        if (!self || self->m_cancel || self->m_progress.state == State::Cancelled) {
            if (recorder)
                recorder->abandon(records);
            co_return;
        }
        const PrintResult job = co_await self->m_printer.printBatchJob(
            std::move(labels), queue, layout.kind, onePerPage);
        if (!job.accepted()) {
            qCDebug(lcApp).noquote() << QStringLiteral("%1 did not take badges %2 to %3")
                                            .arg(queue)
                                            .arg(from + 1)
                                            .arg(from + chunk.size());
            if (recorder)
                recorder->abandon(records);
            // One refused job ends the batch; the jobs before it stay with CUPS and are still
            // followed.
            if (self)
                self->finish(State::PrinterFailed);
            co_return;
        }
        // What CUPS took is logged even when the desk is closing meanwhile.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (PrintRecord &record : records) {
            record.printedAt = now;
            // Without a job id there is nothing to follow, so the badges count as printed at once.
            // For the same reason only jobs with an id are entered in `m_inBatch` below.
            record.state = job.jobId > 0 ? PrintRecord::State::Sent : PrintRecord::State::Printed;
            record.jobId = job.jobId;
        }
        if (recorder)
            recorder->recordAll(records);
        if (!self)
            co_return;
        for (const TicketRegistrationList &registration : chunk)
            if (job.jobId > 0)
                ++self->m_inBatch[registration.id.value_or(QString())];
        // `update()` takes a job the log does not wait for as done, so this one joins the list
        // only after `recordAll()` has logged it.
        self->m_handed.append(Job { job.jobId, int(chunk.size()) });
        self->m_progress.handedOver += int(chunk.size());
        self->update();
    }
    // The last jobs come out by themselves; the progress follows them through the log.
    if (self)
        self->update();
}

} // namespace kavrin::app
