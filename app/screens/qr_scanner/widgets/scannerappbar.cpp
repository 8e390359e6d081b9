/*
 * Lays out icon buttons and a title in one row and passes each click on as a signal, leaving the
 * work to whoever is connected. The torch and camera buttons are members because
 * setCameraControls() changes them while the bar is in use; the other three stay as the
 * constructor made them. The bar holds no camera state of its own, so a click changes nothing here
 * until setCameraControls() is called again.
 */
#include "app/screens/qr_scanner/widgets/scannerappbar.h"

#include "app/screens/common/colorclass.h"
#include "app/screens/common/icons.h"
#include "app/screens/common/styledlabel.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace kavrin::app {
namespace {

constexpr QRgb TorchYellow = 0xFFFFC107;

} // namespace

ScannerAppBar::ScannerAppBar(QWidget *parent)
    : QWidget(parent)
    , m_torch(iconToolButton(
          Icons::Kind::FlashOff, Qt::white, tr("Torch"), QStringLiteral("torchButton"), this))
    , m_switch(iconToolButton(Icons::Kind::CameraSwitch, Qt::white, tr("Switch Camera"),
          QStringLiteral("switchCameraButton"), this))
{
    setObjectName(QStringLiteral("scannerAppBar"));
    setFixedHeight(56);
    // A plain widget fills itself with its palette's Window colour only when this is on, so the
    // dark colour below depends on it.
    setAutoFillBackground(true);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor::fromRgba(ColorClass::textMain));
    setPalette(dark);
    setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 20px; }"
                                 "QToolButton:hover, QToolButton:focus"
                                 " { background: rgba(255, 255, 255, 0.15); }"));

    auto *back = iconToolButton(
        Icons::Kind::ArrowBack, Qt::white, tr("Back"), QStringLiteral("backButton"), this);
    auto *printer = iconToolButton(Icons::Kind::Printer, Qt::white, tr("Setup Printer"),
        QStringLiteral("setupPrinterButton"), this);
    auto *refresh = iconToolButton(
        Icons::Kind::Refresh, Qt::white, tr("Refresh"), QStringLiteral("refreshButton"), this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 16, 0);
    layout->setSpacing(6);
    layout->addWidget(back);
    layout->addSpacing(6);
    layout->addWidget(styledLabel(tr("Scan Ticket QR Code"), this,
        { .pixelSize = 18, .weight = QFont::DemiBold, .color = Qt::white }));
    layout->addStretch(1);
    for (QToolButton *button : { printer, refresh, m_torch, m_switch })
        layout->addWidget(button);

    connect(back, &QToolButton::clicked, this, &ScannerAppBar::backRequested);
    connect(printer, &QToolButton::clicked, this, &ScannerAppBar::printerRequested);
    connect(refresh, &QToolButton::clicked, this, &ScannerAppBar::refreshRequested);
    connect(m_torch, &QToolButton::clicked, this, &ScannerAppBar::torchRequested);
    connect(m_switch, &QToolButton::clicked, this, &ScannerAppBar::switchRequested);
    // Both camera buttons start hidden, until the owner says what the camera offers.
    setCameraControls(false, false, false, false, false);
}

ScannerAppBar::~ScannerAppBar() = default;

void ScannerAppBar::setCameraControls(
    bool shown, bool hasTorch, bool torchOn, bool canSwitch, bool front)
{
    // Both conditions must hold for each button: with `shown` and `canSwitch` true but `hasTorch`
    // false, only the camera button appears.
    m_torch->setVisible(shown && hasTorch);
    m_torch->setIcon(torchOn
            ? Icons::icon(Icons::Kind::Flash, QColor::fromRgba(TorchYellow), 24)
            : Icons::icon(Icons::Kind::FlashOff, QColor::fromRgba(ColorClass::textSoft), 24));
    // The icon shows the present state but the words name what a click asks for: a lit torch has
    // the Flash icon and reads "Turn Torch Off". The accessible name is copied from the tooltip,
    // so it has to be set after it.
    m_torch->setToolTip(torchOn ? tr("Turn Torch Off") : tr("Turn Torch On"));
    m_torch->setAccessibleName(m_torch->toolTip());
    m_switch->setVisible(shown && canSwitch);
    m_switch->setToolTip(front ? tr("Use Rear Camera") : tr("Use Front Camera"));
    m_switch->setAccessibleName(m_switch->toolTip());
}

} // namespace kavrin::app
