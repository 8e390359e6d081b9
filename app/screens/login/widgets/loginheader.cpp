/*
 * Stacks the logo badge and two lines of text, centred, at the top of the sign-in form. Everything
 * is built in the constructor and stays as it is.
 */
#include "app/screens/login/widgets/loginheader.h"

#include "app/screens/common/assets.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/styledlabel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kavrin::app {
namespace {

// One colour serves twice: opaque for the logo, and as a copy at 10 % opacity for the circle
// behind it. The ratio goes to both drawing steps, so logo and circle are made for the same pixel
// density.
QPixmap logoInCircle(qreal ratio)
{
    const QColor primary = QColor::fromRgba(ColorClass::primaryBase);
    QColor fill = primary;
    fill.setAlphaF(0.1f);
    return Assets::circleBadge(
        100, fill, Assets::tintedSvg(Assets::logo, 50, primary, ratio), ratio);
}

} // namespace

LoginHeader::LoginHeader(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("loginHeader"));
    auto *logo = new QLabel(this);
    logo->setPixmap(logoInCircle(devicePixelRatioF()));
    // The label holds only a pixmap, so a screen reader has no text to read without this name.
    logo->setAccessibleName(tr("Kavrin"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addSpacing(24);
    layout->addWidget(styledLabel(tr("Welcome Back"), this,
        { .pixelSize = 32,
            .weight = QFont::Bold,
            .color = QColor::fromRgba(ColorClass::textMain),
            .alignment = Qt::AlignHCenter }));
    layout->addSpacing(8);
    layout->addWidget(styledLabel(tr("Sign in to Kavrin"), this,
        { .pixelSize = 16,
            .color = QColor::fromRgba(ColorClass::textMuted),
            .alignment = Qt::AlignHCenter }));
}

LoginHeader::~LoginHeader() = default;

} // namespace kavrin::app
