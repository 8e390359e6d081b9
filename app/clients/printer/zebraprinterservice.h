#pragma once

#include "app/app_export.h"
#include "printing/labellayout.h"
#include "printing/printerchannel.h"
#include "printing/printrequest.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <optional>

namespace kavrin::engine {
class BinaryMessenger;
}

namespace kavrin::app {

// What the host said of a queue and of the jobs asked about.
struct QueueReport
{
    // CUPS told of the queue; a queue it no longer has is not known.
    bool known = false;
    // "idle", "processing" or "stopped"
    QString state;
    // Why, as CUPS keys them: "media-empty", "media-jam", "cover-open", "offline", "paused", ...
    QStringList reasons;
    QString message;
    // Each job's state, as CUPS told it.
    QHash<int, printerchannel::JobState> jobs;

    // CUPS holds the queue stopped: it takes jobs but prints none until it is resumed.
    bool isStopped() const { return known && state == QLatin1String("stopped"); }
    // The state of `jobId`; nothing when the host did not tell of it.
    std::optional<printerchannel::JobState> jobState(int jobId) const
    {
        const auto it = jobs.constFind(jobId);
        return it == jobs.cend() ? std::nullopt : std::optional(*it);
    }
};

// A job CUPS keeps for a queue, done or not.
struct QueuedJob
{
    int jobId = 0;
    // As CUPS named it: see `printerchannel::jobTitle`.
    QString name;
    // In UTC, to the second.
    QDateTime createdAt;
};

// How a batch of labels goes to a queue.
struct BatchLayout
{
    // The host could tell; when not, the batch cannot start.
    bool known = false;
    printerchannel::QueueKind kind = printerchannel::QueueKind::Raw;
    // Labels on each page of a driver queue; 1 on a raw queue.
    int perPage = 1;
    // The page's name on a driver queue: "Letter", "A4", ...
    QString paper;
};

enum class ResumeAnswer
{
    Resumed,
    Forbidden,
    Failed,
};

// The app's side of the printer bridge. No operation lets a failure through: each logs it and
// gives its fallback, which for the operations that change something is a plain "no".
//
// One for the desk, owned by the desk and handed to whoever prints or asks about a queue. Its
// calls go out on the host's messenger; once the messenger is gone each gives its fallback. A
// call under way touches nothing of the service once sent, so the service may go before the host
// answers.
class KAVRIN_APP_EXPORT ZebraPrinterService final
{
    Q_DISABLE_COPY_MOVE(ZebraPrinterService)

public:
    explicit ZebraPrinterService(engine::BinaryMessenger *messenger);

    QCoro::Task<bool> initialize();
    QCoro::Task<QStringList> getAvailablePrinters();
    // The kind of each queue CUPS could tell of; empty when the host could not be asked.
    QCoro::Task<QHash<QString, printerchannel::QueueKind>> getQueueKinds();
    QCoro::Task<std::optional<QString>> getDefaultPrinter();
    QCoro::Task<bool> connectToPrinter(QString printerName);
    QCoro::Task<QVariantMap> getPrinterStatus();
    // On `printerName` when given, else on the queue the host holds.
    QCoro::Task<bool> printZPL(
        QString zplCommands, std::optional<QString> printerName = std::nullopt);
    // `label` on `printerName`: its ZPL on a raw queue, drawn as a page on a driver queue.
    QCoro::Task<bool> printLabel(LabelLayout label, QString printerName);
    // The same, with the job CUPS made of it, named `jobName` when one is given; a label no tool
    // took is aborted, with the host's reason.
    QCoro::Task<PrintResult> printLabelJob(
        LabelLayout label, QString printerName, QString jobName = {});
    // How labels of `labelInches` go to `printerName`: sheets, or one on each page.
    QCoro::Task<BatchLayout> batchLayout(QString printerName, QSizeF labelInches, bool onePerPage);
    // `labels` in one job on `printerName`, which is of `kind`: one ZPL block for each on a raw
    // queue, pages laid out as `batchLayout` said on a driver queue.
    QCoro::Task<PrintResult> printBatchJob(QList<LabelLayout> labels, QString printerName,
        printerchannel::QueueKind kind, bool onePerPage);
    // Nothing when the host could not be asked. A job CUPS could not tell of is left out.
    // Without `withQueue` only the jobs are asked about: what a job that is just under way needs.
    QCoro::Task<std::optional<QueueReport>> followJobs(
        QString queue, QList<int> jobIds, bool withQueue = true);
    QCoro::Task<bool> cancelJobs(QString queue, QList<int> jobIds);
    // Lets held jobs print; true when each was released.
    QCoro::Task<bool> releaseJobs(QString queue, QList<int> jobIds);
    QCoro::Task<ResumeAnswer> resumePrinter(QString queue);
    // Every job CUPS keeps for `queue`, oldest first; none for a queue it no longer has.
    // Nothing when the host could not be asked.
    QCoro::Task<std::optional<QList<QueuedJob>>> listJobs(QString queue);

private:
    const QPointer<engine::BinaryMessenger> m_messenger;
};

} // namespace kavrin::app
