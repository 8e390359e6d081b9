#pragma once

#include "app/app_export.h"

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
    static QCoro::Task<std::optional<QString>> getDefaultPrinter();
    static QCoro::Task<bool> connectToPrinter(QString printerName);
    static QCoro::Task<QVariantMap> getPrinterStatus();
    // On `printerName` when given, else on the queue the host holds.
    static QCoro::Task<bool> printZPL(
        QString zplCommands, std::optional<QString> printerName = std::nullopt);
};

} // namespace kavrin::app
