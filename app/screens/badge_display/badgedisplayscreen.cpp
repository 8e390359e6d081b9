/*
 * Builds the whole badge page once, in its constructor: a card and a print panel drawn from one
 * stored registration, placed side by side in a scroll area under the app bar and the printer
 * problem bar. The registration goes to the card and to the print buttons, and the registry
 * supplies the printer and print log providers that the buttons work with. No method here updates
 * the page later, so another attendee needs a new screen.
 */
#include "app/screens/badge_display/badgedisplayscreen.h"

#include "app/core/utils/showntext.h"

#include "app/desk/printlogprovider.h"
#include "app/screens/badge_display/widgets/badgeappbar.h"
#include "app/screens/badge_display/widgets/badgecard.h"
#include "app/screens/badge_display/widgets/printbuttons.h"
#include "app/screens/common/navigator.h"
#include "app/screens/common/printerproblembar.h"
#include "app/screens/common/theme.h"
#include "app/state/printerprovider.h"
#include "app/state/stateregistry.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kavrin::app {

// The parameter is moved from in the initializer list, so the body must read m_registration and
// not registration.
BadgeDisplayScreen::BadgeDisplayScreen(
    StateRegistry &registry, TicketRegistrationList registration, QWidget *parent)
    : QWidget(parent)
    , m_registration(std::move(registration))
{
    setObjectName(QStringLiteral("badgeDisplayScreen"));
    // The fallback covers only an absent name: a fullName that is present but empty goes to
    // shownText as it is.
    setAccessibleName(
        tr("Badge of %1").arg(shownText(m_registration.fullName.value_or(QStringLiteral("N/A")))));
    // A plain child widget doesn't paint its Window colour unless auto-fill is on, so the white
    // palette below depends on this.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // Created without a parent: the scroll area takes ownership in setWidget() below.
    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(32, 32, 32, 32);
    rowLayout->setSpacing(48);
    // The card takes two thirds, centred there; the panel one third; both from the top.
    auto *cardArea = new QWidget(row);
    auto *cardLayout = new QHBoxLayout(cardArea);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    cardLayout->addWidget(
        new BadgeCard(m_registration, cardArea), 0, Qt::AlignHCenter | Qt::AlignTop);
    // Stretch 2 here against 1 for the panel: at a width of 1312, less 64 of margins and 48 of
    // spacing, 1200 remain, split 800 and 400 if the minimum sizes allow.
    rowLayout->addWidget(cardArea, 2, Qt::AlignTop);
    auto *panelArea = new QWidget(row);
    auto *panelLayout = new QHBoxLayout(panelArea);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto *printButtons = new PrintButtons(m_registration, registry.get<PrinterProvider>(),
        registry.get<PrintLogProvider>(), panelArea);
    panelLayout->addWidget(printButtons, 0, Qt::AlignLeft | Qt::AlignTop);
    // The page opens ready to print: Space on "Print Badge".
    setFocusProxy(printButtons);
    rowLayout->addWidget(panelArea, 1, Qt::AlignTop);

    // A small window scrolls rather than squeezing the fixed-size card.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("badgeScrollArea"));
    // Lets the row grow with the viewport, which the stretch factors need; below the row's minimum
    // size the scroll bars take over.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(row);
    // Both parts go in one string because a second setStyleSheet() call would replace the first.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget "
                                         "{ background: white; }")
        + Theme::scrollBarStyle());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new BadgeAppBar(this));
    PrinterProblemBar::addTo(layout, registry, QMargins(24, 12, 24, 0));
    // Only the scroll area stretches, so spare height goes to the badge and not to the bars above
    // it.
    layout->addWidget(scroll, 1);

    Navigator::popOnEscape(this);
}

BadgeDisplayScreen::~BadgeDisplayScreen() = default;

} // namespace kavrin::app
