#pragma once

#include "app/clients/printer/zebraprinterservice.h"
#include "app/model/registrationlist.h"
#include "app/model/ticketregistrationlist.h"
#include "app/state/changenotifier.h"
#include "app/state/printerprovider.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace kavrin::app {

class PrintJobs;
class PrintLogProvider;

// Prints many badges before the doors open: a raw queue gets them in jobs of a few dozen, one
// ZPL block each; a driver queue gets sheets of them. Only a few jobs are with CUPS at a time,
// so Cancel stops the batch soon and a printer problem holds it at once. Every badge handed over
// is in the print log as sent, and printed once its job came out.
class KAVRIN_APP_EXPORT BatchPrinting final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BatchPrinting)

public:
    struct Options
    {
        // Badges in one job on a raw queue; on a driver queue the whole sheets that fit in it.
        int badgesPerJob = 50;
        // Jobs with CUPS that have not come out yet before the next is handed over.
        int jobsAhead = 2;
    };

    enum class State
    {
        Idle,
        // Asking the queue how the badges go.
        Starting,
        Printing,
        // The printer holds the badges back: the batch goes on once it prints again.
        Paused,
        // Every badge handed over has come out, or will not.
        Finished,
        Cancelled,
        // The queue could not be asked, or did not take a job.
        PrinterFailed,
        // The desk was signed out.
        SessionEnded,
    };

    struct Progress
    {
        State state = State::Idle;
        QString queue;
        int total = 0;
        // Badges CUPS took.
        int handedOver = 0;
        // Of those, the ones whose job is over: printed or not.
        int done = 0;
        // Of the done ones, those that did not come out (a job cancelled or aborted).
        int notPrinted = 0;
        // How long the rest may take, from the pace so far; nothing before the first job is out.
        std::optional<std::chrono::seconds> left;

        // Handed over, not out yet: what CUPS still prints after a Cancel.
        int atPrinter() const { return handedOver - done; }
        bool operator==(const Progress &) const = default;
    };

    BatchPrinting(ZebraPrinterService &printer, PrintLogProvider &log, PrintJobs &jobs,
        QObject *parent = nullptr);
    BatchPrinting(ZebraPrinterService &printer, PrintLogProvider &log, PrintJobs &jobs,
        Options options, QObject *parent = nullptr);
    ~BatchPrinting() override;

    const Progress &progress() const { return m_progress; }
    bool isRunning() const;

    // How badges of the setup's size go to its queue.
    static QCoro::Task<BatchLayout> layoutFor(
        ZebraPrinterService &printer, PrinterSetup setup, bool onePerPage);
    // Prints `badges` in their order on the setup's queue; done when the last has come out, or
    // the batch stopped. Nothing happens while another batch runs.
    QCoro::Task<> print(RegistrationList badges, PrinterSetup setup, bool onePerPage);
    // Hands nothing more over; what CUPS has already stays there.
    void cancel();

private:
    struct Job
    {
        int id = 0;
        int badges = 0;
    };
    // The badges' count, the pace and the state from the log and the printer; notifies when
    // that changed.
    void update();
    void finish(State state);
    int openJobs() const;

    ZebraPrinterService &m_printer;
    PrintLogProvider &m_log;
    PrintJobs &m_jobs;
    const Options m_options;
    Progress m_progress;
    QList<Job> m_handed;
    // The batch's registrations that did not come out.
    QHash<QString, int> m_inBatch;
    int m_notPrinted = 0;
    QString m_eventId;
    bool m_cancel = false;
    QElapsedTimer m_clock;
};

} // namespace kavrin::app
