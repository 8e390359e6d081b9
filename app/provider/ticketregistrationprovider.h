#pragma once

#include "app/core/utils/uicontext.h"
#include "app/provider/changenotifier.h"

#include <qcoro/qcorotask.h>

namespace kavrin::app {

class DatabaseService;

// The registrations of the current event and whether they are loading.
class KAVRIN_APP_EXPORT TicketRegistrationProvider final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TicketRegistrationProvider)

public:
    explicit TicketRegistrationProvider(DatabaseService &database, QObject *parent = nullptr);
    ~TicketRegistrationProvider() override;

    bool isLoading() const { return m_isLoading; }

    QCoro::Task<> fetchTicketRegistrationData(UiContextPtr context);
    QCoro::Task<> fetchParticipantList(UiContextPtr context);

Q_SIGNALS:
    // Which event a load was started for; lets a screen or a test see the start of a load.
    void registrationFetchStarted(const QString &eventId);
    void participantFetchStarted(const QString &eventId);

private:
    DatabaseService &m_database;
    bool m_isLoading = false;
};

} // namespace kavrin::app
