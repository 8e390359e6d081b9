#pragma once

#include "printing/printing_export.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringView>

#include <optional>

namespace kavrin::app {

// A picture as a label printer prints it: one bit a dot, black or not.
class KAVRIN_PRINTING_EXPORT ZplGraphic
{
public:
    // Rows of whole bytes, the first dot of a row in a byte's highest bit; a set bit is black.
    struct Bits
    {
        int width = 0;
        int height = 0;
        QByteArray rows;

        int bytesPerRow() const { return (width + 7) / 8; }
        bool isBlack(int x, int y) const
        {
            return (quint8(rows.at(y * bytesPerRow() + x / 8)) >> (7 - x % 8)) & 1;
        }
        bool operator==(const Bits &) const = default;
    };

    // `image` scaled to `size` dots, laid on white where it is transparent, and dithered to black
    // and white (Floyd and Steinberg's error diffusion), so greys and colours keep their weight.
    static Bits dither(const QImage &image, QSize size);

    // The ^GF command that prints `bits`: "^GFA,total,total,row," and the rows compressed with
    // zlib in Base64 (":Z64:…:crc"), a third of the size of the same rows in hex.
    static QString field(const Bits &bits);

    // The rows of a ^GF command `field` wrote, its CRC checked; nothing for anything else.
    static std::optional<Bits> read(QStringView command, int width);

    // The CRC a Z64 field ends with: CRC-16 with the CCITT polynomial 0x1021, starting at 0, over
    // the Base64 text.
    static quint16 crc(const QByteArray &text);
};

} // namespace kavrin::app
