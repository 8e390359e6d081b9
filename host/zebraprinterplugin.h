#pragma once

#include "host/cupstools.h"
#include "host/jobfolder.h"

#include "printing/labellayout.h"
#include "printing/printrequest.h"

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

// The host's half of the printer bridge, on the printer channel: it reads each call into typed
// values, hands the work to the queues (`PrinterQueues`), the scheduler (`PrintSubmission`) or
// the jobs (`JobFollower`), and answers. It remembers one print queue and hands a label to it,
// or to the queue a print names: as a raw ZPL job to a label printer's raw queue, or as a PDF
// page to a driver queue.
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

private:
    using QueueInfo = PrinterQueues::QueueInfo;
    using QueueKind = PrinterQueues::QueueKind;

    void handlePrint(const engine::MethodCall &call, const engine::MethodResult &result);
    void handleBatch(const engine::MethodCall &call, const engine::MethodResult &result);
    void handleJobs(const engine::MethodCall &call, const engine::MethodResult &result);

    QCoro::Task<> answerAvailablePrinters(engine::MethodResult result);
    QCoro::Task<> answerDefaultPrinter(engine::MethodResult result);
    QCoro::Task<> answerConnectToDefault(engine::MethodResult result);
    QCoro::Task<> answerQueueKinds(engine::MethodResult result);
    // A "printJob" is answered with its `PrintResult`, a "printZPL" with whether CUPS took it.
    QCoro::Task<> answerPrint(app::PrintRequest request, bool withJob, engine::MethodResult result);
    QCoro::Task<> answerBatchLayout(
        QString queue, QSizeF labelInches, bool onePerPage, engine::MethodResult result);
    QCoro::Task<> answerPrintBatch(QString queue, QString zpl, QList<app::LabelLayout> labels,
        bool onePerPage, engine::MethodResult result);
    QCoro::Task<> answerFollow(
        QString queue, QList<int> jobIds, bool withQueue, engine::MethodResult result);
    QCoro::Task<> answerListJobs(QString queue, engine::MethodResult result);
    QCoro::Task<> answerResume(QString queue, engine::MethodResult result);

    // What this run knows of `queue`, asked once.
    QCoro::Task<std::optional<QueueInfo>> queueInfo(QString queue);

    PrinterTools m_tools;
    std::optional<QString> m_currentPrinterName;
    // Asked once per queue, and again whenever the printer list is asked for.
    QHash<QString, QueueInfo> m_queues;
    // This run's job folder, when no job directory was given.
    std::unique_ptr<JobFolder> m_jobFolder;
};

} // namespace kavrin::host
