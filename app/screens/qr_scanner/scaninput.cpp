#include "app/screens/qr_scanner/scaninput.h"

#include "app/desk/printlogprovider.h"
#include "app/screens/common/navigator.h"
#include "app/screens/qr_scanner/framedecoder.h"
#include "app/screens/qr_scanner/soundplayer.h"
#include "app/state/printerprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kavrin::app {

ScanInput::ScanInput(
    StateRegistry &registry, Options options, Typing typing, UiContextPtr context, QWidget *page)
    : m_options(std::move(options))
    , m_typing(typing)
    , m_page(page)
    , m_model([&registry] { return registry.get<TicketRegistrationProvider>().registrationList(); },
          registry.get<PrinterProvider>(), registry.get<PrintLogProvider>(), m_options.pause)
    , m_decoder(new FrameDecoder(this))
    , m_sounds(new SoundPlayer(this))
    , m_handheld(m_options.burstGap)
{
    m_clock.start();
    m_model.setContext(context);
    // A walk-in registered at another desk a moment ago is not in this desk's list yet.
    m_model.setFreshLook([&registry, wait = m_options.freshLook, context] {
        return registry.get<TicketRegistrationProvider>().fetchParticipantsFor(wait, context);
    });
    connect(m_decoder, &FrameDecoder::detected, this, &ScanInput::scan);
    connect(&m_model, &QRScannerModel::soundRequested, this, &ScanInput::play);
    // A result names the ticket's id, whatever form its code had.
    connect(&m_model, &QRScannerModel::scanned, this, [this](const ScanResult &result) {
        m_lastId = result.code;
        m_lastIdAt.start();
    });
    qApp->installEventFilter(this);
}

ScanInput::~ScanInput()
{
    qApp->removeEventFilter(this);
}

QCoro::Task<> ScanInput::startCamera()
{
    const QPointer<ScanInput> self(this);
    m_camera = m_options.camera();
    CameraSource *camera = m_camera.get();
    connect(camera, &CameraSource::frameArrived, m_decoder, &FrameDecoder::submit,
        Qt::DirectConnection);
    connect(camera, &CameraSource::failed, this, &ScanInput::cameraFailed);
    connect(camera, &CameraSource::stateChanged, this, &ScanInput::cameraChanged);
    const std::optional<QString> failure = co_await camera->start();
    if (!self || self->m_camera.get() != camera)
        co_return;
    if (failure)
        Q_EMIT self->cameraUnavailable(*failure);
    else
        Q_EMIT self->cameraStarted();
}

void ScanInput::setOverlay(QWidget *dialog, bool takesTyping, std::function<void()> beforeScan)
{
    m_overlay = dialog;
    m_overlayTakesTyping = takesTyping;
    m_beforeOverlayScan = std::move(beforeScan);
}

void ScanInput::scan(const QString &code)
{
    if (m_stopped)
        return;
    // The attendee still holding the ticket that was just served, in front of the camera or a
    // presentation scanner that reads it again every second.
    const QString id = QRScannerModel::extractTicketId(code).value_or(code);
    if (m_options.sameCode.count() > 0 && id == m_lastId && m_lastIdAt.isValid()
        && m_lastIdAt.elapsed() < m_options.sameCode.count())
        return;
    m_model.onDetection(code);
}

void ScanInput::stop()
{
    m_stopped = true;
    m_handheld.clear();
}

void ScanInput::play(QRScannerModel::Sound sound)
{
    if (sound == QRScannerModel::Sound::Success)
        m_sounds->playSuccess();
    else
        m_sounds->playError();
    Q_EMIT soundPlayed(sound);
}

bool ScanInput::overlayIsUp() const
{
    const Navigator *navigator = Navigator::of(m_page);
    return m_overlay && m_overlay->isVisible() && QApplication::activeModalWidget() == m_overlay
        && navigator && navigator->top() == m_page;
}

bool ScanInput::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    // The attendee after the one at the dialog is scanned while it is still up.
    const bool overDialog = overlayIsUp();
    // Keys typed into another dialog, another page or another window are not a scanner's.
    if (!overDialog && !Navigator::takesKeys(m_page))
        return false;
    // A key reaches the filter again for each parent it is passed on to: only the copy for the
    // widget it was typed into counts.
    QWidget *fallback = overDialog ? m_overlay.data() : m_page->window();
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
    if (watched != target)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // A key is timed by when it was typed, as the window system stamped it: keys that waited
    // while the UI thread was busy (a prompt opening, say) arrive together, and a person's
    // would pass for a scanner's burst and be lost. Keys made without a stamp are timed as
    // they arrive; the two clocks are never compared.
    const bool stamped = key->timestamp() != 0;
    if (stamped != m_stamped) {
        m_handheld.clear();
        m_stamped = stamped;
    }
    const qint64 now = stamped ? qint64(key->timestamp()) : m_clock.elapsed();
    const bool nowhere = !overDialog && m_typing == Typing::Nowhere;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (const std::optional<QString> code = m_handheld.finish(now)) {
            // A scanner's Return is the end of its code, never a dialog's default button.
            if (overDialog) {
                m_overlay->close();
                if (m_beforeOverlayScan)
                    m_beforeOverlayScan();
            }
            scan(*code);
            return true;
        }
        return nowhere;
    }
    if (nowhere && key->key() == Qt::Key_Escape)
        return true;
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    const bool inBurst = m_handheld.continuesBurst(now);
    m_handheld.type(text, now);
    if (!overDialog && m_typing == Typing::ForThePage)
        return false;
    // A scanner's characters do not go into a dialog's field.
    if (overDialog && m_overlayTakesTyping)
        return inBurst;
    // Nothing here takes typing, and Space presses the focused button: a scanner's must not.
    return inBurst || text != QLatin1String(" ");
}

} // namespace kavrin::app
