#include "app/screens/badge_display/widgets/qrcodeimage.h"

#include "printing/qrmatrix.h"

#include <QPainter>

#include <optional>

namespace kavrin::app {

QImage QrCodeImage::render(const QString &payload, int side)
{
    const std::optional<QrMatrix> code = QrMatrix::encode(payload, QrMatrix::Correction::M);
    if (!code || side <= 0)
        return {};
    // Two modules of white inside the image; the white panel around it completes the quiet
    // zone, so the code itself can be drawn larger.
    constexpr int QuietZone = 2;
    const int modules = code->width() + 2 * QuietZone;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Whole pixels per module keep every module the same size; what is left over widens the
    // white margin.
    const int module = qMax(1, side / modules);
    const int origin = (side - module * code->width()) / 2;
    for (int y = 0; y < code->width(); ++y) {
        for (int x = 0; x < code->width(); ++x) {
            if (code->isDark(x, y))
                painter.drawRect(origin + x * module, origin + y * module, module, module);
        }
    }
    return image;
}

} // namespace kavrin::app
