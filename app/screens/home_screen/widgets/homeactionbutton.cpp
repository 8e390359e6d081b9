/*
 * Paints the home screen's buttons by hand in three styles: two cards and a small item with a
 * wrapping label. Hover events run one animation between 0 and 1; each step goes through
 * applyProgress(), which sets the shadow and asks for a repaint, and paintEvent() turns the same
 * value into a scale. The size methods measure with the fonts, margins and label text that
 * paintEvent() draws with, so a change to one side has to be made on the other.
 */
#include "app/screens/home_screen/widgets/homeactionbutton.h"

#include "app/screens/common/activityspinner.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/styledlabel.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace kavrin::app {
namespace {
// Room around the drawing for it to grow into, with more below for the shadow.
constexpr int Inset = 10;
// Used below cards only; an item keeps the plain Inset on all four sides.
constexpr int ShadowRoom = 26;
const QColor DisabledGrey(0xC0, 0xC4, 0xCC);
// The room an item's label has beside its edges.
constexpr int LabelMargin = 4;
// Where an item's label starts below its top edge, under the icon, and the least an item is.
constexpr int LabelTop = 46;
// This is the full widget height, insets included. The fixed parts take 2 * 10 + 46 + 4 = 70, so a
// label up to 26 high fits in 96, and one 34 high makes the item 104.
constexpr int ItemHeight = 96;
constexpr QChar SoftHyphen(0x00AD);

QFont itemFont(const QFont &font)
{
    return sizedFont(font, 14, QFont::DemiBold);
}

QFont cardTitleFont(const QFont &font)
{
    return sizedFont(font, 22, QFont::Bold);
}

QFont cardSubtitleFont(const QFont &font)
{
    return sizedFont(font, 15, QFont::Normal);
}

// An item's label as drawn: broken at spaces and where a translation allows it with a soft hyphen
// ("Selbst­bedienung"), never at a hyphen: "Self-Service / Mode", not "Self- / Service / Mode".
QString itemLabel(const QString &title)
{
    return QString(title).replace(QLatin1Char('-'), QChar(0x2011));
}
} // namespace

HomeActionButton::HomeActionButton(
    Style style, Icons::Kind icon, const QString &title, const QString &subtitle, QWidget *parent)
    : QAbstractButton(parent)
    , m_style(style)
    , m_icon(icon)
    , m_title(title)
    , m_subtitle(subtitle)
    , m_animation(new QVariantAnimation(this))
    , m_shadow(new QGraphicsDropShadowEffect(this))
{
    setText(title);
    setAccessibleName(title);
    if (!subtitle.isEmpty())
        setAccessibleDescription(subtitle);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    m_animation->setDuration(200);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &value) { applyProgress(value.toReal()); });
    setGraphicsEffect(m_shadow);
    if (style == Style::Item) {
        // Only items get a ring, so m_spinner stays null for both cards and setBusy() has to check
        // it.
        m_spinner = new ActivitySpinner(9, QColor::fromRgba(ColorClass::primaryBase), this);
        m_spinner->hide();
    }
    // Puts the shadow in its resting state; the animation emits nothing until the first hover.
    applyProgress(0);
}

HomeActionButton::~HomeActionButton() = default;

// For an item this calls minimumSizeHint(), while for a card minimumSizeHint() calls back here.
// Each style crosses over in one direction only, so the two never recurse; keep it that way when
// changing either.
QSize HomeActionButton::sizeHint() const
{
    if (m_style == Style::Item) {
        const int width = qMax(120, minimumSizeHint().width());
        return QSize(width, heightForWidth(width));
    }
    return QSize(360, 160 + Inset + ShadowRoom);
}

int HomeActionButton::heightForWidth(int width) const
{
    if (m_style != Style::Item)
        return -1;
    // The same width that paintEvent() gives the label: a 120 wide item leaves 120 - 2 * (10 + 4)
    // = 92. The lower bound of 1 keeps the rectangle valid for tiny widths, and its huge height
    // lets the text wrap freely.
    const int room = qMax(1, width - 2 * (Inset + LabelMargin));
    const QRect label
        = QFontMetrics(itemFont(font()))
              .boundingRect(QRect(0, 0, room, 100000),
                  Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, itemLabel(m_title));
    // The label's last line keeps its descenders, with a little air below them.
    return qMax(ItemHeight, 2 * Inset + LabelTop + label.height() + 4);
}

QSize HomeActionButton::minimumSizeHint() const
{
    if (m_style != Style::Item) {
        // A card's title and subtitle are one line each.
        const int text = qMax(QFontMetrics(cardTitleFont(font())).horizontalAdvance(m_title),
            QFontMetrics(cardSubtitleFont(font())).horizontalAdvance(m_subtitle));
        // 48 is the 24 unit margin on both sides of a card's text, and 2 is slack against
        // rounding. A text 200 wide needs 200 + 48 + 20 + 2 = 270.
        return QSize(text + 48 + 2 * Inset + 2, sizeHint().height());
    }
    const QFontMetrics metrics(itemFont(font()));
    int longest = 0;
    const QStringList words = itemLabel(m_title).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        const QStringList pieces = word.split(SoftHyphen);
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            // A piece broken at a soft hyphen ends in a drawn hyphen.
            const QString drawn = i + 1 < pieces.size() ? pieces[i] + QLatin1Char('-') : pieces[i];
            longest = qMax(longest, metrics.horizontalAdvance(drawn));
        }
    }
    // Its height follows its width: the layout asks heightForWidth.
    return QSize(longest + 2 * (Inset + LabelMargin) + 2, ItemHeight);
}

// Changes only the looks: the button stays enabled and can still be clicked. The ring is centred
// from the button's size at the time of this call.
void HomeActionButton::setBusy(bool busy)
{
    m_busy = busy;
    if (m_spinner) {
        m_spinner->setVisible(busy);
        m_spinner->move(width() / 2 - m_spinner->width() / 2, height() / 2 - 24);
    }
    update();
}

// Interpolates the shadow between rest and full hover. Halfway, at 0.5, a scan card has offset 10,
// blur 25 and opacity 0.4. A disabled button gets a fully transparent shadow.
void HomeActionButton::applyProgress(qreal t)
{
    m_progress = t;
    const bool card = m_style != Style::Item;
    const qreal offset = card ? 8 + 4 * t : 2 + 2 * t;
    const qreal blur = card ? 20 + 10 * t : 4 + 8 * t;
    const qreal opacity = m_style == Style::ScanCard ? 0.3 + 0.2 * t
        : m_style == Style::SearchCard               ? 0.1 + 0.1 * t
                                                     : 0.05 + 0.1 * t;
    QColor color = m_style == Style::ScanCard ? QColor::fromRgba(ColorClass::primaryBase)
                                              : QColor(Qt::black);
    color.setAlphaF(float(isEnabled() ? opacity : 0));
    m_shadow->setOffset(0, offset);
    m_shadow->setBlurRadius(blur);
    m_shadow->setColor(color);
    update();
}

void HomeActionButton::enterEvent(QEnterEvent *event)
{
    if (isEnabled()) {
        m_animation->setDirection(QAbstractAnimation::Forward);
        // If the pointer returns while the button is shrinking, the new direction alone turns the
        // running animation round from where it is, without a jump.
        if (m_animation->state() != QAbstractAnimation::Running)
            m_animation->start();
    }
    QAbstractButton::enterEvent(event);
}

void HomeActionButton::leaveEvent(QEvent *event)
{
    m_animation->setDirection(QAbstractAnimation::Backward);
    // A stopped animation started backward begins at 1. Without the check on m_progress, a button
    // that was reset to 0 by being disabled would jump to full size when the pointer leaves.
    if (m_animation->state() != QAbstractAnimation::Running && m_progress > 0)
        m_animation->start();
    QAbstractButton::leaveEvent(event);
}

void HomeActionButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled()) {
            // Stops first, so that no later animation step can overwrite the reset to 0.
            m_animation->stop();
            applyProgress(0);
        }
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    QAbstractButton::changeEvent(event);
}

void HomeActionButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int bottom = m_style == Style::Item ? Inset : ShadowRoom;
    const QRectF area = QRectF(rect()).adjusted(Inset, Inset, -Inset, -bottom);
    const qreal scale = 1 + 0.05 * m_progress;
    // Moves the origin to the centre, scales and moves back, so the drawing grows evenly on all
    // sides. A 360 wide card has an area of 340, which grows by 8.5 on each side and stays within
    // the inset of 10.
    p.translate(area.center());
    p.scale(scale, scale);
    p.translate(-area.center());

    const QColor primary = QColor::fromRgba(ColorClass::primaryBase);
    QPainterPath shape;
    const bool card = m_style != Style::Item;
    shape.addRoundedRect(area, card ? 20 : 14, card ? 20 : 14);
    QColor iconColor = primary;
    QColor titleColor = QColor::fromRgba(ColorClass::textMain);
    QColor subtitleColor = QColor::fromRgba(ColorClass::textMuted);
    if (m_style == Style::ScanCard) {
        QLinearGradient gradient(area.topLeft(), area.bottomRight());
        // From the brand's blue to its deeper shade: the white subtitle stands out on both, as
        // it did not on a blue faded towards white.
        gradient.setColorAt(0, primary);
        gradient.setColorAt(1, QColor::fromRgba(ColorClass::primaryHover));
        p.fillPath(shape, gradient);
        iconColor = titleColor = subtitleColor = Qt::white;
    } else if (m_style == Style::SearchCard) {
        p.fillPath(shape, Qt::white);
        p.setPen(QPen(QColor(0xE2, 0xE4, 0xE9), 1));
        p.drawPath(shape);
    } else if (m_progress > 0) {
        p.fillPath(shape, Qt::white);
    }
    // Has to follow the style branches, since it overrides the colours they chose.
    if (!isEnabled())
        iconColor = titleColor = subtitleColor = DisabledGrey;
    // The ring is white on the scan card, where the primary colour would vanish into the gradient.
    // No brush is set yet, so only the outline is drawn.
    if (hasFocus()) {
        p.setPen(QPen(m_style == Style::ScanCard ? QColor(Qt::white) : primary, 2));
        p.drawPath(QPainterPath(shape).translated(0, 0));
    }

    if (card) {
        const QRectF badge(area.left() + 24, area.top() + 24, 52, 52);
        QColor badgeFill = m_style == Style::ScanCard ? QColor(255, 255, 255, 50) : primary;
        if (m_style == Style::SearchCard)
            badgeFill.setAlphaF(0.1f);
        p.setPen(Qt::NoPen);
        p.setBrush(badgeFill);
        p.drawRoundedRect(badge, 14, 14);
        // The 52 wide badge less 12 on each side leaves exactly the 28 of the icon.
        p.drawPixmap(badge.adjusted(12, 12, -12, -12).toRect(),
            Icons::icon(m_icon, iconColor, 28).pixmap(QSize(28, 28), devicePixelRatioF()));
        p.setFont(cardTitleFont(font()));
        p.setPen(titleColor);
        p.drawText(QRectF(area.left() + 24, area.top() + 92, area.width() - 48, 30),
            Qt::AlignLeft | Qt::AlignVCenter, m_title);
        p.setFont(cardSubtitleFont(font()));
        p.setPen(subtitleColor);
        p.drawText(QRectF(area.left() + 24, area.top() + 120, area.width() - 48, 24),
            Qt::AlignLeft | Qt::AlignVCenter, m_subtitle);
        return;
    }
    // A busy item leaves this space empty for the ring, which is a child widget and paints itself.
    if (!m_busy) {
        const QRectF icon(area.center().x() - 13, area.top() + 12, 26, 26);
        p.drawPixmap(icon.toRect(),
            Icons::icon(m_icon, iconColor, 26).pixmap(QSize(26, 26), devicePixelRatioF()));
    }
    p.setFont(itemFont(font()));
    p.setPen(titleColor);
    // A label wider than the item goes on two lines ("Export / Check-ins").
    p.drawText(QRectF(area.left() + LabelMargin, area.top() + LabelTop,
                   area.width() - 2 * LabelMargin, area.bottom() - area.top() - LabelTop),
        Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, itemLabel(m_title));
}

} // namespace kavrin::app
