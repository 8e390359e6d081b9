/*
 * Shows a logo and a spinner while the startup router works out a destination, then has the shell
 * show the login or the home page. Routing is started by whichever comes first, the call queued in
 * the constructor or a show event, and m_routingStarted lets just the first through. A destination
 * that is neither Login nor Home shows the home page too, then starts its loads after the next
 * frame.
 */
#include "app/screens/splash/splashscreen.h"

#include "app/screens/common/activityspinner.h"
#include "app/screens/common/appshell.h"
#include "app/screens/common/apputils.h"
#include "app/screens/common/assets.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/navigator.h"
#include "app/state/sessionprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"

#include <QLabel>
#include <QPointer>

#include <QVBoxLayout>

namespace kavrin::app {

SplashScreen::SplashScreen(StateRegistry &registry, Delays delays, QWidget *parent)
    : QWidget(parent)
    , m_registry(registry)
    , m_router(registry.get<SessionProvider>(), registry.get<TicketRegistrationProvider>(), delays)
{
    setObjectName(QStringLiteral("splashScreen"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(ColorClass::primaryBase));
    setPalette(palette);

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("logoLabel"));
    logo->setPixmap(Assets::tintedSvg(Assets::logo, 50, Qt::white, devicePixelRatioF()));
    logo->setAlignment(Qt::AlignCenter);
    logo->setAccessibleName(tr("Kavrin"));

    auto *spinner = new ActivitySpinner(10, Qt::white, this);

    auto *column = new QVBoxLayout(this);
    column->addStretch(1);
    column->addWidget(logo, 0, Qt::AlignHCenter);
    column->addSpacing(40);
    column->addWidget(spinner, 0, Qt::AlignHCenter);
    column->addStretch(1);

    // Routing starts with the page, whether or not a window ever shows it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A show event may have come before this queued call ran; then routing is under way
            // and nothing is left to do.
            if (!m_routingStarted) {
                m_routingStarted = true;
                route();
            }
        },
        Qt::QueuedConnection);
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_routingStarted) {
        // Set before route(), so that the queued call, or a second show after a hide, does not
        // route again.
        m_routingStarted = true;
        route();
    }
}

void SplashScreen::route()
{
    StateRegistry *registry = &m_registry;
    QCoro::connect(m_router.route(), this,
        [this, registry](std::optional<StartupRouter::Destination> destination) {
            // The answer may come when the splash no longer stands in a navigator: without a
            // navigator, a shell or a mounted splash it is dropped.
            Navigator *navigator = Navigator::of(this);
            AppShell *shell = AppShell::of(this);
            if (!destination || !navigator || !shell || !navigator->isMounted(this))
                return;
            if (*destination == StartupRouter::Destination::Login) {
                shell->showPage(UiContext::Page::Login);
                return;
            }
            shell->showPage(UiContext::Page::Home);
            if (*destination != StartupRouter::Destination::Home)
                return;
            // Taken after showPage, so that top() is the home page. The registry travels as a
            // pointer of its own, since reading m_registry later would go through a splash that
            // may be deleted.
            const QPointer<QWidget> homePage(navigator->top());
            navigator->afterNextFrame([registry, homePage] {
                // The splash is gone by now; messages of the loads belong to the page on screen.
                StartupRouter::loadForHome(
                    registry->get<TicketRegistrationProvider>(), AppUtils::contextOf(homePage));
            });
        });
}

} // namespace kavrin::app
