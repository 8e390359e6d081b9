/*
 * Stacks a round scanner badge, the product name and a one-line hint, centred in a column.
 * Everything is built once in the constructor, and nothing changes afterwards.
 */
#include "app/screens/home_screen/widgets/homeheader.h"

#include "app/screens/common/assets.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/icons.h"
#include "app/screens/common/styledlabel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kavrin::app {

HomeHeader::HomeHeader(QWidget *parent)
    : QWidget(parent)
{
    const QColor primary = QColor::fromRgba(ColorClass::primaryBase);
    // The icon and the circle around it get the same ratio, so both are rendered at the screen's
    // real resolution and stay sharp on high-density displays.
    const qreal ratio = devicePixelRatioF();
    QColor fill = primary;
    // The circle is the primary colour at a tenth of its opacity, which lets the icon in full
    // primary stand out.
    fill.setAlphaF(0.1f);
    // Sized so that the whole home screen fits a 1280 x 720 window.
    const QPixmap badge = Assets::circleBadge(64, fill,
        Icons::icon(Icons::Kind::QrScanner, primary, 32).pixmap(QSize(32, 32), ratio), ratio);
    auto *icon = new QLabel(this);
    icon->setPixmap(badge);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(styledLabel(tr("Kavrin"), this,
        { .pixelSize = 28,
            .weight = QFont::Bold,
            .color = QColor::fromRgba(ColorClass::textMain),
            .alignment = Qt::AlignHCenter }));
    layout->addSpacing(4);
    layout->addWidget(styledLabel(tr("Scan tickets to generate badges"), this,
        { .pixelSize = 16,
            .color = QColor::fromRgba(ColorClass::textMuted),
            .alignment = Qt::AlignHCenter }));
}

HomeHeader::~HomeHeader() = default;

} // namespace kavrin::app
