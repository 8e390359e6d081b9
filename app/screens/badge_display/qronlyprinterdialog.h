#pragma once

#include "app/app_export.h"
#include "app/model/ticketregistrationlist.h"

#include <QDialog>

namespace kavrin::app {

// Prints a label that carries only the registration's QR code. For now it says what it will do.
class KAVRIN_APP_EXPORT QROnlyPrinterDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QROnlyPrinterDialog)

public:
    QROnlyPrinterDialog(TicketRegistrationList registration, QWidget *parent);
    ~QROnlyPrinterDialog() override;

private:
    TicketRegistrationList m_registration;
};

} // namespace kavrin::app
