#include "app/provider/addticketregistrationprovider.h"

namespace kavrin::app {

AddTicketRegistrationProvider::AddTicketRegistrationProvider(QObject *parent)
    : ChangeNotifier(parent)
{ }

AddTicketRegistrationProvider::~AddTicketRegistrationProvider() = default;

} // namespace kavrin::app
