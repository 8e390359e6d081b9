/*
 * Turns a picture into black and white dots and those dots into a ^GF command, and reads such a
 * command back. Bits is what passes between the steps: dither fills it, field compresses and
 * encodes its rows, and read undoes field, checking each part before it trusts the next. The
 * command holds no width, only bytes per row, so read needs the width from its caller. Both
 * directions share crc, taken over the Base64 text and not over the rows.
 */
#include "printing/zplgraphic.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace kavrin::app {
namespace {

// What a ^GF command's data may be: a graphic as large as a 9 x 4 inch label at 300 dpi.
constexpr qsizetype MostBytes = 2700 * 1200 / 8 + 1;

} // namespace

ZplGraphic::Bits ZplGraphic::dither(const QImage &image, QSize size)
{
    Bits bits;
    if (image.isNull() || size.isEmpty())
        return bits;
    bits.width = size.width();
    bits.height = size.height();
    bits.rows = QByteArray(qsizetype(bits.bytesPerRow()) * bits.height, '\0');

    // On white first: a transparent logo's clear parts are the label's paper.
    QImage flat(size, QImage::Format_RGB32);
    // A new QImage's pixels are uninitialised, so the fill must come before the drawing.
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), size), image);
    }
    const int width = bits.width;
    // The error carried to this row and the next, one more on each side.
    std::vector<float> here(size_t(width) + 2, 0.0f);
    std::vector<float> next(size_t(width) + 2, 0.0f);
    for (int y = 0; y < bits.height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(flat.constScanLine(y));
        std::fill(next.begin(), next.end(), 0.0f);
        char *row = bits.rows.data() + qsizetype(y) * bits.bytesPerRow();
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            // Rec. 709 luma, 0 black to 1 white.
            const float grey
                = (0.2126f * qRed(pixel) + 0.7152f * qGreen(pixel) + 0.0722f * qBlue(pixel))
                / 255.0f;
            // The index is one ahead of x, so the shares for x - 1 and x + 1 stay inside the
            // buffers at both edges. A grey of 0.4 turns black and leaves an error of 0.4, of
            // which 0.175 goes to the dot on its right.
            const float wanted = grey + here[size_t(x) + 1];
            const bool black = wanted < 0.5f;
            const float error = wanted - (black ? 0.0f : 1.0f);
            // Dot 10 is bit 0x20 of byte 1: 10 / 8 is 1, and 0x80 >> 2 is 0x20.
            if (black)
                row[x / 8] = char(quint8(row[x / 8]) | (0x80 >> (x % 8)));
            here[size_t(x) + 2] += error * 7.0f / 16.0f;
            next[size_t(x)] += error * 3.0f / 16.0f;
            next[size_t(x) + 1] += error * 5.0f / 16.0f;
            next[size_t(x) + 2] += error * 1.0f / 16.0f;
        }
        // The row below starts from the errors gathered for it; the used buffer is cleared at the
        // top of the loop.
        std::swap(here, next);
    }
    return bits;
}

quint16 ZplGraphic::crc(const QByteArray &text)
{
    quint16 crc = 0;
    for (const char c : text) {
        crc ^= quint16(quint8(c)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

QString ZplGraphic::field(const Bits &bits)
{
    const qsizetype total = bits.rows.size();
    // qCompress puts the length before zlib's own stream: the printer wants the stream alone.
    const QByteArray encoded = qCompress(bits.rows, 9).mid(4).toBase64();
    return QStringLiteral("^GFA,%1,%1,%2,:Z64:%3:%4")
        .arg(total)
        .arg(bits.bytesPerRow())
        .arg(QString::fromLatin1(encoded),
            QString::number(crc(encoded), 16).rightJustified(4, QLatin1Char('0')).toUpper());
}

std::optional<ZplGraphic::Bits> ZplGraphic::read(QStringView command, int width)
{
    if (!command.startsWith(u"^GFA,") || width <= 0)
        return std::nullopt;
    const QList<QStringView> parts = command.mid(5).split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    bool ok = false;
    const qsizetype total = parts.at(0).toLongLong(&ok);
    // The size is bounded before anything is decoded, and both totals must agree.
    if (!ok || total <= 0 || total > MostBytes || parts.at(1).toLongLong() != total)
        return std::nullopt;
    const int perRow = parts.at(2).toInt(&ok);
    // A width of 10 dots needs 2 bytes a row, and the total must be whole rows.
    if (!ok || perRow != (width + 7) / 8 || total % perRow != 0)
        return std::nullopt;
    const QStringView data = parts.at(3);
    if (!data.startsWith(u":Z64:"))
        return std::nullopt;
    // Base64 has no colon, so the last one stands before the CRC.
    const qsizetype end = data.lastIndexOf(u':');
    if (end < 5 || data.size() - end - 1 != 4)
        return std::nullopt;
    const QByteArray encoded = data.mid(5, end - 5).toLatin1();
    if (QString::number(crc(encoded), 16).rightJustified(4, QLatin1Char('0')).toUpper()
        != data.mid(end + 1).toString().toUpper())
        return std::nullopt;
    const auto compressed
        = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    if (!compressed)
        return std::nullopt;
    // Puts back the big-endian length that field cut off, which qUncompress expects: 405000
    // becomes 00 06 2E 08.
    QByteArray sized(4, '\0');
    sized[0] = char((total >> 24) & 0xff);
    sized[1] = char((total >> 16) & 0xff);
    sized[2] = char((total >> 8) & 0xff);
    sized[3] = char(total & 0xff);
    const QByteArray rows = qUncompress(sized + *compressed);
    // Also catches a failed decompression, which gives an empty array, as total is above zero.
    if (rows.size() != total)
        return std::nullopt;
    return Bits { width, int(total / perRow), rows };
}

} // namespace kavrin::app
