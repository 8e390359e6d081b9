/*
 * Implements the scanner's camera on Qt Multimedia, behind the CameraSource interface. A capture
 * session joins one QCamera at a time to a video sink, and the sink's frames leave through
 * frameArrived. Both start and switchCamera go through startOn, which replaces the camera and
 * waits until it is active.
 */
#include "app/screens/qr_scanner/camerasource.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>
#include <QVideoSink>

#include <qcoro/qcorosignal.h>

namespace kavrin::app {

CameraSource::CameraSource(QObject *parent)
    : QObject(parent)
{ }

CameraSource::~CameraSource() = default;

namespace {

constexpr std::chrono::seconds StartTimeout { 10 };

class SystemCamera final : public CameraSource
{
public:
    SystemCamera()
    {
        m_session.setVideoSink(&m_sink);
        // The sink may deliver on the camera's thread: the frame is handed on as it is.
        connect(&m_sink, &QVideoSink::videoFrameChanged, this, &CameraSource::frameArrived,
            Qt::DirectConnection);
    }

    QCoro::Task<std::optional<QString>> start() override
    {
        const QCameraDevice device = QMediaDevices::defaultVideoInput();
        if (device.isNull())
            co_return CameraSource::tr("No camera was found on this computer.");
        co_return co_await startOn(device);
    }

    bool hasTorch() const override
    {
        // There is no camera before the first start, so the camera questions answer false until
        // then.
        return m_camera && m_camera->isTorchModeSupported(QCamera::TorchOn);
    }
    bool isTorchOn() const override
    {
        return m_camera && m_camera->torchMode() == QCamera::TorchOn;
    }
    void toggleTorch() override
    {
        if (!hasTorch())
            return;
        m_camera->setTorchMode(isTorchOn() ? QCamera::TorchOff : QCamera::TorchOn);
        Q_EMIT stateChanged();
    }
    bool canSwitchCamera() const override { return QMediaDevices::videoInputs().size() > 1; }
    bool isFrontCamera() const override
    {
        return m_camera && m_camera->cameraDevice().position() == QCameraDevice::FrontFace;
    }
    void switchCamera() override
    {
        const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
        if (devices.size() < 2 || !m_camera)
            return;
        // Goes round the list: with three cameras, index 2 leads to 3 % 3 = 0. A camera that has
        // been unplugged gives -1, which leads to the first.
        const qsizetype at = devices.indexOf(m_camera->cameraDevice());
        startOn(devices.at((at + 1) % devices.size()));
    }

private:
    // Returns nothing once the camera is active, else the reason. The device is taken by value
    // because the coroutine outlives the caller's list.
    QCoro::Task<std::optional<QString>> startOn(QCameraDevice device)
    {
        const QPointer<SystemCamera> self(this);
        auto camera = std::make_unique<QCamera>(device);
        QCamera *raw = camera.get();
        m_camera = std::move(camera);
        m_session.setCamera(raw);
        connect(raw, &QCamera::errorOccurred, this,
            [this](QCamera::Error, const QString &text) { Q_EMIT failed(text); });
        raw->start();
        // Starting may succeed or fail at once, and then no further change would come to end the
        // wait. Otherwise it lasts ten seconds at most.
        if (!raw->isActive() && raw->error() == QCamera::NoError)
            co_await qCoro(raw, &QCamera::activeChanged, StartTimeout);
        // Another startOn may have deleted raw during the wait, so it is only compared here and
        // not used until it proves to be the current camera.
        if (!self || self->m_camera.get() != raw)
            co_return CameraSource::tr("The camera was replaced while it started.");
        if (!raw->isActive()) {
            const QString why = raw->errorString();
            co_return why.isEmpty() ? CameraSource::tr("The camera did not start.") : why;
        }
        Q_EMIT self->stateChanged();
        co_return std::nullopt;
    }

    QMediaCaptureSession m_session;
    QVideoSink m_sink;
    // Declared last, so it is destroyed first, while the session and the sink still exist.
    std::unique_ptr<QCamera> m_camera;
};

} // namespace

std::unique_ptr<CameraSource> makeSystemCamera()
{
    return std::make_unique<SystemCamera>();
}

} // namespace kavrin::app
