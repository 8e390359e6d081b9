/*
 * Paints the latest camera picture, the scanning frame and the prompt, in that order, each over
 * the one before. The setters only store their value and ask for an update, so frames that arrive
 * faster than the widget repaints simply replace each other. resized() passes on each new size.
 */
#include "app/screens/qr_scanner/widgets/scannerpreview.h"

#include "app/screens/qr_scanner/widgets/scanneroverlay.h"

#include <QPainter>
#include <QResizeEvent>

namespace kavrin::app {

ScannerPreview::ScannerPreview(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("scannerPreview"));
    // Qt no longer clears the background, so paintEvent() must cover the whole widget itself; its
    // black fill does so even without a picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 200);
}

ScannerPreview::~ScannerPreview() = default;

void ScannerPreview::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void ScannerPreview::setPrompt(const QString &prompt)
{
    m_prompt = prompt;
    setAccessibleName(prompt);
    update();
}

void ScannerPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_picture.isNull()) {
        // The decoder made the picture at this view's size; a resize redraws it scaled until
        // the next frame arrives.
        painter.drawImage(rect(), m_picture);
    }
    ScannerOverlay::paint(painter, size());

    QFont font = painter.font();
    font.setPixelSize(15);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    // The padding is 16 at each side and 10 above and below. A text of 200 by 18 gives a box of
    // 232 by 38, placed at (84, 412) in a view of 400 by 500.
    const QSize box(metrics.horizontalAdvance(m_prompt) + 32, metrics.height() + 20);
    const QRect label(QPoint((width() - box.width()) / 2, height() - 50 - box.height()), box);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 180));
    painter.drawRoundedRect(label, 10, 10);
    painter.setPen(Qt::white);
    painter.drawText(label, Qt::AlignCenter, m_prompt);
}

void ScannerPreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Q_EMIT resized(event->size());
}

} // namespace kavrin::app
