#include "app/core/printing/labelpainter.h"

#include "app/core/printing/qrmatrix.h"

#include <QPainter>

#include <optional>

namespace kavrin::app {

QRectF LabelPainter::textBox(const LabelLayout &label, const LabelText &text)
{
    return QRectF(text.x, text.y, label.blockWidth(text), text.height);
}

void LabelPainter::paint(QPainter &painter, const LabelLayout &label, const QRectF &target)
{
    if (label.printWidth <= 0 || label.labelLength <= 0 || target.isEmpty())
        return;
    const qreal scale
        = qMin(target.width() / label.printWidth, target.height() / label.labelLength);
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, label.printWidth, label.labelLength), Qt::white);

    // The QR code, module by module, as ^BQN draws it.
    if (const std::optional<QrMatrix> code
        = QrMatrix::encode(label.qrData, QrMatrix::Correction::Q)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        const int module = label.magnification;
        for (int y = 0; y < code->width(); ++y) {
            for (int x = 0; x < code->width(); ++x) {
                if (code->isDark(x, y))
                    painter.drawRect(
                        QRectF(label.qrX + x * module, label.qrY + y * module, module, module));
            }
        }
    }

    // Each line in a font of its height, narrowed to its character width, cut at the margin.
    painter.setPen(Qt::black);
    for (const LabelText &text : label.texts) {
        QFont font(QStringLiteral("Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(qMax(1, text.height));
        font.setWeight(QFont::DemiBold);
        // ZPL's font 0 is tall and narrow: a character about as wide as `width` dots.
        font.setStretch(qBound(50, int(100.0 * text.width / (text.height * 0.75)), 150));
        painter.setFont(font);
        const QRectF box = textBox(label, text);
        // One line, as the printer's field block holds it; what does not fit is cut.
        QString line = text.text;
        for (QChar &c : line) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                c = QLatin1Char(' ');
        }
        painter.save();
        painter.setClipRect(box);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line);
        painter.restore();
    }
    painter.restore();
}

QImage LabelPainter::render(const LabelLayout &label, qreal dotsPerInch)
{
    const qreal scale = dotsPerInch / LabelLayout::DotsPerInch;
    QImage image(qMax(1, qRound(label.printWidth * scale)),
        qMax(1, qRound(label.labelLength * scale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    QPainter painter(&image);
    paint(painter, label, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

} // namespace kavrin::app
