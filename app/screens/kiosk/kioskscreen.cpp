/*
 * Runs self check-in on a window it takes over. Scans enter through m_input, whose model m_kiosk
 * works on; m_kiosk signals its messages, and showMessage() switches between the scan page and the
 * message page. The first showEvent() makes the window full screen, filters its events, holds the
 * navigator and silences staff messages. The right PIN leads to leave(), which gives the window
 * back and changes the page; the destructor undoes what is left, also when the screen is removed
 * without a PIN.
 */
#include "app/screens/kiosk/kioskscreen.h"

#include "app/core/utils/applog.h"
#include "app/desk/printjobs.h"
#include "app/screens/common/appshell.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/navigator.h"
#include "app/screens/common/snackbarhost.h"
#include "app/screens/common/styledlabel.h"
#include "app/screens/kiosk/widgets/kioskmessage.h"
#include "app/screens/kiosk/widgets/kioskpindialog.h"
#include "app/screens/kiosk/widgets/ticketunderscanner.h"
#include "app/screens/qr_scanner/framedecoder.h"
#include "app/screens/qr_scanner/widgets/scannerpreview.h"
#include "app/state/authprovider.h"
#include "app/state/printerprovider.h"
#include "app/state/sessionprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kavrin::app {
namespace {

// The print flow's own messages are for staff: on the kiosk nobody sees them, and the kiosk
// says in its own words what became of a scan.
class NobodyWatching final : public UiContext
{
public:
    bool isMounted() const override { return false; }
    void showSnackBar(const QString &) override { }
    // Dropped as well, so a print started by a scan cannot swap the kiosk for another page through
    // this context.
    void replaceWith(Page) override { }
};

} // namespace

// Static, so a caller can ask before building a kiosk.
QString KioskScreen::whyNot(StateRegistry &registry)
{
    return KioskModel::whyNot(registry.get<PrinterProvider>(),
        registry.get<TicketRegistrationProvider>().registrationList());
}

KioskScreen::KioskScreen(StateRegistry &registry, const QString &pin, QWidget *parent)
    : KioskScreen(registry, pin, Options {}, parent)
{ }

// The order of the members in the class matters: m_input reads m_options, and m_kiosk takes the
// model that m_input owns. Declaring them in another order would hand over members that are not
// built yet.
KioskScreen::KioskScreen(
    StateRegistry &registry, const QString &pin, Options options, QWidget *parent)
    : QWidget(parent)
    , m_registry(registry)
    , m_options(std::move(options))
    , m_input(registry,
          { .pause = m_options.pause,
              .camera = m_options.camera,
              .burstGap = m_options.burstGap,
              .freshLook = m_options.freshLook,
              .sameCode = m_options.sameCode },
          ScanInput::Typing::Nowhere, std::make_shared<NobodyWatching>(), this)
    , m_kiosk(m_input.model(), registry.get<SessionProvider>(), registry.get<PrinterProvider>(),
          registry.existing<PrintJobs>(), pin, m_options.lockout,
          { .welcome = m_options.welcome, .problem = m_options.problem })
{
    setObjectName(QStringLiteral("kioskScreen"));
    setAccessibleName(tr("Self check-in"));
    // Without this the palette colour set below would not be painted, and whatever lies under the
    // kiosk could show through.
    setAutoFillBackground(true);
    QPalette calm = palette();
    calm.setColor(QPalette::Window, QColor::fromRgba(ColorClass::surfaceSoft));
    setPalette(calm);

    // The event's name, as the sign-in gave it.
    QString eventName;
    // Each step may be missing: the login, its first response, that response's event, or the
    // event's value. An empty name at the end gives the heading "Self check-in" instead.
    if (const auto &login = registry.get<AuthProvider>().loginResponse();
        login && !login->response.isEmpty() && login->response.first().event)
        eventName = login->response.first().event->value.value_or(QString());
    auto *event = styledLabel(eventName.isEmpty() ? tr("Self check-in") : eventName, this,
        { .pixelSize = 26,
            .weight = QFont::DemiBold,
            .color = QColor::fromRgba(ColorClass::textSub),
            .alignment = Qt::AlignCenter,
            .objectName = QStringLiteral("eventNameLabel") });
    event->setWordWrap(true);
    auto *staff = iconToolButton(Icons::Kind::Lock, QColor::fromRgba(ColorClass::textSub),
        tr("Leave self-service mode"), QStringLiteral("leaveKioskButton"), this);
    connect(staff, &QToolButton::clicked, this, &KioskScreen::askToLeave);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(24, 20, 20, 0);
    // As wide as the corner control, so the name stays centred.
    top->addSpacing(staff->sizeHint().width());
    top->addWidget(event, 1);
    top->addWidget(staff, 0, Qt::AlignTop);

    // Made without a parent: adding it to m_pages further down gives it to the stack, and so to
    // the kiosk.
    m_scanPage = new QWidget;
    m_scanPage->setObjectName(QStringLiteral("kioskScanPage"));
    m_prompt = styledLabel(tr("Scan your ticket"), m_scanPage,
        { .pixelSize = 56,
            .weight = QFont::Bold,
            .color = QColor::fromRgba(ColorClass::textMain),
            .alignment = Qt::AlignCenter,
            .objectName = QStringLiteral("scanPromptLabel") });
    m_prompt->setWordWrap(true);
    m_picture = new QStackedWidget(m_scanPage);
    m_preview = new ScannerPreview(m_picture);
    m_preview->setPrompt(tr("Hold the QR code inside the frame"));
    m_noCamera = new TicketUnderScanner(m_picture);
    m_picture->addWidget(m_noCamera);
    m_picture->addWidget(m_preview);
    m_picture->setMinimumSize(320, 240);
    m_picture->setMaximumSize(720, 540);
    m_picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_hint = styledLabel(tr("Hold your ticket's QR code under the scanner"), m_scanPage,
        { .pixelSize = 26,
            .color = QColor::fromRgba(ColorClass::textSub),
            .alignment = Qt::AlignCenter,
            .objectName = QStringLiteral("scanHintLabel") });
    m_hint->setWordWrap(true);
    auto *scanLayout = new QVBoxLayout(m_scanPage);
    scanLayout->setContentsMargins(32, 12, 32, 32);
    scanLayout->setSpacing(28);
    scanLayout->addStretch(1);
    scanLayout->addWidget(m_prompt);
    // Centred, as large as it may be.
    auto *pictureRow = new QHBoxLayout;
    pictureRow->addStretch(1);
    // Stretches of 1, 6 and 1 offer the picture about three quarters of the row. A row 960 pixels
    // wide gives it about 720, its maximum, and a wider one leaves the rest to the sides.
    pictureRow->addWidget(m_picture, 6);
    pictureRow->addStretch(1);
    scanLayout->addLayout(pictureRow, 3);
    scanLayout->addWidget(m_hint);
    scanLayout->addStretch(1);

    m_message = new KioskMessage;
    m_message->setMaximumSize(1400, 620);
    auto *messagePage = new QWidget;
    auto *messageLayout = new QVBoxLayout(messagePage);
    messageLayout->setContentsMargins(48, 24, 48, 48);
    messageLayout->addStretch(1);
    messageLayout->addWidget(m_message, 4);
    messageLayout->addStretch(1);

    m_pages = new QStackedWidget(this);
    m_pages->addWidget(m_scanPage);
    // Must stay the second page: showMessage() selects it by index 1, as no pointer to this page
    // is kept.
    m_pages->addWidget(messagePage);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addWidget(m_pages, 1);

    auto *leaveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), this);
    // The key works only while the focus is in the kiosk or one of its children, not elsewhere in
    // the window.
    leaveKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(leaveKey, &QShortcut::activated, this, &KioskScreen::askToLeave);

    // The preview and the decoder feed each other: pictures go to the preview, and its size goes
    // back to the decoder whenever it is resized.
    connect(&decoder(), &FrameDecoder::previewReady, m_preview, &ScannerPreview::setPicture);
    connect(m_preview, &ScannerPreview::resized, &decoder(), &FrameDecoder::setPreviewSize);
    connect(&m_kiosk, &KioskModel::messageChanged, this, &KioskScreen::showMessage);
    // When the session closes, input stops but the screen stays up until staff leave it.
    connect(&m_kiosk, &KioskModel::closed, this, [this] { m_input.stop(); });
    connect(&m_kiosk, &KioskModel::soundRequested, &m_input, &ScanInput::play);
    connect(&m_input, &ScanInput::soundPlayed, this, &KioskScreen::soundPlayed);
    startCamera();
    qCDebug(lcApp).noquote() << QStringLiteral("Self-service mode started");
}

KioskScreen::~KioskScreen()
{
    // The filter goes first. The window state restored at the end of this destructor would
    // otherwise reach eventFilter() with m_leaving still false, and it would queue a return to
    // full screen that outlives the kiosk. m_window is null if the kiosk was never shown or the
    // window went first.
    if (m_window)
        m_window->removeEventFilter(this);
    // The prompt is the kiosk's: it does not stay behind over whatever comes next.
    if (m_leaveDialog)
        m_leaveDialog->close();
    // Released only while the kiosk is the holder, so a hold that another page has taken since
    // leave() is not undone.
    if (Navigator *navigator = Navigator::of(this); navigator && navigator->holder() == this)
        navigator->release();
    // The window may be going too: a host is looked for, not made.
    if (auto *messages = m_window
            ? m_window->findChild<SnackBarHost *>(QString(), Qt::FindDirectChildrenOnly)
            : nullptr)
        messages->setSilenced(false);
    // Sent away without the PIN (a sign-out the backend asked for): the window is the staff's
    // again.
    if (m_window && !m_leaving)
        m_window->setWindowState(m_windowStateBefore);
}

void KioskScreen::startCamera()
{
    const auto withoutCamera = [this] {
        m_picture->setCurrentWidget(m_noCamera);
        m_hint->setText(tr("Hold your ticket's QR code under the scanner"));
    };
    connect(&m_input, &ScanInput::cameraFailed, this, [withoutCamera](const QString &message) {
        qCDebug(lcApp).noquote() << QStringLiteral("Self-service camera failed: ") + message;
        withoutCamera();
    });
    // Only logged, because the picture without a camera is set before the start and stays until
    // cameraStarted.
    connect(&m_input, &ScanInput::cameraUnavailable, this, [](const QString &why) {
        qCDebug(lcApp).noquote() << QStringLiteral("Self-service without a camera: ") + why;
    });
    connect(&m_input, &ScanInput::cameraStarted, this, [this] {
        m_picture->setCurrentWidget(m_preview);
        m_hint->setText(tr("Hold your ticket's QR code up to the camera"));
    });
    // Comes after the connections and before the start: a signal sent from within startCamera() is
    // then heard, and the page it chooses is not overwritten.
    withoutCamera();
    m_input.startCamera();
}

void KioskScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The takeover happens once, at the first show, when the kiosk sits in its real window; in the
    // constructor window() could still be the kiosk itself. A second pass would save full screen
    // as the state to go back to.
    if (m_window)
        return;
    m_window = window();
    m_windowStateBefore = m_window->windowState();
    m_window->showFullScreen();
    m_window->installEventFilter(this);
    if (Navigator *navigator = Navigator::of(this))
        navigator->hold(this);
    // The staff's messages are not for attendees, not even one that was waiting.
    if (SnackBarHost *messages = SnackBarHost::forWindow(m_window))
        messages->setSilenced(true);
    m_kiosk.checkSession();
}

void KioskScreen::showMessage()
{
    const std::optional<KioskModel::Message> &message = m_kiosk.message();
    if (!message) {
        m_pages->setCurrentWidget(m_scanPage);
        return;
    }
    // A tone other than Welcome is shown as a problem, so a tone added to the model later would
    // land there too.
    m_message->show(message->tone == KioskModel::Message::Tone::Welcome
            ? KioskMessage::Tone::Welcome
            : KioskMessage::Tone::Problem,
        message->title, message->detail);
    // Switched after the text is set, so the page does not come up with the previous attendee's
    // message.
    m_pages->setCurrentIndex(1);
}

void KioskScreen::askToLeave()
{
    Navigator *navigator = Navigator::of(this);
    // A closed prompt is deleted a little later: only an open one stands in the way.
    if (!navigator || navigator->top() != this || (m_leaveDialog && m_leaveDialog->isVisible()))
        return;
    // The prompt is a child of the window, not of the kiosk, so the destructor has to close it
    // itself.
    auto *dialog = new KioskPinDialog(m_kiosk.pin(), m_options.pinIdle, window());
    connect(dialog, &KioskPinDialog::unlocked, this, &KioskScreen::leave);
    // A QPointer, which turns null once the closed prompt is deleted, so the visibility test above
    // cannot touch a dead dialog.
    m_leaveDialog = dialog;
    // An attendee may open the prompt and walk away: the next ticket scanned closes it.
    m_input.setOverlay(dialog, true);
    navigator->open(dialog);
}

void KioskScreen::leave()
{
    // Set before the window state changes: eventFilter() then lets the window leave full screen
    // and close again, and the destructor does not restore the state a second time.
    m_leaving = true;
    qCDebug(lcApp).noquote() << QStringLiteral("Self-service mode ended");
    if (m_window)
        m_window->setWindowState(m_windowStateBefore);
    Navigator *navigator = Navigator::of(this);
    if (!navigator || navigator->top() != this)
        return;
    // The hold is given up before either page change below. A closed session for which no shell is
    // found falls back to pop(), like a session that is still open.
    navigator->release();
    // The home screen below belongs to a session that is over: staff sign in again.
    if (AppShell *shell = AppShell::of(this); m_kiosk.isClosed() && shell)
        shell->showPage(UiContext::Page::Login);
    else
        navigator->pop();
}

// Installed on the window, since close requests and state changes are sent there and not to the
// kiosk.
bool KioskScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_leaving && watched == m_window) {
        // Neither the close button nor Alt+F4 ends the kiosk, and it stays full screen.
        if (event->type() == QEvent::Close) {
            // Both steps are needed: returning true keeps the event from the window's own handler,
            // but an event left accepted would still let Qt close the window.
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::WindowStateChange
            && !(m_window->windowState() & Qt::WindowFullScreen)) {
            // Waits for the next turn of the event loop, so the state is not changed while its own
            // change is being handled. The change this causes has the full screen flag set, fails
            // the test above and queues nothing more, so there is no loop.
            QTimer::singleShot(0, m_window, [window = m_window] {
                if (window)
                    window->showFullScreen();
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kavrin::app
