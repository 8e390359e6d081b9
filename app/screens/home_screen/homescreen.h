#pragma once

#include "app/app_export.h"

#include "app/screens/common/placeholderpage.h"

namespace kavrin::app {

class StateRegistry;

// The desk's starting point once signed in. For now it only says where the desk is.
class KAVRIN_APP_EXPORT HomeScreen final : public PlaceholderPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HomeScreen)

public:
    explicit HomeScreen(StateRegistry &registry, QWidget *parent = nullptr);
    ~HomeScreen() override;

private:
    StateRegistry &m_registry;
};

} // namespace kavrin::app
