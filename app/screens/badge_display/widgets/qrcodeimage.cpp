#include "app/screens/badge_display/widgets/qrcodeimage.h"

#include <QPainter>

#include <qrencode.h>

#include <memory>

namespace kavrin::app {

QImage QrCodeImage::render(const QString &payload, int side)
{
    const QByteArray bytes = payload.toUtf8();
    // Version 0 lets the library choose the smallest version that fits; 8-bit mode keeps the
    // payload byte for byte.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char *>(bytes.data()),
            0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!code || side <= 0)
        return {};
    // Two modules of white inside the image; the white panel around it completes the quiet
    // zone, so the code itself can be drawn larger.
    constexpr int QuietZone = 2;
    const int modules = code->width + 2 * QuietZone;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Whole pixels per module keep every module the same size; what is left over widens the
    // white margin.
    const int module = qMax(1, side / modules);
    const int origin = (side - module * code->width) / 2;
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // The lowest bit of each byte says whether that module is dark.
            if (code->data[y * code->width + x] & 1)
                painter.drawRect(origin + x * module, origin + y * module, module, module);
        }
    }
    return image;
}

} // namespace kavrin::app
