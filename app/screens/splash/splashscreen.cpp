#include "app/screens/splash/splashscreen.h"

#include "app/core/session/sharedutils.h"
#include "app/core/utils/applog.h"
#include "app/core/utils/detachedtask.h"
#include "app/core/utils/waitwhilealive.h"
#include "app/screens/common/activityspinner.h"
#include "app/screens/common/apputils.h"
#include "app/screens/common/assets.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/navigator.h"
#include "app/screens/home_screen/homescreen.h"
#include "app/screens/login/loginscreen.h"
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
    , m_delays(delays)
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
        m_routingStarted = true;
        route();
    }
}

QCoro::Task<> SplashScreen::route()
{
    const QPointer<SplashScreen> self(this);
    StateRegistry *registry = &m_registry;
    const Delays delays = m_delays;

    // The stored event's cached list is read while the splash shows, so that the home screen
    // opens with it. The session is restored only after the wait, as always.
    QString stored;
    try {
        stored = SharedUtils::getString();
    } catch (const std::exception &) {
        // Restoring the session below meets the same failure and reports it.
    }
    if (!stored.isEmpty())
        startDetached(registry->get<TicketRegistrationProvider>().loadCache(stored),
            QStringLiteral("Reading the cache at start"));

    QString failure;
    try {
        // A splash that was taken away while it waited routes nowhere and sets nothing.
        const bool waited = co_await waitWhileAlive(this, delays.initial);
        if (!waited || !self)
            co_return;
        const QString eventId = co_await registry->get<SessionProvider>().restore();
        if (!self)
            co_return;
        Navigator *navigator = Navigator::of(self);
        if (!navigator)
            throw std::runtime_error("the splash screen has no navigator");

        if (eventId.isEmpty()) {
            navigator->replace(new LoginScreen(*registry));
            co_return;
        }
        // The list read meanwhile is the home screen's from its first frame.
        startDetached(registry->get<TicketRegistrationProvider>().loadCache(eventId),
            QStringLiteral("Reading the cache at start"));
        auto *home = new HomeScreen(*registry);
        navigator->replace(home);
        const QPointer<HomeScreen> homePage(home);
        navigator->afterNextFrame([registry, homePage] {
            // The splash is gone by now; messages of the loads belong to the page on screen.
            const UiContextPtr context = AppUtils::contextOf(homePage);
            auto &provider = registry->get<TicketRegistrationProvider>();
            provider.fetchTicketRegistrationData(context);
            provider.fetchParticipantList(context);
        });
        co_return;
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }

    qCDebug(lcApp).noquote() << QStringLiteral("Error initializing ticket registration data: ")
            + failure;
    const bool waited = co_await waitWhileAlive(self, delays.afterFailure);
    if (!waited || !self)
        co_return;
    if (Navigator *navigator = Navigator::of(self); navigator && navigator->isMounted(self))
        navigator->replace(new HomeScreen(*registry));
}

} // namespace kavrin::app
