#pragma once

#include "app/core/utils/uicontext.h"
#include "app/model/responsemodels.h"
#include "app/state/changenotifier.h"

#include <qcoro/qcorotask.h>

#include <optional>

namespace kavrin::app {

class GetServiceUtils;
class StateRegistry;

// A past session; the backend sends none yet, so the list only ever gets emptied.
struct SessionModel
{
};

// Signing the desk in to one event with its access code, and out again.
class KAVRIN_APP_EXPORT AuthProvider final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AuthProvider)

public:
    AuthProvider(StateRegistry &registry, GetServiceUtils &backend, QObject *parent = nullptr);
    ~AuthProvider() override;

    const std::optional<GetAccessCodeResponseModel> &loginResponse() const
    {
        return m_loginResponse;
    }
    const std::optional<Response> &currentAccess() const { return m_currentAccess; }
    const QList<SessionModel> &sessions() const { return m_sessions; }
    bool isLoading() const { return m_isLoading; }
    bool obscureCode() const { return m_obscureCode; }

    // What was typed in the access-code field; forgotten when the session ends.
    QString accessCode() const { return m_accessCode; }
    void setAccessCode(const QString &code) { m_accessCode = code; }

    // The field's message after the last press of Login, or nothing.
    std::optional<QString> validationMessage() const { return m_validationMessage; }

    static std::optional<QString> validateCode(const QString &value);
    void toggleObscureCode();
    void setLoading(bool loading);

    // The Login button: validates, signs in, and on success opens the home screen.
    QCoro::Task<> handleLogin(UiContextPtr context);
    QCoro::Task<bool> appLogin(QString accessCode, UiContextPtr context);
    QCoro::Task<> initializeData(UiContextPtr context);
    void clearSessions();
    void logout();

Q_SIGNALS:
    // The form was submitted and validated; the screen shows validationMessage().
    void validated();

private:
    StateRegistry &m_registry;
    GetServiceUtils &m_backend;
    std::optional<GetAccessCodeResponseModel> m_loginResponse;
    std::optional<Response> m_currentAccess;
    QList<SessionModel> m_sessions;
    QString m_accessCode;
    std::optional<QString> m_validationMessage;
    bool m_isLoading = false;
    bool m_obscureCode = true;
};

} // namespace kavrin::app
