#pragma once

#include "host/jobfolder.h"
#include "host/labeldocument.h"
#include "host/printertools.h"

#include "printing/labellayout.h"
#include "printing/printerchannel.h"

#include <QHash>
#include <QObject>

#include <memory>
#include <optional>

namespace kavrin::engine {
struct MethodCall;
class MethodResult;
class PluginRegistrar;
} // namespace kavrin::engine

namespace kavrin::host {

// The host's half of the printer bridge, on the printer channel. It remembers one print queue
// and hands a label to it, or to the queue a print names, through the CUPS tools: as a raw ZPL
// job to a label printer's raw queue, or as a PDF page to a driver queue.
class ZebraPrinterPlugin final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZebraPrinterPlugin)

public:
    static ZebraPrinterPlugin *registerWithRegistrar(
        engine::PluginRegistrar *registrar, PrinterTools tools = {});

    explicit ZebraPrinterPlugin(PrinterTools tools = {}, QObject *parent = nullptr);
    ~ZebraPrinterPlugin() override;

    // Answers every call exactly once, always on this object's thread.
    void handleMethodCall(const engine::MethodCall &call, const engine::MethodResult &result);

    std::optional<QString> currentPrinterName() const { return m_currentPrinterName; }

    // The parsing of lpstat's output, on its own so it can be checked against captured output.
    static QStringList parseQueueList(const QString &lpstatAccepting);
    // Gives nothing when the output names no default queue.
    static std::optional<QString> parseDefaultQueue(const QString &lpstatDefault);
    static QStringList cleanNames(const QStringList &names);
    using QueueKind = app::printerchannel::QueueKind;
    // How a queue takes a job, from `lpoptions -p QUEUE`.
    static QueueKind parseQueueKind(const QString &lpoptions);

private:
    QCoro::Task<> answerAvailablePrinters(engine::MethodResult result);
    QCoro::Task<> answerDefaultPrinter(engine::MethodResult result);
    QCoro::Task<> answerConnectToDefault(engine::MethodResult result);
    QCoro::Task<> answerQueueKinds(engine::MethodResult result);
    QCoro::Task<> answerPrint(QString printerName, QString zpl,
        std::optional<app::LabelLayout> label, bool withJob, QString title,
        engine::MethodResult result);
    QCoro::Task<> answerBatchLayout(
        QString queue, QSizeF labelInches, bool onePerPage, engine::MethodResult result);
    QCoro::Task<> answerPrintBatch(QString queue, QString zpl, QList<app::LabelLayout> labels,
        bool onePerPage, engine::MethodResult result);
    QCoro::Task<> answerFollow(
        QString queue, QList<int> jobIds, bool withQueue, engine::MethodResult result);
    // `action` (cancel, release) done to each of `jobIds` on `queue`, off the UI thread; answers
    // true when it was done to each.
    QCoro::Task<> answerEachJob(QString queue, QList<int> jobIds,
        bool (*action)(const QString &, int), engine::MethodResult result);
    QCoro::Task<> answerResume(QString queue, engine::MethodResult result);
    QCoro::Task<> answerListJobs(QString queue, engine::MethodResult result);

    // What became of a hand-over: whether the scheduler has the job, and its id when known.
    struct Submitted
    {
        bool accepted = false;
        int jobId = 0;
        // A tool ran: it may have queued the job, so nothing else may send it again.
        bool toolRan = false;
    };
    // The job a tool that ran has queued: the id lp printed, else the newest job of this user
    // on `queue` when it is newer than `before`.
    static QCoro::Task<Submitted> handedOver(
        QString queue, int before, std::optional<QString> lpOutput);

    // What CUPS told of a queue: its kind, and for a driver queue its page sizes.
    struct QueueInfo
    {
        QueueKind kind = QueueKind::Raw;
        QString options;
    };
    static QCoro::Task<std::optional<QueueInfo>> askQueue(PrinterTools tools, QString queue);
    // What this run knows of `queue`, asked once.
    QCoro::Task<std::optional<QueueInfo>> queueInfo(QString queue);
    // How labels of `labelInches` go on the driver queue's pages: sheets of its default paper
    // inside the margins it reports, or one on each page.
    static QCoro::Task<SheetLayout> sheetLayout(
        QString queue, QSizeF labelInches, bool onePerPage, QString options);

    static QCoro::Task<QStringList> getPrinterNames(PrinterTools tools);
    static QCoro::Task<std::optional<QString>> getDefaultPrinterName(PrinterTools tools);
    // Each names its CUPS job `title` when one is given (see `printerchannel::jobTitle`), else CUPS
    // names it.
    static QCoro::Task<Submitted> submitZplToPrinter(
        PrinterTools tools, QString printerName, QString zpl, QString title = {});
    // `path` through lp, or lpr when lp cannot start, with `options`; logs each failure as
    // being of `what`.
    static QCoro::Task<Submitted> submitFile(PrinterTools tools, QString printerName,
        QStringList options, QString path, QString what, QString title = {});
    // The one way a job goes to the scheduler: the file at `path`, or `input` on standard input
    // when there is no file, through lp, or lpr when lp cannot start.
    static QCoro::Task<Submitted> submitThroughTools(PrinterTools tools, QString printerName,
        QStringList options, std::optional<QString> path, QString input, QString what,
        QString title);
    static QCoro::Task<Submitted> submitLabelToDriverQueue(PrinterTools tools, QString printerName,
        app::LabelLayout label, QString options, QString title = {});
    // `labels` as one PDF laid out as `sheets`, drawn off the UI thread.
    static QCoro::Task<Submitted> submitSheets(PrinterTools tools, QString printerName,
        QList<app::LabelLayout> labels, SheetLayout sheets, QString title = {});

    PrinterTools m_tools;
    std::optional<QString> m_currentPrinterName;
    // Asked once per queue, and again whenever the printer list is asked for.
    QHash<QString, QueueInfo> m_queues;
    // This run's job folder, when no job directory was given.
    std::unique_ptr<JobFolder> m_jobFolder;
};

} // namespace kavrin::host
