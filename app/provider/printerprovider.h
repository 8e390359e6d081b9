#pragma once

#include "app/core/constants/badgelayout.h"
#include "app/provider/changenotifier.h"

#include <optional>

namespace kavrin::app {

// The printer setup saved in this run. Nothing of it is stored: each start begins without one.
class KAVRIN_APP_EXPORT PrinterProvider final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrinterProvider)

public:
    explicit PrinterProvider(QObject *parent = nullptr);
    ~PrinterProvider() override;

    bool isPrinterSetup() const { return m_isPrinterSetup; }
    std::optional<BadgeLayout> badgeLayout() const { return m_badgeLayout; }

    void setPrinterSetup(BadgeLayout layout);

private:
    bool m_isPrinterSetup = false;
    std::optional<BadgeLayout> m_badgeLayout;
};

// The queue of the saved setup, readable without the provider.
KAVRIN_APP_EXPORT std::optional<QString> defaultPrinterName();
KAVRIN_APP_EXPORT void setDefaultPrinterName(const std::optional<QString> &name);
KAVRIN_APP_EXPORT bool printerSetupSaved();
KAVRIN_APP_EXPORT void setPrinterSetupSaved(bool saved);

} // namespace kavrin::app
