/*
 * Draws the scanning frame with a painter lent by the caller, whose settings are saved first and
 * restored at the end. paint() takes the square from cutOut(), so the hole, the outline and the
 * corner marks all share one geometry.
 */
#include "app/screens/qr_scanner/widgets/scanneroverlay.h"

#include <QPainter>
#include <QPainterPath>

namespace kavrin::app {
namespace {

constexpr qreal Radius = 10;
constexpr qreal LineWidth = 3;
constexpr qreal MarkLength = 30;

} // namespace

QRectF ScannerOverlay::cutOut(const QSizeF &view)
{
    // A view of 400 by 600 gives a side of 320 at (40, 140); one of 1000 by 400 gives a side of
    // 800 with its top at -200.
    const qreal side = view.width() * 0.8;
    return QRectF((view.width() - side) / 2, (view.height() - side) / 2, side, side);
}

void ScannerOverlay::paint(QPainter &painter, const QSizeF &view)
{
    const QRectF square = cutOut(view);
    QPainterPath dimmed;
    dimmed.addRect(QRectF(QPointF(0, 0), view));
    QPainterPath hole;
    hole.addRoundedRect(square, Radius, Radius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(dimmed.subtracted(hole), QColor(0, 0, 0, qRound(0.54 * 255)));
    const QPen white(Qt::white, LineWidth, Qt::SolidLine, Qt::SquareCap);
    painter.setPen(white);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(square, Radius, Radius);
    const QPointF corners[]
        = { square.topLeft(), square.topRight(), square.bottomLeft(), square.bottomRight() };
    for (const QPointF &corner : corners) {
        // Marks run inwards along the sides: 30 to the right from a left corner, 30 to the left
        // from a right one.
        const qreal dx = corner.x() < square.center().x() ? MarkLength : -MarkLength;
        const qreal dy = corner.y() < square.center().y() ? MarkLength : -MarkLength;
        painter.drawLine(corner, corner + QPointF(dx, 0));
        painter.drawLine(corner, corner + QPointF(0, dy));
    }
    painter.restore();
}

} // namespace kavrin::app
