#pragma once

#include "app/app_export.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <chrono>

namespace kavrin::app {

class StateRegistry;

// The first page: the logo on the brand colour while the app decides where to go.
class KAVRIN_APP_EXPORT SplashScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SplashScreen)

public:
    struct Delays
    {
        std::chrono::milliseconds initial { 2000 };
        std::chrono::milliseconds afterFailure { 2000 };
    };

    SplashScreen(StateRegistry &registry, Delays delays, QWidget *parent = nullptr);
    ~SplashScreen() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCoro::Task<> route();

    StateRegistry &m_registry;
    Delays m_delays;
    bool m_routingStarted = false;
};

} // namespace kavrin::app
