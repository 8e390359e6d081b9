#pragma once

#include "app/app_export.h"

#include <QWidget>

namespace kavrin::app {

class AuthProvider;
class CustomButton;
class CustomTextField;
class DataStatus;
class StateRegistry;
class TicketRegistrationProvider;

// Sign-in with the event's access code. The screen keeps nothing itself: the typed code, its
// visibility, the validation and the progress live in AuthProvider.
class KAVRIN_APP_EXPORT LoginScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginScreen)

public:
    explicit LoginScreen(StateRegistry &registry, QWidget *parent = nullptr);
    ~LoginScreen() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();

    AuthProvider &m_auth;
    CustomTextField *m_field;
    CustomButton *m_button;
    TicketRegistrationProvider &m_registrations;
    DataStatus *m_progress;
};

} // namespace kavrin::app
