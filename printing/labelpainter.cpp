#include "printing/labelpainter.h"

#include "printing/labellayout.h"
#include "printing/qrmatrix.h"

#include <QFontMetricsF>
#include <QPainter>

#include <optional>

namespace kavrin::app {

QRectF LabelPainter::textBox(const LabelLayout &label, const LabelText &text)
{
    return QRectF(text.x, text.y, label.blockWidth(text), text.height * text.lines);
}

QFont LabelPainter::font(int height, int width)
{
    // A font the machine lacks a character of falls back to one that has it (CJK names too).
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qMax(1, height));
    font.setWeight(QFont::DemiBold);
    // ZPL's font 0 is tall and narrow: a character about as wide as `width` dots.
    font.setStretch(qBound(50, int(100.0 * width / (qMax(1, height) * 0.75)), 150));
    // A ZPL font's height holds its descenders: so does the drawn line's.
    const qreal line = QFontMetricsF(font).height();
    if (line > height)
        font.setPixelSize(qMax(1, int(height * height / line)));
    return font;
}

qreal LabelPainter::advance(const QString &text, int height, int width)
{
    // Drawn scaled, the text is a little wider than measured unscaled: a twentieth to spare.
    return QFontMetricsF(font(height, width)).horizontalAdvance(text) * 1.05;
}

LabelLayout LabelPainter::fitted(const LabelLayout &label)
{
    return LabelFit::fit(label, &LabelPainter::advance);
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

    // A designed badge's bands in their colours and its logo in its own, under the text.
    for (const LabelBox &box : label.boxes)
        painter.fillRect(QRectF(box.x, box.y, box.width, box.height), QColor::fromRgba(box.color));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const LabelImage &image : label.images)
        painter.drawImage(QRectF(image.x, image.y, image.width, image.height), image.picture());

    // The QR code, module by module, as ^BQN draws it.
    std::optional<QrMatrix> code;
    if (label.hasQr)
        code = QrMatrix::encode(label.qrData, QrMatrix::Correction::Q);
    if (code) {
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

    // Each line in a font of its height, narrowed to its character width, fitted to its block.
    const LabelLayout drawn = fitted(label);
    for (const LabelText &text : drawn.texts) {
        painter.setPen(QColor::fromRgba(text.color));
        painter.setFont(font(text.height, text.width));
        const QRectF box = textBox(drawn, text);
        const QString printable = LabelFit::printable(text.text);
        QStringList lines { printable };
        if (text.lines > 1) {
            lines = LabelFit::wrapped(
                printable, drawn.blockWidth(text), text.height, text.width, &LabelPainter::advance);
        }
        painter.save();
        painter.setClipRect(box);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QRectF row(box.left(), box.top() + i * text.height, box.width(), text.height);
            const Qt::Alignment align = text.align == LabelText::Align::Center ? Qt::AlignHCenter
                : text.align == LabelText::Align::Right                        ? Qt::AlignRight
                                                                               : Qt::AlignLeft;
            painter.drawText(row, align | Qt::AlignTop | Qt::TextSingleLine, lines.at(i));
        }
        painter.restore();
    }
    painter.restore();
}

QImage LabelPainter::render(const LabelLayout &label, qreal dotsPerInch)
{
    const qreal scale = dotsPerInch / label.dotsPerInch;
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
