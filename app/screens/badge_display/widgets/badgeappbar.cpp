/*
 * Builds a fixed-height bar whose two tool buttons act through the surrounding screen: back pops
 * the navigator found from this widget, and the printer button opens the setup dialog. Everything
 * is wired in the constructor, and the bar itself keeps no state beyond the pointer to the back
 * button.
 */
#include "app/screens/badge_display/widgets/badgeappbar.h"

#include "app/screens/common/apputils.h"
#include "app/screens/common/assets.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/icons.h"
#include "app/screens/common/navigator.h"
#include "app/screens/common/styledlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace kavrin::app {
BadgeAppBar::BadgeAppBar(QWidget *parent)
    : QWidget(parent)
    , m_back(iconToolButton(Icons::Kind::ArrowBack, QColor::fromRgba(ColorClass::textMain),
          tr("Back"), QStringLiteral("backButton"), this))
{
    setObjectName(QStringLiteral("badgeAppBar"));
    setFixedHeight(56);
    // Set on the bar, so one rule styles both tool buttons; focus gets the same background as
    // hover, which keeps keyboard users oriented.
    setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 20px; }"
                                 "QToolButton:hover, QToolButton:focus { background: %1; }")
                      .arg(ColorClass::css(ColorClass::surfaceHover)));
    auto *logo = new QLabel(this);
    logo->setPixmap(Assets::tintedSvg(
        Assets::logo, 30, QColor::fromRgba(ColorClass::primaryBase), devicePixelRatioF()));
    logo->setAccessibleName(tr("Kavrin"));
    auto *printer = iconToolButton(Icons::Kind::Printer, QColor::fromRgba(ColorClass::textMain),
        tr("Setup Printer"), QStringLiteral("setupPrinterButton"), this);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 20, 0);
    layout->setSpacing(8);
    layout->addWidget(m_back);
    layout->addWidget(logo);
    layout->addStretch(1);
    layout->addWidget(printer);

    // The navigator is looked up at the click, not at construction, when the bar may not be in its
    // final parent yet. Without one the click does nothing.
    connect(m_back, &QToolButton::clicked, this, [this] {
        if (Navigator *navigator = Navigator::of(this))
            navigator->pop();
    });
    connect(
        printer, &QToolButton::clicked, this, [this] { AppUtils::showPrinterSetupDialog(this); });
}

BadgeAppBar::~BadgeAppBar() = default;

} // namespace kavrin::app
