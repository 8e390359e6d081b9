#include "app/screens/home_screen/homescreen.h"

namespace kavrin::app {

HomeScreen::HomeScreen(StateRegistry &registry, QWidget *parent)
    : PlaceholderPage(tr("Home screen"),
        tr("Scanning, searching and printing badges for this event come here."), parent)
    , m_registry(registry)
{
    setObjectName(QStringLiteral("homeScreen"));
}

HomeScreen::~HomeScreen() = default;

} // namespace kavrin::app
