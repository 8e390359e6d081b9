#pragma once

#include "app/app_export.h"
#include "app/core/utils/handheldscanbuffer.h"
#include "app/models/qrscannermodel.h"
#include "app/screens/qr_scanner/camerasource.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>

class QWidget;

namespace kavrin::app {

class FrameDecoder;
class SoundPlayer;
class StateRegistry;

// Where a page's ticket codes come from, and what they come to: the camera's frames, a handheld
// scanner typing into whatever has the focus, and the print flow that turns each code into a
// scan result. The page shows the results and the camera's picture; it reads no key itself.
class KAVRIN_APP_EXPORT ScanInput final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScanInput)

public:
    struct Options
    {
        // The print flow's rest after each code.
        std::chrono::milliseconds pause = std::chrono::seconds(3);
        CameraSourceFactory camera = makeSystemCamera;
        // The longest gap between two key presses of a handheld scanner's burst.
        qint64 burstGap = HandheldScanBuffer::DefaultMaxGap;
        // How long a ticket that is not listed waits for the participants before it is unknown.
        std::chrono::milliseconds freshLook = std::chrono::seconds(2);
        // The same ticket again within this time is the same attendee still holding it up;
        // zero reads every code.
        std::chrono::milliseconds sameCode = std::chrono::milliseconds(0);
    };

    // What a person's keys do on the page.
    enum class Typing
    {
        // The page's controls take them; a scanner's Return never reaches them.
        ForThePage,
        // Nothing on the page takes typing: a scanner's characters, Return and Escape go
        // nowhere. A Space a person types still presses the focused control.
        Nowhere,
    };

    // `page` is the one whose keys are read, while it is the top page of an active window.
    // The print flow shows its messages in `context`.
    ScanInput(StateRegistry &registry, Options options, Typing typing, UiContextPtr context,
        QWidget *page);
    ~ScanInput() override;

    QRScannerModel &model() { return m_model; }
    FrameDecoder &decoder() { return *m_decoder; }
    // The running camera, if one was started.
    CameraSource *camera() const { return m_camera.get(); }

    // Starts a camera in place of the one before. It ends in cameraStarted or cameraUnavailable,
    // unless another start came first.
    QCoro::Task<> startCamera();

    // A dialog over the page that a scanner's code closes: the next attendee does not wait for
    // staff to close it. `takesTyping` says whether a person types into it; `beforeScan` runs
    // when a code closed it.
    void setOverlay(QWidget *dialog, bool takesTyping, std::function<void()> beforeScan = {});

    // A code read by the camera or a handheld scanner, after the same-code rule.
    void scan(const QString &code);
    // No code is read any more: what was typed is forgotten and further codes are dropped.
    void stop();
    bool isStopped() const { return m_stopped; }

    void play(QRScannerModel::Sound sound);

Q_SIGNALS:
    void cameraStarted();
    // The camera could not start, and why.
    void cameraUnavailable(const QString &why);
    // The running camera failed.
    void cameraFailed(const QString &message);
    // The camera's torch or side changed.
    void cameraChanged();
    void soundPlayed(kavrin::app::QRScannerModel::Sound sound);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool overlayIsUp() const;

    Options m_options;
    Typing m_typing;
    QWidget *m_page;
    QRScannerModel m_model;
    FrameDecoder *m_decoder;
    SoundPlayer *m_sounds;
    std::unique_ptr<CameraSource> m_camera;
    HandheldScanBuffer m_handheld;
    QElapsedTimer m_clock;
    // Whether the keys so far carried the window system's time.
    bool m_stamped = false;
    bool m_stopped = false;

    QString m_lastId;
    QElapsedTimer m_lastIdAt;

    QPointer<QWidget> m_overlay;
    bool m_overlayTakesTyping = false;
    std::function<void()> m_beforeOverlayScan;
};

} // namespace kavrin::app
