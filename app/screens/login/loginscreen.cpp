#include "app/screens/login/loginscreen.h"

#include "app/screens/common/apputils.h"
#include "app/screens/common/datastatus.h"
#include "app/screens/login/widgets/custombutton.h"
#include "app/screens/login/widgets/customtextfield.h"
#include "app/screens/login/widgets/loginheader.h"
#include "app/state/authprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace kavrin::app {

LoginScreen::LoginScreen(StateRegistry &registry, QWidget *parent)
    : QWidget(parent)
    , m_auth(registry.get<AuthProvider>())
    , m_field(new CustomTextField(tr("Access Code"), tr("Enter your access code"), this))
    , m_button(new CustomButton(tr("Login"), this))
    , m_registrations(registry.get<TicketRegistrationProvider>())
    , m_progress(new DataStatus(this))
{
    setObjectName(QStringLiteral("loginScreen"));
    m_button->setObjectName(QStringLiteral("loginButton"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto *column = new QWidget(this);
    column->setFixedWidth(500);
    auto *form = new QVBoxLayout(column);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);
    form->addWidget(new LoginHeader(column));
    form->addSpacing(48);
    form->addWidget(m_field);
    form->addSpacing(40);
    form->addWidget(m_button);
    // A big event's first list takes a while on venue Wi-Fi: the sign-in says how far it is.
    form->addSpacing(24);
    form->addWidget(m_progress);
    m_progress->setObjectName(QStringLiteral("signInProgress"));
    QSizePolicy kept = m_progress->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    m_progress->setSizePolicy(kept);

    auto *layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(column, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    QLineEdit *edit = m_field->lineEdit();
    edit->setText(m_auth.accessCode());
    connect(edit, &QLineEdit::textChanged, this,
        [this](const QString &text) { m_auth.setAccessCode(text); });
    // Typing the code and Return signs in, as the button does.
    connect(edit, &QLineEdit::returnPressed, m_button, &QPushButton::click);
    connect(m_field, &CustomTextField::toggleObscureRequested, &m_auth,
        &AuthProvider::toggleObscureCode);
    connect(m_button, &QPushButton::clicked, this,
        [this] { m_auth.handleLogin(AppUtils::contextOf(this)); });
    connect(&m_auth, &AuthProvider::changed, this, &LoginScreen::rebuild);
    connect(&m_registrations, &TicketRegistrationProvider::fetchProgressChanged, this,
        &LoginScreen::rebuild);
    connect(&m_auth, &AuthProvider::validated, this,
        [this] { m_field->setMessage(m_auth.validationMessage()); });
    rebuild();
    setFocusProxy(edit);
}

LoginScreen::~LoginScreen() = default;

void LoginScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The field is the only thing to type into: whoever finds the screen types the code.
    m_field->lineEdit()->setFocus();
}

void LoginScreen::rebuild()
{
    m_field->setObscured(m_auth.obscureCode());
    // A session that ended under the screen took the code with it.
    if (QLineEdit *edit = m_field->lineEdit(); edit->text() != m_auth.accessCode()) {
        edit->setText(m_auth.accessCode());
        m_field->setMessage(std::nullopt);
    }
    m_button->setBusy(m_auth.isLoading());
    const auto &progress = m_registrations.fetchProgress();
    if (progress && m_auth.isLoading())
        m_progress->setProgress(progress->received, progress->total);
    // Kept in the layout while hidden: the form does not jump when the line comes.
    m_progress->setVisible(progress && m_auth.isLoading());
}

} // namespace kavrin::app
