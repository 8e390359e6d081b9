#pragma once

#include "app/core/printing/badgelayout.h"
#include "app/provider/changenotifier.h"

#include <optional>

namespace kavrin::app {

// A saved printer setup: the queue badges go to, and their size.
struct PrinterSetup
{
    std::optional<BadgeLayout> layout;
    QString printerName;
};

// The printer setup saved in this run. Nothing of it is stored: each start begins without one.
// The provider's fields and the process-wide values below are views of one saved setup, so they
// cannot disagree.
class KAVRIN_APP_EXPORT PrinterProvider final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrinterProvider)

public:
    explicit PrinterProvider(QObject *parent = nullptr);
    ~PrinterProvider() override;

    bool isPrinterSetup() const;
    std::optional<BadgeLayout> badgeLayout() const;
    // What prints use: the saved queue and size, or nothing before "Save Setup".
    std::optional<PrinterSetup> savedSetup() const;

    void setPrinterSetup(BadgeLayout layout);
    // What "Save Setup" does: the size, then the queue, then the saved flag, then one notice.
    void saveSetup(BadgeLayout layout, const QString &printerName);
};

// The queue of the saved setup, readable without the provider.
KAVRIN_APP_EXPORT std::optional<QString> defaultPrinterName();
KAVRIN_APP_EXPORT void setDefaultPrinterName(const std::optional<QString> &name);
KAVRIN_APP_EXPORT bool printerSetupSaved();
KAVRIN_APP_EXPORT void setPrinterSetupSaved(bool saved);
// The saved setup, readable without the provider; nothing when none is saved or it names no
// queue.
KAVRIN_APP_EXPORT std::optional<PrinterSetup> savedPrinterSetup();

} // namespace kavrin::app
