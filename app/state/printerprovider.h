#pragma once

#include "app/clients/printer/zebraprinterservice.h"
#include "app/model/badgelayout.h"
#include "app/state/changenotifier.h"
#include "printing/badgedesign.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

#include <optional>

namespace kavrin::app {

class BadgeDesigns;

// A saved printer setup: the queue badges go to, and their size; and the event's badge design
// when it has one, which then gives the badge its size and look.
struct PrinterSetup
{
    std::optional<BadgeLayout> layout;
    QString printerName;
    std::optional<BadgeDesign> design = std::nullopt;
};

// The printer setup: the queue and size saved last, in this run or, when it is kept on this
// computer ("printer/queue" and "printer/badgeSize" in the settings), in an earlier one. Whoever
// prints or asks about the setup takes this provider.
class KAVRIN_APP_EXPORT PrinterProvider final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrinterProvider)

public:
    // Where the setup is kept: for this run only, or in the settings of this computer, where
    // the next start finds it.
    enum class Keeping
    {
        ThisRun,
        OnThisComputer,
    };

    explicit PrinterProvider(ZebraPrinterService &printer, QObject *parent = nullptr);
    PrinterProvider(ZebraPrinterService &printer, Keeping keeping, QObject *parent = nullptr);
    ~PrinterProvider() override;

    // The printer channel's client that the setup's queue is reached through.
    ZebraPrinterService &printer() const { return m_printer; }

    bool isPrinterSetup() const;
    std::optional<BadgeLayout> badgeLayout() const;
    // What prints use: the saved queue and size, or nothing before "Save Setup"; with the
    // event's design at the time of asking.
    std::optional<PrinterSetup> savedSetup() const;
    // Where the event's design comes from; a change of it is a change of the setup.
    void followDesigns(const BadgeDesigns &designs);
    // The event's design now, or nothing for the standard badge.
    std::optional<BadgeDesign> design() const;

    void setPrinterSetup(BadgeLayout layout);
    // What "Save Setup" does: the size, then the queue, then the saved flag, then one notice.
    void saveSetup(BadgeLayout layout, const QString &printerName);

    // The queue of the saved setup.
    std::optional<QString> defaultPrinterName() const { return m_printerName; }
    void setDefaultPrinterName(const std::optional<QString> &name) { m_printerName = name; }
    bool printerSetupSaved() const { return m_saved; }
    void setPrinterSetupSaved(bool saved) { m_saved = saved; }

    // The saved queue when CUPS no longer has it (it was removed or renamed since it was
    // saved); nothing while it is there or CUPS could not be asked.
    std::optional<QString> goneQueue() const { return m_goneQueue; }
    // Asks CUPS whether the saved queue is still there. Runs by itself at the start.
    QCoro::Task<> checkSavedQueue();

private:
    ZebraPrinterService &m_printer;
    bool m_isPrinterSetup = false;
    std::optional<BadgeLayout> m_badgeLayout;
    std::optional<QString> m_printerName;
    bool m_saved = false;
    Keeping m_keeping = Keeping::ThisRun;
    std::optional<QString> m_goneQueue;
    QPointer<const BadgeDesigns> m_designs;
};

} // namespace kavrin::app
