/*
 * Holds the chosen printer queue and badge size, and keeps them in QSettings when constructed to
 * do so. A saved setup is read back at construction, and its queue is looked up in the host's list
 * once the event loop runs. Saving replaces the setup and clears the mark of a missing queue. The
 * badge design is not stored here: it is read from the followed designs at each call.
 */
#include "app/state/printerprovider.h"

#include "app/clients/printer/zebraprinterservice.h"
#include "app/core/utils/detachedtask.h"
#include "app/state/badgedesigns.h"

#include <QPointer>
#include <QSettings>
#include <QTimer>

namespace kavrin::app {
namespace {

const QString QueueKey = QStringLiteral("printer/queue");
const QString SizeKey = QStringLiteral("printer/badgeSize");

} // namespace

PrinterProvider::PrinterProvider(ZebraPrinterService &printer, QObject *parent)
    : PrinterProvider(printer, Keeping::ThisRun, parent)
{ }

PrinterProvider::PrinterProvider(ZebraPrinterService &printer, Keeping keeping, QObject *parent)
    : ChangeNotifier(parent)
    , m_printer(printer)
    , m_keeping(keeping)
{
    if (m_keeping == Keeping::ThisRun)
        return;
    const QSettings settings;
    const QString queue = settings.value(QueueKey).toString();
    const QString size = settings.value(SizeKey).toString();
    for (const BadgeLayout layout : allBadgeLayouts()) {
        // A size that matches no layout, or an empty queue, leaves the provider as if nothing had
        // been saved.
        if (toString(layout) != size || queue.isEmpty())
            continue;
        m_isPrinterSetup = true;
        m_badgeLayout = layout;
        m_printerName = queue;
        m_saved = true;
        // Once the host is there: the provider may be made before it.
        QTimer::singleShot(0, this, [this] {
            startDetached(checkSavedQueue(), QStringLiteral("Asking for the saved printer"));
        });
    }
}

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
    return PrinterSetup { m_badgeLayout, *m_printerName, design() };
}

void PrinterProvider::followDesigns(const BadgeDesigns &designs)
{
    // Only the address is kept, so the designs must outlive every later call to design().
    m_designs = &designs;
    connect(&designs, &ChangeNotifier::changed, this, [this] { notifyListeners(); });
}

std::optional<BadgeDesign> PrinterProvider::design() const
{
    return m_designs ? m_designs->current() : std::nullopt;
}

void PrinterProvider::setPrinterSetup(BadgeLayout layout)
{
    // Neither m_saved nor the settings change: after a save, savedSetup() pairs this new size with
    // the queue saved before.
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
    m_goneQueue.reset();
    if (m_keeping == Keeping::OnThisComputer) {
        QSettings settings;
        settings.setValue(QueueKey, printerName);
        settings.setValue(SizeKey, toString(layout));
    }
    notifyListeners();
}

QCoro::Task<> PrinterProvider::checkSavedQueue()
{
    const QPointer<PrinterProvider> self(this);
    if (!m_saved || !m_printerName)
        co_return;
    // Copied because saveSetup() may replace the name during the wait; the answer then concerns
    // the old queue and is dropped.
    const QString queue = *m_printerName;
    // Empty when the host could not ask CUPS: that says nothing of the queue.
    const QStringList queues = co_await m_printer.getAvailablePrinters();
    if (!self || queues.isEmpty() || self->m_printerName != queue)
        co_return;
    std::optional<QString> gone;
    if (!queues.contains(queue))
        gone = queue;
    // With "A" saved and only "B" listed, "A" is marked gone and listeners hear of it once; the
    // same answer again stops here. If "A" is listed later, the mark is cleared and they hear
    // again.
    if (gone == self->m_goneQueue)
        co_return;
    self->m_goneQueue = gone;
    self->notifyListeners();
}

} // namespace kavrin::app
