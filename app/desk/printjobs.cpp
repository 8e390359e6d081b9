#include "app/desk/printjobs.h"

#include "app/core/settings/appsettings.h"
#include "app/core/utils/applog.h"
#include "app/core/utils/detachedtask.h"
#include "app/desk/printlogprovider.h"

#include <QDateTime>
#include <QMap>
#include <QPointer>

#include <algorithm>

namespace kavrin::app {

using printerchannel::JobState;
using printerchannel::jobStateName;
namespace {

// The reasons a stopped queue gives that staff can act on, in the order they matter.
const QStringList KnownReasons { QStringLiteral("media-empty"), QStringLiteral("media-needed"),
    QStringLiteral("media-jam"), QStringLiteral("cover-open"), QStringLiteral("door-open"),
    QStringLiteral("offline"), QStringLiteral("paused") };

QString reasonOf(const QueueReport &report)
{
    for (const QString &known : KnownReasons)
        if (report.reasons.contains(known))
            return known == QLatin1String("media-needed") ? QStringLiteral("media-empty") : known;
    return QString();
}

// The job of `open` (none empty) that CUPS prints first: the one it numbered first.
const PrintRecord &headOf(const QList<PrintRecord> &open)
{
    return *std::min_element(open.cbegin(), open.cend(),
        [](const PrintRecord &a, const PrintRecord &b) { return a.jobId < b.jobId; });
}

} // namespace

PrintJobs::Timing PrintJobs::fromSettings(const AppSettings &settings)
{
    return Timing { std::chrono::milliseconds(100), settings.printStall };
}

PrintJobs::PrintJobs(
    ZebraPrinterService &printer, PrintLogProvider &log, Timing timing, QObject *parent)
    : ChangeNotifier(parent)
    , m_printer(printer)
    , m_log(log)
    , m_timing(timing)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this,
        [this] { startDetached(poll(), QStringLiteral("Following print jobs")); });
    connect(&m_log, &ChangeNotifier::changed, this, &PrintJobs::follow);
    follow();
}

PrintJobs::~PrintJobs() = default;

void PrintJobs::follow()
{
    if (m_log.waiting().isEmpty()) {
        // The log of another event, or a log whose last label has settled.
        setProblem(std::nullopt);
        return;
    }
    // A label printer takes a few tens of milliseconds: the first look is soon.
    if (!m_polling && !m_timer.isActive())
        m_timer.start(m_timing.poll / 20);
}

QCoro::Task<> PrintJobs::poll()
{
    const QPointer<PrintJobs> self(this);
    m_polling = true;
    QMap<QString, QList<PrintRecord>> byQueue;
    for (const PrintRecord &print : m_log.waiting())
        byQueue[print.printer].append(print);
    std::optional<PrinterProblem> problem;
    bool young = false;
    bool fresh = false;
    for (auto it = byQueue.cbegin(); it != byQueue.cend(); ++it) {
        // A batch's job holds many labels: each job is asked of, and settled, once.
        QList<int> ids;
        for (const PrintRecord &print : it.value())
            if (!ids.contains(print.jobId))
                ids.append(print.jobId);
        const QString queue = it.key();
        // The queue's state matters once a job may be stuck.
        const QDateTime asked = QDateTime::currentDateTimeUtc();
        const bool stuckBefore = waitedFor(queue, headOf(it.value()), asked) >= m_timing.stall;
        std::optional<QueueReport> report
            = co_await self->m_printer.followJobs(queue, ids, stuckBefore);
        if (!self)
            co_return;
        // A job CUPS no longer knows on a queue it still has was dropped from the history
        // (purged, or past MaxJobs): only a queue that is gone says the label never printed.
        const bool vanished = report && std::any_of(ids.cbegin(), ids.cend(), [&report](int id) {
            return report->jobState(id) == JobState::Unknown;
        });
        bool queueKnown = report && report->known;
        if (vanished && !stuckBefore) {
            const QList<int> none;
            const std::optional<QueueReport> queueReport
                = co_await self->m_printer.followJobs(queue, none, true);
            if (!self)
                co_return;
            queueKnown = queueReport && queueReport->known;
        }
        int open = 0;
        QList<PrintRecord> stillOpen;
        QHash<int, bool> settled;
        for (const PrintRecord &print : it.value()) {
            const std::optional<JobState> state
                = report ? report->jobState(print.jobId) : std::nullopt;
            if (state == JobState::Completed) {
                if (!std::exchange(settled[print.jobId], true)) {
                    self->m_log.settle(queue, print.jobId, PrintRecord::State::Printed);
                    // The queue moves: the jobs behind count their wait from now.
                    self->m_lastProgress.insert(queue, asked);
                }
                continue;
            }
            if (state == JobState::Unknown && queueKnown) {
                if (!std::exchange(settled[print.jobId], true)) {
                    qCDebug(lcApp).noquote()
                        << QStringLiteral("Print job %1 on %2 left CUPS's history: unconfirmed")
                               .arg(print.jobId)
                               .arg(queue);
                    self->m_log.settle(queue, print.jobId, PrintRecord::State::Unconfirmed);
                }
                continue;
            }
            // A job on a queue that is gone will not print either.
            if (state == JobState::Cancelled || state == JobState::Aborted
                || state == JobState::Unknown) {
                if (!std::exchange(settled[print.jobId], true)) {
                    qCDebug(lcApp).noquote() << QStringLiteral("Print job %1 on %2 %3: not printed")
                                                    .arg(print.jobId)
                                                    .arg(queue, jobStateName(*state));
                    self->m_log.settle(queue, print.jobId, PrintRecord::State::NotPrinted);
                }
                continue;
            }
            ++open;
            stillOpen.append(print);
            if (print.printedAt.msecsTo(asked) < 1000)
                fresh = true;
        }
        // Only the job at the head of the queue can be stuck: the others wait for it. It has
        // the stall time from when it came to the head (it was sent, or the job before it came
        // out), and while the device takes it, as long again as its labels need on a slow
        // printer: a batch's fifty labels are no stall.
        bool stuck = false;
        if (!stillOpen.isEmpty()) {
            const PrintRecord &head = headOf(stillOpen);
            const int labels = int(std::count_if(stillOpen.cbegin(), stillOpen.cend(),
                [&head](const PrintRecord &print) { return print.jobId == head.jobId; }));
            const bool printing = report && report->jobState(head.jobId) == JobState::Processing;
            const auto allowed = self->m_timing.stall
                + (printing ? labels * self->m_timing.perLabel : std::chrono::milliseconds(0));
            stuck = self->waitedFor(queue, head, asked) >= allowed;
            young = young || !stuck;
        }
        if (stuck && !problem) {
            const bool stopped = report && report->isStopped();
            // A job someone held (lp -H hold) waits for a release, however long the printer
            // stands ready.
            QList<int> held;
            for (const PrintRecord &print : std::as_const(stillOpen))
                if (report && report->jobState(print.jobId) == JobState::Held
                    && !held.contains(print.jobId))
                    held.append(print.jobId);
            const PrinterProblem::Kind kind = stopped ? PrinterProblem::Kind::Stopped
                : held.isEmpty()                      ? PrinterProblem::Kind::NotResponding
                                                      : PrinterProblem::Kind::Held;
            problem = PrinterProblem { kind, queue, stopped ? reasonOf(*report) : QString(), open,
                self->m_problem && self->m_problem->queue == queue && self->m_problem->resumeRefused
                    && stopped,
                kind == PrinterProblem::Kind::Held ? held : QList<int> {} };
        }
    }
    self->m_polling = false;
    self->setProblem(problem);
    if (!self->m_log.waiting().isEmpty())
        self->m_timer.start(fresh ? self->m_timing.poll / 20
                : young           ? self->m_timing.poll
                                  : std::max(self->m_timing.poll, std::chrono::milliseconds(1000)));
}

std::chrono::milliseconds PrintJobs::waitedFor(
    const QString &queue, const PrintRecord &head, const QDateTime &now) const
{
    QDateTime since = head.printedAt;
    const QDateTime progress = m_lastProgress.value(queue);
    if (progress.isValid() && since < progress)
        since = progress;
    return std::chrono::milliseconds(since.msecsTo(now));
}

void PrintJobs::setProblem(std::optional<PrinterProblem> problem)
{
    if (problem == m_problem)
        return;
    const bool began = problem && !m_problem;
    if (problem && !m_problem)
        qCDebug(lcApp).noquote() << QStringLiteral("Printer problem on %1: %2 labels waiting")
                                        .arg(problem->queue)
                                        .arg(problem->waiting);
    m_problem = std::move(problem);
    notifyListeners();
    if (began)
        Q_EMIT problemStarted();
}

QCoro::Task<> PrintJobs::cancelWaiting()
{
    const QPointer<PrintJobs> self(this);
    QMap<QString, QList<int>> byQueue;
    for (const PrintRecord &print : m_log.waiting())
        if (!byQueue[print.printer].contains(print.jobId))
            byQueue[print.printer].append(print.jobId);
    for (auto it = byQueue.cbegin(); it != byQueue.cend(); ++it) {
        if (!self)
            co_return;
        const QString queue = it.key();
        const QList<int> ids = it.value();
        if (!co_await self->m_printer.cancelJobs(queue, ids) || !self)
            continue;
        for (int id : ids)
            self->m_log.settle(queue, id, PrintRecord::State::NotPrinted);
    }
}

QCoro::Task<> PrintJobs::resume()
{
    if (!m_problem)
        co_return;
    const QPointer<PrintJobs> self(this);
    const QString queue = m_problem->queue;
    const ResumeAnswer answer = co_await m_printer.resumePrinter(queue);
    if (!self || !self->m_problem || self->m_problem->queue != queue)
        co_return;
    if (answer == ResumeAnswer::Forbidden) {
        PrinterProblem refused = *self->m_problem;
        refused.resumeRefused = true;
        self->setProblem(refused);
        co_return;
    }
    // The queue's next answer tells whether the labels come out now.
    if (!self->m_polling) {
        self->m_timer.stop();
        startDetached(self->poll(), QStringLiteral("Following print jobs"));
    }
}

QCoro::Task<> PrintJobs::release()
{
    if (!m_problem || m_problem->kind != PrinterProblem::Kind::Held)
        co_return;
    const QPointer<PrintJobs> self(this);
    const QString queue = m_problem->queue;
    const QList<int> held = m_problem->heldJobs;
    if (!co_await m_printer.releaseJobs(queue, held))
        qCDebug(lcApp).noquote()
            << QStringLiteral("Releasing the held jobs on %1 failed").arg(queue);
    // The queue's next answer tells whether the labels come out now.
    if (self && !self->m_polling) {
        self->m_timer.stop();
        startDetached(self->poll(), QStringLiteral("Following print jobs"));
    }
}

QCoro::Task<bool> PrintJobs::isStopped(ZebraPrinterService &printer, QString queue)
{
    const QList<int> none;
    const std::optional<QueueReport> report = co_await printer.followJobs(queue, none);
    co_return report && report->isStopped();
}

QCoro::Task<bool> PrintJobs::cancel(
    ZebraPrinterService &printer, PrintLogProvider &log, PrintRecord print)
{
    const QPointer<PrintLogProvider> recorder(&log);
    const QList<int> ids { print.jobId };
    const bool cancelled = co_await printer.cancelJobs(print.printer, ids);
    if (cancelled && recorder)
        recorder->settle(print.printer, print.jobId, PrintRecord::State::NotPrinted);
    co_return cancelled;
}

} // namespace kavrin::app
