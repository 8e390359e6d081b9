/*
 * Paints a clickable box with an icon, a title and a wrapped message that depend on one flag.
 * setReady changes the flag and refreshes the accessible name, the geometry and the picture
 * together. messageRect is the shared measure: heightForWidth derives the box's height from it and
 * paintEvent draws the message in it, so both agree on where the lines break.
 */
#include "app/screens/badge_display/widgets/printerstatusbox.h"

#include "app/screens/common/colorclass.h"
#include "app/screens/common/icons.h"
#include "app/screens/common/styledlabel.h"

#include <QPainter>

namespace kavrin::app {
namespace {

constexpr int Padding = 16;
constexpr int IconSize = 24;

} // namespace

PrinterStatusBox::PrinterStatusBox(QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("printerStatusBox"));
    // The title has to be set before setReady, which builds the accessible name from it.
    setText(tr("Printer Status"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setReady(false);
}

PrinterStatusBox::~PrinterStatusBox() = default;

void PrinterStatusBox::setReady(bool ready)
{
    m_ready = ready;
    setAccessibleName(text() + QStringLiteral(": ") + message());
    // The two messages can wrap to different numbers of lines, so the height may change with the
    // flag.
    updateGeometry();
    update();
}

QString PrinterStatusBox::message() const
{
    return m_ready ? tr("Your printer is connected and ready to print badges")
                   : tr("Please setup your printer to enable printing functionality");
}

// Measures the message in its own font below the title's line. At width 320 the text starts at 16
// + 24 + 12 = 52 and has 320 - 52 - 16 = 252 pixels to wrap in. The minimum of 40 keeps the
// wrapping width positive in a very narrow box, and the height of 1000 is only room for measuring:
// the result is as tall as the text.
QRect PrinterStatusBox::messageRect(int width) const
{
    const QFontMetrics title(sizedFont(font(), 15, QFont::DemiBold));
    const QFontMetrics body(sizedFont(font(), 13, QFont::Normal));
    const int left = Padding + IconSize + 12;
    const QRect bounds = body.boundingRect(
        QRect(left, 0, qMax(40, width - left - Padding), 1000), Qt::TextWordWrap, message());
    return bounds.translated(0, Padding + title.height() + 4);
}

int PrinterStatusBox::heightForWidth(int width) const
{
    return messageRect(width).bottom() + Padding;
}

QSize PrinterStatusBox::sizeHint() const
{
    return QSize(320, heightForWidth(320));
}

void PrinterStatusBox::paintEvent(QPaintEvent *)
{
    const QColor color = QColor::fromRgba(m_ready ? ColorClass::success : ColorClass::attention);
    QColor background = color;
    background.setAlphaF(0.1f);
    QColor border = color;
    // The whole button is painted here, so keyboard focus shows only through this stronger,
    // thicker border.
    border.setAlphaF(hasFocus() ? 1.0f : 0.3f);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border, hasFocus() ? 2 : 1));
    painter.setBrush(background);
    // The pen is centred on the path, so an inset of 1 keeps the 2-pixel focus border inside the
    // widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
    painter.drawPixmap(Padding, Padding,
        Icons::icon(m_ready ? Icons::Kind::Check : Icons::Kind::Warning, color, IconSize)
            .pixmap(QSize(IconSize, IconSize), devicePixelRatioF()));

    const int left = Padding + IconSize + 12;
    const QFont titleFont = sizedFont(font(), 15, QFont::DemiBold);
    painter.setFont(titleFont);
    painter.setPen(QColor::fromRgba(ColorClass::textMain));
    // The title's height comes from the same font that messageRect measures, which leaves a gap of
    // 4 before the message.
    painter.drawText(
        QRect(left, Padding, width() - left - Padding, QFontMetrics(titleFont).height()),
        Qt::AlignLeft | Qt::AlignVCenter, text());
    painter.setFont(sizedFont(font(), 13, QFont::Normal));
    painter.setPen(QColor::fromRgba(ColorClass::textSub));
    painter.drawText(messageRect(width()), Qt::TextWordWrap, message());
}

} // namespace kavrin::app
