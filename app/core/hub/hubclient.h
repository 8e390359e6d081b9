#pragma once

#include "app/app_export.h"
#include "app/core/hub/hubmessage.h"

#include <QObject>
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
    QString deskId;
    QString deskName;
    // The wait before the first reconnect, doubling up to `retryMost`.
    std::chrono::seconds retryFirst { 1 };
    std::chrono::seconds retryMost { 30 };
    // Whether the password may be sent: over mqtts://, to this machine, or where the desk
    // allows secrets over plain connections.
    bool passwordMaySend = false;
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
    };
    Q_ENUM(State)

    HubClient(HubSettings settings, QString eventId, QObject *parent = nullptr);
    ~HubClient() override;

    State state() const { return m_state; }
    // Publishes `print`, retained, at least once. Returns its message id, answered by
    // `acknowledged` once the broker has it; nothing when the hub cannot take it now.
    std::optional<int> publish(const HubPrint &print);

Q_SIGNALS:
    void stateChanged(kavrin::app::HubClient::State state);
    void acknowledged(int messageId);
    // Other desks' prints of the event, as the broker hands them over, in batches.
    void received(const QList<kavrin::app::HubPrint> &prints);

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
};

} // namespace kavrin::app
