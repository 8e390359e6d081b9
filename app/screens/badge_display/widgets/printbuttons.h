#pragma once

#include "app/app_export.h"
#include "app/model/ticketregistrationlist.h"

#include <QWidget>

class QLabel;

namespace kavrin::app {

class LabelPreview;
class PrinterProvider;
class PrinterStatusBox;
class PrintLogProvider;

// The print panel beside the badge: "Print Badge", "Print QR Only", when this desk printed the
// badge, whether a printer setup was saved, and the label as it will print in the saved size;
// the last two follow the printer provider.
class KAVRIN_APP_EXPORT PrintButtons final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrintButtons)

public:
    PrintButtons(TicketRegistrationList registration, PrinterProvider &printers,
        PrintLogProvider &log, QWidget *parent = nullptr);
    ~PrintButtons() override;

private:
    void printBadge();
    void showPrinted();
    void showPreview();

    const TicketRegistrationList m_registration;
    PrinterProvider &m_printers;
    PrintLogProvider &m_log;
    PrinterStatusBox *m_status;
    QLabel *m_printed;
    LabelPreview *m_preview;
    QLabel *m_previewSize;
};

} // namespace kavrin::app
