#pragma once

#include "app/app_export.h"
#include "app/screens/splash/splashscreen.h"

#include <QWidget>

#include <memory>

class QStackedWidget;

namespace kavrin::app {

class Navigator;
class StateRegistry;

// The root of the application: the shared state objects around the pages of the window,
// starting with the splash screen.
class KAVRIN_APP_EXPORT MyApp final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyApp)

public:
    struct Options
    {
        SplashScreen::Delays splash;
    };

    explicit MyApp(Options options = {}, QWidget *parent = nullptr);
    ~MyApp() override;

    StateRegistry &registry() const { return *m_registry; }
    Navigator &navigator() const { return *m_navigator; }

private:
    std::unique_ptr<StateRegistry> m_registry;
    QStackedWidget *m_stack;
    Navigator *m_navigator;
};

} // namespace kavrin::app
