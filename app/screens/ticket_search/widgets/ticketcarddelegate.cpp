/*
 * Paints one search result from the model's roles, working inwards from both ends of the card. The
 * avatar stands at the left; the arrow, the ticket label and the printed mark are set from the
 * right, and `right` moves left past the label and the mark when they are drawn. The name and the
 * second line get whatever width remains, so they have to come last. A role without a valid value
 * drops its part and gives its room to the text.
 */
#include "app/screens/ticket_search/widgets/ticketcarddelegate.h"

#include "app/core/utils/showntext.h"

#include "app/models/ticketsearchmodel.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/icons.h"
#include "app/screens/common/styledlabel.h"

#include <QPainter>

namespace kavrin::app {
TicketCardDelegate::TicketCardDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

TicketCardDelegate::~TicketCardDelegate() = default;

// The height is 90 + 10 = 100 whatever the index holds. The search screen's list sets uniform item
// sizes and relies on that: a height that varied by record would misplace the rows.
QSize TicketCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), CardHeight + Gap);
}

void TicketCardDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool participant = index.data(TicketSearchModel::ParticipantRole).toBool();
    const QColor primary = QColor::fromRgba(ColorClass::primaryBase);
    const QColor dark = QColor::fromRgba(ColorClass::primaryDark);
    const QColor text = QColor::fromRgba(ColorClass::textMain);
    const QColor sub = QColor::fromRgba(ColorClass::textSub);
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    // The focus look needs the selection as well, so a row that has the focus without being
    // selected gets the plain border.
    const bool focused = selected && (option.state & QStyle::State_HasFocus);

    // The view goes on to paint other rows with the same painter; the restore at the end undoes
    // the pen, brush, font and render hint set here.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Room for the raised look: a participant's shadow reaches further.
    const QRectF card = QRectF(option.rect.adjusted(4, 2, -4, -Gap - 2));
    // The shadow is the card's shape moved down by three quarters of this, 3 for a participant and
    // 1.5 otherwise, and drawn first so that the card covers all but its lower rim. In a row 100
    // high the card spans 2 to 88 and a participant's shadow ends at 91, still inside the row.
    const int elevation = participant ? 4 : 2;
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(14, 18, 27, participant ? 28 : 18));
    painter->drawRoundedRect(card.translated(0, elevation * 0.75), 12, 12);

    QColor fill = participant ? QColor::fromRgba(ColorClass::primaryTint) : QColor(Qt::white);
    if (hovered || selected)
        fill = fill.darker(103);
    QColor border = participant ? primary : QColor::fromRgba(ColorClass::strokeSoft);
    if (focused)
        border = primary;
    painter->setPen(QPen(border, focused ? 2.0 : 1.0));
    painter->setBrush(fill);
    painter->drawRoundedRect(card, 12, 12);

    // Avatar.
    const QRectF avatar(card.left() + 16, card.center().y() - 24, 48, 48);
    painter->setPen(Qt::NoPen);
    painter->setBrush(participant ? primary : QColor::fromRgba(ColorClass::surfaceHover));
    painter->drawEllipse(avatar);
    const QIcon icon = Icons::icon(participant ? Icons::Kind::Star : Icons::Kind::Person,
        participant ? QColor(Qt::white) : QColor::fromRgba(ColorClass::textSoft), 24);
    // The pixmap is asked for at the device's pixel ratio, so it stays sharp on a dense screen,
    // while 24 remains its size in the painter's units and 12 its half for centring.
    painter->drawPixmap(avatar.center() - QPointF(12, 12),
        icon.pixmap(QSize(24, 24), painter->device()->devicePixelRatioF()));

    // The forward arrow, and the ticket label before it.
    const QRectF arrow(card.right() - 40, card.center().y() - 12, 24, 24);
    painter->drawPixmap(arrow.topLeft(),
        Icons::icon(Icons::Kind::ArrowForward, participant ? primary : sub, 24)
            .pixmap(QSize(24, 24), painter->device()->devicePixelRatioF()));
    // From here on, `right` is the edge up to which the card is still free: at first 40 + 12 = 52
    // in from the card's right side.
    qreal right = arrow.left() - 12;
    const QVariant title = index.data(TicketSearchModel::TicketTitleRole);
    if (title.isValid()) {
        const QFont labelFont = sizedFont(option.font, 12, QFont::DemiBold);
        const QFont numberFont = sizedFont(option.font, 12, QFont::Normal);
        const QFontMetrics labelMetrics(labelFont);
        const QFontMetrics numberMetrics(numberFont);
        const QString number = index.data(TicketSearchModel::TicketNumberRole).toString();
        // The title may take 30 percent of the card, but at least 60: a card 800 wide allows 240,
        // one 150 wide would give 45 and so gets 60.
        const int maxWidth = qMax(60, int(card.width() * 0.3));
        const QString shownTitle
            = labelMetrics.elidedText(shownText(title.toString()), Qt::ElideRight, maxWidth);
        // The title has 10 of padding on either side. The number below is not elided, so a number
        // wider than the padded title sets the width for both.
        const int chipWidth = qMax(labelMetrics.horizontalAdvance(shownTitle) + 20,
            numberMetrics.horizontalAdvance(number));
        // Label, gap and number are centred as one block: with both fonts 15 high it is 15 + 8 + 4
        // + 15 = 42, and the label starts 21 above the middle.
        const qreal top
            = card.center().y() - (labelMetrics.height() + 8 + 4 + numberMetrics.height()) / 2;
        const QRectF chip(right - chipWidth, top, chipWidth, labelMetrics.height() + 8);
        QColor chipFill = participant ? primary : QColor::fromRgba(ColorClass::primaryTint);
        painter->setPen(Qt::NoPen);
        painter->setBrush(chipFill);
        painter->drawRoundedRect(chip, chip.height() / 2, chip.height() / 2);
        painter->setFont(labelFont);
        painter->setPen(participant ? QColor(Qt::white) : primary);
        painter->drawText(chip, Qt::AlignCenter, shownTitle);
        painter->setFont(numberFont);
        painter->setPen(sub);
        painter->drawText(
            QRectF(right - chipWidth, chip.bottom() + 4, chipWidth, numberMetrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, number);
        right -= chipWidth + 16;
    }

    // The printed mark, before the ticket label.
    const QVariant printed = index.data(TicketSearchModel::PrintedRole);
    if (printed.isValid()) {
        const QFont markFont = sizedFont(option.font, 12, QFont::DemiBold);
        const QFontMetrics markMetrics(markFont);
        const QSize iconSize(14, 14);
        // Another desk's name may be long: the mark never takes the attendee's name's room.
        const QString shownMark = markMetrics.elidedText(
            printed.toString(), Qt::ElideRight, qMax(80, int(card.width() * 0.25)));
        // The text starts 27 in (9 of padding, 14 of icon, 4 of gap) and stops 9 before the end. A
        // text of 60 makes the mark 60 + 14 + 24 = 98 wide and leaves it 62, two more than it
        // needs.
        const int width = markMetrics.horizontalAdvance(shownMark) + iconSize.width() + 24;
        const QRectF mark(right - width, card.center().y() - (markMetrics.height() + 8) / 2.0,
            width, markMetrics.height() + 8);
        const QColor success = QColor::fromRgba(ColorClass::successText);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor::fromRgba(ColorClass::successTint));
        painter->drawRoundedRect(mark, mark.height() / 2, mark.height() / 2);
        painter->drawPixmap(QPointF(mark.left() + 9, mark.center().y() - iconSize.height() / 2.0),
            Icons::icon(Icons::Kind::Check, success, iconSize.width())
                .pixmap(iconSize, painter->device()->devicePixelRatioF()));
        painter->setFont(markFont);
        painter->setPen(success);
        painter->drawText(mark.adjusted(iconSize.width() + 13, 0, -9, 0),
            Qt::AlignLeft | Qt::AlignVCenter, shownMark);
        right -= width + 12;
    }

    // Name and second line.
    const qreal left = avatar.right() + 16;
    // `right` is final only now. On a narrow card it may lie left of the text's start, and the
    // width is then held at 0 instead of going negative.
    const int textWidth = qMax(0, int(right - left));
    const QFont nameFont = sizedFont(option.font, 16, QFont::DemiBold);
    const QFont lineFont = sizedFont(option.font, 13, QFont::Normal);
    const QFontMetrics nameMetrics(nameFont);
    const QFontMetrics lineMetrics(lineFont);
    const QVariant second = index.data(TicketSearchModel::SecondLineRole);
    // Without a second line the name alone is centred. With heights of 20 and 16 the block is 40
    // and starts 20 above the middle; a lone name starts 10 above it.
    const qreal block = nameMetrics.height() + (second.isValid() ? 4 + lineMetrics.height() : 0);
    qreal y = card.center().y() - block / 2;
    painter->setFont(nameFont);
    painter->setPen(participant ? dark : text);
    painter->drawText(QRectF(left, y, textWidth, nameMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter,
        nameMetrics.elidedText(
            shownText(index.data(Qt::DisplayRole).toString()), Qt::ElideRight, textWidth));
    if (second.isValid()) {
        y += nameMetrics.height() + 4;
        painter->setFont(lineFont);
        painter->setPen(sub);
        painter->drawText(QRectF(left, y, textWidth, lineMetrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter,
            lineMetrics.elidedText(shownText(second.toString()), Qt::ElideRight, textWidth));
    }
    painter->restore();
}

} // namespace kavrin::app
