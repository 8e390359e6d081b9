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
// Whoever prints or asks about the setup takes this provider.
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

    // The queue of the saved setup.
    std::optional<QString> defaultPrinterName() const { return m_printerName; }
    void setDefaultPrinterName(const std::optional<QString> &name) { m_printerName = name; }
    bool printerSetupSaved() const { return m_saved; }
    void setPrinterSetupSaved(bool saved) { m_saved = saved; }

private:
    bool m_isPrinterSetup = false;
    std::optional<BadgeLayout> m_badgeLayout;
    std::optional<QString> m_printerName;
    bool m_saved = false;
};

} // namespace kavrin::app
