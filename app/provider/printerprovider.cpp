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

SavedSetup &theSetup()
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
    return theSetup().isPrinterSetup;
}

std::optional<BadgeLayout> PrinterProvider::badgeLayout() const
{
    return theSetup().badgeLayout;
}

std::optional<PrinterSetup> PrinterProvider::savedSetup() const
{
    return savedPrinterSetup();
}

void PrinterProvider::setPrinterSetup(BadgeLayout layout)
{
    theSetup().isPrinterSetup = true;
    theSetup().badgeLayout = layout;
    notifyListeners();
}

void PrinterProvider::saveSetup(BadgeLayout layout, const QString &printerName)
{
    // Listeners hear of the save once every part of it is in place.
    SavedSetup &setup = theSetup();
    setup.isPrinterSetup = true;
    setup.badgeLayout = layout;
    setup.printerName = printerName;
    setup.saved = true;
    notifyListeners();
}

std::optional<QString> defaultPrinterName()
{
    return theSetup().printerName;
}

void setDefaultPrinterName(const std::optional<QString> &name)
{
    theSetup().printerName = name;
}

bool printerSetupSaved()
{
    return theSetup().saved;
}

void setPrinterSetupSaved(bool saved)
{
    theSetup().saved = saved;
}

std::optional<PrinterSetup> savedPrinterSetup()
{
    const SavedSetup &setup = theSetup();
    if (!setup.saved || !setup.printerName)
        return std::nullopt;
    return PrinterSetup { setup.badgeLayout, *setup.printerName };
}

} // namespace kavrin::app
