#pragma once

#include "app/app_export.h"
#include "app/model/ticketregistrationlist.h"

#include <QWidget>

namespace kavrin::app {

class PrinterProvider;
class PrinterStatusBox;

// The print panel beside the badge: "Print Badge", "Print QR Only" and whether a printer setup
// was saved, which follows the printer provider.
class KAVRIN_APP_EXPORT PrintButtons final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrintButtons)

public:
    PrintButtons(
        TicketRegistrationList registration, PrinterProvider &printers, QWidget *parent = nullptr);
    ~PrintButtons() override;

private:
    void printBadge();

    const TicketRegistrationList m_registration;
    PrinterProvider &m_printers;
    PrinterStatusBox *m_status;
};

} // namespace kavrin::app
