#pragma once

#include "app/clients/hub/hubclient.h"
#include "app/database/printlogtable.h"
#include "app/state/changenotifier.h"

#include <QHash>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace kavrin::app {

struct AppSettings;
class BadgeDesigns;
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
    static HubSettings fromSettings(const AppSettings &app);
    // The id this desk's topics carry: random, kept in the settings as "deskId".
    static QString storedDeskId();

    // With `designs`, the desks also share the event's badge design: the one saved here is
    // published, and the newest another desk saved is used here.
    VenueHub(DatabaseService &database, SessionProvider &session, PrintLogProvider &log,
        const HubLibrary &library, HubSettings settings, BadgeDesigns *designs = nullptr,
        QObject *parent = nullptr);
    ~VenueHub() override;

    // Whether a hub is set at all.
    bool isUsed() const { return !m_settings.url.isEmpty(); }
    // The certificates the hub is checked against; empty for the system's own.
    QString caFile() const { return m_settings.caFile; }
    // The hub's password crosses the network without encryption, as the desk allowed.
    bool passwordInClear() const { return m_settings.passwordInClear(); }
    // The id this desk's records carry at the hub.
    QString deskId() const { return m_settings.deskId; }
    // What the other desks call this one; `deskNameFitted` when the name set had to be
    // shortened or lose line breaks or controls to be taken by them.
    QString deskName() const { return m_settings.deskName; }
    bool deskNameFitted() const { return m_settings.deskName != m_givenDeskName; }
    // Another run of the desk program used this desk's id: it took a new one (`deskIdRenewed`),
    // or, when the id is the hub account's, could not (`deskIdShared`).
    bool deskIdRenewed() const { return m_deskIdRenewed; }
    bool deskIdShared() const { return m_deskIdShared; }
    // Nothing while signed out or without a hub.
    std::optional<HubClient::State> state() const;
    // The desks known at the event, this one among them: the print log's changes change it.
    int deskCount() const;

private:
    void follow();
    void connectClient();
    void takeReceived(const QList<HubPrint> &prints);
    void compareWithLog();
    void deskIdTaken();
    void shareSoon();
    QCoro::Task<> share();
    void acknowledged(int messageId);
    void shareDesign();

    DatabaseService &m_database;
    SessionProvider &m_session;
    PrintLogProvider &m_log;
    const HubLibrary &m_library;
    BadgeDesigns *const m_designs;
    const QString m_givenDeskName;
    HubSettings m_settings;
    std::unique_ptr<HubClient> m_client;
    // What the hub holds of this desk's prints, by registration, as the subscription brought it.
    QHash<QString, HubPrint> m_heldByHub;
    QTimer m_compareTimer;
    bool m_comparePending = false;
    bool m_deskIdRenewed = false;
    bool m_deskIdShared = false;
    bool m_sharedAccountTold = false;
    QString m_eventId;
    // What each message on its way carries, until the broker acknowledges it.
    QHash<int, HubOutboxEntry> m_onItsWay;
    QHash<QString, qint64> m_onItsWayByRegistration;
    bool m_logRead = false;
    bool m_sharing = false;
    bool m_shareAgain = false;
    // What this desk saved last and the hub does not have yet: its design, or the standard
    // badge.
    std::optional<std::optional<BadgeDesign>> m_designToShare;
};

} // namespace kavrin::app
