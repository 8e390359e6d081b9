#pragma once

#include "app/model/badgelayout.h"
#include "app/state/changenotifier.h"
#include "printing/labellayout.h"
#include "printing/printerchannel.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace kavrin::app {

class PrinterProvider;
class ZebraPrinterService;

// How a test label is followed to paper.
struct TestLabelTiming
{
    std::chrono::milliseconds poll { 250 };
    std::chrono::milliseconds giveUp { std::chrono::seconds(30) };
};

// What a printer dialog knows and does: the host's printers, its default and its status, the
// printer and badge size chosen, connecting the host and saving the choice. The printer setup
// dialog and the QR-only dialog draw it; it never sees a widget. Its messages are for the
// dialog's snack bar.
class KAVRIN_APP_EXPORT PrinterSetupModel final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrinterSetupModel)

public:
    // Whether loading preselects a badge size: the QR-only dialog has none to choose.
    enum class BadgeSize
    {
        Chosen,
        NotChosen
    };

    // What became of the last test label.
    enum class TestLabel
    {
        None,
        Sending,
        // CUPS has the job; the printer has not finished it.
        Waiting,
        // The queue is stopped: the label waits until it is resumed.
        QueueStopped,
        // The queue holds the job back.
        Held,
        Printed,
        NotPrinted,
        // The printer did not finish it in the time a label takes.
        NoAnswer,
    };

    explicit PrinterSetupModel(ZebraPrinterService &printer,
        BadgeSize badgeSize = BadgeSize::Chosen, QObject *parent = nullptr);
    ~PrinterSetupModel() override;

    bool isInitialized() const { return m_isInitialized; }
    bool isConnecting() const { return m_isConnecting; }
    bool isSaving() const { return m_isSaving; }
    TestLabel testLabel() const { return m_testLabel; }
    // What the dialog says of the last test label; empty before the first.
    QString testLabelText() const;
    QStringList availablePrinters() const { return m_availablePrinters; }
    std::optional<QString> selectedPrinter() const { return m_selectedPrinter; }
    QVariantMap printerStatus() const { return m_printerStatus; }
    std::optional<QString> defaultPrinter() const { return m_defaultPrinter; }
    std::optional<BadgeLayout> selectedBadgeLayout() const { return m_selectedBadgeLayout; }

    // The printers as offered for choosing: each name once, in the order it first came.
    QStringList printerChoices() const;
    // How `printer` takes a label, once CUPS has told.
    std::optional<printerchannel::QueueKind> queueKind(const QString &printer) const;
    // A printer was chosen, or the host named a default one.
    bool hasPrinter() const;
    // "Connect" and "Save Setup" are offered: a printer and a badge size.
    bool canConnectOrSave() const { return hasPrinter() && m_selectedBadgeLayout.has_value(); }
    // The status value under `key` as the dialogs write it ("true", "null", the text), or
    // nothing when the host did not report that key.
    std::optional<QString> statusText(const QString &key) const;
    // The host reported the boolean true under "connected".
    bool isConnected() const;

    void selectPrinter(const QString &name);
    void selectBadgeLayout(BadgeLayout layout);

    // Loads the printers, the default and the status; run on opening and by "Refresh". A
    // printer or size already chosen stays chosen.
    QCoro::Task<> initializeZebraPrinter();
    QCoro::Task<> checkPrinterStatus();
    QCoro::Task<> connectToPrinter();
    // A label naming the queue, the badge size and the time, in the chosen size on the chosen
    // queue, sent as a badge is sent and followed until it comes out or cannot.
    QCoro::Task<> printTestLabel(TestLabelTiming timing = {});
    // The test label as it is printed, for `queue` in `layout` at `at`.
    static LabelLayout testLabelLayout(
        const QString &queue, BadgeLayout layout, const QDateTime &at);
    // Saves the chosen printer and size for the rest of the run. True when the dialog may close.
    bool savePrinterSetup(PrinterProvider &printers);

Q_SIGNALS:
    void message(const QString &text);

private:
    ZebraPrinterService &m_printer;
    const BadgeSize m_badgeSize;
    bool m_isInitialized = false;
    bool m_isConnecting = false;
    bool m_isSaving = false;
    QStringList m_availablePrinters;
    std::optional<QString> m_selectedPrinter;
    QVariantMap m_printerStatus;
    std::optional<QString> m_defaultPrinter;
    QHash<QString, printerchannel::QueueKind> m_queueKinds;
    std::optional<BadgeLayout> m_selectedBadgeLayout;
    TestLabel m_testLabel = TestLabel::None;
    QString m_testQueue;
    int m_testRun = 0;
};

} // namespace kavrin::app
