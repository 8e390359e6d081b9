#include "app/screens/login/loginscreen.h"

namespace kavrin::app {

LoginScreen::LoginScreen(StateRegistry &registry, QWidget *parent)
    : PlaceholderPage(
        tr("Login screen"), tr("Signing in with the event's access code comes here."), parent)
    , m_registry(registry)
{
    setObjectName(QStringLiteral("loginScreen"));
}

LoginScreen::~LoginScreen() = default;

} // namespace kavrin::app
