/*
 * Builds the print panel once as a single column, then keeps its labels in step with two
 * providers. A change in the printer provider refreshes the status box and the preview; a change
 * in the print log refreshes the line on past prints. The constructor ends by calling the same
 * refresh methods the signals use, so the first view and later ones come from one path. Presses go
 * out through AppUtils or KavrinService. The registration is fixed for the panel's life, and both
 * providers are held by reference, so they must outlive the panel.
 */
#include "app/screens/badge_display/widgets/printbuttons.h"

#include "app/core/utils/applog.h"
#include "app/core/utils/timetext.h"
#include "app/desk/kavrinservice.h"
#include "app/desk/printlogprovider.h"
#include "app/screens/badge_display/widgets/actionbutton.h"
#include "app/screens/common/labelpreview.h"
#include "app/screens/badge_display/widgets/printerstatusbox.h"
#include "app/screens/common/apputils.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/styledlabel.h"
#include "app/state/printerprovider.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kavrin::app {

// `registration` is moved from in the first initialiser, so the body and its lambdas must read
// m_registration instead.
PrintButtons::PrintButtons(TicketRegistrationList registration, PrinterProvider &printers,
    PrintLogProvider &log, QWidget *parent)
    : QWidget(parent)
    , m_registration(std::move(registration))
    , m_printers(printers)
    , m_log(log)
    , m_status(new PrinterStatusBox(this))
    , m_printed(styledLabel(QString(), this,
          { .pixelSize = 14,
              .weight = QFont::DemiBold,
              .color = QColor::fromRgba(ColorClass::successText),
              .objectName = QStringLiteral("printedLabel") }))
    , m_preview(new LabelPreview(this))
    , m_previewSize(styledLabel(QString(), this,
          { .pixelSize = 13,
              .color = QColor::fromRgba(ColorClass::textSub),
              .objectName = QStringLiteral("previewSizeLabel") }))
{
    setObjectName(QStringLiteral("printButtons"));
    setFixedWidth(320);
    auto *printBadge
        = new ActionButton(tr("Print Badge"), tr("Print complete badge with all details"),
            Icons::Kind::Printer, ActionButton::Style::Primary, this);
    printBadge->setObjectName(QStringLiteral("printBadgeButton"));
    // Focus given to the panel as a whole lands on Print Badge.
    setFocusProxy(printBadge);
    auto *printQr = new ActionButton(tr("Print QR Only"), tr("Print just the QR code"),
        Icons::Kind::Qr, ActionButton::Style::Secondary, this);
    printQr->setObjectName(QStringLiteral("printQrOnlyButton"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // With no automatic spacing, the addSpacing calls below are the only gaps in the column.
    layout->setSpacing(0);
    auto *title = styledLabel(tr("Print Controls"), this,
        { .pixelSize = 24,
            .weight = QFont::Bold,
            .color = QColor::fromRgba(ColorClass::textMain) });
    auto *subtitle = styledLabel(tr("Print and manage badge settings"), this,
        { .pixelSize = 14, .color = QColor::fromRgba(ColorClass::textSub) });
    auto *previewTitle = styledLabel(tr("Label Preview"), this,
        { .pixelSize = 16,
            .weight = QFont::Bold,
            .color = QColor::fromRgba(ColorClass::textMain),
            .objectName = QStringLiteral("previewTitle") });
    // The column is narrow, and some languages run half as long again as English.
    for (QLabel *label : { title, subtitle, previewTitle, m_printed })
        label->setWordWrap(true);
    layout->addWidget(title);
    layout->addSpacing(4);
    layout->addWidget(subtitle);
    layout->addSpacing(24);
    layout->addWidget(printBadge);
    layout->addSpacing(16);
    layout->addWidget(printQr);
    layout->addSpacing(16);
    // When this label is hidden it takes no height, but the spacers on both sides stay: 16 + 32
    // leaves 48 pixels between the QR button and the status box.
    layout->addWidget(m_printed);
    layout->addSpacing(32);
    layout->addWidget(m_status);
    layout->addSpacing(24);
    layout->addWidget(previewTitle);
    // The size under the title: it says what prints as well as the layout's name.
    m_previewSize->setWordWrap(true);
    layout->addSpacing(2);
    layout->addWidget(m_previewSize);
    layout->addSpacing(8);
    layout->addWidget(m_preview);
    // The stretch takes spare height, so the column stays at the top instead of spreading out.
    layout->addStretch(1);

    connect(printBadge, &QAbstractButton::clicked, this, &PrintButtons::printBadge);
    connect(printQr, &QAbstractButton::clicked, this,
        [this] { AppUtils::showQROnlyPrinterDialog(this, m_registration); });
    connect(m_status, &QAbstractButton::clicked, this,
        [this] { AppUtils::showPrinterSetupDialog(this); });
    // With `this` as the context object the connection ends with the panel, so the lambda cannot
    // run on a destroyed one.
    connect(&m_printers, &PrinterProvider::changed, this, [this] {
        m_status->setReady(m_printers.isPrinterSetup());
        showPreview();
    });
    // The signals report later changes only, so the current state is read once here.
    showPreview();
    m_status->setReady(m_printers.isPrinterSetup());
    connect(&m_log, &PrintLogProvider::changed, this, &PrintButtons::showPrinted);
    showPrinted();
}

// The size is absent in two cases: no setup was saved, or the saved one names no layout. The
// caption then falls back to size3x1_5.
void PrintButtons::showPreview()
{
    const std::optional<PrinterSetup> setup = m_printers.savedSetup();
    const std::optional<BadgeLayout> size = setup ? setup->layout : std::nullopt;
    const QString sizeText = displayLabelWithPrint(size.value_or(BadgeLayout::size3x1_5));
    m_previewSize->setText(sizeText);
    // The label gets `size` itself, not the fallback, so badgeLabel can still tell that no size
    // was saved.
    m_preview->setLabel(KavrinService::badgeLabel(m_registration, size), sizeText);
}

// The cases are tried in order: a waiting job, then the log's summary, then nothing. A
// registration without an id is never looked up, and its label stays hidden.
void PrintButtons::showPrinted()
{
    // A badge in the printer's queue has not come out yet.
    if (m_registration.id && m_log.waitingOf(*m_registration.id)) {
        m_printed->setVisible(true);
        m_printed->setText(tr("Printing…"));
        // Returning here lets a reprint show as printing, even when the log already holds earlier
        // prints.
        return;
    }
    const std::optional<PrintSummary> printed
        = m_registration.id ? m_log.summaryOf(*m_registration.id) : std::nullopt;
    m_printed->setVisible(printed.has_value());
    if (!printed)
        return;
    // A count of 1 gives "Printed at" and the time; a count of 3 gives "Printed 3 times, last at"
    // and the time. An unconfirmed print replaces either text, so the count is not shown then.
    const QString time = TimeText::of(printed->last);
    QString text = printed->count == 1
        ? tr("Printed at %1").arg(time)
        : tr("Printed %1 times, last at %2").arg(printed->count).arg(time);
    // CUPS dropped the job before it said the badge came out: most likely it did.
    if (printed->unconfirmed)
        text = tr("Sent to the printer at %1 · not confirmed").arg(time);
    // The desk is added to whichever text was chosen above. Both values go into one arg call, so a
    // "%1" inside a desk's name is not taken for a placeholder.
    if (!printed->desk.isEmpty())
        text = tr("%1 · desk %2").arg(text, printed->desk);
    m_printed->setText(text);
}

// The child widgets are deleted by QWidget; the providers are only borrowed.
PrintButtons::~PrintButtons() = default;

void PrintButtons::printBadge()
{
    // The setup is checked at the press because this panel leaves the button enabled without one.
    if (!m_printers.isPrinterSetup()) {
        AppUtils::showInSnackBarNormal(tr("Please setup a printer first"), window());
        return;
    }
    qCDebug(lcApp).noquote() << QStringLiteral("Printing badge: ")
            + orNull(m_registration.fullName);
    // Every press is a print of its own; the flow reports its outcome itself.
    KavrinService::instantBadgePrinter(
        m_registration, m_printers, m_log, AppUtils::contextOf(this));
}

} // namespace kavrin::app
