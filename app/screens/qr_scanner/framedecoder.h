#pragma once

#include "app/app_export.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QVideoFrame>

#include <ZXing/BarcodeFormat.h>

#include <memory>
#include <optional>

namespace kavrin::app {

// Reads ticket codes from camera frames off the UI thread. A frame that arrives while the decoder
// is busy replaces the one waiting, so frames are never queued; the pixels are never copied on the
// UI thread. Each frame taken also becomes a preview picture of the size asked for.
class KAVRIN_APP_EXPORT FrameDecoder final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrameDecoder)

public:
    explicit FrameDecoder(QObject *parent = nullptr);
    ~FrameDecoder() override;

    // Callable from any thread, such as the camera's.
    void submit(const QVideoFrame &frame);
    // The preview's size, cropped to cover it; an empty size makes no preview.
    void setPreviewSize(const QSize &size);
    // How long after a detection the next one is reported at the earliest.
    void setDetectionInterval(int milliseconds);

    // Every format ZXing-cpp reads: tickets carry a QR code, but some a Code 128, PDF417, Aztec
    // or Data Matrix code.
    static constexpr ZXing::BarcodeFormat Formats = ZXing::BarcodeFormat::Any;

    // The first code's text in `frame`: straight from the luma plane when the frame has one.
    static std::optional<QString> decode(const QVideoFrame &frame);
    // `image` scaled to cover `size` and cropped to it.
    static QImage cover(const QImage &image, const QSize &size);

Q_SIGNALS:
    void detected(const QString &text);
    void previewReady(const QImage &image);

private:
    struct Shared;
    static void run(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> m_shared;
};

} // namespace kavrin::app
