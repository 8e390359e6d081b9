#include "app/clients/hub/hubclient.h"

#include "app/core/settings/appsettings.h"
#include "app/core/utils/applog.h"

#include <QMetaObject>
#include <QUuid>

#include <mosquitto.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace kavrin::app {
namespace {

// A file the settings name, or "none".
QString orNone(const QString &file)
{
    return file.isEmpty() ? QStringLiteral("none") : orNull(file);
}

// Enough for one turn of the UI thread to merge well within a frame.
constexpr qsizetype BatchSize = 2000;
// While prints keep coming (a joining desk's hundreds of thousands), the desk looks at what came
// this often, rather than being woken by the network thread for every few of them. A print that
// comes alone is taken at once.
constexpr std::chrono::milliseconds GatherFor { 2 };
constexpr int KeepAliveSeconds = 30;

// MQTT 3.1.1's answers to a CONNECT that name the desk's credentials.
constexpr int RefusedCredentials = 4;
constexpr int RefusedNotAuthorised = 5;

} // namespace

struct HubClient::Link
{
    std::mutex mutex;
    std::condition_variable wake;
    // Null once the client is gone: nothing is posted to it then.
    HubClient *client = nullptr;
    mosquitto *handle = nullptr;
    bool stopping = false;
    bool refused = false;
    QString eventId;
    QString deskId;
    QString runId;
    QByteArray subscription;
    QByteArray designSubscription;
    QList<HubPrint> received;
    bool takePosted = false;
    std::thread thread;
    std::promise<void> finished;

    ~Link()
    {
        if (handle)
            mosquitto_destroy(handle);
    }

    // Runs `call` with the client on its thread, unless the client is gone.
    template<typename Call> void post(Call call)
    {
        const std::lock_guard lock(mutex);
        if (client)
            QMetaObject::invokeMethod(
                client, [client = client, call = std::move(call)] { call(client); },
                Qt::QueuedConnection);
    }

    void postState(State state)
    {
        post([state](HubClient *client) { client->setState(state); });
    }

    static Link &of(void *data) { return *static_cast<Link *>(data); }

    static void onConnect(mosquitto *handle, void *data, int answer)
    {
        Link &link = of(data);
        if (answer == 0) {
            // At QoS 0: each connect hands over every retained print again, so a dropped
            // connection loses the desk nothing, and a joining desk's hundred thousand prints
            // need no acknowledgement each.
            mosquitto_subscribe(handle, nullptr, link.subscription.constData(), 0);
            // The designs at QoS 1: there are a few, and a desk would miss one dropped.
            mosquitto_subscribe(handle, nullptr, link.designSubscription.constData(), 1);
            link.postState(State::Connected);
            return;
        }
        if (answer == RefusedCredentials || answer == RefusedNotAuthorised) {
            {
                const std::lock_guard lock(link.mutex);
                link.refused = true;
            }
            // Asking again with the same name and password would only be refused again.
            mosquitto_disconnect(handle);
            link.postState(State::Refused);
            return;
        }
        link.postState(State::Unreachable);
    }

    static void onDisconnect(mosquitto *, void *data, int reason)
    {
        Link &link = of(data);
        {
            const std::lock_guard lock(link.mutex);
            if (link.stopping || link.refused || reason == 0)
                return;
        }
        link.postState(State::Unreachable);
    }

    static void onPublish(mosquitto *, void *data, int messageId)
    {
        of(data).post([messageId](HubClient *client) { Q_EMIT client->acknowledged(messageId); });
    }

    static void onMessage(mosquitto *, void *data, const mosquitto_message *message)
    {
        Link &link = of(data);
        {
            const std::lock_guard lock(link.mutex);
            if (link.stopping)
                return;
        }
        const QByteArrayView topic(message->topic);
        const QByteArrayView body(static_cast<const char *>(message->payload),
            qsizetype(std::max(0, message->payloadlen)));
        if (HubMessage::isDesignTopic(topic)) {
            // This desk's own design, as it publishes it, is the one it holds.
            HubMessage::DesignRead design = HubMessage::readDesign(topic, body, link.eventId);
            if (!design.design) {
                if (!design.dropped.isEmpty())
                    qCDebug(lcApp).noquote()
                        << QStringLiteral("A hub design was dropped: ") + design.dropped;
                return;
            }
            if (design.design->deskId == link.deskId && !message->retain)
                return;
            link.post([design = std::move(*design.design)](
                          HubClient *client) { Q_EMIT client->designReceived(design); });
            return;
        }
        HubMessage::Read read = HubMessage::read(topic, body, link.eventId);
        if (!read.print) {
            if (!read.dropped.isEmpty())
                qCDebug(lcApp).noquote()
                    << QStringLiteral("A hub message was dropped: ") + read.dropped;
            return;
        }
        // The broker hands this desk's own prints back as they are published: the desk's log has
        // them already. One of this desk's id from another run, as it is published, is a
        // second desk with the same id. What the hub held before comes retained, and is
        // compared with the log.
        if (read.print->deskId == link.deskId && !message->retain) {
            if (!read.print->run.isEmpty() && read.print->run != link.runId)
                link.post([](HubClient *client) { Q_EMIT client->deskIdTaken(); });
            return;
        }
        const std::lock_guard lock(link.mutex);
        link.received.append(std::move(*read.print));
        if (!link.client || std::exchange(link.takePosted, true))
            return;
        QMetaObject::invokeMethod(
            link.client, [client = link.client] { client->takeReceived(); }, Qt::QueuedConnection);
    }

    // The network thread: connects, runs libmosquitto's loop (which reconnects by itself after
    // a dropped connection), and starts again after whatever ended the loop, with a growing
    // pause, until the client stops or the broker refused the desk.
    void run(QByteArray host, int port, std::chrono::seconds first, std::chrono::seconds most)
    {
        std::chrono::seconds pause = first;
        for (;;) {
            {
                const std::lock_guard lock(mutex);
                if (stopping)
                    break;
            }
            if (mosquitto_connect(handle, host.constData(), port, KeepAliveSeconds)
                == MOSQ_ERR_SUCCESS) {
                mosquitto_loop_forever(handle, 1000, 1);
                pause = first;
            }
            std::unique_lock lock(mutex);
            if (stopping || refused)
                break;
            lock.unlock();
            postState(State::Unreachable);
            lock.lock();
            wake.wait_for(lock, pause, [this] { return stopping; });
            pause = std::min(pause * 2, most);
        }
        finished.set_value();
    }
};

bool HubSettings::passwordInClear() const
{
    return !password.isEmpty() && passwordMaySend && !AppSettings::staysPrivate(url);
}

HubLibrary::HubLibrary()
{
    mosquitto_lib_init();
}

HubLibrary::~HubLibrary()
{
    mosquitto_lib_cleanup();
}

HubClient::HubClient(
    const HubLibrary & /*library*/, HubSettings settings, QString eventId, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_eventId(std::move(eventId))
{
    m_gather.setSingleShot(true);
    m_gather.setInterval(GatherFor);
    connect(&m_gather, &QTimer::timeout, this, &HubClient::takeReceived);
    const bool secure
        = m_settings.url.scheme().compare(QLatin1String("mqtts"), Qt::CaseInsensitive) == 0;
    if (!m_settings.password.isEmpty() && !m_settings.passwordMaySend) {
        qCDebug(lcApp).noquote() << QStringLiteral(
            "Not connected to the hub: its password only goes over mqtts:// "
            "to another machine");
        m_state = State::NotSent;
        return;
    }
    m_link = std::make_shared<Link>();
    m_link->client = this;
    m_link->eventId = m_eventId;
    m_link->deskId = m_settings.deskId;
    m_link->runId = m_settings.runId;
    m_link->subscription = HubMessage::subscriptionOf(m_eventId);
    m_link->designSubscription = HubMessage::designSubscriptionOf(m_eventId);
    // Two runs with one client id would take the connection from each other at each retry, and
    // the broker would hand over every retained print each time: the run tells them apart.
    const QByteArray clientId = "kavrin-" + m_settings.deskId.toUtf8() + '-'
        + (m_settings.runId.isEmpty() ? QUuid::createUuid().toString(QUuid::Id128).left(12)
                                      : m_settings.runId)
              .toUtf8();
    m_link->handle = mosquitto_new(clientId.constData(), true, m_link.get());
    if (!m_link->handle) {
        m_link.reset();
        m_state = State::Unreachable;
        return;
    }
    mosquitto_int_option(m_link->handle, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    mosquitto_threaded_set(m_link->handle, true);
    mosquitto_reconnect_delay_set(m_link->handle, unsigned(m_settings.retryFirst.count()),
        unsigned(m_settings.retryMost.count()), true);
    if (!m_settings.user.isEmpty() || !m_settings.password.isEmpty()) {
        const QByteArray user = m_settings.user.toUtf8();
        const QByteArray password = m_settings.password.toUtf8();
        mosquitto_username_pw_set(m_link->handle, user.constData(),
            m_settings.password.isEmpty() ? nullptr : password.constData());
    }
    if (secure) {
        // A set-up that failed leaves the handle without TLS: it would then connect in the
        // clear, name and password included.
        const QByteArray caFile = m_settings.caFile.toLocal8Bit();
        const QByteArray certFile = m_settings.certFile.toLocal8Bit();
        const QByteArray keyFile = m_settings.keyFile.toLocal8Bit();
        // A certificate without its key, or a key without its certificate, is a set-up that
        // failed: the desk would otherwise connect without the identity it was given.
        const int tls = certFile.isEmpty() != keyFile.isEmpty()
            ? MOSQ_ERR_INVAL
            : mosquitto_tls_set(m_link->handle, caFile.isEmpty() ? nullptr : caFile.constData(),
                caFile.isEmpty() ? "/etc/ssl/certs" : nullptr,
                certFile.isEmpty() ? nullptr : certFile.constData(),
                keyFile.isEmpty() ? nullptr : keyFile.constData(), nullptr);
        if (tls != MOSQ_ERR_SUCCESS) {
            QString files = caFile.isEmpty() ? QStringLiteral("/etc/ssl/certs") : m_settings.caFile;
            if (!certFile.isEmpty() || !keyFile.isEmpty())
                files += QStringLiteral(", the certificate %1 and the key %2")
                             .arg(orNone(m_settings.certFile), orNone(m_settings.keyFile));
            qCDebug(lcApp).noquote()
                << QStringLiteral("Not connected to the hub: TLS could not be set up with %1 (%2)")
                       .arg(files, QString::fromUtf8(mosquitto_strerror(tls)));
            m_link.reset();
            m_state = State::TlsFailed;
            return;
        }
    }
    mosquitto_connect_callback_set(m_link->handle, &Link::onConnect);
    mosquitto_disconnect_callback_set(m_link->handle, &Link::onDisconnect);
    mosquitto_publish_callback_set(m_link->handle, &Link::onPublish);
    mosquitto_message_callback_set(m_link->handle, &Link::onMessage);

    const int port = m_settings.url.port(secure ? 8883 : 1883);
    m_link->thread = std::thread(&Link::run, m_link.get(), m_settings.url.host().toUtf8(), port,
        m_settings.retryFirst, m_settings.retryMost);
}

HubClient::~HubClient()
{
    if (!m_link)
        return;
    {
        const std::lock_guard lock(m_link->mutex);
        m_link->stopping = true;
        m_link->client = nullptr;
    }
    m_link->wake.notify_all();
    mosquitto_disconnect(m_link->handle);
    // A connect to a machine that does not answer blocks its thread for up to two minutes, and
    // the UI thread waits for no socket: the thread is then left to end by itself, and takes
    // the link with it. Otherwise it ends at once, and the desk ends tidily.
    std::future<void> finished = m_link->finished.get_future();
    if (finished.wait_for(std::chrono::milliseconds(200)) == std::future_status::ready) {
        m_link->thread.join();
    } else {
        m_link->thread.detach();
        std::thread([link = m_link, finished = std::move(finished)] { finished.wait(); }).detach();
    }
}

std::optional<int> HubClient::publish(const HubPrint &print)
{
    if (m_state != State::Connected)
        return std::nullopt;
    HubPrint stamped = print;
    stamped.run = m_settings.runId;
    const QByteArray topic = HubMessage::topicOf(stamped);
    const QByteArray body = HubMessage::bodyOf(stamped);
    int messageId = 0;
    if (mosquitto_publish(m_link->handle, &messageId, topic.constData(), int(body.size()),
            body.constData(), 1, true)
        != MOSQ_ERR_SUCCESS)
        return std::nullopt;
    return messageId;
}

bool HubClient::clear(const HubPrint &print)
{
    if (m_state != State::Connected)
        return false;
    const QByteArray topic = HubMessage::topicOf(print);
    return mosquitto_publish(m_link->handle, nullptr, topic.constData(), 0, nullptr, 1, true)
        == MOSQ_ERR_SUCCESS;
}

bool HubClient::publishDesign(const std::optional<BadgeDesign> &design)
{
    if (m_state != State::Connected)
        return false;
    const QByteArray topic = HubMessage::designTopicOf(m_eventId, m_settings.deskId);
    if (!design)
        return mosquitto_publish(m_link->handle, nullptr, topic.constData(), 0, nullptr, 1, true)
            == MOSQ_ERR_SUCCESS;
    BadgeDesign stamped = *design;
    stamped.deskId = m_settings.deskId;
    stamped.deskName = m_settings.deskName;
    const QByteArray body = stamped.toJson();
    return mosquitto_publish(m_link->handle, nullptr, topic.constData(), int(body.size()),
               body.constData(), 1, true)
        == MOSQ_ERR_SUCCESS;
}

void HubClient::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged(state);
}

void HubClient::takeReceived()
{
    if (m_backlogAt == m_backlog.size()) {
        // What was handed over is moved out already: letting it go costs next to nothing.
        m_backlog.clear();
        m_backlogAt = 0;
        const std::lock_guard lock(m_link->mutex);
        m_backlog.swap(m_link->received);
        if (m_backlog.isEmpty()) {
            m_link->takePosted = false;
            return;
        }
    }
    const qsizetype count = std::min(BatchSize, m_backlog.size() - m_backlogAt);
    QList<HubPrint> batch;
    batch.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        batch.append(std::move(m_backlog[m_backlogAt + i]));
    m_backlogAt += count;
    // The rest waits for the next turn, so that a joining desk's UI thread keeps answering. What
    // comes meanwhile is looked at a moment later: the network thread posts nothing while a
    // look is due.
    if (m_backlogAt < m_backlog.size())
        QMetaObject::invokeMethod(this, &HubClient::takeReceived, Qt::QueuedConnection);
    else
        m_gather.start();
    Q_EMIT received(batch);
}

} // namespace kavrin::app
