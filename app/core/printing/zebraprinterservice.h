#pragma once

#include "app/app_export.h"
#include "app/core/printing/labellayout.h"
#include "app/core/printing/printerchannel.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <optional>

namespace kavrin::app {

// The app's side of the printer bridge. No operation lets a failure through: each logs it and
// gives its fallback, which for the operations that change something is a plain "no".
class KAVRIN_APP_EXPORT ZebraPrinterService
{
public:
    static QCoro::Task<bool> initialize();
    static QCoro::Task<QStringList> getAvailablePrinters();
    // The kind of each queue CUPS could tell of; empty when the host could not be asked.
    static QCoro::Task<QHash<QString, printerchannel::QueueKind>> getQueueKinds();
    static QCoro::Task<std::optional<QString>> getDefaultPrinter();
    static QCoro::Task<bool> connectToPrinter(QString printerName);
    static QCoro::Task<QVariantMap> getPrinterStatus();
    // On `printerName` when given, else on the queue the host holds.
    static QCoro::Task<bool> printZPL(
        QString zplCommands, std::optional<QString> printerName = std::nullopt);
    // `label` on `printerName`: its ZPL on a raw queue, drawn as a page on a driver queue.
    static QCoro::Task<bool> printLabel(LabelLayout label, QString printerName);

private:
    static QCoro::Task<bool> print(
        QString zplCommands, std::optional<QString> printerName, std::optional<LabelLayout> label);
};

} // namespace kavrin::app
