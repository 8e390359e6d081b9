#pragma once

#include "app/app_export.h"
#include "app/models/kioskmodel.h"
#include "app/screens/qr_scanner/scaninput.h"

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <memory>

class QLabel;
class QStackedWidget;

namespace kavrin::app {

class KioskMessage;
class ScannerPreview;
class StateRegistry;

// Self-service check-in: attendees scan their own ticket, by the camera or a handheld scanner,
// and their badge prints. The screen fills the display and shows nothing an attendee could use
// to reach staff functions or another attendee's data; the window cannot be closed while it
// runs. Staff leave it with the PIN, through the corner control or Ctrl+Shift+L.
class KAVRIN_APP_EXPORT KioskScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KioskScreen)

public:
    struct Options
    {
        CameraSourceFactory camera = makeSystemCamera;
        qint64 burstGap = HandheldScanBuffer::DefaultMaxGap;
        // How long a welcome and a problem stay on screen.
        std::chrono::milliseconds welcome = std::chrono::seconds(4);
        std::chrono::milliseconds problem = std::chrono::seconds(6);
        // The scanner's rest after each code.
        std::chrono::milliseconds pause = std::chrono::seconds(3);
        // The same code again within this time is the same attendee still holding the ticket.
        std::chrono::milliseconds sameCode = std::chrono::seconds(10);
        std::chrono::milliseconds freshLook = std::chrono::seconds(2);
        std::chrono::milliseconds lockout = std::chrono::minutes(1);
        // The PIN prompt closes after this long without a key.
        std::chrono::milliseconds pinIdle = std::chrono::seconds(30);
    };

    // Whether the desk can run the kiosk: an empty text when it can, else why not.
    static QString whyNot(StateRegistry &registry);

    KioskScreen(StateRegistry &registry, const QString &pin, QWidget *parent = nullptr);
    KioskScreen(
        StateRegistry &registry, const QString &pin, Options options, QWidget *parent = nullptr);
    ~KioskScreen() override;

    QRScannerModel &model() { return m_input.model(); }
    FrameDecoder &decoder() { return m_input.decoder(); }
    // Asks for the PIN; the right one leaves.
    void askToLeave();
    // The session ended under the kiosk: it stays, prints nothing and sends attendees to the
    // desk until staff leave it with the PIN, for the login screen.
    bool isClosed() const { return m_kiosk.isClosed(); }

Q_SIGNALS:
    void soundPlayed(kavrin::app::QRScannerModel::Sound sound);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void startCamera();
    void showMessage();
    void leave();

    StateRegistry &m_registry;
    Options m_options;
    ScanInput m_input;
    KioskModel m_kiosk;

    QPointer<QWidget> m_window;
    Qt::WindowStates m_windowStateBefore;
    bool m_leaving = false;

    QStackedWidget *m_pages = nullptr;
    QWidget *m_scanPage = nullptr;
    QStackedWidget *m_picture = nullptr;
    ScannerPreview *m_preview = nullptr;
    QWidget *m_noCamera = nullptr;
    QLabel *m_prompt = nullptr;
    QLabel *m_hint = nullptr;
    KioskMessage *m_message = nullptr;
    QPointer<QWidget> m_leaveDialog;
};

} // namespace kavrin::app
