/*
 * Shares this desk's prints of the session's current event with other desks over an MQTT hub, and
 * merges what they send into the print log. A session change replaces the client; a connection, a
 * print or a freshly read log then starts a pass over the outbox stored in the database. An entry
 * is published from the log's present record and leaves the outbox only once acknowledged, so a
 * dropped connection loses nothing. Two maps, by message id and by registration, track what is in
 * flight and are emptied whenever the connection state or the event changes.
 */
#include "app/provider/venuehub.h"

#include "app/core/net/appsettings.h"
#include "app/core/utils/applog.h"
#include "app/core/utils/detachedtask.h"
#include "app/database/databaseservice.h"
#include "app/provider/printlogprovider.h"
#include "app/provider/sessionprovider.h"

#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QTimer>
#include <QUuid>

namespace kavrin::app {

HubSettings VenueHub::fromSettings()
{
    HubSettings settings;
    settings.url = AppSettings::hubUrl();
    settings.user = AppSettings::hubUser();
    settings.password = AppSettings::hubPassword();
    settings.caFile = AppSettings::hubCaFile();
    settings.deskName = AppSettings::deskName();
    settings.passwordMaySend = AppSettings::maySendSecretsTo(settings.url);
    // Without a hub address no id is looked up, so a desk that works alone never has one created
    // and stored here.
    if (!settings.url.isEmpty())
        settings.deskId = storedDeskId();
    return settings;
}

QString VenueHub::storedDeskId()
{
    QSettings stored;
    QString id = stored.value(QStringLiteral("deskId")).toString();
    if (id.isEmpty()) {
        // Created once and then read back, so the desk keeps its id across restarts. Id128 gives
        // 32 hex digits without braces or hyphens.
        id = QUuid::createUuid().toString(QUuid::Id128);
        stored.setValue(QStringLiteral("deskId"), id);
    }
    return id;
}

VenueHub::VenueHub(DatabaseService &database, SessionProvider &session, PrintLogProvider &log,
    HubSettings settings, QObject *parent)
    : ChangeNotifier(parent)
    , m_database(database)
    , m_session(session)
    , m_log(log)
    , m_settings(std::move(settings))
{
    // Returning before the connections are made leaves the object inert: no client is ever created
    // and state() stays empty.
    if (!isUsed())
        return;
    const QString scheme = m_settings.url.scheme().toLower();
    if (scheme != QLatin1String("mqtt") && scheme != QLatin1String("mqtts")) {
        qCDebug(lcApp).noquote() << QStringLiteral("The hub address is no mqtt:// or mqtts:// "
                                                   "address: this desk works alone");
        return;
    }
    connect(&m_session, &ChangeNotifier::changed, this, &VenueHub::follow);
    // A print, or one that came out, is shared at once; so is the log once it is read.
    connect(&m_log, &PrintLogProvider::recorded, this, &VenueHub::shareSoon);
    connect(&m_log, &PrintLogProvider::settled, this, &VenueHub::shareSoon);
    connect(&m_log, &ChangeNotifier::changed, this, [this] {
        const bool read = m_log.isLoaded() && m_log.eventId() == m_eventId;
        // The exchange lets only the first change after the log is read start a pass; later ones
        // find the flag already set. follow() resets it for the next event.
        if (read && !std::exchange(m_logRead, true))
            shareSoon();
    });
    // The session may already have an event, for which no further change signal would come.
    follow();
}

VenueHub::~VenueHub() = default;

std::optional<HubClient::State> VenueHub::state() const
{
    if (!m_client)
        return std::nullopt;
    return m_client->state();
}

int VenueHub::deskCount() const
{
    // The log counts the others, so this desk is added: two others give 3.
    return m_log.otherDeskCount() + 1;
}

void VenueHub::follow()
{
    const QString eventId = m_session.eventId();
    // The session also signals changes that leave the event alone; those must not tear down a
    // working connection.
    if (eventId == m_eventId)
        return;
    m_eventId = eventId;
    m_onItsWay.clear();
    m_onItsWayByRegistration.clear();
    m_logRead = false;
    m_client.reset();
    if (!eventId.isEmpty()) {
        m_client = std::make_unique<HubClient>(m_settings, eventId);
        connect(m_client.get(), &HubClient::stateChanged, this, [this](HubClient::State state) {
            // Messages on their way over a dropped connection may never be acknowledged:
            // the outbox still holds them, and they go again.
            m_onItsWay.clear();
            m_onItsWayByRegistration.clear();
            if (state == HubClient::State::Connected)
                shareSoon();
            notifyListeners();
        });
        connect(m_client.get(), &HubClient::acknowledged, this, &VenueHub::acknowledged);
        connect(m_client.get(), &HubClient::received, &m_log, &PrintLogProvider::merge);
    }
    notifyListeners();
}

// Starts a pass only while connected, and never two at once: a call during a running pass just
// asks it to go round again.
void VenueHub::shareSoon()
{
    if (!m_client || m_client->state() != HubClient::State::Connected)
        return;
    if (m_sharing) {
        m_shareAgain = true;
        return;
    }
    m_sharing = true;
    startDetached(share(), QStringLiteral("Sharing this desk's prints"));
}

QCoro::Task<> VenueHub::share()
{
    const QPointer<VenueHub> self(this);
    const QString eventId = m_eventId;
    // On every way out, a throw of the cache's included.
    const auto done = qScopeGuard([self] {
        if (self)
            self->m_sharing = false;
    });
    for (;;) {
        self->m_shareAgain = false;
        // Until the log is read, the desk cannot say what its outbox's registrations are.
        if (!self->m_log.isLoaded() || self->m_log.eventId() != eventId)
            break;
        const QList<HubOutboxEntry> outbox = co_await self->m_database.getHubOutbox(eventId);
        if (!self)
            co_return;
        if (self->m_eventId != eventId || !self->m_client)
            break;
        QList<HubOutboxEntry> nothingToShare;
        for (const HubOutboxEntry &entry : std::as_const(outbox)) {
            // Skips only the very change in flight. If change 4 is on its way and the outbox now
            // holds 5 for that registration, 5 is published too.
            if (self->m_onItsWayByRegistration.value(entry.registrationId, -1) == entry.change)
                continue;
            const std::optional<PrintRecord> print = self->m_log.shareableOf(entry.registrationId);
            if (!print) {
                nothingToShare.append(entry);
                continue;
            }
            const std::optional<int> messageId
                = self->m_client->publish({ eventId, print->registrationId, self->m_settings.deskId,
                    self->m_settings.deskName, print->kind, print->state, print->printedAt });
            // The connection dropped: the rest goes when it is back.
            if (!messageId)
                break;
            self->m_onItsWay.insert(*messageId, entry);
            self->m_onItsWayByRegistration.insert(entry.registrationId, entry.change);
        }
        // Cleared after the loop, so that publishing never suspends and the client checked above
        // cannot be replaced by another event between two entries.
        for (const HubOutboxEntry &entry : std::as_const(nothingToShare)) {
            co_await self->m_database.clearHubOutbox(eventId, entry);
            if (!self)
                co_return;
        }
        if (!self->m_shareAgain)
            break;
    }
}

void VenueHub::acknowledged(int messageId)
{
    const auto found = m_onItsWay.constFind(messageId);
    if (found == m_onItsWay.cend())
        return;
    const HubOutboxEntry entry = *found;
    m_onItsWay.erase(found);
    // If change 5 was sent after 4, the acknowledgement of 4 must leave the mark for 5, or the
    // next pass would publish 5 again.
    if (m_onItsWayByRegistration.value(entry.registrationId, -1) == entry.change)
        m_onItsWayByRegistration.remove(entry.registrationId);
    startDetached(
        m_database.clearHubOutbox(m_eventId, entry), QStringLiteral("Clearing the hub's outbox"));
}

} // namespace kavrin::app
