/*
 * Lays out seven action buttons in a row and paints the rounded box and the dividers behind them.
 * The constructor makes the buttons and gives the layout their order; paintEvent() reads the
 * geometry the layout gave them, so the dividers follow a resize without any stored positions. The
 * clicks are not handled here: the buttons are handed out through the header's accessors.
 */
#include "app/screens/home_screen/widgets/secondaryactions.h"

#include "app/screens/home_screen/widgets/homeactionbutton.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace kavrin::app {

SecondaryActions::SecondaryActions(QWidget *parent)
    : QWidget(parent)
    , m_sync(new HomeActionButton(
          HomeActionButton::Style::Item, Icons::Kind::Sync, tr("Sync"), {}, this))
    , m_printer(new HomeActionButton(
          HomeActionButton::Style::Item, Icons::Kind::Printer, tr("Printer"), {}, this))
    , m_printBadges(new HomeActionButton(
          HomeActionButton::Style::Item, Icons::Kind::Qr, tr("Print Badges"), {}, this))
    , m_addMember(new HomeActionButton(
          HomeActionButton::Style::Item, Icons::Kind::PersonAdd, tr("Add Member"), {}, this))
    , m_export(new HomeActionButton(
          HomeActionButton::Style::Item, Icons::Kind::Ticket, tr("Export Check-ins"), {}, this))
    , m_selfService(new HomeActionButton(
          HomeActionButton::Style::Item, Icons::Kind::Person, tr("Self-Service Mode"), {}, this))
    , m_logout(new HomeActionButton(
          HomeActionButton::Style::Item, Icons::Kind::Logout, tr("Logout"), {}, this))
{
    // Object names let style sheets and findChild() reach a single button, so renaming one can
    // break a lookup elsewhere.
    m_sync->setObjectName(QStringLiteral("syncButton"));
    m_printer->setObjectName(QStringLiteral("printerButton"));
    m_printBadges->setObjectName(QStringLiteral("printBadgesButton"));
    m_addMember->setObjectName(QStringLiteral("addMemberButton"));
    m_export->setObjectName(QStringLiteral("exportButton"));
    m_selfService->setObjectName(QStringLiteral("selfServiceButton"));
    m_logout->setObjectName(QStringLiteral("logoutButton"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(8);
    // Equal stretch shares the width evenly. This order is repeated in paintEvent(), and the two
    // lists must stay the same.
    for (HomeActionButton *item :
        { m_sync, m_printer, m_printBadges, m_addMember, m_export, m_selfService, m_logout })
        // Each is as tall as its label needs; their icons stay on one line.
        layout->addWidget(item, 1, Qt::AlignTop);
}

SecondaryActions::~SecondaryActions() = default;

// Paints on the widget itself, so the buttons, being children, are drawn on top.
void SecondaryActions::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 18, 18);
    p.fillPath(box, QColor(0xF6, 0xF8, 0xFA));
    // Thin lines between the items.
    p.setPen(QPen(QColor(0xE2, 0xE4, 0xE9), 1));
    const QList<HomeActionButton *> items { m_sync, m_printer, m_printBadges, m_addMember, m_export,
        m_selfService, m_logout };
    // Starts at 1 because each line belongs to a pair of neighbours; seven items give six lines.
    for (qsizetype i = 1; i < items.size(); ++i) {
        // The middle of the gap. With a first item at x 12, 100 wide, right() is 111 and the next
        // item begins at 120 after the spacing of 8, so the line stands at 115.5.
        const qreal x = (items[i - 1]->geometry().right() + items[i]->geometry().left()) / 2.0;
        // Covers the middle half of the height: in a box 80 high, from 20 to 60.
        p.drawLine(QPointF(x, height() * 0.25), QPointF(x, height() * 0.75));
    }
}

} // namespace kavrin::app
