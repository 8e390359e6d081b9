#include "app/provider/printerprovider.h"

namespace kavrin::app {
namespace {

// The one saved setup of the run.
struct SavedSetup
{
    bool isPrinterSetup = false;
    std::optional<BadgeLayout> badgeLayout;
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

bool PrinterProvider::isPrinterSetup() const
{
    return savedSetup().isPrinterSetup;
}

std::optional<BadgeLayout> PrinterProvider::badgeLayout() const
{
    return savedSetup().badgeLayout;
}

void PrinterProvider::setPrinterSetup(BadgeLayout layout)
{
    savedSetup().isPrinterSetup = true;
    savedSetup().badgeLayout = layout;
    notifyListeners();
}

void PrinterProvider::saveSetup(BadgeLayout layout, const QString &printerName)
{
    // Listeners hear of the save once every part of it is in place.
    SavedSetup &setup = savedSetup();
    setup.isPrinterSetup = true;
    setup.badgeLayout = layout;
    setup.printerName = printerName;
    setup.saved = true;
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
