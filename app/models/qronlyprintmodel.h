#pragma once

#include "app/model/ticketregistrationlist.h"
#include "app/models/printersetupmodel.h"

namespace kavrin::app {

class PrinterProvider;
class PrintLogProvider;

// The QR-only label of one registration: the printers as the setup dialog loads them, and the
// print, which finds its printer by itself. Messages are for the dialog's snack bar.
class KAVRIN_APP_EXPORT QROnlyPrintModel final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QROnlyPrintModel)

public:
    QROnlyPrintModel(TicketRegistrationList registration, PrinterProvider &setup,
        PrintLogProvider &log, QObject *parent = nullptr);
    ~QROnlyPrintModel() override;

    PrinterSetupModel &printers() { return m_printers; }
    const PrinterSetupModel &printers() const { return m_printers; }
    const TicketRegistrationList &registration() const { return m_registration; }
    bool isPrinting() const { return m_isPrinting; }
    // "Print QR Code" is offered: the printers are loaded and one was found or is the default.
    bool canPrint() const { return m_printers.isInitialized() && m_printers.hasPrinter(); }

    // The registration id, or "N/A": the same payload as the badge's QR code.
    QString generateQRData() const;

    // True when the label went to a printer, so the dialog may close.
    QCoro::Task<bool> printQROnly();

Q_SIGNALS:
    void message(const QString &text);

private:
    const TicketRegistrationList m_registration;
    PrinterProvider &m_setup;
    PrintLogProvider &m_log;
    PrinterSetupModel m_printers;
    bool m_isPrinting = false;
};

} // namespace kavrin::app
