/*
 * Offers the model's printers in a combo box, and shows a warning box with advice and a refresh
 * button when none is available. A pick or a press of the button goes to the model. The model's
 * changed signal then runs refresh(), which rebuilds the entries if their texts differ, selects
 * the model's printer and shows or hides the warning.
 */
#include "app/screens/home_screen/widgets/printerselectionsection.h"

#include "app/models/printersetupmodel.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/printeradvice.h"
#include "app/screens/common/styledlabel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavrin::app {

PrinterSelectionSection::PrinterSelectionSection(PrinterSetupModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_printerCombo(new QComboBox(this))
    , m_noPrintersBox(new QFrame(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(sectionHeading(tr("Select Default Printer"), std::nullopt, this));

    m_printerCombo->setObjectName(QStringLiteral("printerComboBox"));
    m_printerCombo->setAccessibleName(tr("Select Default Printer"));
    m_printerCombo->setPlaceholderText(tr("Choose a printer"));
    // The width follows a minimum of 10 characters instead of the longest entry, so a long queue
    // name is cut in the list rather than widening the screen.
    m_printerCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_printerCombo->setMinimumContentsLength(10);
    m_printerCombo->setMaxVisibleItems(8);
    m_printerCombo->view()->setTextElideMode(Qt::ElideRight);
    m_printerCombo->view()->setMaximumHeight(300);
    // The row's user data holds the bare queue name, which the model is given; the visible text
    // may carry a suffix that is not part of it.
    connect(m_printerCombo, &QComboBox::activated, this, [this](int index) {
        m_model.selectPrinter(m_printerCombo->itemData(index, Qt::UserRole).toString());
    });
    layout->addWidget(m_printerCombo);

    m_noPrintersBox->setObjectName(QStringLiteral("noPrintersBox"));
    auto *box = new QGridLayout(m_noPrintersBox);
    box->setContentsMargins(14, 12, 14, 8);
    box->setHorizontalSpacing(10);
    box->setVerticalSpacing(4);
    box->addWidget(
        iconLabel(Icons::Kind::Warning, QColor::fromRgba(ColorClass::warning), 20, m_noPrintersBox),
        0, 0, Qt::AlignTop);
    box->addWidget(
        styledLabel(tr("No Printers Found"), m_noPrintersBox,
            { .weight = QFont::DemiBold, .objectName = QStringLiteral("noPrintersTitleLabel") }),
        0, 1);
    auto *advice = styledLabel(PrinterAdvice::noPrinters(), m_noPrintersBox,
        { .objectName = QStringLiteral("noPrintersLabel") });
    advice->setWordWrap(true);
    box->addWidget(advice, 1, 1);
    auto *refreshButton = new QPushButton(
        Icons::icon(Icons::Kind::Refresh, QColor::fromRgba(ColorClass::primaryBase), 18),
        tr("Refresh"), m_noPrintersBox);
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    refreshButton->setCursor(Qt::PointingHandCursor);
    connect(
        refreshButton, &QPushButton::clicked, this, [this] { m_model.initializeZebraPrinter(); });
    box->addWidget(refreshButton, 2, 1, Qt::AlignLeft);
    layout->addWidget(m_noPrintersBox);

    connect(&m_model, &PrinterSetupModel::changed, this, &PrinterSelectionSection::refresh);
    refresh();
}

PrinterSelectionSection::~PrinterSelectionSection() = default;

QString PrinterSelectionSection::choiceText(const QString &printer) const
{
    // Without a known kind the plain name is shown. A kind that comes later changes the text,
    // which refresh() notices: "Desk" turns into "Desk · Label printer (ZPL)".
    const std::optional<printerchannel::QueueKind> kind = m_model.queueKind(printer);
    if (!kind)
        return printer;
    return *kind == printerchannel::QueueKind::Raw ? tr("%1 · Label printer (ZPL)").arg(printer)
                                                   : tr("%1 · Printer with driver").arg(printer);
}

void PrinterSelectionSection::refresh()
{
    const QStringList items = m_model.printerChoices();
    QStringList shown;
    QStringList wanted;
    for (int i = 0; i < m_printerCombo->count(); ++i)
        shown.append(m_printerCombo->itemText(i));
    for (const QString &name : items)
        wanted.append(choiceText(name));
    // Rebuilt only when a text or the order differs, since clear() drops the rows and the current
    // index, even while the user has the list open. Comparing the full texts, not the bare names,
    // lets a newly known queue kind through.
    if (shown != wanted) {
        m_printerCombo->clear();
        for (const QString &name : items) {
            m_printerCombo->addItem(choiceText(name), name);
            m_printerCombo->setItemData(
                m_printerCombo->count() - 1, plainToolTip(choiceText(name)), Qt::ToolTipRole);
        }
    }
    // A selection that is not among the items is kept, but the field shows nothing.
    const std::optional<QString> selected = m_model.selectedPrinter();
    // Rows and items now run in the same order, so a position in one is valid in the other. With
    // -1 the placeholder text shows.
    const int selectedIndex = selected ? items.indexOf(*selected) : -1;
    m_printerCombo->setCurrentIndex(selectedIndex);
    m_printerCombo->setToolTip(selectedIndex >= 0 ? plainToolTip(*selected) : QString());
    // Goes by availablePrinters(), not by the choices in the combo box, which stays visible either
    // way.
    m_noPrintersBox->setVisible(m_model.availablePrinters().isEmpty());
}

} // namespace kavrin::app
