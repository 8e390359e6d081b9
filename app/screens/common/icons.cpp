#include "app/screens/common/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kavrin::app {
namespace {

// Every icon is drawn on a 24 x 24 grid.
void draw(QPainter &p, Icons::Kind kind, const QColor &color)
{
    QPen pen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (kind) {
    case Icons::Kind::Printer:
        p.drawRect(QRectF(7, 3, 10, 5));
        p.drawRoundedRect(QRectF(3, 8, 18, 9), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 13, 10, 8));
        p.setBrush(color);
        p.drawEllipse(QPointF(17.5, 11), 0.8, 0.8);
        return;
    case Icons::Kind::Info:
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.drawLine(QPointF(12, 11), QPointF(12, 16.5));
        p.setBrush(color);
        p.drawEllipse(QPointF(12, 7.8), 0.6, 0.6);
        return;
    case Icons::Kind::Help: {
        p.drawEllipse(QRectF(3, 3, 18, 18));
        QPainterPath hook;
        hook.moveTo(9.5, 9.5);
        hook.cubicTo(9.5, 6.5, 14.5, 6.5, 14.5, 9.5);
        hook.cubicTo(14.5, 11.5, 12, 11.5, 12, 13.8);
        p.drawPath(hook);
        p.setBrush(color);
        p.drawEllipse(QPointF(12, 17), 0.6, 0.6);
        return;
    }
    case Icons::Kind::Refresh: {
        p.drawArc(QRectF(4.5, 4.5, 15, 15), 60 * 16, 290 * 16);
        QPainterPath head;
        head.moveTo(15.5, 3);
        head.lineTo(16.3, 7.3);
        head.lineTo(12, 8);
        p.drawPath(head);
        return;
    }
    case Icons::Kind::Warning: {
        QPainterPath triangle;
        triangle.moveTo(12, 3.5);
        triangle.lineTo(21.5, 20);
        triangle.lineTo(2.5, 20);
        triangle.closeSubpath();
        p.drawPath(triangle);
        p.drawLine(QPointF(12, 9.5), QPointF(12, 14));
        p.setBrush(color);
        p.drawEllipse(QPointF(12, 17), 0.6, 0.6);
        return;
    }
    }
}

} // namespace

QIcon Icons::icon(Kind kind, const QColor &color, int size)
{
    QIcon icon;
    for (const qreal ratio : { 1.0, 2.0 }) {
        QPixmap pixmap(QSize(size, size) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 24.0, size / 24.0);
        draw(painter, kind, color);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace kavrin::app
