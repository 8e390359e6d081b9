/*
 * Prints the QR-only label of one registration. Loading and choosing printers is left to an inner
 * PrinterSetupModel, whose notifications and messages are passed on as this model's own. A print
 * settles on a queue, connects to it if no setup is saved, sends the label and tells the result in
 * a message. The dialog may close during either wait, so the model is checked before it is used
 * again.
 */
#include "app/models/qronlyprintmodel.h"

#include "app/clients/printer/zebraprinterservice.h"
#include "app/core/utils/applog.h"
#include "app/desk/kavrinservice.h"
#include "app/state/printerprovider.h"

#include <QPointer>

namespace kavrin::app {

QROnlyPrintModel::QROnlyPrintModel(TicketRegistrationList registration, PrinterProvider &setup,
    PrintLogProvider &log, QObject *parent)
    : ChangeNotifier(parent)
    , m_registration(std::move(registration))
    , m_setup(setup)
    , m_log(log)
    , m_printers(setup.printer(), PrinterSetupModel::BadgeSize::NotChosen)
{
    // A dialog needs to listen to this model only: a change in the inner model arrives as a change
    // here.
    connect(&m_printers, &PrinterSetupModel::changed, this, &QROnlyPrintModel::changed);
    connect(&m_printers, &PrinterSetupModel::message, this, &QROnlyPrintModel::message);
}

QROnlyPrintModel::~QROnlyPrintModel() = default;

QString QROnlyPrintModel::generateQRData() const
{
    return m_registration.qrPayload();
}

QCoro::Task<bool> QROnlyPrintModel::printQROnly()
{
    // A saved setup wins over the selection in the dialog: with "Zebra_Desk" saved and
    // "Zebra_Hall" selected, the label goes to "Zebra_Desk". If the setup counts as saved but none
    // is returned, there is no printer, and the selection is not used instead.
    const bool saved = m_setup.printerSetupSaved();
    const std::optional<PrinterSetup> setup = m_setup.savedSetup();
    const std::optional<QString> printer = !saved ? m_printers.selectedPrinter()
        : setup                                   ? std::optional(setup->printerName)
                                                  : std::nullopt;
    if (!printer) {
        Q_EMIT message(tr("Please select a printer first or setup a default printer"));
        co_return false;
    }
    const QPointer<QROnlyPrintModel> self(this);
    m_isPrinting = true;
    notifyListeners();

    bool printed = false;
    QString failure;
    try {
        qCDebug(lcApp).noquote() << QStringLiteral("Printing QR code only for: ")
                + orNull(m_registration.fullName) + QStringLiteral(" using printer: ") + *printer;
        // Without a saved setup the host is connected to the printer found here; either way the
        // label names its queue.
        bool connected = saved;
        if (!saved)
            connected = co_await m_setup.printer().connectToPrinter(*printer);
        if (!self)
            co_return false;
        if (!connected) {
            Q_EMIT self->message(tr("Failed to connect to printer: %1").arg(*printer));
        } else {
            LabelLayout label = KavrinService::qrOnlyLabel(self->m_registration);
            // A registration without an id is passed on with an empty one.
            const QString id = self->m_registration.id.value_or(QString());
            printed = co_await KavrinService::printQrOnly(
                          self->m_setup.printer(), id, std::move(label), *printer, self->m_log)
                == PrintOutcome::Printed;
            if (!self)
                co_return false;
            Q_EMIT self->message(
                printed ? tr("QR code printed successfully!") : tr("Failed to print QR code"));
        }
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    // A refused connection, a failed print and a caught exception all end here, so the printing
    // flag is cleared while the model lives. The result is still false after an exception from the
    // print.
    if (!self)
        co_return false;
    if (!failure.isNull())
        Q_EMIT self->message(tr("Error printing QR code: %1").arg(failure));
    self->m_isPrinting = false;
    self->notifyListeners();
    co_return printed;
}

} // namespace kavrin::app
