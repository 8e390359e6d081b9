#pragma once

#include "app/app_export.h"

#include "app/screens/common/placeholderpage.h"

namespace kavrin::app {

class StateRegistry;

// Sign-in with the event's access code. For now it only says where the desk is.
class KAVRIN_APP_EXPORT LoginScreen final : public PlaceholderPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginScreen)

public:
    explicit LoginScreen(StateRegistry &registry, QWidget *parent = nullptr);
    ~LoginScreen() override;

private:
    StateRegistry &m_registry;
};

} // namespace kavrin::app
