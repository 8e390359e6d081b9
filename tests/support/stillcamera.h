#pragma once

#include "app/screens/badge_display/widgets/qrcodeimage.h"
#include "app/screens/qr_scanner/camerasource.h"

#include <QImage>
#include <QPainter>
#include <QVideoFrame>

#include <cstring>

namespace testsupport {

// The camera where none can run: it starts, or fails as told, and hands on the frames it is given
// through the same signal a real camera uses.
class StillCamera final : public kavrin::app::CameraSource
{
public:
    // `reported`: the failure is also reported as a running camera's error first, as Qt's camera
    // reports a device that is busy.
    explicit StillCamera(std::optional<QString> failure = std::nullopt, bool reported = false)
        : m_failure(std::move(failure))
        , m_reported(reported)
    { }
    QCoro::Task<std::optional<QString>> start() override
    {
        if (m_failure && m_reported)
            Q_EMIT failed(*m_failure);
        co_return m_failure;
    }

private:
    std::optional<QString> m_failure;
    bool m_reported;
};

// A 1280 x 720 NV12 frame, as cameras deliver, showing `code` on a light card in a grey scene.
inline QVideoFrame frameShowingImage(const QImage &code)
{
    QImage picture(1280, 720, QImage::Format_Grayscale8);
    picture.fill(QColor(150, 150, 150));
    {
        QPainter painter(&picture);
        const QRect card((1280 - code.width()) / 2 - 50, (720 - code.height()) / 2 - 50,
            code.width() + 100, code.height() + 100);
        painter.fillRect(card, QColor(235, 235, 235));
        painter.drawImage(card.topLeft() + QPoint(50, 50), code);
    }
    QVideoFrame frame(QVideoFrameFormat(picture.size(), QVideoFrameFormat::Format_NV12));
    frame.map(QVideoFrame::WriteOnly);
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), picture.constScanLine(y),
            size_t(picture.width()));
    std::memset(frame.bits(1), 128, size_t(frame.bytesPerLine(1)) * size_t(picture.height() / 2));
    frame.unmap();
    return frame;
}

// The same frame showing `payload`'s QR code as the badge draws it.
inline QVideoFrame frameShowing(const QString &payload)
{
    return frameShowingImage(kavrin::app::QrCodeImage::render(payload, 300));
}

} // namespace testsupport
