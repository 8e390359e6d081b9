#include "app/screens/home_screen/homescreen.h"

#include "app/provider/stateregistry.h"
#include "app/provider/ticketregistrationprovider.h"

#include <QLabel>

namespace kavrin::app {

HomeScreen::HomeScreen(StateRegistry &registry, QWidget *parent)
    : PlaceholderPage(tr("Home screen"),
                      tr("Scanning, searching and printing badges for this event come here."),
                      parent)
    , m_registry(registry)
{
    setObjectName(QStringLiteral("homeScreen"));
    auto &registrations = m_registry.get<TicketRegistrationProvider>();
    auto *status = findChild<QLabel *>(QStringLiteral("noteLabel"));
    const auto update = [status, &registrations] {
        const auto &list = registrations.registrationList();
        if (registrations.isDataLoading())
            status->setText(tr("Loading registrations..."));
        else if (list)
            status->setText(tr("%n registrations loaded", nullptr, int(list->size())));
    };
    connect(&registrations, &TicketRegistrationProvider::changed, this, update);
    update();
}

HomeScreen::~HomeScreen() = default;

} // namespace kavrin::app
