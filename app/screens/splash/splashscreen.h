#pragma once

#include "app/app_export.h"
#include "app/models/startuprouter.h"

#include <QWidget>

namespace kavrin::app {

class StateRegistry;

// The first page: the logo on the brand colour while the app decides where to go.
class KAVRIN_APP_EXPORT SplashScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SplashScreen)

public:
    using Delays = StartupRouter::Delays;

    SplashScreen(StateRegistry &registry, Delays delays, QWidget *parent = nullptr);
    ~SplashScreen() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void route();

    StateRegistry &m_registry;
    StartupRouter m_router;
    bool m_routingStarted = false;
};

} // namespace kavrin::app
