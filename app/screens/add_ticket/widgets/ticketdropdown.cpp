/*
 * Mirrors the provider's ticket types in a combo box and writes the user's choice back to the
 * provider. The list and its selection are never adjusted piece by piece: refresh() rebuilds both
 * from the provider at every change. A choice without a title is undone by the same rebuild.
 */
#include "app/screens/add_ticket/widgets/ticketdropdown.h"

#include "app/screens/common/assets.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/styledlabel.h"
#include "app/state/addticketregistrationprovider.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QVBoxLayout>

namespace kavrin::app {

TicketDropdown::TicketDropdown(AddTicketRegistrationProvider &members, QWidget *parent)
    : QWidget(parent)
    , m_members(members)
    , m_combo(new QComboBox(this))
{
    auto *caption = styledLabel(tr("Ticket"), this, { .weight = QFont::DemiBold });
    caption->setBuddy(m_combo);
    m_combo->setObjectName(QStringLiteral("ticketComboBox"));
    m_combo->setAccessibleName(tr("Ticket"));
    m_combo->setMinimumHeight(50);
    m_combo->view()->setTextElideMode(Qt::ElideRight);
    // On focus the border grows from 1 to 2 px and the padding shrinks from 12 to 11, so the text
    // stays 13 px from the edge.
    m_combo->setStyleSheet(
        QStringLiteral("QComboBox { border: 1px solid %1; border-radius: 10px; padding: 0 12px;"
                       " background: white; color: %2; }"
                       "QComboBox:focus { border: 2px solid %3; padding: 0 11px; }"
                       "QComboBox:disabled { color: %4; background: %5; }"
                       "QComboBox::drop-down { border: none; width: 32px; }"
                       "QComboBox::down-arrow { image: url(%6); width: 18px; height: 18px; }"
                       "QComboBox QAbstractItemView { border: 1px solid %1; background: white;"
                       " color: %2; selection-background-color: %7; selection-color: %2;"
                       " outline: none; }")
            .arg(ColorClass::css(ColorClass::strokeSoft), ColorClass::css(ColorClass::textMain),
                ColorClass::css(ColorClass::primaryBase), ColorClass::css(ColorClass::textSoft),
                ColorClass::css(ColorClass::surfaceSoft), Assets::path(Assets::chevronDown),
                ColorClass::css(ColorClass::primaryTint)));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(caption);
    layout->addWidget(m_combo);

    // activated() comes only from the user, not from setCurrentIndex(), so refresh() can set the
    // selection without calling back into the provider.
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        // The item's value is its title: of two tickets with one title, the first is chosen.
        const QVariant title = m_combo->itemData(index);
        // An untitled ticket is added without item data and cannot be named to the provider;
        // refresh() puts the earlier selection back.
        if (title.isValid())
            m_members.setSelectedTicket(title.toString());
        else
            refresh();
    });
    connect(&m_members, &AddTicketRegistrationProvider::changed, this, &TicketDropdown::refresh);
    refresh();
}

TicketDropdown::~TicketDropdown() = default;

void TicketDropdown::refresh()
{
    const bool loading = m_members.isDataLoading();
    // No list yet is treated like an empty one: the box is then disabled with its placeholder
    // showing.
    const QList<TicketList> tickets = m_members.tickets().value_or(QList<TicketList>());
    m_combo->clear();
    for (const TicketList &ticket : tickets) {
        if (ticket.title)
            m_combo->addItem(*ticket.title, *ticket.title);
        else
            m_combo->addItem(tr("Untitled ticket"));
    }
    m_combo->setPlaceholderText(loading ? tr("Loading tickets...") : tr("Select ticket"));
    m_combo->setEnabled(!loading && !tickets.isEmpty());
    const std::optional<TicketList> &selected = m_members.selectedTicket();
    int index = -1;
    // findData() gives the first match, or -1 for a title no longer in the list. With "Day",
    // "VIP", "VIP" and "VIP" selected, the index is 1.
    if (!loading && selected && selected->title)
        index = m_combo->findData(*selected->title);
    // Set even when it is -1, because filling an empty combo box can select its first item; -1
    // brings the placeholder back.
    m_combo->setCurrentIndex(index);
}

} // namespace kavrin::app
