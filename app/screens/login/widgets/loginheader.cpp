#include "app/screens/login/widgets/loginheader.h"

#include "app/core/constants/colorclass.h"
#include "app/core/utils/assets.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace kavrin::app {
namespace {

QPixmap logoInCircle(qreal ratio)
{
    const QColor primary = QColor::fromRgba(ColorClass::primaryBase);
    QPixmap circle(QSize(100, 100) * ratio);
    circle.setDevicePixelRatio(ratio);
    circle.fill(Qt::transparent);
    QPainter painter(&circle);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = primary;
    fill.setAlphaF(0.1f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(0, 0, 100, 100));
    const QPixmap logo =
        Assets::tintedSvg(QStringLiteral("assets/images/morvane_logo.svg"), 50, primary, ratio);
    const QSizeF logoSize = logo.deviceIndependentSize();
    // A word mark wider than the circle is drawn within it, keeping its proportions.
    const qreal scale = std::min(1.0, 80.0 / logoSize.width());
    const QSizeF drawn = logoSize * scale;
    painter.drawPixmap(QRectF(QPointF(50 - drawn.width() / 2, 50 - drawn.height() / 2), drawn),
                       logo, QRectF(QPointF(0, 0), logo.size()));
    return circle;
}

QLabel *text(const QString &value, int pixelSize, QFont::Weight weight, const QString &color,
             QWidget *parent)
{
    auto *label = new QLabel(value, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color));
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

LoginHeader::LoginHeader(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("loginHeader"));
    auto *logo = new QLabel(this);
    logo->setPixmap(logoInCircle(devicePixelRatioF()));
    logo->setAccessibleName(tr("Kavrin"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addSpacing(24);
    layout->addWidget(text(tr("Welcome Back"), 32, QFont::Bold, QStringLiteral("#0A0D14"), this));
    layout->addSpacing(8);
    layout->addWidget(text(tr("Sign in to access the Kavrin"), 16, QFont::Normal,
                           QStringLiteral("#6B7280"), this));
}

LoginHeader::~LoginHeader() = default;

} // namespace kavrin::app
