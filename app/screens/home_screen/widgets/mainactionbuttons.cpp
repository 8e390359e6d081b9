/*
 * Places the scan and search cards side by side as child widgets. Their clicks are not connected
 * here; the object names make the two buttons findable from outside.
 */
#include "app/screens/home_screen/widgets/mainactionbuttons.h"

#include "app/screens/home_screen/widgets/homeactionbutton.h"

#include <QHBoxLayout>

namespace kavrin::app {

MainActionButtons::MainActionButtons(QWidget *parent)
    : QWidget(parent)
    , m_scan(new HomeActionButton(HomeActionButton::Style::ScanCard, Icons::Kind::QrScanner,
          tr("Scan Ticket"), tr("Quick QR scanning"), this))
    , m_search(new HomeActionButton(HomeActionButton::Style::SearchCard, Icons::Kind::Search,
          tr("Search Tickets"), tr("Find tickets"), this))
{
    m_scan->setObjectName(QStringLiteral("scanTicketButton"));
    m_search->setObjectName(QStringLiteral("searchTicketsButton"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The cards keep 10 units of room each for growing on hover: 10 + 10 + 10 = 30 apart.
    layout->setSpacing(10);
    // Equal stretch factors share the spare width evenly between the cards.
    layout->addWidget(m_scan, 1);
    layout->addWidget(m_search, 1);
}

MainActionButtons::~MainActionButtons() = default;

} // namespace kavrin::app
