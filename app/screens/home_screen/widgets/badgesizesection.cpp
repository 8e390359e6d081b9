/*
 * Mirrors the model's badge size in a combo box filled once in the constructor: a pick goes to the
 * model, whose changed signal runs refresh(), which shows what the model holds.
 */
#include "app/screens/home_screen/widgets/badgesizesection.h"

#include "app/models/printersetupmodel.h"
#include "app/screens/common/styledlabel.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace kavrin::app {

BadgeSizeSection::BadgeSizeSection(PrinterSetupModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_badgeSizeCombo(new QComboBox(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(sectionHeading(tr("Select Badge Size"), std::nullopt, this));
    m_badgeSizeCombo->setObjectName(QStringLiteral("badgeSizeComboBox"));
    m_badgeSizeCombo->setAccessibleName(tr("Select Badge Size"));
    for (const BadgeLayout layoutValue : allBadgeLayouts())
        m_badgeSizeCombo->addItem(displayLabelWithPrint(layoutValue), int(layoutValue));
    // activated comes from a user's pick, not from setCurrentIndex(), so refresh() cannot send the
    // choice back to the model.
    connect(m_badgeSizeCombo, &QComboBox::activated, this, [this](int index) {
        m_model.selectBadgeLayout(BadgeLayout(m_badgeSizeCombo->itemData(index).toInt()));
    });
    layout->addWidget(m_badgeSizeCombo);
    layout->addWidget(styledLabel(tr("Choose the size of badges to be printed"), this,
        { .scale = 0.92, .objectName = QStringLiteral("hintLabel") }));

    connect(&m_model, &PrinterSetupModel::changed, this, &BadgeSizeSection::refresh);
    refresh();
}

BadgeSizeSection::~BadgeSizeSection() = default;

void BadgeSizeSection::refresh()
{
    const std::optional<BadgeLayout> selected = m_model.selectedBadgeLayout();
    // A row equals the layout's place in allBadgeLayouts(), the list the box was filled from: the
    // second layout is row 1. Without a selection, -1 leaves no entry current.
    m_badgeSizeCombo->setCurrentIndex(selected ? allBadgeLayouts().indexOf(*selected) : -1);
}

} // namespace kavrin::app
