/*
 * Draws the icons as strokes in code, so they stay sharp at any size and take any colour.
 * Icons::icon puts a kind and a colour into a DrawnIconEngine and hands that to a QIcon. Qt then
 * asks the engine through paint, pixmap or the scaled pixmap hook, and all three lead to
 * scaledPixmap. That returns a kept pixmap, or scales a painter to the 24-unit grid, calls draw
 * and keeps the result. The store belongs to one engine and has no lock, so an icon and its copies
 * belong on the GUI thread.
 */
#include "app/screens/common/icons.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

#include <cmath>

namespace kavrin::app {
namespace {

// Every icon is drawn on a 24 x 24 grid.
void draw(QPainter &p, Icons::Kind kind, const QColor &color)
{
    // The pen width is in grid units too: at 48 pixels a unit is 2 pixels and the stroke 4. Half
    // the stroke lies outside the path, so points stay at least one unit inside the grid or the
    // edge would cut them.
    QPen pen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    // Shapes start as outlines. Once a case sets a brush, it fills each closed shape drawn after
    // it, so the order of calls within a case matters.
    p.setBrush(Qt::NoBrush);
    // There is no default, so a kind without a case here would come out as an empty, transparent
    // icon.
    switch (kind) {
    case Icons::Kind::Printer:
        p.drawRect(QRectF(7, 3, 10, 5));
        p.drawRoundedRect(QRectF(3, 8, 18, 9), 2, 2);
        // The paper is filled white to cover the lower edge of the body behind it, so it has to be
        // drawn after the body.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 13, 10, 8));
        p.setBrush(color);
        p.drawEllipse(QPointF(17.5, 11), 0.8, 0.8);
        return;
    case Icons::Kind::Info:
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.drawLine(QPointF(12, 11), QPointF(12, 16.5));
        // The pen outlines the dot as well, so a radius of 0.6 shows as 1.6 units.
        p.setBrush(color);
        p.drawEllipse(QPointF(12, 7.8), 0.6, 0.6);
        return;
    case Icons::Kind::Help: {
        p.drawEllipse(QRectF(3, 3, 18, 18));
        QPainterPath hook;
        hook.moveTo(9.5, 9.5);
        // The first curve arches from left to right; the second curls back to the middle and stops
        // above the dot.
        hook.cubicTo(9.5, 6.5, 14.5, 6.5, 14.5, 9.5);
        hook.cubicTo(14.5, 11.5, 12, 11.5, 12, 13.8);
        p.drawPath(hook);
        p.setBrush(color);
        p.drawEllipse(QPointF(12, 17), 0.6, 0.6);
        return;
    }
    case Icons::Kind::Refresh: {
        // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. This arc
        // runs from 60 to 350 degrees, which leaves a 70 degree gap at the right; the arrowhead
        // sits at the 60 degree end.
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
    case Icons::Kind::Lock:
        p.drawRoundedRect(QRectF(5, 11, 14, 10), 2, 2);
        // The upper half of the 8 x 10 box ends at y = 9; the two lines below carry the shackle
        // down to the body at y = 11.
        p.drawArc(QRectF(8, 4, 8, 10), 0, 180 * 16);
        p.drawLine(QPointF(8, 9), QPointF(8, 11));
        p.drawLine(QPointF(16, 9), QPointF(16, 11));
        return;
    case Icons::Kind::Eye:
    case Icons::Kind::EyeOff: {
        QPainterPath eye;
        eye.moveTo(2, 12);
        // A quadratic curve reaches only halfway to its control point: with controls at y = 2 and
        // y = 22, the lids peak at y = 7 and y = 17.
        eye.quadTo(12, 2, 22, 12);
        eye.quadTo(12, 22, 2, 12);
        p.drawPath(eye);
        p.drawEllipse(QPointF(12, 12), 3, 3);
        if (kind == Icons::Kind::EyeOff)
            p.drawLine(QPointF(4, 4), QPointF(20, 20));
        return;
    }
    case Icons::Kind::QrScanner:
        for (const QPointF corner :
            { QPointF(3, 3), QPointF(21, 3), QPointF(3, 21), QPointF(21, 21) }) {
            // The arms point inwards from each corner: from (21, 3) they end at (16, 3) and (21,
            // 8).
            const qreal dx = corner.x() < 12 ? 5 : -5;
            const qreal dy = corner.y() < 12 ? 5 : -5;
            p.drawLine(corner, corner + QPointF(dx, 0));
            p.drawLine(corner, corner + QPointF(0, dy));
        }
        p.drawRect(QRectF(7.5, 7.5, 3.5, 3.5));
        p.drawRect(QRectF(13, 7.5, 3.5, 3.5));
        p.drawRect(QRectF(7.5, 13, 3.5, 3.5));
        p.drawLine(QPointF(13.5, 14), QPointF(16.5, 14));
        p.drawLine(QPointF(15, 16.5), QPointF(16.5, 16.5));
        return;
    case Icons::Kind::Search:
        p.drawEllipse(QRectF(4, 4, 12, 12));
        p.drawLine(QPointF(14.5, 14.5), QPointF(20, 20));
        return;
    case Icons::Kind::Sync: {
        // Two arcs of 150 degrees, 30 to 180 and 210 to 360, leave gaps of 30 degrees. The second
        // arrowhead is the first turned half round the centre, so (15, 4.5) becomes (9, 19.5).
        p.drawArc(QRectF(4, 4, 16, 16), 30 * 16, 150 * 16);
        p.drawArc(QRectF(4, 4, 16, 16), 210 * 16, 150 * 16);
        p.drawPolyline(QPolygonF { QPointF(15, 4.5), QPointF(19, 7), QPointF(19.5, 2.5) });
        p.drawPolyline(QPolygonF { QPointF(9, 19.5), QPointF(5, 17), QPointF(4.5, 21.5) });
        return;
    }
    case Icons::Kind::PersonAdd:
        p.drawEllipse(QRectF(5, 4, 8, 8));
        p.drawArc(QRectF(2, 14, 14, 12), 0, 180 * 16);
        p.drawLine(QPointF(19, 8), QPointF(19, 14));
        p.drawLine(QPointF(16, 11), QPointF(22, 11));
        return;
    case Icons::Kind::Logout:
        p.drawPolyline(
            QPolygonF { QPointF(10, 4), QPointF(4, 4), QPointF(4, 20), QPointF(10, 20) });
        p.drawLine(QPointF(9, 12), QPointF(20, 12));
        p.drawPolyline(QPolygonF { QPointF(16, 8), QPointF(20, 12), QPointF(16, 16) });
        return;
    case Icons::Kind::Check:
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.drawPolyline(QPolygonF { QPointF(8, 12.5), QPointF(11, 15.5), QPointF(16.5, 9) });
        return;
    case Icons::Kind::Star: {
        QPolygonF star;
        // Ten points, 36 degrees apart, alternate between the outer and inner radius. The y axis
        // points down, so -90 degrees puts the first tip at the top, at (12, 3.3). The lower tips
        // reach only about y = 20.5, and the centre at 12.8 makes up for that.
        for (int i = 0; i < 10; ++i) {
            const qreal radius = i % 2 == 0 ? 9.5 : 4.2;
            const qreal angle = qDegreesToRadians(-90.0 + i * 36.0);
            star << QPointF(12 + radius * std::cos(angle), 12.8 + radius * std::sin(angle));
        }
        p.setBrush(color);
        p.drawPolygon(star);
        return;
    }
    case Icons::Kind::Person:
        p.drawEllipse(QRectF(8, 3.5, 8, 8));
        // The box runs past the grid to y = 28, but only its upper half is drawn, which ends at y
        // = 21.
        p.drawArc(QRectF(4, 14, 16, 14), 0, 180 * 16);
        return;
    case Icons::Kind::ArrowForward:
        p.drawPolyline(QPolygonF { QPointF(9, 5), QPointF(16, 12), QPointF(9, 19) });
        return;
    case Icons::Kind::ArrowBack:
        p.drawLine(QPointF(5, 12), QPointF(20, 12));
        p.drawPolyline(QPolygonF { QPointF(11, 6), QPointF(5, 12), QPointF(11, 18) });
        return;
    case Icons::Kind::SearchOff:
        p.drawEllipse(QRectF(4, 4, 12, 12));
        p.drawLine(QPointF(14.5, 14.5), QPointF(20, 20));
        p.drawLine(QPointF(7.5, 7.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 7.5), QPointF(7.5, 12.5));
        return;
    case Icons::Kind::Qr:
        for (const QPointF corner : { QPointF(3.5, 3.5), QPointF(13.5, 3.5), QPointF(3.5, 13.5) }) {
            p.drawRect(QRectF(corner, QSizeF(7, 7)));
            p.setBrush(color);
            p.drawRect(QRectF(corner + QPointF(2.5, 2.5), QSizeF(2, 2)));
            // Without this reset the next corner's outer square would be filled solid.
            p.setBrush(Qt::NoBrush);
        }
        p.drawLine(QPointF(14, 14), QPointF(14, 20.5));
        p.drawLine(QPointF(17, 17), QPointF(20.5, 17));
        // A line this short shows as a dot, because the round caps add a unit at each end.
        p.drawLine(QPointF(20.5, 14), QPointF(20.5, 14.2));
        p.drawLine(QPointF(17.5, 20.5), QPointF(20.5, 20.5));
        return;
    case Icons::Kind::Close:
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
        return;
    case Icons::Kind::Email:
        p.drawRoundedRect(QRectF(3, 5, 18, 14), 2, 2);
        p.drawPolyline(QPolygonF { QPointF(3.5, 6.5), QPointF(12, 13), QPointF(20.5, 6.5) });
        return;
    case Icons::Kind::Phone:
        p.drawRoundedRect(QRectF(6.5, 2.5, 11, 19), 2.5, 2.5);
        p.drawLine(QPointF(10.5, 18), QPointF(13.5, 18));
        return;
    case Icons::Kind::Calendar:
    case Icons::Kind::Event:
        p.drawRoundedRect(QRectF(3.5, 5, 17, 15.5), 2, 2);
        p.drawLine(QPointF(3.5, 10), QPointF(20.5, 10));
        p.drawLine(QPointF(8, 3), QPointF(8, 7));
        p.drawLine(QPointF(16, 3), QPointF(16, 7));
        // An event is a day marked on the calendar.
        if (kind == Icons::Kind::Event) {
            p.setBrush(color);
            p.drawRect(QRectF(13.5, 13.5, 3.5, 3.5));
        }
        return;
    case Icons::Kind::Business:
        p.drawRect(QRectF(4, 4, 10, 16.5));
        p.drawPolyline(QPolygonF { QPointF(14, 9), QPointF(20, 9), QPointF(20, 20.5) });
        p.drawLine(QPointF(2.5, 20.5), QPointF(21.5, 20.5));
        for (const qreal y : { 8.0, 12.0, 16.0 }) {
            // Each window is a dot made by the round caps of a very short line.
            p.drawLine(QPointF(7, y), QPointF(7.2, y));
            p.drawLine(QPointF(10.8, y), QPointF(11, y));
        }
        return;
    case Icons::Kind::Ticket: {
        QPainterPath ticket;
        ticket.moveTo(3, 6);
        ticket.lineTo(21, 6);
        ticket.lineTo(21, 10);
        // arcTo takes whole degrees, unlike drawArc. The sweep goes from (21, 10) through (19, 12)
        // to (21, 14), so the notch cuts into the ticket; the left edge mirrors it, from the
        // bottom up.
        ticket.arcTo(QRectF(19, 10, 4, 4), 90, 180);
        ticket.lineTo(21, 18);
        ticket.lineTo(3, 18);
        ticket.lineTo(3, 14);
        ticket.arcTo(QRectF(1, 10, 4, 4), -90, 180);
        ticket.closeSubpath();
        p.drawPath(ticket);
        // A thinner dotted pen for the tear line; it comes last because it replaces the pen of the
        // outline.
        p.setPen(QPen(color, 1.5, Qt::DotLine, Qt::RoundCap));
        p.drawLine(QPointF(15, 7.5), QPointF(15, 16.5));
        return;
    }
    case Icons::Kind::Flash:
    case Icons::Kind::FlashOff: {
        QPolygonF bolt { QPointF(13.5, 2.5), QPointF(5.5, 13.5), QPointF(11.5, 13.5),
            QPointF(10.5, 21.5), QPointF(18.5, 10.5), QPointF(12.5, 10.5) };
        // The bolt is filled only when on; hollow, it leaves the stroke across it visible.
        if (kind == Icons::Kind::Flash)
            p.setBrush(color);
        p.drawPolygon(bolt);
        if (kind == Icons::Kind::FlashOff)
            p.drawLine(QPointF(4, 4), QPointF(20, 20));
        return;
    }
    case Icons::Kind::Camera:
    case Icons::Kind::CameraSwitch: {
        QPainterPath body;
        body.moveTo(3, 8);
        body.lineTo(7.5, 8);
        body.lineTo(9, 5.5);
        body.lineTo(15, 5.5);
        body.lineTo(16.5, 8);
        body.lineTo(21, 8);
        body.lineTo(21, 19);
        body.lineTo(3, 19);
        body.closeSubpath();
        p.drawPath(body);
        if (kind == Icons::Kind::Camera) {
            p.drawEllipse(QPointF(12, 13.5), 3.3, 3.3);
        } else {
            // The same two arcs as in Sync, here around the lens centre at (12, 13.5).
            p.drawArc(QRectF(8.5, 10, 7, 7), 30 * 16, 150 * 16);
            p.drawArc(QRectF(8.5, 10, 7, 7), 210 * 16, 150 * 16);
            p.drawLine(QPointF(15, 11.2), QPointF(15.6, 13.3));
            p.drawLine(QPointF(9, 15.8), QPointF(8.4, 13.7));
        }
        return;
    }
    case Icons::Kind::Error:
        p.drawEllipse(QRectF(3, 3, 18, 18));
        // Info's circle with its mark upside down: the line above, the dot below.
        p.drawLine(QPointF(12, 7.5), QPointF(12, 13));
        p.setBrush(color);
        p.drawEllipse(QPointF(12, 16.5), 0.6, 0.6);
        return;
    }
}

// Draws its icon at whatever size and scale it is shown, and keeps what it drew: an icon drawn
// anew for each paint is a new pixmap to Qt, whose pixmap cache keeps each one until its limit
// is full. Copies of the icon share the engine and so what it drew.
class DrawnIconEngine final : public QIconEngine
{
public:
    // `size` is only what availableSizes reports; drawing follows the size Qt asks for.
    DrawnIconEngine(Icons::Kind kind, const QColor &color, int size)
        : m_kind(kind)
        , m_color(color)
        , m_size(size)
    { }

    // A clone starts with an empty store and draws its pixmaps again when asked.
    QIconEngine *clone() const override { return new DrawnIconEngine(m_kind, m_color, m_size); }
    // Names the kind of engine, not the picture, so it is the same for every icon.
    QString key() const override { return QStringLiteral("KavrinDrawnIcon"); }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // A 20 x 20 rect on a screen with ratio 2 needs a pixmap of 40 x 40 pixels to look sharp.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = scaledPixmap(rect.size() * ratio, mode, state, ratio);
        // The ratio is set on this copy, which detaches from the shared data, so the kept pixmap
        // stays at ratio 1.
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return { QSize(m_size, m_size) };
    }

    void virtual_hook(int id, void *data) override
    {
        // `data` has this argument type only for this hook, so the cast must stay inside the
        // check. The result goes back through `arg`; other hooks are left to the base class.
        if (id == QIconEngine::ScaledPixmapHook) {
            auto *arg = static_cast<QIconEngine::ScaledPixmapArgument *>(data);
            arg->pixmap = scaledPixmap(arg->size, arg->mode, arg->state, arg->scale);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal)
    {
        // `size` is in device pixels already; a square icon fills the smaller side.
        const int side = std::max(1, std::min(size.width(), size.height()));
        // Only the disabled mode looks different: active and selected are drawn as normal, and on
        // and off are alike.
        const bool disabled = mode == QIcon::Disabled;
        // `side` is at least 1, so the sign keeps the two looks apart: 24 is the normal icon and
        // -24 the disabled one.
        const int key = disabled ? -side : side;
        // A screen shows an icon at one or two sizes; this bounds what a resized view leaves.
        constexpr qsizetype MostKept = 8;
        if (const auto it = m_drawn.constFind(key); it != m_drawn.cend())
            return *it;
        // A ninth entry empties the whole store, and sizes still in use are drawn once more.
        // Pixmaps already handed out stay valid, since QPixmap shares its data.
        if (m_drawn.size() >= MostKept)
            m_drawn.clear();
        QPixmap pixmap(side, side);
        // A new QPixmap's contents are undefined until it is filled.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(side / 24.0, side / 24.0);
        // A disabled control's icon is its own, faded, as the style fades its text.
        QColor color = m_color;
        // The fade multiplies the colour's own alpha, so 1.0 becomes 0.38 and 0.5 becomes 0.19.
        if (disabled)
            color.setAlphaF(color.alphaF() * 0.38);
        draw(painter, m_kind, color);
        // The painter has to finish before the pixmap is copied into the store and returned.
        painter.end();
        m_drawn.insert(key, pixmap);
        return pixmap;
    }

    // Kind and colour never change in an engine, so the store's key needs only the side and the
    // look.
    const Icons::Kind m_kind;
    const QColor m_color;
    const int m_size;
    // By side in device pixels, negative for the disabled look.
    QHash<int, QPixmap> m_drawn;
};

} // namespace

QIcon Icons::icon(Kind kind, const QColor &color, int size)
{
    // QIcon takes ownership of the engine. Each call makes a new one with an empty store, so
    // keeping the icon, or copying it, is what saves redrawing.
    return QIcon(new DrawnIconEngine(kind, color, size));
}

} // namespace kavrin::app
