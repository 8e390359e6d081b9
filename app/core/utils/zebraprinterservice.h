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
    static inline const QString channelName = QStringLiteral("zebra_printer_channel");

    static QCoro::Task<bool> initialize();
    static QCoro::Task<QStringList> getAvailablePrinters();
    static QCoro::Task<std::optional<QString>> getDefaultPrinter();
    static QCoro::Task<bool> connectToPrinter(QString printerName);
    static QCoro::Task<QVariantMap> getPrinterStatus();
    static QCoro::Task<bool> printZPL(QString zplCommands);
};

} // namespace kavrin::app
