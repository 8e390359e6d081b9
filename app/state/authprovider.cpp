#include "app/state/authprovider.h"

#include "app/clients/backend/apiurls.h"
#include "app/clients/backend/getserviceutils.h"
#include "app/core/utils/applog.h"
#include "app/state/addticketregistrationprovider.h"
#include "app/state/sessionprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"

#include <QPointer>

namespace kavrin::app {

AuthProvider::AuthProvider(StateRegistry &registry, GetServiceUtils &backend, QObject *parent)
    : ChangeNotifier(parent)
    , m_registry(registry)
    , m_backend(backend)
{
    // The access code opens the staff's screens: it is not kept past the session it opened, nor
    // shown to whoever finds the login screen after a sign-out.
    connect(&m_registry.get<SessionProvider>(), &SessionProvider::ended, this, [this] {
        m_accessCode.clear();
        m_validationMessage.reset();
        notifyListeners();
    });
}

AuthProvider::~AuthProvider() = default;

std::optional<QString> AuthProvider::validateCode(const QString &value)
{
    if (value.isEmpty())
        return tr("Access code is required");
    if (value.size() < 4)
        return tr("Access code must be at least 4 characters");
    return std::nullopt;
}

void AuthProvider::toggleObscureCode()
{
    m_obscureCode = !m_obscureCode;
    notifyListeners();
}

void AuthProvider::setLoading(bool loading)
{
    m_isLoading = loading;
    notifyListeners();
}

QCoro::Task<> AuthProvider::handleLogin(UiContextPtr context)
{
    // The button is disabled while a login runs; this holds for any other way in too.
    if (m_isLoading)
        co_return;
    m_validationMessage = validateCode(m_accessCode);
    Q_EMIT validated();
    if (m_validationMessage || !context || !context->isMounted())
        co_return;
    try {
        const QString code = m_accessCode.trimmed();
        const bool signedIn = co_await appLogin(code, context);
        if (signedIn && context->isMounted())
            context->replaceWith(UiContext::Page::Home);
    } catch (...) {
        // The screen stays as it is; appLogin has said what the desk needs to know.
    }
}

QCoro::Task<bool> AuthProvider::appLogin(QString accessCode, UiContextPtr context)
{
    const QPointer<AuthProvider> self(this);
    const QPointer<SessionProvider> session(&m_registry.get<SessionProvider>());
    setLoading(true);
    std::optional<BackendFailure> refused;
    try {
        const QString url = m_backend.urls().appLogin(accessCode);
        const BackendResult<QString> body
            = co_await m_backend.fetchData(url, GetServiceUtils::Carries::Secret);
        if (!body) {
            refused = body.failure();
            throw FetchError(refused->message.toStdString());
        }
        if (!self)
            co_return false;
        if (body->isEmpty()) {
            self->setLoading(false);
            co_return false;
        }
        self->m_loginResponse = getAccessCodeResponseModelFromJson(*body);
        if (self->m_loginResponse->response.isEmpty()) {
            if (context && context->isMounted())
                context->showSnackBar(tr("Login failed: invalid access code"));
            self->setLoading(false);
            co_return false;
        }
        co_await self->initializeData(context);
        if (!self)
            co_return false;
        self->clearSessions();
        self->setLoading(false);
        co_return true;
    } catch (const std::exception &error) {
        qCDebug(lcApp).noquote() << QStringLiteral("App Login error: ")
                + QString::fromUtf8(error.what());
    }
    if (refused && session)
        co_await session->reportFailure(*refused, context);
    if (self)
        self->setLoading(false);
    co_return false;
}

QCoro::Task<> AuthProvider::initializeData(UiContextPtr context)
{
    // The registry owns this provider: while the provider lives, so does the registry.
    const QPointer<AuthProvider> self(this);
    m_currentAccess = m_loginResponse->response.first();
    const QString eventId
        = m_currentAccess->event ? m_currentAccess->event->id.value_or(QString()) : QString();
    co_await m_registry.get<SessionProvider>().signIn(eventId);
    if (!self)
        co_return;
    co_await self->m_registry.get<TicketRegistrationProvider>().fetchTicketRegistrationData(
        context);
    if (!self)
        co_return;
    co_await self->m_registry.get<AddTicketRegistrationProvider>().getTicketsList(context, eventId);
}

void AuthProvider::clearSessions()
{
    m_sessions.clear();
    notifyListeners();
}

void AuthProvider::logout()
{
    clearSessions();
    // The event's session ends: nothing of it may reach the next event's screens or posts.
    m_registry.get<SessionProvider>().setEventId(QString());
    notifyListeners();
}

} // namespace kavrin::app
