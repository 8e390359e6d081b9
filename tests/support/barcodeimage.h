#pragma once

#include <QImage>
#include <QString>

#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <cstring>

namespace testsupport {

// `text` as a code of `format`, drawn by ZXing-cpp's own encoder at about `width` x `height`
// pixels, black on white, with a quiet zone.
inline QImage barcodeImage(const QString &text, ZXing::BarcodeFormat format, int width, int height)
{
    const ZXing::BitMatrix bits
        = ZXing::MultiFormatWriter(format).setMargin(10).encode(text.toStdString(), width, height);
    const ZXing::Matrix<uint8_t> pixels = ZXing::ToMatrix<uint8_t>(bits);
    QImage image(pixels.width(), pixels.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(image.scanLine(y), pixels.data() + size_t(y) * size_t(pixels.width()),
            size_t(pixels.width()));
    return image;
}

} // namespace testsupport
