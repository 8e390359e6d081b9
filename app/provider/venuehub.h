#pragma once

#include "app/core/hub/hubclient.h"
#include "app/database/printlogtable.h"
#include "app/provider/changenotifier.h"

#include <QHash>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace kavrin::app {

class DatabaseService;
class PrintLogProvider;
class SessionProvider;

// Shares this desk's badges with the other desks of the event through the venue hub, and
// hands theirs to the print log. The log's outbox in the cache is what the hub has not
// acknowledged yet: it is published whenever the hub is reached, after a restart too. Without
// a hub address the desk works alone.
class KAVRIN_APP_EXPORT VenueHub final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VenueHub)

public:
    // The settings' hub, with this desk's id from the stored settings (made the first time).
    static HubSettings fromSettings();
    // The id this desk's topics carry: random, kept in the settings as "deskId".
    static QString storedDeskId();

    VenueHub(DatabaseService &database, SessionProvider &session, PrintLogProvider &log,
        HubSettings settings, QObject *parent = nullptr);
    ~VenueHub() override;

    // Whether a hub is set at all.
    bool isUsed() const { return !m_settings.url.isEmpty(); }
    // Nothing while signed out or without a hub.
    std::optional<HubClient::State> state() const;
    // The desks known at the event, this one among them: the print log's changes change it.
    int deskCount() const;

private:
    void follow();
    void shareSoon();
    QCoro::Task<> share();
    void acknowledged(int messageId);

    DatabaseService &m_database;
    SessionProvider &m_session;
    PrintLogProvider &m_log;
    const HubSettings m_settings;
    std::unique_ptr<HubClient> m_client;
    QString m_eventId;
    // What each message on its way carries, until the broker acknowledges it.
    QHash<int, HubOutboxEntry> m_onItsWay;
    QHash<QString, qint64> m_onItsWayByRegistration;
    bool m_logRead = false;
    bool m_sharing = false;
    bool m_shareAgain = false;
};

} // namespace kavrin::app
