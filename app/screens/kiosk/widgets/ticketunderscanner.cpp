#include "app/screens/kiosk/widgets/ticketunderscanner.h"

#include "app/screens/common/colorclass.h"
#include "app/screens/common/icons.h"

#include <QPainter>
#include <QPainterPath>

namespace kavrin::app {

TicketUnderScanner::TicketUnderScanner(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ticketUnderScanner"));
    setMinimumSize(240, 200);
    // A picture: the text under it says the same.
    setAccessibleName(tr("A ticket held under the scanner"));
}

TicketUnderScanner::~TicketUnderScanner() = default;

void TicketUnderScanner::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal unit = std::min(width() / 320.0, height() / 260.0);
    p.translate((width() - 320 * unit) / 2, (height() - 260 * unit) / 2);
    p.scale(unit, unit);

    // The scanner: a grip behind a head with its red window.
    const QColor body = QColor::fromRgba(ColorClass::textMain);
    QPainterPath grip;
    grip.addRoundedRect(QRectF(178, 0, 34, 70), 12, 12);
    p.fillPath(grip, QColor::fromRgba(ColorClass::textSub));
    QPainterPath head;
    head.addRoundedRect(QRectF(100, 40, 120, 52), 18, 18);
    p.fillPath(head, body);
    p.fillRect(QRectF(124, 86, 72, 6), QColor::fromRgba(ColorClass::error));

    // The beam, falling on the ticket.
    QPainterPath beam;
    beam.moveTo(124, 92);
    beam.lineTo(196, 92);
    beam.lineTo(236, 150);
    beam.lineTo(84, 150);
    beam.closeSubpath();
    QColor light = QColor::fromRgba(ColorClass::error);
    light.setAlphaF(0.16);
    p.fillPath(beam, light);

    // The ticket, its QR code where the beam lands.
    QPainterPath ticket;
    ticket.addRoundedRect(QRectF(40, 130, 240, 120), 14, 14);
    p.fillPath(ticket, Qt::white);
    p.setPen(QPen(QColor::fromRgba(ColorClass::strokeMain), 2));
    p.drawPath(ticket);
    Icons::icon(Icons::Kind::Qr, body, 88).paint(&p, QRect(116, 146, 88, 88));
    p.setPen(QPen(QColor::fromRgba(ColorClass::error), 3));
    p.drawLine(QPointF(96, 190), QPointF(224, 190));
}

} // namespace kavrin::app
