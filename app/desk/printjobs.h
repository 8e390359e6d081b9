#pragma once

#include "app/clients/printer/zebraprinterservice.h"
#include "app/model/printrecord.h"
#include "app/state/changenotifier.h"

#include <QString>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace kavrin::app {

struct AppSettings;
class PrintLogProvider;

// A printer that holds this desk's labels back.
struct PrinterProblem
{
    enum class Kind
    {
        // The queue stopped: CUPS takes jobs but prints none until it is resumed.
        Stopped,
        // The queue runs, but the device does not answer or does not finish.
        NotResponding,
        // This desk's jobs were held at CUPS (`heldJobs`): they wait for a release.
        Held,
    };

    Kind kind = Kind::NotResponding;
    QString queue;
    // Why a stopped queue stopped, as CUPS keys it ("media-empty", "media-jam", "cover-open",
    // "offline", "paused"); empty when it gave none of these.
    QString reason;
    // This desk's labels waiting on the queue.
    int waiting = 0;
    // CUPS refused this desk's user the resume.
    bool resumeRefused = false;
    QList<int> heldJobs = {};

    bool operator==(const PrinterProblem &) const = default;
};

// Follows each label CUPS took for this desk until its job completed, was cancelled or
// aborted, and settles it in the print log. A queue that has not moved within the stall time
// (and the time its labels need while the device prints them) has a problem, held until no job
// is stuck any more, however the queue came back. CUPS is asked only while a label is on its
// way.
class KAVRIN_APP_EXPORT PrintJobs final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrintJobs)

public:
    struct Timing
    {
        // How often CUPS is asked while a job is younger than the stall time. In a job's first
        // second, when a label printer finishes it, CUPS is asked ten times as often; a stuck
        // job only once a second.
        std::chrono::milliseconds poll { 100 };
        std::chrono::milliseconds stall { std::chrono::seconds(5) };
        // What a slow label printer may take for each label of the job it prints, beyond the
        // stall time.
        std::chrono::milliseconds perLabel { std::chrono::seconds(1) };
    };
    static Timing fromSettings(const AppSettings &settings);

    PrintJobs(ZebraPrinterService &printer, PrintLogProvider &log, Timing timing,
        QObject *parent = nullptr);
    ~PrintJobs() override;

    const std::optional<PrinterProblem> &problem() const { return m_problem; }

    // Cancels every label of this desk still on its way; they are not printed.
    QCoro::Task<> cancelWaiting();
    // Starts the problem's stopped queue again.
    QCoro::Task<> resume();
    // Lets the problem's held jobs print.
    QCoro::Task<> release();
    // Whether CUPS holds `queue` stopped; false when it cannot be asked.
    static QCoro::Task<bool> isStopped(ZebraPrinterService &printer, QString queue);
    // Cancels one waiting label, so that printing it again does not print it twice.
    static QCoro::Task<bool> cancel(
        ZebraPrinterService &printer, PrintLogProvider &log, PrintRecord print);

Q_SIGNALS:
    // A problem began: the desk hears it once.
    void problemStarted();

private:
    void follow();
    QCoro::Task<> poll();
    void setProblem(std::optional<PrinterProblem> problem);
    // How long `head`, the job CUPS prints first on `queue`, has waited: since it was sent, or
    // since the queue last moved if that was later.
    std::chrono::milliseconds waitedFor(
        const QString &queue, const PrintRecord &head, const QDateTime &now) const;

    ZebraPrinterService &m_printer;
    PrintLogProvider &m_log;
    const Timing m_timing;
    QTimer m_timer;
    bool m_polling = false;
    std::optional<PrinterProblem> m_problem;
    // When a job of this desk last came out on each queue.
    QHash<QString, QDateTime> m_lastProgress;
};

} // namespace kavrin::app
