#pragma once

#include "app/provider/changenotifier.h"

namespace kavrin::app {

// The registration of walk-in members; its fields arrive with the add-member dialog.
class KAVRIN_APP_EXPORT AddTicketRegistrationProvider final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddTicketRegistrationProvider)

public:
    explicit AddTicketRegistrationProvider(QObject *parent = nullptr);
    ~AddTicketRegistrationProvider() override;
};

} // namespace kavrin::app
