/*
 * Paints a two-line button by hand on top of QAbstractButton, which supplies the click, key and
 * focus handling. enterEvent() and leaveEvent() maintain m_hovered, and paintEvent() combines it
 * with isDown() and m_style to pick the colours. minimumSizeHint() and paintEvent() share the font
 * helpers and text margins, so a change to either keeps measured and drawn text in step.
 */
#include "app/screens/badge_display/widgets/actionbutton.h"

#include "app/screens/common/colorclass.h"
#include "app/screens/common/styledlabel.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>

namespace kavrin::app {
namespace {

// The text starts right of the icon's square and keeps this much room on the right.
constexpr int TextLeft = 16 + 48 + 14;
constexpr int TextRight = 16;

QFont titleFontOf(const QFont &font)
{
    return sizedFont(font, 16, QFont::DemiBold);
}

QFont subtitleFontOf(const QFont &font)
{
    return sizedFont(font, 12, QFont::Normal);
}

} // namespace

ActionButton::ActionButton(
    const QString &title, const QString &subtitle, Icons::Kind icon, Style style, QWidget *parent)
    : QAbstractButton(parent)
    , m_subtitle(subtitle)
    , m_icon(icon)
    , m_style(style)
{
    setText(title);
    setAccessibleName(title);
    // The subtitle is merely painted, so this description is what carries it to a screen reader.
    setAccessibleDescription(subtitle);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // The width grows with the layout, while the height stays at the 80 given by sizeHint().
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(14, 18, 27, 25));
    setGraphicsEffect(shadow);
}

ActionButton::~ActionButton() = default;

QSize ActionButton::sizeHint() const
{
    return QSize(320, 80);
}

QSize ActionButton::minimumSizeHint() const
{
    // Title and subtitle are one line each: the button is as wide as the longer.
    const int text = qMax(QFontMetrics(titleFontOf(font())).horizontalAdvance(this->text()),
        QFontMetrics(subtitleFontOf(font())).horizontalAdvance(m_subtitle));
    // With a longer line of 200 this is 78 + 200 + 16 = 294.
    return QSize(TextLeft + text + TextRight, 80);
}

void ActionButton::paintEvent(QPaintEvent *)
{
    const bool primary = m_style == Style::Primary;
    const QColor brand = QColor::fromRgba(ColorClass::primaryBase);
    // Pressed is tested before hovered, because the pointer is normally over the button during a
    // click and both are then true.
    QColor fill = primary ? brand : QColor(Qt::white);
    if (isDown())
        fill = primary ? QColor::fromRgba(ColorClass::primaryDark)
                       : QColor::fromRgba(ColorClass::surfaceHover);
    else if (m_hovered)
        fill = primary ? QColor::fromRgba(ColorClass::primaryHover)
                       : QColor::fromRgba(ColorClass::surfaceSoft);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the border, whose pen is centred on the path and would otherwise
    // be cut at the widget's edge.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(primary ? Qt::NoPen : QPen(QColor::fromRgba(ColorClass::strokeSoft), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, 12, 12);
    if (hasFocus()) {
        // The ring's centre line lies 2 units inside the widget, so it covers units 1 to 3. A
        // primary button needs the darker colour, as the brand colour would vanish on its own
        // fill.
        painter.setPen(QPen(primary ? QColor::fromRgba(ColorClass::primaryDark) : brand, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 11, 11);
    }

    // At a height of 80 the square starts at y = 16 and its centre is (40, 40), which puts the
    // 24-unit icon at (28, 28).
    const QRectF square(16, (height() - 48) / 2.0, 48, 48);
    QColor squareFill = primary ? QColor(255, 255, 255, 50) : brand;
    if (!primary)
        squareFill.setAlphaF(0.1f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(squareFill);
    painter.drawRoundedRect(square, 10, 10);
    const QColor iconColor = primary ? QColor(Qt::white) : brand;
    painter.drawPixmap(square.center() - QPointF(12, 12),
        Icons::icon(m_icon, iconColor, 24).pixmap(QSize(24, 24), devicePixelRatioF()));

    const QFont titleFont = titleFontOf(font());
    const QFont subtitleFont = subtitleFontOf(font());
    const QFontMetrics titleMetrics(titleFont);
    const QFontMetrics subtitleMetrics(subtitleFont);
    const int left = TextLeft;
    const int textWidth = width() - left - TextRight;
    // Centres both lines as one block: with line heights of 20 and 15 the block is 37, the title
    // starts at (80 - 37) / 2 = 21 and the subtitle at 43.
    const int block = titleMetrics.height() + 2 + subtitleMetrics.height();
    const int top = (height() - block) / 2;
    painter.setFont(titleFont);
    painter.setPen(primary ? QColor(Qt::white) : QColor::fromRgba(ColorClass::textMain));
    painter.drawText(QRect(left, top, textWidth, titleMetrics.height()), Qt::AlignLeft,
        titleMetrics.elidedText(text(), Qt::ElideRight, textWidth));
    painter.setFont(subtitleFont);
    // White itself on the brand's blue: any lighter and the small subtitle would not stand out.
    painter.setPen(primary ? QColor(Qt::white) : QColor::fromRgba(ColorClass::textSub));
    painter.drawText(
        QRect(left, top + titleMetrics.height() + 2, textWidth, subtitleMetrics.height()),
        Qt::AlignLeft, subtitleMetrics.elidedText(m_subtitle, Qt::ElideRight, textWidth));
}

void ActionButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ActionButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace kavrin::app
