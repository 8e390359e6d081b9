/*
 * Reads barcodes from video frames on the global thread pool and makes scaled previews along the
 * way. submit leaves the newest frame in Shared and starts a job if none is running; run takes
 * frames until none is waiting. Results go back as queued calls on the application's thread, where
 * the signals are emitted. One job at most works for a decoder, so slow decoding drops frames
 * instead of queueing them.
 */
#include "app/screens/qr_scanner/framedecoder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QPointer>
#include <QThreadPool>

#include <ZXing/ReadBarcode.h>

namespace kavrin::app {

// Held by the decoder and by the running job, so a job can finish after the decoder is destroyed.
// The mutex guards the pending frame, the running flag, the settings and the detection clock.
struct FrameDecoder::Shared
{
    QMutex mutex;
    QVideoFrame pending;
    bool running = false;
    QSize previewSize;
    int interval = 250;
    // Not valid until the first barcode is read, which run takes as leave to decode at once.
    QElapsedTimer sinceDetection;
    QPointer<FrameDecoder> owner;
};

namespace {

std::optional<QString> read(const ZXing::ImageView &view)
{
    const ZXing::Result result
        = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(FrameDecoder::Formats));
    if (!result.isValid())
        return std::nullopt;
    return QString::fromStdString(result.text());
}

// Where the luma bytes of a mapped frame are and how far apart, for the formats that have them.
std::optional<ZXing::ImageView> lumaView(const QVideoFrame &frame)
{
    // Plane 0 holds the luma in the planar formats below, so the colour planes are never touched.
    const uchar *bits = frame.bits(0);
    const int stride = frame.bytesPerLine(0);
    const int w = frame.width();
    const int h = frame.height();
    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21:
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YUV422P:
    case QVideoFrameFormat::Format_YV12:
    case QVideoFrameFormat::Format_IMC1:
    case QVideoFrameFormat::Format_IMC2:
    case QVideoFrameFormat::Format_IMC3:
    case QVideoFrameFormat::Format_IMC4:
    case QVideoFrameFormat::Format_Y8:
        return ZXing::ImageView(bits, w, h, ZXing::ImageFormat::Lum, stride);
    // The bytes run Y U Y V, so luma is every second byte, starting with the first.
    case QVideoFrameFormat::Format_YUYV:
        return ZXing::ImageView(bits, w, h, ZXing::ImageFormat::Lum, stride, 2);
    // Here they run U Y V Y: the same step of two, starting one byte later.
    case QVideoFrameFormat::Format_UYVY:
        return ZXing::ImageView(bits + 1, w, h, ZXing::ImageFormat::Lum, stride, 2);
    default:
        return std::nullopt;
    }
}

} // namespace

FrameDecoder::FrameDecoder(QObject *parent)
    : QObject(parent)
    , m_shared(std::make_shared<Shared>())
{
    m_shared->owner = this;
}

FrameDecoder::~FrameDecoder() = default;

void FrameDecoder::setPreviewSize(const QSize &size)
{
    const QMutexLocker lock(&m_shared->mutex);
    m_shared->previewSize = size;
}

void FrameDecoder::setDetectionInterval(int milliseconds)
{
    const QMutexLocker lock(&m_shared->mutex);
    m_shared->interval = milliseconds;
}

void FrameDecoder::submit(const QVideoFrame &frame)
{
    std::shared_ptr<Shared> shared = m_shared;
    {
        const QMutexLocker lock(&shared->mutex);
        // A frame still waiting is old news: the newest replaces it.
        shared->pending = frame;
        // The running job finds the new frame on its next round.
        if (shared->running)
            return;
        shared->running = true;
    }
    QThreadPool::globalInstance()->start([shared] { run(shared); });
}

void FrameDecoder::run(std::shared_ptr<Shared> shared)
{
    while (true) {
        QVideoFrame frame;
        QSize previewSize;
        bool mayDetect = false;
        {
            const QMutexLocker lock(&shared->mutex);
            // The check and the clearing of running happen under one lock. A frame submitted
            // meanwhile is therefore either seen here or finds running false and starts a new job;
            // it can't be left lying.
            if (!shared->pending.isValid()) {
                shared->running = false;
                return;
            }
            // Leaves an invalid frame behind, which marks the place as empty. The slow work below
            // runs without the lock, so submit doesn't wait for it.
            frame = std::exchange(shared->pending, QVideoFrame());
            previewSize = shared->previewSize;
            // The pause counts from the last barcode read, not from the last attempt. With 250 ms,
            // a frame 200 ms after a hit is only previewed and one at 250 ms is decoded; after a
            // miss the next frame is tried at once.
            mayDetect = !shared->sinceDetection.isValid()
                || shared->sinceDetection.elapsed() >= shared->interval;
        }
        if (!previewSize.isEmpty()) {
            QImage preview = cover(frame.toImage(), previewSize);
            QMetaObject::invokeMethod(
                qApp,
                [owner = shared->owner, preview = std::move(preview)] {
                    // Tested when the call runs, since the decoder may be gone by then.
                    if (owner)
                        Q_EMIT owner->previewReady(preview);
                },
                Qt::QueuedConnection);
        }
        if (!mayDetect)
            continue;
        const std::optional<QString> text = decode(frame);
        if (!text)
            continue;
        {
            const QMutexLocker lock(&shared->mutex);
            shared->sinceDetection.start();
        }
        QMetaObject::invokeMethod(
            qApp,
            [owner = shared->owner, text = *text] {
                if (owner)
                    Q_EMIT owner->detected(text);
            },
            Qt::QueuedConnection);
    }
}

// Tries the luma bytes in place first, which saves a conversion; formats without them, or frames
// that can't be mapped, go through a grey image.
std::optional<QString> FrameDecoder::decode(const QVideoFrame &source)
{
    // Mapping needs a frame that isn't const; the copy shares the same picture data.
    QVideoFrame frame = source;
    if (frame.map(QVideoFrame::ReadOnly)) {
        const std::optional<ZXing::ImageView> view = lumaView(frame);
        if (view) {
            // The view points into the mapped memory, so it has to be read before unmap().
            const std::optional<QString> text = read(*view);
            frame.unmap();
            return text;
        }
        frame.unmap();
    }
    const QImage grey = source.toImage().convertToFormat(QImage::Format_Grayscale8);
    if (grey.isNull())
        return std::nullopt;
    return read(ZXing::ImageView(grey.constBits(), grey.width(), grey.height(),
        ZXing::ImageFormat::Lum, int(grey.bytesPerLine())));
}

// Fills the size completely and cuts off what hangs over, equally on both sides. A 640 x 480 image
// for 300 x 300 is scaled to 400 x 300 and cut from x = (400 - 300) / 2 = 50.
QImage FrameDecoder::cover(const QImage &image, const QSize &size)
{
    if (image.isNull() || size.isEmpty())
        return {};
    const QImage scaled
        = image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QPoint origin((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2);
    return scaled.copy(QRect(origin, size));
}

} // namespace kavrin::app
