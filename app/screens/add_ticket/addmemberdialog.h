#pragma once

#include "app/app_export.h"
#include "app/core/utils/uicontext.h"
#include "app/screens/common/overlaydialog.h"

namespace kavrin::app {

class AddTicketRegistrationProvider;
class DialogActions;
class LabeledTextField;
class PhoneInputRow;
class StateRegistry;
class TicketDropdown;

// The walk-in form: full name, ticket type, e-mail address and mobile number with its country.
// What is typed lives here and goes with the dialog; the ticket types, the choices and the post
// live in the provider.
class KAVRIN_APP_EXPORT AddMemberDialog final : public OverlayDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddMemberDialog)

public:
    // `context` is the page the dialog was opened over: the post's messages go there.
    AddMemberDialog(StateRegistry &registry, UiContextPtr context, QWidget *window);
    ~AddMemberDialog() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void submit();
    void pickCountry();

    StateRegistry &m_registry;
    AddTicketRegistrationProvider &m_members;
    UiContextPtr m_context;
    bool m_started = false;

    LabeledTextField *m_name = nullptr;
    TicketDropdown *m_ticket = nullptr;
    LabeledTextField *m_email = nullptr;
    PhoneInputRow *m_phone = nullptr;
    DialogActions *m_actions = nullptr;
};

} // namespace kavrin::app
