#pragma once

#include "app/core/utils/uicontext.h"
#include "app/model/responsemodels.h"
#include "app/state/changenotifier.h"

#include <QJsonObject>

#include <qcoro/qcorotask.h>

#include <optional>

namespace kavrin::app {

class GetServiceUtils;
class SessionProvider;
class TicketRegistrationProvider;

// The registration of walk-in members: the event's ticket types, the chosen ticket and the
// telephone country. One instance for the whole run, so a choice survives between openings of
// the add-member dialog.
class KAVRIN_APP_EXPORT AddTicketRegistrationProvider final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddTicketRegistrationProvider)

public:
    AddTicketRegistrationProvider(
        GetServiceUtils &backend, SessionProvider &session, QObject *parent = nullptr);
    ~AddTicketRegistrationProvider() override;

    bool isDataLoading() const { return m_isDataLoading; }
    const std::optional<GetTicketListResponseModel> &ticketListResponse() const
    {
        return m_ticketListResponse;
    }
    // Absent until a load succeeds, and again after one fails.
    const std::optional<QList<TicketList>> &tickets() const { return m_tickets; }
    const std::optional<TicketList> &selectedTicket() const { return m_selectedTicket; }
    const std::optional<QString> &selectedTicketId() const { return m_selectedTicketId; }
    QString countryDialCode() const { return m_countryDialCode; }
    QString countryFlag() const { return m_countryFlag; }
    bool isSubmitting() const { return m_isSubmitting; }

    void setDataLoading(bool value);
    void setSubmitting(bool value);
    void setCountry(const QString &flag, const QString &dialCode);
    // The first ticket type with that title; nothing changes when there is none.
    void setSelectedTicket(const QString &title);

    QCoro::Task<> getTicketsList(UiContextPtr context, QString eventId);
    // Forgets the signed-out event's ticket types and the ticket chosen among them. The chosen
    // country stays: it belongs to the desk, not to the event. Runs by itself whenever the
    // session ends.
    void endSession();

    // Posts the walk-in member; true when the backend accepted it. The registrations are then
    // refreshed, so the member is found at once. A member the backend accepted counts as
    // registered even when that refresh fails: the next sync brings it, and the desk must not
    // register the person again.
    // Shows the message that the backend's answer to a registration carries, if the desk needs
    // to see it.
    static void showAnswerMessage(const QJsonObject &answer, const UiContextPtr &context);
    QCoro::Task<bool> submitTicketRegistration(UiContextPtr context,
        TicketRegistrationProvider &registrations, QString emailId, QString eventId,
        QString firstName, QString mobileNumber);

    // The posted body, keys in the order the backend documents them.
    QByteArray registrationBody(const QString &emailId, const QString &eventId,
        const QString &firstName, const QString &mobileNumber) const;

private:
    void applyTicketList(GetTicketListResponseModel model);

    GetServiceUtils &m_backend;
    SessionProvider &m_session;
    bool m_isDataLoading = false;
    std::optional<GetTicketListResponseModel> m_ticketListResponse;
    std::optional<QList<TicketList>> m_tickets;
    std::optional<TicketList> m_selectedTicket;
    std::optional<QString> m_selectedTicketId;
    QString m_countryDialCode = QStringLiteral("+91");
    QString m_countryFlag = QStringLiteral("\U0001F1EE\U0001F1F3");
    bool m_isSubmitting = false;
};

} // namespace kavrin::app
