#pragma once

#include "app/app_export.h"
#include "app/models/qronlyprintmodel.h"
#include "app/screens/common/overlaydialog.h"

class QLabel;

namespace kavrin::app {

class BusyButton;

// Prints a label that carries only the registration's QR code, on a printer it finds by itself:
// the saved setup's queue, else the system's default printer, else the first one the host knows.
class KAVRIN_APP_EXPORT QROnlyPrinterDialog final : public OverlayDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QROnlyPrinterDialog)

public:
    QROnlyPrinterDialog(TicketRegistrationList registration, PrinterProvider &setup,
        PrintLogProvider &log, QWidget *window);
    ~QROnlyPrinterDialog() override;

    const QROnlyPrintModel &model() const { return m_model; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildBody();
    QWidget *buildStatus(QWidget *parent);
    QWidget *buildPreview(QWidget *parent);
    QWidget *buildActions();
    void refresh();
    void print();

    QROnlyPrintModel m_model;
    bool m_started = false;

    QWidget *m_loadingView = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_noPrinters = nullptr;
    QWidget *m_status = nullptr;
    QLabel *m_connectedLabel = nullptr;
    QLabel *m_printerLabel = nullptr;
    QLabel *m_errorLabel = nullptr;
    BusyButton *m_printButton = nullptr;
};

} // namespace kavrin::app
