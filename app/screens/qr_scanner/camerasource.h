#pragma once

#include "app/app_export.h"

#include <QObject>
#include <QVideoFrame>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace kavrin::app {

// Where the scanner's frames come from: the computer's camera, or, in tests and screenshots,
// a stand-in that shows a still picture.
class KAVRIN_APP_EXPORT CameraSource : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CameraSource)

public:
    explicit CameraSource(QObject *parent = nullptr);
    ~CameraSource() override;

    // Starts the camera: nothing once it runs, else why it could not.
    virtual QCoro::Task<std::optional<QString>> start() = 0;

    virtual bool hasTorch() const { return false; }
    virtual bool isTorchOn() const { return false; }
    virtual void toggleTorch() { }
    virtual bool canSwitchCamera() const { return false; }
    virtual bool isFrontCamera() const { return false; }
    virtual void switchCamera() { }

Q_SIGNALS:
    // Emitted on whichever thread the camera delivers on.
    void frameArrived(const QVideoFrame &frame);
    // The camera failed while running.
    void failed(const QString &message);
    void stateChanged();
};

using CameraSourceFactory = std::function<std::unique_ptr<CameraSource>()>;

// The system's default camera through Qt Multimedia.
KAVRIN_APP_EXPORT std::unique_ptr<CameraSource> makeSystemCamera();

} // namespace kavrin::app
