/*
 * Builds the form for a walk-in member, checks what is typed and hands it to the shared provider,
 * which makes the post. What the provider holds comes back through refresh(), run once at the end
 * of the constructor and again at each of its changes. A country picked in the sheet takes that
 * way too: it is set on the provider, and the phone row reads it from there. The dialog is
 * accepted only when the post reports success; otherwise it stays open with the text as typed.
 */
#include "app/screens/add_ticket/addmemberdialog.h"

#include "app/core/utils/appformhelpers.h"
#include "app/screens/add_ticket/countrypickersheet.h"
#include "app/screens/add_ticket/widgets/dialogactions.h"
#include "app/screens/add_ticket/widgets/dialogheader.h"
#include "app/screens/add_ticket/widgets/labeledtextfield.h"
#include "app/screens/add_ticket/widgets/phoneinputrow.h"
#include "app/screens/add_ticket/widgets/ticketdropdown.h"
#include "app/screens/common/busybutton.h"
#include "app/screens/common/navigator.h"
#include "app/state/addticketregistrationprovider.h"
#include "app/state/sessionprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

namespace kavrin::app {

// The first refresh() has to stay at the end: it writes to m_phone and m_actions, which are null
// until they are built here.
AddMemberDialog::AddMemberDialog(StateRegistry &registry, UiContextPtr context, QWidget *window)
    : OverlayDialog(window, 500)
    , m_registry(registry)
    , m_members(registry.get<AddTicketRegistrationProvider>())
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("addMemberDialog"));
    setWindowTitle(tr("Add New Member"));
    setAccessibleName(tr("Add New Member"));
    useStandardStyle();
    setHeader(new DialogHeader(card()));

    auto *form = new QWidget;
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 4, 4, 0);
    layout->setSpacing(20);
    m_name = new LabeledTextField(
        tr("Full Name"), &AppFormHelpers::validateName, tr("Enter full name"), form);
    m_name->setObjectName(QStringLiteral("nameField"));
    m_ticket = new TicketDropdown(m_members, form);
    m_email = new LabeledTextField(
        tr("Email Address"), &AppFormHelpers::validateEmail, tr("Enter email address"), form);
    m_email->setObjectName(QStringLiteral("emailField"));
    // Only a hint to on-screen keyboards and other input methods; validateEmail still decides when
    // the form is submitted.
    m_email->field()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    m_phone = new PhoneInputRow(form);
    m_phone->setObjectName(QStringLiteral("phoneRow"));
    // The casts give the braced list a single element type; four different pointer types could not
    // be deduced.
    for (QWidget *part : { static_cast<QWidget *>(m_name), static_cast<QWidget *>(m_ticket),
             static_cast<QWidget *>(m_email), static_cast<QWidget *>(m_phone) })
        layout->addWidget(part);
    layout->addStretch(1);
    setBody(form);

    m_actions = new DialogActions(card());
    setActions(m_actions);

    // Each call links two widgets and starts with the one the call before ended with. A new field
    // has to be put into this chain, or Tab reaches it out of order.
    setTabOrder(m_name->field(), m_ticket->comboBox());
    setTabOrder(m_ticket->comboBox(), m_email->field());
    setTabOrder(m_email->field(), m_phone->countryButton());
    setTabOrder(m_phone->countryButton(), m_phone->field());
    setTabOrder(m_phone->field(), m_actions->cancelButton());
    setTabOrder(m_actions->cancelButton(), m_actions->submitButton());

    connect(m_actions->cancelButton(), &QPushButton::clicked, this, &QDialog::reject);
    connect(m_actions->submitButton(), &QPushButton::clicked, this, &AddMemberDialog::submit);
    connect(m_phone, &PhoneInputRow::countryRequested, this, &AddMemberDialog::pickCountry);
    connect(&m_members, &AddTicketRegistrationProvider::changed, this, &AddMemberDialog::refresh);
    refresh();
}

AddMemberDialog::~AddMemberDialog() = default;

void AddMemberDialog::showEvent(QShowEvent *event)
{
    OverlayDialog::showEvent(event);
    m_name->field()->setFocus();
    if (m_started)
        return;
    // Set before the timer fires, so the same dialog shown again does not load a second time; the
    // focus goes back to the name at each show.
    m_started = true;
    // The ticket types are loaded anew at every opening, once the dialog is drawn.
    QTimer::singleShot(0, this, [this] {
        m_members.getTicketsList(m_context, m_registry.get<SessionProvider>().eventId());
    });
}

// Sets only what the provider owns. The text fields must stay untouched, since this runs while the
// user may be typing.
void AddMemberDialog::refresh()
{
    m_phone->setCountry(m_members.countryFlag(), m_members.countryDialCode());
    m_actions->setBusy(m_members.isSubmitting());
    fitBody();
}

void AddMemberDialog::submit()
{
    // Every field shows its own message, so all three run.
    const bool name = m_name->validate();
    const bool email = m_email->validate();
    const bool phone = m_phone->validate();
    // The messages just shown or hidden can change the height the form needs.
    fitBody();
    if (!name || !email || !phone || m_members.isSubmitting())
        return;
    // Ticket type and country are not passed: they were set on the provider as they were chosen.
    auto post = m_members.submitTicketRegistration(m_context,
        m_registry.get<TicketRegistrationProvider>(), m_email->field()->text().trimmed(),
        m_registry.get<SessionProvider>().eventId(), m_name->field()->text().trimmed(),
        m_phone->field()->text().trimmed());
    // With the dialog as context, the callback is dropped if the dialog is gone before the post
    // ends.
    QCoro::connect(std::move(post), this, [this](bool registered) {
        if (registered)
            accept();
    });
}

void AddMemberDialog::pickCountry()
{
    // The sheet belongs to the window under the dialog; only a dialog without a parent uses its
    // own.
    auto *sheet = new CountryPickerSheet(parentWidget() ? parentWidget()->window() : window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &CountryPickerSheet::picked, this, [this](const Country &country) {
        // The code is a number in Country and text in the provider: 49 becomes "+49".
        m_members.setCountry(country.flag, QLatin1Char('+') + QString::number(country.dialCode));
    });
    sheet->open();
}

} // namespace kavrin::app
