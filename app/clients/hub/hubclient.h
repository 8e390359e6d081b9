#pragma once

#include "app/app_export.h"
#include "app/clients/hub/hubmessage.h"

#include <QObject>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

namespace kavrin::app {

// Where the venue hub is and who this desk is to it.
struct HubSettings
{
    // mqtt://host:1883 or mqtts://host:8883.
    QUrl url;
    QString user;
    // A secret: never logged, and only sent where `passwordMaySend` allows.
    QString password;
    // Trusted certificates for mqtts://, in a PEM file; the system's own when empty.
    QString caFile;
    // This desk's own certificate and its key (PEM, the key not encrypted), for a hub that
    // admits desks by certificate instead of by password: both or neither.
    QString certFile;
    QString keyFile;
    QString deskId;
    QString deskName;
    // This run of the desk program, random at each start: it goes with each print, and tells
    // this run from another that uses the same desk id.
    QString runId;
    // The desk id is the one kept in the settings as "deskId", and a new one goes there too.
    bool storedDeskId = false;
    // How long the hub stays quiet after a subscription before this desk compares what it
    // holds of the desk's prints with its log.
    std::chrono::milliseconds compareAfter { 2000 };
    // The wait before the first reconnect, doubling up to `retryMost`.
    std::chrono::seconds retryFirst { 1 };
    std::chrono::seconds retryMost { 30 };
    // Whether the password may be sent: over mqtts://, to this machine, or where the desk
    // allows secrets over plain connections.
    bool passwordMaySend = false;

    // The password goes to another machine without encryption, as the desk allowed.
    bool passwordInClear() const;
};

// libmosquitto, set up while this lives. libmosquitto counts its set-ups, but not thread-safely:
// one is made on the UI thread before the clients it is handed to (the run's is the Desk's).
class KAVRIN_APP_EXPORT HubLibrary final
{
    Q_DISABLE_COPY_MOVE(HubLibrary)

public:
    HubLibrary();
    ~HubLibrary();
};

// One desk's connection to the venue hub, an MQTT broker, for one event: it subscribes to the
// event's prints, hands them over in batches, and publishes this desk's. libmosquitto runs its
// own network thread; what it reports reaches this object's thread as queued calls.
class KAVRIN_APP_EXPORT HubClient final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HubClient)

public:
    enum class State
    {
        Connecting,
        Connected,
        // The broker cannot be reached, or the connection dropped: retrying.
        Unreachable,
        // The broker refused this desk's name or password: not retried until restarted.
        Refused,
        // A password would have crossed the network in the clear: not connected at all.
        NotSent,
        // TLS could not be set up for mqtts:// (the CA file is missing or unreadable): not
        // connected at all, since libmosquitto would then speak to the hub in the clear.
        TlsFailed,
    };
    Q_ENUM(State)

    // `library` is set up for as long as the client runs.
    HubClient(const HubLibrary &library, HubSettings settings, QString eventId,
        QObject *parent = nullptr);
    ~HubClient() override;

    State state() const { return m_state; }
    // Publishes `print`, retained, at least once, with this run's id. Returns its message id,
    // answered by `acknowledged` once the broker has it; nothing when the hub cannot take it now.
    std::optional<int> publish(const HubPrint &print);
    // Takes `print`'s retained message off the hub. False when the hub cannot take it now.
    bool clear(const HubPrint &print);
    // Publishes `design` as this desk's, retained, at least once; or takes it off the hub when
    // there is none. False when the hub cannot take it now.
    bool publishDesign(const std::optional<BadgeDesign> &design);

Q_SIGNALS:
    void stateChanged(kavrin::app::HubClient::State state);
    void acknowledged(int messageId);
    // The event's prints as the broker hands them over, in batches: other desks', and what the
    // hub holds of this desk's (retained, from this run or an earlier one).
    void received(const QList<kavrin::app::HubPrint> &prints);
    // Another run of the desk program publishes under this desk's id: a copied configuration.
    void deskIdTaken();
    // A desk's badge design for the event, this one's retained too.
    void designReceived(const kavrin::app::BadgeDesign &design);

private:
    struct Link;
    void setState(State state);
    void takeReceived();

    const HubSettings m_settings;
    const QString m_eventId;
    State m_state = State::Connecting;
    std::shared_ptr<Link> m_link;
    // What the network thread handed over, merged a batch a turn; `m_backlogAt` is the next.
    QList<HubPrint> m_backlog;
    qsizetype m_backlogAt = 0;
    // The next look at what came while a flood of prints arrives.
    QTimer m_gather;
};

} // namespace kavrin::app
