#include "printing/pngreader.h"

#include <libdeflate.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace kavrin::app {
namespace {

constexpr unsigned char Signature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };

quint32 bigEndian(const unsigned char *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

int paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

// Undoes the filter of one row, in place, against the row above it (zeros for the first).
bool unfilter(unsigned char filter, unsigned char *row, const unsigned char *above, size_t length,
    size_t pixel)
{
    switch (filter) {
    case 0:
        return true;
    case 1:
        for (size_t x = pixel; x < length; ++x)
            row[x] = static_cast<unsigned char>(row[x] + row[x - pixel]);
        return true;
    case 2:
        for (size_t x = 0; x < length; ++x)
            row[x] = static_cast<unsigned char>(row[x] + above[x]);
        return true;
    case 3:
        for (size_t x = 0; x < length; ++x) {
            const int left = x >= pixel ? row[x - pixel] : 0;
            row[x] = static_cast<unsigned char>(row[x] + ((left + above[x]) >> 1));
        }
        return true;
    case 4:
        for (size_t x = 0; x < length; ++x) {
            const int left = x >= pixel ? row[x - pixel] : 0;
            const int corner = x >= pixel ? above[x - pixel] : 0;
            row[x] = static_cast<unsigned char>(row[x] + paeth(left, above[x], corner));
        }
        return true;
    default:
        return false;
    }
}

// Adds one row's pixels to the sums of the kept pixels that cover them, each colour weighted by
// its alpha, so that a clear pixel lends no colour to its neighbours.
template<int Channels, typename Sum>
void addRow(
    const unsigned char *pixels, quint32 width, const int *column, Sum *sums, quint32 *counts)
{
    for (quint32 x = 0; x < width; ++x, pixels += Channels) {
        const quint32 a = Channels == 2 ? pixels[1] : Channels == 4 ? pixels[3] : 255;
        const quint32 r = pixels[0];
        const quint32 g = Channels >= 3 ? pixels[1] : r;
        const quint32 b = Channels >= 3 ? pixels[2] : r;
        Sum *sum = sums + size_t(column[x]) * 4;
        sum[0] += r * a;
        sum[1] += g * a;
        sum[2] += b * a;
        sum[3] += a;
        ++counts[column[x]];
    }
}

// Unfilters the rows and averages them into a picture of `kept`, adding into sums of `Sum`.
template<typename Sum>
std::optional<QImage> scaleRows(
    unsigned char *rows, quint32 width, quint32 height, int channels, QSize kept)
{
    const size_t stride = size_t(width) * size_t(channels);
    const size_t keptWidth = size_t(kept.width());
    std::vector<int> column(width);
    for (quint32 x = 0; x < width; ++x)
        column[x] = int(quint64(x) * keptWidth / width);
    std::vector<Sum> sums(keptWidth * 4);
    std::vector<quint32> counts(keptWidth);
    QImage image(kept, QImage::Format_ARGB32);
    if (image.isNull())
        return std::nullopt;
    std::vector<unsigned char> zeros(stride, 0);
    const unsigned char *above = zeros.data();
    int keptRow = 0;
    for (quint32 y = 0; y < height; ++y) {
        unsigned char *row = rows + size_t(y) * (stride + 1);
        if (!unfilter(row[0], row + 1, above, stride, size_t(channels)))
            return std::nullopt;
        const unsigned char *pixels = row + 1;
        above = pixels;
        switch (channels) {
        case 1:
            addRow<1, Sum>(pixels, width, column.data(), sums.data(), counts.data());
            break;
        case 2:
            addRow<2, Sum>(pixels, width, column.data(), sums.data(), counts.data());
            break;
        case 3:
            addRow<3, Sum>(pixels, width, column.data(), sums.data(), counts.data());
            break;
        default:
            addRow<4, Sum>(pixels, width, column.data(), sums.data(), counts.data());
            break;
        }
        const int target = int(quint64(y + 1) * quint64(kept.height()) / height);
        if (target == keptRow && y + 1 < height)
            continue;
        // The source rows of kept row `keptRow` are all in: it is written, and the sums start
        // again.
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(keptRow));
        for (size_t x = 0; x < keptWidth; ++x) {
            const Sum *sum = &sums[x * 4];
            const quint64 n = std::max<quint64>(1, counts[x]);
            const quint64 alpha = sum[3];
            out[x] = alpha == 0 ? qRgba(0, 0, 0, 0)
                                : qRgba(int(sum[0] / alpha), int(sum[1] / alpha),
                                    int(sum[2] / alpha), int(alpha / n));
        }
        std::fill(sums.begin(), sums.end(), 0);
        std::fill(counts.begin(), counts.end(), 0);
        keptRow = std::min(target, kept.height() - 1);
    }
    return image;
}

struct FreeDecompressor
{
    void operator()(libdeflate_decompressor *d) const { libdeflate_free_decompressor(d); }
};

} // namespace

std::optional<QImage> PngReader::read(const QByteArray &png, QSize bound)
{
    const auto *data = reinterpret_cast<const unsigned char *>(png.constData());
    const size_t size = size_t(png.size());
    if (size < sizeof(Signature) || std::memcmp(data, Signature, sizeof(Signature)) != 0
        || bound.isEmpty())
        return std::nullopt;

    // The chunks: IHDR first, then the IDATs in one run; anything else is passed over.
    quint32 width = 0;
    quint32 height = 0;
    int channels = 0;
    std::vector<unsigned char> compressed;
    bool header = false;
    bool ended = false;
    for (size_t at = sizeof(Signature); at + 12 <= size;) {
        const quint32 length = bigEndian(data + at);
        const unsigned char *type = data + at + 4;
        if (length > size - at - 12)
            return std::nullopt;
        const unsigned char *body = data + at + 8;
        if (!header) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13)
                return std::nullopt;
            width = bigEndian(body);
            height = bigEndian(body + 4);
            const unsigned char depth = body[8];
            const unsigned char colour = body[9];
            // Compression 0, filter method 0, no interlace: the kind this reader takes.
            if (depth != 8 || body[10] != 0 || body[11] != 0 || body[12] != 0)
                return std::nullopt;
            channels = colour == 0 ? 1 : colour == 4 ? 2 : colour == 2 ? 3 : colour == 6 ? 4 : 0;
            // Each side first: two of PNG's 32-bit sides multiplied overflow.
            if (channels == 0 || width == 0 || height == 0 || width > MostSide || height > MostSide
                || qint64(width) * qint64(height) > MostPixels)
                return std::nullopt;
            header = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            compressed.insert(compressed.end(), body, body + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
            break;
        } else if (std::memcmp(type, "PLTE", 4) == 0 || std::memcmp(type, "tRNS", 4) == 0) {
            // A transparent colour, or a palette in an image that needs none: Qt's reader knows.
            return std::nullopt;
        }
        at += 12 + size_t(length);
    }
    if (!header || !ended || compressed.empty())
        return std::nullopt;

    const size_t stride = size_t(width) * size_t(channels);
    const size_t expected = size_t(height) * (stride + 1);
    // Not cleared first: the inflater writes every byte of it, or the read fails.
    const std::unique_ptr<unsigned char[]> rows(new (std::nothrow) unsigned char[expected]);
    if (!rows)
        return std::nullopt;
    const std::unique_ptr<libdeflate_decompressor, FreeDecompressor> inflater(
        libdeflate_alloc_decompressor());
    if (!inflater)
        return std::nullopt;
    size_t inflated = 0;
    if (libdeflate_zlib_decompress(
            inflater.get(), compressed.data(), compressed.size(), rows.get(), expected, &inflated)
            != LIBDEFLATE_SUCCESS
        || inflated != expected)
        return std::nullopt;
    compressed = {};

    // Each source pixel adds to the kept pixel that covers it.
    const QSize full { static_cast<int>(width), static_cast<int>(height) };
    const QSize kept = full.width() <= bound.width() && full.height() <= bound.height()
        ? full
        : full.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    // The sums of a kept pixel fit 32 bits while it covers fewer than 66,000 pixels: the
    // common case, and the faster one.
    const quint64 cell
        = quint64(width / quint32(kept.width()) + 1) * quint64(height / quint32(kept.height()) + 1);
    std::optional<QImage> image = cell * 255 * 255 < (quint64(1) << 32)
        ? scaleRows<quint32>(rows.get(), width, height, channels, kept)
        : scaleRows<quint64>(rows.get(), width, height, channels, kept);
    if (!image)
        return std::nullopt;
    if (channels == 1 || channels == 3)
        return image->convertToFormat(QImage::Format_RGB32);
    return image;
}

} // namespace kavrin::app
