#include "app/screens/login/widgets/loginheader.h"

#include "app/core/constants/colorclass.h"
#include "app/screens/common/assets.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kavrin::app {
namespace {

QPixmap logoInCircle(qreal ratio)
{
    const QColor primary = QColor::fromRgba(ColorClass::primaryBase);
    QColor fill = primary;
    fill.setAlphaF(0.1f);
    return Assets::circleBadge(100, fill,
        Assets::tintedSvg(QStringLiteral("assets/images/morvane_logo.svg"), 50, primary, ratio),
        ratio);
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
    layout->addWidget(text(
        tr("Sign in to access the Kavrin"), 16, QFont::Normal, QStringLiteral("#6B7280"), this));
}

LoginHeader::~LoginHeader() = default;

} // namespace kavrin::app
