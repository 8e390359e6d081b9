#include "app/myapp.h"

#include "app/database/databaseservice.h"
#include "app/provider/addticketregistrationprovider.h"
#include "app/provider/authprovider.h"
#include "app/provider/plenwicksettingprovider.h"
#include "app/provider/printerprovider.h"
#include "app/provider/sessionprovider.h"
#include "app/provider/stateregistry.h"
#include "app/provider/ticketregistrationprovider.h"
#include "app/screens/common/apputils.h"
#include "app/screens/common/navigator.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace kavrin::app {

MyApp::MyApp(Options options, QWidget *parent)
    : QWidget(parent)
    , m_registry(std::make_unique<StateRegistry>())
    , m_stack(new QStackedWidget(this))
    , m_navigator(new Navigator(m_stack, this))
{
    setObjectName(QStringLiteral("myApp"));
    AppUtils::setRegistry(this, m_registry.get());
    StateRegistry *registry = m_registry.get();
    m_registry->add<AuthProvider>([registry] { return new AuthProvider(*registry); });
    m_registry->add<TicketRegistrationProvider>(
        [] { return new TicketRegistrationProvider(DatabaseService::instance()); });
    m_registry->add<AddTicketRegistrationProvider>();
    m_registry->add<PrinterProvider>();
    m_registry->add<SessionProvider>();
    m_registry->add<PlenwickSettingProvider>();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    m_navigator->push(new SplashScreen(*m_registry, options.splash));
}

MyApp::~MyApp()
{
    // Pages hold references into the registry, so they go before it.
    delete m_stack;
}

} // namespace kavrin::app
