/*
 * Paints a label layout, scaled to the widget, on a rounded card with a shadow behind it. setLabel
 * stores the layout and asks for new geometry as well as a repaint, since another label can need
 * another height. heightForWidth tells the parent layout how tall the widget wants to be;
 * labelRect then fits the label into the room actually given, and paintEvent draws into that
 * rectangle.
 */
#include "app/screens/common/labelpreview.h"

#include "app/screens/common/colorclass.h"
#include "printing/labelpainter.h"

#include <QPainter>
#include <QPainterPath>

namespace kavrin::app {
namespace {

constexpr int Margin = 6;
// A label taller than wide would otherwise take the whole panel.
constexpr qreal MaxHeightPerWidth = 1.0;

} // namespace

LabelPreview::LabelPreview(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("labelPreview"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

LabelPreview::~LabelPreview() = default;

void LabelPreview::setLabel(LabelLayout label, const QString &sizeText)
{
    m_label = std::move(label);
    setAccessibleName(tr("Label Preview"));
    setAccessibleDescription(sizeText);
    updateGeometry();
    update();
}

int LabelPreview::heightForWidth(int width) const
{
    if (m_label.printWidth <= 0)
        return 0;
    // A label 400 wide and 200 long has a ratio of 0.5, so a widget 212 wide asks for 200 * 0.5 +
    // 12 = 112. One 400 wide and 800 long is capped at 1.0 and asks for 212.
    const qreal ratio = qMin(MaxHeightPerWidth, qreal(m_label.labelLength) / m_label.printWidth);
    return qRound((width - 2 * Margin) * ratio) + 2 * Margin;
}

QSize LabelPreview::sizeHint() const
{
    return QSize(320, heightForWidth(320));
}

QRectF LabelPreview::labelRect() const
{
    if (m_label.printWidth <= 0 || m_label.labelLength <= 0)
        return {};
    const QRectF room = QRectF(rect()).adjusted(Margin, Margin, -Margin, -Margin);
    const qreal scale
        = qMin(room.width() / m_label.printWidth, room.height() / m_label.labelLength);
    const QSizeF size(m_label.printWidth * scale, m_label.labelLength * scale);
    // Centred across but kept at the top: spare height is left below the label.
    return QRectF(QPointF(room.center().x() - size.width() / 2, room.top()), size);
}

void LabelPreview::paintEvent(QPaintEvent *)
{
    const QRectF area = labelRect();
    if (area.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A label on the desk: a soft shadow and a thin edge.
    QPainterPath shadow;
    shadow.addRoundedRect(area.translated(0, 2).adjusted(-1, -1, 1, 1), 6, 6);
    painter.fillPath(shadow, QColor(14, 18, 27, 28));
    QPainterPath card;
    card.addRoundedRect(area, 6, 6);
    // The clip cuts the label's square corners to the card. It has to be off again before the edge
    // is drawn, or the outer half of that line would be cut away.
    painter.setClipPath(card);
    LabelPainter::paint(painter, m_label, area);
    painter.setClipping(false);
    painter.setPen(QPen(QColor::fromRgba(ColorClass::strokeMain), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(card);
}

} // namespace kavrin::app
