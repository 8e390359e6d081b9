#include "app/provider/printerprovider.h"

namespace kavrin::app {
namespace {
struct SavedSetup
{
    std::optional<QString> printerName;
    bool saved = false;
};

SavedSetup &savedSetup()
{
    static SavedSetup setup;
    return setup;
}
} // namespace

PrinterProvider::PrinterProvider(QObject *parent)
    : ChangeNotifier(parent)
{ }

PrinterProvider::~PrinterProvider() = default;

void PrinterProvider::setPrinterSetup(BadgeLayout layout)
{
    m_isPrinterSetup = true;
    m_badgeLayout = layout;
    notifyListeners();
}

std::optional<QString> defaultPrinterName()
{
    return savedSetup().printerName;
}

void setDefaultPrinterName(const std::optional<QString> &name)
{
    savedSetup().printerName = name;
}

bool printerSetupSaved()
{
    return savedSetup().saved;
}

void setPrinterSetupSaved(bool saved)
{
    savedSetup().saved = saved;
}

} // namespace kavrin::app
