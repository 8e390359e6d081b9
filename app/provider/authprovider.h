#pragma once

#include "app/provider/changenotifier.h"

namespace kavrin::app {

// The access-code login and the logout; its fields arrive with the login screen.
class KAVRIN_APP_EXPORT AuthProvider final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AuthProvider)

public:
    explicit AuthProvider(QObject *parent = nullptr);
    ~AuthProvider() override;
};

} // namespace kavrin::app
