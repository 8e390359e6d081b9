/*
 * Runs the page where staff scan tickets: the camera's picture or the reason there is none, the
 * latest result, and the recent scans beside it. ScanInput brings the camera's events, which set a
 * few flags, and rebuild() turns those flags and the model's state into the view shown.
 * QRScannerModel reports an outcome through scanned(), which feeds the result column, or asks for
 * a dialog, whose answer goes back to the model. PrintLogProvider later corrects the print states
 * on show. Views are built first, then connected, and the camera is started last.
 */
#include "app/screens/qr_scanner/qrscannerscreen.h"

#include "app/core/utils/applog.h"
#include "app/desk/printlogprovider.h"
#include "app/screens/badge_display/badgedisplayscreen.h"
#include "app/screens/common/activityspinner.h"
#include "app/screens/common/apputils.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/navigator.h"
#include "app/screens/common/printerproblembar.h"
#include "app/screens/common/styledlabel.h"
#include "app/screens/qr_scanner/framedecoder.h"
#include "app/screens/qr_scanner/widgets/manualentrydialog.h"
#include "app/screens/qr_scanner/widgets/recentscans.h"
#include "app/screens/qr_scanner/widgets/scanerrordialog.h"
#include "app/screens/qr_scanner/widgets/scannerappbar.h"
#include "app/screens/qr_scanner/widgets/scannerpreview.h"
#include "app/screens/qr_scanner/widgets/scanresultpanel.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QSysInfo>
#include <QVBoxLayout>

namespace kavrin::app {
namespace {

// The name does more than identify the button: BodyStyle picks colours and borders by it, so a
// name missing there gets just the general button rule.
QPushButton *button(const QString &text, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(44);
    return b;
}

// %1 is the background, %2 and %3 the filled buttons at rest and under the pointer, and %4 the
// outlined buttons' border; the constructor passes them in that order. Set on m_body, it does not
// reach the result column or the hint, which take their dark background from a palette.
const QString BodyStyle = QStringLiteral(
    "QWidget#scannerBody { background: %1; }"
    "QLabel { color: white; background: transparent; }"
    "QPushButton { border-radius: 10px; padding: 10px 22px; font-weight: 600; }"
    "QPushButton#retryCameraButton, QPushButton#retryButton { border: none; background: %2;"
    " color: white; }"
    "QPushButton#retryCameraButton:hover, QPushButton#retryButton:hover { background: %3; }"
    "QPushButton#manualEntryButton, QPushButton#goBackButton { border: 1px solid %4;"
    " background: transparent; color: white; }"
    "QPushButton#manualEntryButton:hover, QPushButton#goBackButton:hover"
    " { background: rgba(255, 255, 255, 0.1); }"
    "QPushButton:focus { outline: 2px solid white; }");

} // namespace

QRScannerScreen::QRScannerScreen(StateRegistry &registry, QWidget *parent)
    : QRScannerScreen(registry, Options {}, parent)
{ }

// The build functions also set the members that the connections and rebuild() use, such as
// m_preview, m_result and m_recent, so they must run before both. The registry is kept by
// reference for the badge pages opened later and has to outlive this page.
QRScannerScreen::QRScannerScreen(StateRegistry &registry, Options options, QWidget *parent)
    : QWidget(parent)
    , m_registry(registry)
    , m_input(registry, std::move(options), ScanInput::Typing::ForThePage,
          AppUtils::contextOf(this), this)
{
    setObjectName(QStringLiteral("qrScannerScreen"));
    setAccessibleName(tr("Scan Ticket QR Code"));

    m_appBar = new ScannerAppBar(this);
    m_body = new QStackedWidget(this);
    m_body->setObjectName(QStringLiteral("scannerBody"));
    m_body->setAutoFillBackground(true);
    m_body->setStyleSheet(BodyStyle.arg(ColorClass::css(ColorClass::textMain),
        ColorClass::css(ColorClass::primaryBase), ColorClass::css(ColorClass::primaryHover),
        ColorClass::css(ColorClass::textSoft)));
    QPalette dark = m_body->palette();
    dark.setColor(QPalette::Window, QColor::fromRgba(ColorClass::textMain));
    m_body->setPalette(dark);
    m_body->addWidget(buildLoadingView());
    m_body->addWidget(buildErrorView());
    m_body->addWidget(buildScannerView());

    // Most desks scan with a handheld scanner, which works with or without a camera.
    auto *hint
        = styledLabel(tr("A handheld scanner works here too: scan a ticket at any time."), this,
            { .pixelSize = 13,
                .color = Qt::white,
                .alignment = Qt::AlignCenter,
                .objectName = QStringLiteral("handheldHintLabel") });
    hint->setAutoFillBackground(true);
    hint->setPalette(dark);
    hint->setContentsMargins(0, 10, 0, 12);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_appBar);
    PrinterProblemBar::addTo(layout, m_registry, QMargins(16, 10, 16, 10));
    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(m_body, 1);
    middle->addWidget(buildResultColumn());
    layout->addLayout(middle, 1);
    layout->addWidget(hint);

    connect(m_appBar, &ScannerAppBar::backRequested, this, &QRScannerScreen::goBack);
    connect(m_appBar, &ScannerAppBar::printerRequested, this,
        [this] { AppUtils::showPrinterSetupDialog(this); });
    connect(m_appBar, &ScannerAppBar::refreshRequested, this, [this] { model().enableScanning(); });
    // The camera is looked up at the click and not captured, because there may be none, and a
    // retry may have brought another.
    connect(m_appBar, &ScannerAppBar::torchRequested, this, [this] {
        if (CameraSource *camera = m_input.camera())
            camera->toggleTorch();
    });
    connect(m_appBar, &ScannerAppBar::switchRequested, this, [this] {
        if (CameraSource *camera = m_input.camera())
            camera->switchCamera();
    });
    auto *back = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The shortcut works while focus is on the page or inside it, so Escape pressed in a dialog
    // that belongs to the window does not also leave the page.
    back->setContext(Qt::WidgetWithChildrenShortcut);
    connect(back, &QShortcut::activated, this, &QRScannerScreen::goBack);

    // These two form a loop: the preview reports its size, the decoder crops its pictures to that
    // size, and the pictures come back to the preview. The decoder works off the UI thread, but Qt
    // delivers the signal in the thread the preview lives in.
    connect(&decoder(), &FrameDecoder::previewReady, m_preview, &ScannerPreview::setPicture);
    connect(m_preview, &ScannerPreview::resized, &decoder(), &FrameDecoder::setPreviewSize);
    connect(&m_input, &ScanInput::cameraStarted, this, [this] {
        m_cameraReady = true;
        m_cameraError = false;
        rebuild();
    });
    // A camera that could not start replaces the whole body with the error view. One that fails
    // while running, handled next, sets m_runtimeError instead, which swaps the picture for a
    // panel inside the scanner view.
    connect(&m_input, &ScanInput::cameraUnavailable, this, [this](const QString &why) {
        m_cameraError = true;
        m_errorMessage = why;
        rebuild();
    });
    connect(&m_input, &ScanInput::cameraFailed, this, [this](const QString &message) {
        m_runtimeError = message;
        rebuild();
    });
    connect(&m_input, &ScanInput::cameraChanged, this, &QRScannerScreen::rebuild);
    connect(&model(), &QRScannerModel::changed, this, &QRScannerScreen::rebuild);
    connect(
        &model(), &QRScannerModel::errorDialogRequested, this, &QRScannerScreen::showErrorDialog);
    connect(&model(), &QRScannerModel::reprintRequested, this, &QRScannerScreen::showReprintDialog);
    // stateOf is copied into the handlers below. Its reference is to the provider and not to this
    // local name, so it stays good after the constructor returns, as long as the provider lives.
    auto &log = registry.get<PrintLogProvider>();
    // What became of the latest badge sent: on its way, come out, or not printed after all.
    const auto stateOf = [&log](const QString &id) -> std::optional<PrintRecord::State> {
        if (const std::optional<PrintRecord> latest = log.latestBadgeOf(id))
            return latest->state;
        return std::nullopt;
    };
    // m_typed survives just when this result is for the typed code and printed nothing, so that
    // the error dialog can offer it again. With " ab12 " typed, an unprinted "AB12" keeps it, as
    // trimming and case do not count; a scan of "CD34" or a printed badge drops it. The result is
    // taken by value because its print state is filled in here before both widgets get it.
    connect(&model(), &QRScannerModel::scanned, this, [this, stateOf](ScanResult result) {
        // Only a typed ticket that found nothing is typed again.
        if (m_typed
            && (result.printed()
                || result.code.compare(m_typed->trimmed(), Qt::CaseInsensitive) != 0))
            m_typed.reset();
        // A printed result whose badge has no record in the log counts as Printed; a record, when
        // there is one, decides.
        if (result.printed() && result.registration && result.registration->id)
            result.printState
                = stateOf(*result.registration->id).value_or(PrintRecord::State::Printed);
        m_result->show(result);
        m_recent->add(result);
    });
    // A badge's fate can change after its scan was shown, so the panel and the list are brought up
    // to date whenever the log changes. Without a record the panel keeps the state it has.
    connect(&log, &PrintLogProvider::changed, this, [this, stateOf] {
        if (const std::optional<PrintRecord::State> state = stateOf(m_result->shownId()))
            m_result->setPrintState(*state);
        m_recent->showPrintStates(stateOf);
    });
    connect(m_recent, &RecentScans::openRequested, this,
        [this](const TicketRegistrationList &registration) {
            // Once the badge page is pushed this page is no longer on top, so a second click does
            // not open it twice.
            if (Navigator *navigator = Navigator::of(this); navigator && navigator->top() == this)
                navigator->push(new BadgeDisplayScreen(m_registry, registration));
        });
    rebuild();
    // Comes last because the camera's outcome arrives by signal, and the connections above must be
    // there to catch it.
    checkPermissionsAndInitialize();
}

QRScannerScreen::~QRScannerScreen() = default;

QWidget *QRScannerScreen::buildLoadingView()
{
    m_loadingView = new QWidget;
    auto *layout = new QVBoxLayout(m_loadingView);
    layout->addStretch(1);
    layout->addWidget(new ActivitySpinner(18, Qt::white, m_loadingView), 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    // Left empty here: rebuild() writes which of the two waits this is.
    m_loadingLabel = styledLabel(QString(), m_loadingView,
        { .pixelSize = 15,
            .alignment = Qt::AlignHCenter,
            .objectName = QStringLiteral("loadingLabel") });
    layout->addWidget(m_loadingLabel);
    layout->addStretch(1);
    return m_loadingView;
}

QWidget *QRScannerScreen::buildErrorView()
{
    m_errorView = new QWidget;
    m_errorView->setObjectName(QStringLiteral("cameraErrorView"));
    auto *layout = new QVBoxLayout(m_errorView);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(12);
    layout->addStretch(1);
    layout->addWidget(
        iconLabel(Icons::Kind::Camera, QColor::fromRgba(ColorClass::textSoft), 64, m_errorView), 0,
        Qt::AlignHCenter);
    layout->addWidget(styledLabel(tr("Camera Not Available"), m_errorView,
        { .pixelSize = 22,
            .weight = QFont::Bold,
            .alignment = Qt::AlignHCenter,
            .objectName = QStringLiteral("errorTitleLabel") }));
    m_errorMessageLabel = styledLabel(QString(), m_errorView,
        { .pixelSize = 14,
            .color = QColor::fromRgba(ColorClass::strokeMain),
            .alignment = Qt::AlignHCenter,
            .objectName = QStringLiteral("errorMessageLabel") });
    m_errorMessageLabel->setWordWrap(true);
    layout->addWidget(m_errorMessageLabel);
    layout->addSpacing(12);
    auto *retry = button(tr("Retry Camera"), QStringLiteral("retryCameraButton"), m_errorView);
    auto *manual
        = button(tr("Enter Ticket ID Manually"), QStringLiteral("manualEntryButton"), m_errorView);
    auto *back = button(tr("Go Back"), QStringLiteral("goBackButton"), m_errorView);
    for (QPushButton *b : { retry, manual, back }) {
        b->setMinimumWidth(260);
        layout->addWidget(b, 0, Qt::AlignHCenter);
    }
    layout->addStretch(1);
    // Both flags are cleared first, or rebuild() would keep the error view in front while the new
    // attempt runs.
    connect(retry, &QPushButton::clicked, this, [this] {
        m_cameraError = false;
        m_cameraReady = false;
        checkPermissionsAndInitialize();
    });
    // A lambda, since a pointer to the method could not make use of its default argument.
    connect(manual, &QPushButton::clicked, this, [this] { showManualInputDialog(); });
    connect(back, &QPushButton::clicked, this, &QRScannerScreen::goBack);
    return m_errorView;
}

QWidget *QRScannerScreen::buildResultColumn()
{
    auto *column = new QWidget(this);
    column->setObjectName(QStringLiteral("scanResultColumn"));
    // The column's width is fixed, so the camera's side takes up each change of the window: 1280
    // leaves it 940.
    column->setFixedWidth(340);
    column->setAutoFillBackground(true);
    QPalette dark = column->palette();
    dark.setColor(QPalette::Window, QColor::fromRgba(ColorClass::textMain));
    column->setPalette(dark);
    m_result = new ScanResultPanel(column);
    m_recent = new RecentScans(column);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(16, 16, 16, 8);
    layout->setSpacing(10);
    layout->addWidget(m_result);
    layout->addSpacing(8);
    layout->addWidget(styledLabel(tr("Recent scans"), column,
        { .pixelSize = 13,
            .weight = QFont::DemiBold,
            .color = QColor::fromRgba(ColorClass::strokeMain),
            .objectName = QStringLiteral("recentScansTitle") }));
    layout->addWidget(m_recent, 1);
    return column;
}

// A stack inside the body's stack: the outer one chooses between loading, error and scanner, this
// one between the live picture and the panel for a camera that broke down while running. The panel
// is therefore seen just while the scanner view is the outer choice.
QWidget *QRScannerScreen::buildScannerView()
{
    m_scannerView = new QStackedWidget;
    m_preview = new ScannerPreview(m_scannerView);
    m_scannerView->addWidget(m_preview);

    m_cameraErrorPanel = new QWidget(m_scannerView);
    m_cameraErrorPanel->setObjectName(QStringLiteral("cameraErrorPanel"));
    auto *layout = new QVBoxLayout(m_cameraErrorPanel);
    layout->setSpacing(12);
    layout->addStretch(1);
    layout->addWidget(
        iconLabel(Icons::Kind::Error, QColor::fromRgba(ColorClass::error), 56, m_cameraErrorPanel),
        0, Qt::AlignHCenter);
    layout->addWidget(styledLabel(tr("Camera Error"), m_cameraErrorPanel,
        { .pixelSize = 20, .weight = QFont::Bold, .alignment = Qt::AlignHCenter }));
    m_cameraErrorLabel = styledLabel(QString(), m_cameraErrorPanel,
        { .pixelSize = 14,
            .alignment = Qt::AlignHCenter,
            .objectName = QStringLiteral("cameraErrorLabel") });
    m_cameraErrorLabel->setWordWrap(true);
    layout->addWidget(m_cameraErrorLabel);
    auto *retry = button(tr("Retry"), QStringLiteral("retryButton"), m_cameraErrorPanel);
    layout->addWidget(retry, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    m_scannerView->addWidget(m_cameraErrorPanel);
    // With both flags down, rebuild() shows "Initializing camera..." at once, before the start is
    // tried. m_runtimeError is still set at that moment, but it affects just the inner stack, now
    // hidden, and initializeCamera() clears it.
    connect(retry, &QPushButton::clicked, this, [this] {
        m_cameraError = false;
        m_cameraReady = false;
        rebuild();
        initializeCamera();
    });
    return m_scannerView;
}

// m_checking outranks the other flags in rebuild(), so it must be down again before the camera
// starts, or the loading view would cover whatever the camera reports.
void QRScannerScreen::checkPermissionsAndInitialize()
{
    m_checking = true;
    rebuild();
    qCDebug(lcApp).noquote() << QStringLiteral("Running on ") + QSysInfo::prettyProductName()
            + QStringLiteral(" - skipping permission check");
    // The system asks for camera access itself when the camera starts.
    m_checking = false;
    rebuild();
    initializeCamera();
}

void QRScannerScreen::initializeCamera()
{
    // What the camera before this one reported is no longer true of the new one.
    m_runtimeError.reset();
    // Answers come through cameraStarted, cameraUnavailable or cameraFailed. The old error is
    // dropped before this call, so that an error reported by the new camera is not wiped.
    m_input.startCamera();
}

// Chooses the view from the flags, the first that applies winning: checking, then error, then
// ready, else initializing. A camera that was ready and then became unavailable has both flags set
// and shows the error. It reads the present state and may be called after any change, but a
// handler must set its flags before calling it.
void QRScannerScreen::rebuild()
{
    if (m_checking) {
        m_loadingLabel->setText(tr("Checking camera permissions..."));
        m_body->setCurrentWidget(m_loadingView);
    } else if (m_cameraError) {
        m_errorMessageLabel->setText(m_errorMessage.isEmpty()
                ? tr("Unable to access camera. Please check camera permissions or try again.")
                : m_errorMessage);
        m_body->setCurrentWidget(m_errorView);
    } else if (m_cameraReady) {
        m_body->setCurrentWidget(m_scannerView);
    } else {
        m_loadingLabel->setText(tr("Initializing camera..."));
        m_body->setCurrentWidget(m_loadingView);
    }
    // The inner stack is set even while another view covers it, so it is right when the scanner
    // view comes forward. An empty message still counts as an error and gets the general text.
    if (m_runtimeError) {
        m_cameraErrorLabel->setText(
            m_runtimeError->isEmpty() ? tr("Unknown camera error") : *m_runtimeError);
        m_scannerView->setCurrentWidget(m_cameraErrorPanel);
    } else {
        m_scannerView->setCurrentWidget(m_preview);
    }
    m_preview->setPrompt(model().isProcessing() ? tr("Processing... Please wait 3 seconds")
                                                : tr("Position the QR code within the frame"));
    const CameraSource *camera = m_input.camera();
    // running includes the test for a camera, so the calls behind each && are not reached with a
    // null pointer.
    const bool running = m_cameraReady && !m_cameraError && camera;
    m_appBar->setCameraControls(running, running && camera->hasTorch(),
        running && camera->isTorchOn(), running && camera->canSwitchCamera(),
        running && camera->isFrontCamera());
}

// The typed code is taken out of m_typed and held by the dialog's answer, so a later error about a
// scanned ticket does not offer it again.
void QRScannerScreen::showErrorDialog(const QString &title, const QString &message)
{
    // A typed ticket that found nothing is typed again: "Try Again" reopens the entry with it.
    const std::optional<QString> typed = std::exchange(m_typed, std::nullopt);
    showScanDialog(
        title, message, { .primary = tr("Try Again"), .secondary = tr("Go Back") },
        [this, typed] {
            // The model is released first, since the reopened entry reads isProcessing() as it is
            // built.
            model().tryAgain();
            if (typed)
                showManualInputDialog(*typed);
        },
        [this] { goBack(); });
}

// "Cancel" returns the model to scanning through tryAgain() and stays on the page, unlike the
// second answer of the error dialog, which leaves it.
void QRScannerScreen::showReprintDialog(const QString &title, const QString &message)
{
    // Return answers "Cancel": a second badge is printed only when staff choose it.
    showScanDialog(
        title, message,
        { .primary = tr("Print Again"), .secondary = tr("Cancel"), .secondaryIsDefault = true },
        [this] { model().printAgain(); }, [this] { model().tryAgain(); });
}

void QRScannerScreen::showScanDialog(const QString &title, const QString &message,
    const ScanErrorDialog::Answers &answers, const std::function<void()> &primary,
    const std::function<void()> &secondary)
{
    // A request that comes when the page is no longer with its Navigator is dropped: no dialog
    // opens over another page, and neither answer runs.
    Navigator *navigator = Navigator::of(this);
    if (!navigator || !navigator->isMounted(this))
        return;
    // One dialog at a time: a newer code's outcome replaces an older one still shown.
    if (m_dialog)
        m_dialog->close();
    auto *dialog = new ScanErrorDialog(title, message, window(), answers);
    connect(dialog, &ScanErrorDialog::primaryChosen, this, primary);
    connect(dialog, &ScanErrorDialog::secondaryChosen, this, secondary);
    m_dialog = dialog;
    // The next attendee's code closes it as "Try Again" would.
    m_input.setOverlay(dialog, false, [this] { model().tryAgain(); });
    navigator->open(dialog);
}

// Opens the entry for a typed ticket, filled with typed when an earlier try is repeated. Whether
// the model is busy is read once, as the dialog is built. Its two signals take different ways into
// the model, submitManually() and processScannedData(), but both note the text in m_typed first,
// because the scanned handler compares the result with it.
void QRScannerScreen::showManualInputDialog(const QString &typed)
{
    Navigator *navigator = Navigator::of(this);
    if (!navigator)
        return;
    auto *dialog = new ManualEntryDialog(!model().isProcessing(), window(), typed);
    connect(dialog, &ManualEntryDialog::submitted, this, [this](const QString &text) {
        m_typed = text;
        model().submitManually(text);
    });
    connect(dialog, &ManualEntryDialog::entered, this, [this](const QString &text) {
        m_typed = text;
        model().processScannedData(text);
    });
    // Shares m_dialog with the scan dialogs, so an outcome that needs a dialog of its own closes
    // this entry first.
    m_dialog = dialog;
    // Typed codes go into its field, not to the scanner.
    m_input.setOverlay(nullptr, false);
    navigator->open(dialog);
}

// Pops just while this page is on top, so a repeated Escape or click does not take away the page
// beneath it as well.
void QRScannerScreen::goBack()
{
    if (Navigator *navigator = Navigator::of(this); navigator && navigator->top() == this)
        navigator->pop();
}

} // namespace kavrin::app
