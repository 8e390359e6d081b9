#pragma once

#include "printing/printing_export.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

namespace kavrin::app {

// Reads a large PNG logo straight down to the size it is kept at. Inflating the pixels is
// nearly all the work of reading a PNG; libdeflate does it in a third of zlib's time, and the
// rows are averaged into the smaller picture as they are unfiltered, so the full-size picture
// is never made. It takes the common kinds (8 bits a channel: grey, grey and alpha, RGB, RGBA,
// not interlaced) and leaves the rest to Qt's reader.
class KAVRIN_PRINTING_EXPORT PngReader
{
public:
    // The most pixels it reads, a quarter of a gigabyte of rows at most.
    static constexpr qint64 MostPixels = 40'000'000;
    static constexpr quint32 MostSide = 16384;

    // `png` decoded and, when larger, scaled down to fit `bound` keeping its proportions (each
    // pixel the average of those it covers); nothing when it is no PNG of a kind it reads.
    static std::optional<QImage> read(const QByteArray &png, QSize bound);
};

} // namespace kavrin::app
