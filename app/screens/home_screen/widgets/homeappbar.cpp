/*
 * Lays out a bar of fixed height with the tinted logo at its start; a stretch after the logo takes
 * the remaining width.
 */
#include "app/screens/home_screen/widgets/homeappbar.h"

#include "app/screens/common/assets.h"
#include "app/screens/common/colorclass.h"

#include <QHBoxLayout>
#include <QLabel>

namespace kavrin::app {

HomeAppBar::HomeAppBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("homeAppBar"));
    setFixedHeight(56);
    auto *logo = new QLabel(this);
    logo->setPixmap(Assets::tintedSvg(
        Assets::logo, 30, QColor::fromRgba(ColorClass::primaryBase), devicePixelRatioF()));
    // The label holds only a pixmap, so a screen reader needs this name to announce it.
    logo->setAccessibleName(tr("Kavrin"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 0, 20, 0);
    layout->addWidget(logo);
    layout->addStretch(1);
}

HomeAppBar::~HomeAppBar() = default;

} // namespace kavrin::app
