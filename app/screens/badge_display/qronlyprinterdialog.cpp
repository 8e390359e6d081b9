/*
 * Shows a dialog that looks for a printer, previews a QR label and prints it, with the state kept
 * in m_model and the widgets only reflecting it. The constructor builds the widgets once, then
 * refresh() sets their visibility and texts, and does so again at each changed signal from the
 * model. The printer search starts when the dialog is first shown, not when it is constructed.
 * Printing runs asynchronously, and the dialog closes itself only when the model reports success.
 */
#include "app/screens/badge_display/qronlyprinterdialog.h"

#include "app/core/utils/showntext.h"

#include "app/desk/kavrinservice.h"
#include "app/screens/common/labelpreview.h"
#include "app/screens/common/activityspinner.h"
#include "app/screens/common/apputils.h"
#include "app/screens/common/busybutton.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/printeradvice.h"
#include "app/screens/common/styledlabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <qcoro/qcorotask.h>

namespace kavrin::app {
namespace {

// Width of the content alone; the constructor adds CardMargins, 24 on each side, so OverlayDialog
// gets 400 + 48 = 448.
constexpr int ContentWidth = 400;
constexpr int CardMargins = 2 * 24;

// The selectors match object names set elsewhere in this file, so renaming a widget there silently
// drops its style. The colours fill %1 to %7 in the order of the arguments, and a repeated marker
// such as %5 takes the same colour everywhere.
QString cardStyle()
{
    using C = ColorClass;
    return QStringLiteral(R"(
QFrame#qrOnlyCard { background: white; border-radius: 20px; }
QFrame#qrOnlyCard QLabel { background: transparent; color: %1; }
QFrame#statusBox { background: %2; border-radius: 10px; }
QFrame#previewBox { border: 1px solid %3; border-radius: 10px; }
QLabel#noPrintersLabel { color: %4; }
QPushButton { border-radius: 10px; padding: 10px 18px; font-weight: 600; }
QPushButton#cancelButton { border: none; background: transparent; color: %5; }
QPushButton#cancelButton:hover { background: %6; }
QPushButton#refreshButton { border: none; background: transparent; color: %5; padding: 6px 8px; }
QPushButton#refreshButton:hover { background: %6; }
QPushButton#printQrButton { border: none; background: %5; color: white; }
QPushButton#printQrButton:hover { background: %7; }
QPushButton:focus { outline: 2px solid %5; }
)")
        .arg(C::css(C::textMain), C::css(C::surfaceSoft), C::css(C::strokeMain), C::css(C::textSub),
            C::css(C::primaryBase), C::css(C::primaryTint), C::css(C::primaryHover));
}

// Returns the label it was given, so that calls can be nested inside addWidget(). Wrapping lets a
// long printer name or error run over several lines instead of widening the body.
QLabel *wrapped(QLabel *label)
{
    label->setWordWrap(true);
    return label;
}

} // namespace

// The registration is moved into m_model, so whatever needs it later, such as buildPreview(),
// reads it back from the model.
QROnlyPrinterDialog::QROnlyPrinterDialog(TicketRegistrationList registration,
    PrinterProvider &setup, PrintLogProvider &log, QWidget *window)
    : OverlayDialog(window, ContentWidth + CardMargins)
    , m_model(std::move(registration), setup, log)
{
    setObjectName(QStringLiteral("qrOnlyPrinterDialog"));
    setWindowTitle(tr("Print QR Code Only"));
    setAccessibleName(tr("Print QR Code Only"));
    // The name must be set for the QFrame#qrOnlyCard rules in cardStyle() to apply to this card.
    card()->setObjectName(QStringLiteral("qrOnlyCard"));
    card()->setStyleSheet(cardStyle());
    setHeader(styledLabel(tr("Print QR Code Only"), card(),
        { .scale = 1.45, .weight = QFont::Bold, .objectName = QStringLiteral("titleLabel") }));
    // The builders fill the widget pointers that refresh() uses without null checks, so both must
    // run before the first refresh().
    setBody(buildBody());
    setActions(buildActions());

    connect(&m_model, &QROnlyPrintModel::changed, this, &QROnlyPrinterDialog::refresh);
    connect(&m_model, &QROnlyPrintModel::message, this,
        [this](const QString &text) { AppUtils::showInSnackBarPlain(text, this); });
    // No changed signal has reached the dialog yet, so the first state is applied by hand.
    refresh();
}

QROnlyPrinterDialog::~QROnlyPrinterDialog() = default;

// Puts the loading view and the content in the same layout; refresh() shows one and hides the
// other. The status section and the preview come from their own builders.
QWidget *QROnlyPrinterDialog::buildBody()
{
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 4, 0);

    m_loadingView = new QWidget(body);
    m_loadingView->setObjectName(QStringLiteral("loadingView"));
    auto *loading = new QVBoxLayout(m_loadingView);
    loading->setContentsMargins(0, 24, 0, 24);
    loading->setSpacing(16);
    loading->addWidget(
        new ActivitySpinner(18, QColor::fromRgba(ColorClass::primaryBase), m_loadingView), 0,
        Qt::AlignHCenter);
    loading->addWidget(styledLabel(tr("Initializing Zebra printer service..."), m_loadingView), 0,
        Qt::AlignHCenter);
    layout->addWidget(m_loadingView);

    m_content = new QWidget(body);
    auto *content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(16);

    m_noPrinters = new QWidget(m_content);
    auto *noPrinters = new QVBoxLayout(m_noPrinters);
    noPrinters->setContentsMargins(0, 0, 0, 0);
    noPrinters->setSpacing(4);
    noPrinters->addWidget(wrapped(
        styledLabel(tr("No printers found.") + QLatin1Char(' ') + PrinterAdvice::noPrinters(),
            m_noPrinters, { .objectName = QStringLiteral("noPrintersLabel") })));
    auto *refreshButton = new QPushButton(
        Icons::icon(Icons::Kind::Refresh, QColor::fromRgba(ColorClass::primaryBase), 18),
        tr("Refresh"), m_noPrinters);
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    refreshButton->setCursor(Qt::PointingHandCursor);
    // Runs the same search as the first show, so a printer plugged in meanwhile can be looked for
    // without reopening the dialog. The result comes back through the model's changed signal.
    connect(refreshButton, &QPushButton::clicked, this,
        [this] { m_model.printers().initializeZebraPrinter(); });
    noPrinters->addWidget(refreshButton, 0, Qt::AlignLeft);
    content->addWidget(m_noPrinters);

    m_status = buildStatus(m_content);
    content->addWidget(m_status);
    content->addWidget(buildPreview(m_content));
    layout->addWidget(m_content);
    // Takes up spare height, so the visible view stays at the top.
    layout->addStretch(1);
    return body;
}

// Creates the three status lines empty and keeps pointers to them, since their texts are known
// only once the model has a status; refresh() fills them and hides those with nothing to say.
QWidget *QROnlyPrinterDialog::buildStatus(QWidget *parent)
{
    auto *section = new QWidget(parent);
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(styledLabel(tr("Printer Status:"), section, { .weight = QFont::Bold }));
    auto *box = new QFrame(section);
    box->setObjectName(QStringLiteral("statusBox"));
    auto *lines = new QVBoxLayout(box);
    lines->setContentsMargins(14, 12, 14, 12);
    lines->setSpacing(4);
    m_connectedLabel
        = wrapped(styledLabel(QString(), box, { .objectName = QStringLiteral("connectedLabel") }));
    m_printerLabel
        = wrapped(styledLabel(QString(), box, { .objectName = QStringLiteral("printerLabel") }));
    m_errorLabel = wrapped(styledLabel(QString(), box,
        { .color = QColor::fromRgba(ColorClass::error),
            .objectName = QStringLiteral("errorLabel") }));
    lines->addWidget(m_connectedLabel);
    lines->addWidget(m_printerLabel);
    lines->addWidget(m_errorLabel);
    layout->addWidget(box);
    return section;
}

// Filled once from the registration and not touched by refresh(), as nothing in it depends on the
// printer.
QWidget *QROnlyPrinterDialog::buildPreview(QWidget *parent)
{
    const TicketRegistrationList &registration = m_model.registration();
    auto *section = new QWidget(parent);
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(styledLabel(tr("QR Code Preview:"), section, { .weight = QFont::Bold }));
    auto *box = new QFrame(section);
    box->setObjectName(QStringLiteral("previewBox"));
    auto *lines = new QVBoxLayout(box);
    lines->setContentsMargins(14, 12, 14, 12);
    lines->setSpacing(4);
    lines->addWidget(wrapped(styledLabel(tr("Registration ID: %1").arg(m_model.generateQRData()),
        box, { .objectName = QStringLiteral("registrationIdLabel") })));
    lines->addWidget(wrapped(styledLabel(
        tr("Name: %1").arg(shownText(registration.fullName.value_or(QStringLiteral("N/A")))), box,
        { .objectName = QStringLiteral("nameLabel") })));
    lines->addWidget(wrapped(styledLabel(tr("QR Code will contain only the registration ID"), box,
        { .scale = 0.92, .color = QColor::fromRgba(ColorClass::textSub) })));
    // The label itself, drawn from what the printer is sent.
    auto *label = new LabelPreview(box);
    label->setLabel(KavrinService::qrOnlyLabel(registration), tr("2 x 2 inches"));
    // Sets only the size on screen; the size of the printed label is told by the caption.
    label->setFixedWidth(180);
    lines->addSpacing(6);
    lines->addWidget(label, 0, Qt::AlignHCenter);
    layout->addWidget(box);
    return section;
}

QWidget *QROnlyPrinterDialog::buildActions()
{
    auto *row = new QWidget(card());
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addStretch(1);
    auto *cancelButton = new QPushButton(tr("Cancel"), row);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setCursor(Qt::PointingHandCursor);
    // Cancel closes with reject(), while a successful print closes with accept(), so a caller can
    // tell the two apart by the dialog's result.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(cancelButton);
    m_printButton = new BusyButton(tr("Print QR Code"), Qt::white, row);
    m_printButton->setObjectName(QStringLiteral("printQrButton"));
    m_printButton->setCursor(Qt::PointingHandCursor);
    // Enter presses this button unless another push button has the focus.
    m_printButton->setDefault(true);
    m_printButton->setMinimumWidth(140);
    connect(m_printButton, &QPushButton::clicked, this, &QROnlyPrinterDialog::print);
    layout->addWidget(m_printButton);
    return row;
}

// Sets every changing widget from the model's current state, whatever the state was before, so it
// can be called at any time after construction and in any number.
void QROnlyPrinterDialog::refresh()
{
    const PrinterSetupModel &printers = m_model.printers();
    const bool ready = printers.isInitialized();
    m_loadingView->setVisible(!ready);
    m_content->setVisible(ready);
    // This notice sits inside m_content, so an empty list stays unseen while the loading view is
    // up: "No printers found" appears only after initialization.
    m_noPrinters->setVisible(printers.availablePrinters().isEmpty());

    // An empty status hides the whole section. Otherwise the "connected" entry is first checked
    // for presence, so a status without it reads "Connection unknown" and not "Not connected".
    m_status->setVisible(!printers.printerStatus().isEmpty());
    // Said in words, never as the host's raw true or false.
    m_connectedLabel->setText(!printers.statusText(QStringLiteral("connected"))
            ? tr("Connection unknown")
            : printers.isConnected() ? tr("Connected")
                                     : tr("Not connected"));
    // An absent entry hides its line. With no "printerName" the text becomes a bare "Printer: ",
    // which is never seen because the label is hidden; the error line works the same way.
    const std::optional<QString> printer = printers.statusText(QStringLiteral("printerName"));
    m_printerLabel->setVisible(printer.has_value());
    m_printerLabel->setText(tr("Printer: %1").arg(printer.value_or(QString())));
    const std::optional<QString> error = printers.statusText(QStringLiteral("error"));
    m_errorLabel->setVisible(error.has_value());
    m_errorLabel->setText(tr("Error: %1").arg(error.value_or(QString())));

    // The button is hidden, not disabled, while the model can't print; during a print the busy
    // state shows the progress.
    m_printButton->setVisible(m_model.canPrint());
    m_printButton->setBusy(m_model.isPrinting());
    // Comes last, because the views shown and the wrapped texts set above change the height the
    // body needs.
    fitBody();
}

// Returns at once, before the print is done. The callback is tied to this dialog, so it isn't
// called if the dialog is gone by then. A false result leaves the dialog open for another try.
void QROnlyPrinterDialog::print()
{
    QCoro::connect(m_model.printQROnly(), this, [this](bool printed) {
        if (printed)
            accept();
    });
}

// A dialog can get several show events, for instance when it is hidden and shown again; m_started
// limits the automatic search to the first. Later searches come from the Refresh button.
void QROnlyPrinterDialog::showEvent(QShowEvent *event)
{
    OverlayDialog::showEvent(event);
    if (!m_started) {
        m_started = true;
        m_model.printers().initializeZebraPrinter();
    }
}

} // namespace kavrin::app
