#include "app/provider/printerprovider.h"

namespace kavrin::app {

PrinterProvider::PrinterProvider(QObject *parent)
    : ChangeNotifier(parent)
{ }

PrinterProvider::~PrinterProvider() = default;

bool PrinterProvider::isPrinterSetup() const
{
    return m_isPrinterSetup;
}

std::optional<BadgeLayout> PrinterProvider::badgeLayout() const
{
    return m_badgeLayout;
}

std::optional<PrinterSetup> PrinterProvider::savedSetup() const
{
    // Nothing when none is saved or it names no queue.
    if (!m_saved || !m_printerName)
        return std::nullopt;
    return PrinterSetup { m_badgeLayout, *m_printerName };
}

// Changes the size in memory only: the queue, the saved flag and the settings stay as they were.
void PrinterProvider::setPrinterSetup(BadgeLayout layout)
{
    m_isPrinterSetup = true;
    m_badgeLayout = layout;
    notifyListeners();
}

void PrinterProvider::saveSetup(BadgeLayout layout, const QString &printerName)
{
    // Listeners hear of the save once every part of it is in place.
    m_isPrinterSetup = true;
    m_badgeLayout = layout;
    m_printerName = printerName;
    m_saved = true;
    notifyListeners();
}

} // namespace kavrin::app
