#include "app/screens/badge_display/qronlyprinterdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace kavrin::app {

QROnlyPrinterDialog::QROnlyPrinterDialog(TicketRegistrationList registration, QWidget *parent)
    : QDialog(parent)
    , m_registration(std::move(registration))
{
    setObjectName(QStringLiteral("qrOnlyPrinterDialog"));
    setWindowTitle(tr("Print QR Code"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(16);
    layout->addWidget(new QLabel(tr("Printing a label with the QR code of %1 comes here.")
                                     .arg(m_registration.fullName.value_or(tr("this attendee"))),
        this));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QROnlyPrinterDialog::~QROnlyPrinterDialog() = default;

} // namespace kavrin::app
