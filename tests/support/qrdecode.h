/*
 * Reduces a picture to 8-bit grey and has ZXing look in it for QR codes alone.
 */
#pragma once

#include <QImage>
#include <QString>

#include <ZXing/ReadBarcode.h>

#include <optional>

namespace testsupport {

// What a QR decoder reads from `picture`, or nothing.
inline std::optional<QString> decodeQr(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_Grayscale8);
    // The view borrows the pixels, so `image` must outlive the read. QImage pads rows to four
    // bytes: 101 pixels take 104, hence the explicit stride.
    const ZXing::ImageView view(image.constBits(), image.width(), image.height(),
        ZXing::ImageFormat::Lum, image.bytesPerLine());
    const ZXing::Result result
        = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    if (!result.isValid())
        return std::nullopt;
    return QString::fromStdString(result.text());
}

} // namespace testsupport
