#pragma once

#include "app/app_export.h"
#include "app/model/ticketregistrationlist.h"

#include <QWidget>

namespace kavrin::app {

class StateRegistry;

// One attendee's badge on screen, with the print panel beside it. It reads the registration and
// never changes it.
class KAVRIN_APP_EXPORT BadgeDisplayScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BadgeDisplayScreen)

public:
    BadgeDisplayScreen(
        StateRegistry &registry, TicketRegistrationList registration, QWidget *parent = nullptr);
    ~BadgeDisplayScreen() override;

    const TicketRegistrationList &registration() const { return m_registration; }

private:
    const TicketRegistrationList m_registration;
};

} // namespace kavrin::app
