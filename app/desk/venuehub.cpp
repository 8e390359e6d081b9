#include "app/desk/venuehub.h"

#include "app/clients/hub/hubmessage.h"
#include "app/core/settings/appsettings.h"
#include "app/core/utils/applog.h"
#include "app/core/utils/detachedtask.h"
#include "app/database/databaseservice.h"
#include "app/desk/printlogprovider.h"
#include "app/state/badgedesigns.h"
#include "app/state/sessionprovider.h"

#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QTimer>
#include <QUuid>

namespace kavrin::app {

HubSettings VenueHub::fromSettings(const AppSettings &app)
{
    HubSettings settings;
    settings.url = app.hubUrl;
    settings.user = app.hubUser;
    settings.password = app.hubPassword;
    settings.caFile = app.hubCaFile;
    settings.certFile = app.hubCertFile;
    settings.keyFile = app.hubKeyFile;
    settings.deskName = app.deskName;
    settings.passwordMaySend = app.maySendSecretsTo(settings.url);
    if (!settings.url.isEmpty() && settings.user.isEmpty()) {
        settings.deskId = storedDeskId();
        settings.storedDeskId = true;
    }
    return settings;
}

namespace {

// With an account of its own, a desk's records carry its user name: the broker lets each
// account write only the topics that end in it, so that no desk can speak for another.
// Its name is fitted to what the other desks take: one they refused would drop every print.
HubSettings withAccount(HubSettings settings)
{
    if (!settings.user.isEmpty())
        settings.deskId = settings.user;
    if (settings.runId.isEmpty())
        settings.runId = QUuid::createUuid().toString(QUuid::Id128).left(12);
    settings.deskName = HubMessage::fitDeskName(settings.deskName);
    if (settings.deskName.isEmpty())
        settings.deskName = settings.deskId.left(HubMessage::MostNameLength);
    return settings;
}

// Whether the hub holds `print` as the log has it, state and time.
bool holdsAsLogged(const HubPrint &held, const PrintRecord &print)
{
    return held.state == print.state
        && held.at.toMSecsSinceEpoch() == print.printedAt.toMSecsSinceEpoch();
}

// Whether it was taken or not, the hub has nothing more to do with it.
QCoro::Task<> adoptDesign(BadgeDesigns &designs, BadgeDesign design)
{
    // Named first (hacking: GCC 12 and co_await temporaries).
    QCoro::Task<bool> adopting = designs.adopt(std::move(design));
    co_await std::move(adopting);
}

} // namespace

QString VenueHub::storedDeskId()
{
    QSettings stored;
    QString id = stored.value(QStringLiteral("deskId")).toString();
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::Id128);
        stored.setValue(QStringLiteral("deskId"), id);
    }
    return id;
}

VenueHub::VenueHub(DatabaseService &database, SessionProvider &session, PrintLogProvider &log,
    const HubLibrary &library, HubSettings settings, BadgeDesigns *designs, QObject *parent)
    : ChangeNotifier(parent)
    , m_database(database)
    , m_session(session)
    , m_log(log)
    , m_library(library)
    , m_designs(designs)
    , m_givenDeskName(settings.deskName)
    , m_settings(withAccount(std::move(settings)))
{
    m_compareTimer.setSingleShot(true);
    m_compareTimer.setInterval(m_settings.compareAfter);
    connect(&m_compareTimer, &QTimer::timeout, this, &VenueHub::compareWithLog);
    if (!isUsed())
        return;
    if (deskNameFitted())
        qCDebug(lcApp).noquote()
            << QStringLiteral("This desk is called \"%1\" at the hub").arg(m_settings.deskName);
    if (m_settings.passwordInClear())
        qCDebug(lcApp).noquote() << QStringLiteral(
            "Hub password sent without encryption: KAVRIN_ALLOW_PLAIN_HTTP=1 lets it cross "
            "mqtt:// to another machine");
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
    if (m_designs) {
        connect(m_designs, &BadgeDesigns::saved, this, [this](const BadgeDesign &design) {
            m_designToShare = std::optional(design);
            shareDesign();
        });
        connect(m_designs, &BadgeDesigns::standardChosen, this, [this] {
            m_designToShare = std::optional<BadgeDesign>();
            shareDesign();
        });
    }
    connect(&m_log, &ChangeNotifier::changed, this, [this] {
        const bool read = m_log.isLoaded() && m_log.eventId() == m_eventId;
        if (read && !std::exchange(m_logRead, true)) {
            shareSoon();
            if (m_comparePending)
                compareWithLog();
        }
    });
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
    return m_log.otherDeskCount() + 1;
}

void VenueHub::follow()
{
    const QString eventId = m_session.eventId();
    if (eventId == m_eventId)
        return;
    m_eventId = eventId;
    m_logRead = false;
    m_designToShare.reset();
    connectClient();
}

void VenueHub::connectClient()
{
    m_onItsWay.clear();
    m_onItsWayByRegistration.clear();
    m_heldByHub.clear();
    m_compareTimer.stop();
    m_client.reset();
    if (!m_eventId.isEmpty()) {
        m_client = std::make_unique<HubClient>(m_library, m_settings, m_eventId);
        connect(m_client.get(), &HubClient::stateChanged, this, [this](HubClient::State state) {
            // Messages on their way over a dropped connection may never be acknowledged:
            // the outbox still holds them, and they go again.
            m_onItsWay.clear();
            m_onItsWayByRegistration.clear();
            if (state == HubClient::State::Connected) {
                // What the hub holds of this desk comes again with the subscription.
                m_heldByHub.clear();
                m_compareTimer.start();
                shareSoon();
                shareDesign();
            }
            notifyListeners();
        });
        connect(m_client.get(), &HubClient::acknowledged, this, &VenueHub::acknowledged);
        connect(m_client.get(), &HubClient::received, this, &VenueHub::takeReceived);
        if (m_designs) {
            connect(m_client.get(), &HubClient::designReceived, this,
                [this](const BadgeDesign &design) {
                    startDetached(adoptDesign(*m_designs, design),
                        QStringLiteral("Taking another desk's badge design"));
                });
        }
        // Queued: the client it replaces is the one telling it.
        connect(m_client.get(), &HubClient::deskIdTaken, this, &VenueHub::deskIdTaken,
            Qt::QueuedConnection);
    }
    notifyListeners();
}

void VenueHub::takeReceived(const QList<HubPrint> &prints)
{
    QList<HubPrint> others;
    others.reserve(prints.size());
    bool own = false;
    for (const HubPrint &print : prints) {
        if (print.deskId != m_settings.deskId) {
            others.append(print);
            continue;
        }
        m_heldByHub.insert(print.registrationId, print);
        own = true;
    }
    // The retained prints come in a burst after each subscription: this desk's are compared
    // with its log once the burst is over.
    if (m_compareTimer.isActive() || own)
        m_compareTimer.start();
    if (!others.isEmpty())
        m_log.merge(others);
}

void VenueHub::shareDesign()
{
    // A design saved for another event stays with it.
    if (!m_designToShare || !m_client || m_session.eventId() != m_eventId)
        return;
    if (*m_designToShare && (*m_designToShare)->eventId != m_eventId) {
        m_designToShare.reset();
        return;
    }
    if (m_client->publishDesign(*m_designToShare))
        m_designToShare.reset();
}

void VenueHub::compareWithLog()
{
    if (!m_client || m_client->state() != HubClient::State::Connected)
        return;
    // Until the log is read, the desk cannot say what the hub should hold: the log's reading
    // compares again.
    if (!m_log.isLoaded() || m_log.eventId() != m_eventId) {
        m_comparePending = true;
        return;
    }
    m_comparePending = false;
    // A broker that lost its retained messages (killed between two saves of its store) holds
    // less than the desk printed: what it lacks, or holds older, goes again. Each print goes
    // again whole and replaces what was there, so one sent twice counts once everywhere.
    QSet<QString> compared;
    int sent = 0;
    for (const PrintRecord &record : m_log.records()) {
        if (!record.isBadge() || compared.contains(record.registrationId))
            continue;
        compared.insert(record.registrationId);
        const std::optional<PrintRecord> print = m_log.shareableOf(record.registrationId);
        if (!print)
            continue;
        const auto held = m_heldByHub.constFind(print->registrationId);
        if (held != m_heldByHub.cend() && holdsAsLogged(*held, *print))
            continue;
        if (!m_client->publish(
                { m_eventId, print->registrationId, m_settings.deskId, m_settings.deskName,
                    print->kind, print->state, print->printedAt, {}, print->source }))
            return;
        ++sent;
    }
    if (sent > 0)
        qCDebug(lcApp).noquote()
            << QStringLiteral("The hub had lost %1 of this desk's prints: sent again").arg(sent);
}

void VenueHub::deskIdTaken()
{
    if (!m_settings.user.isEmpty()) {
        // The account names the desk: the broker would refuse any other id.
        if (!std::exchange(m_sharedAccountTold, true))
            qCDebug(lcApp).noquote() << QStringLiteral(
                "Another desk publishes with this desk's hub account: give each desk its own");
        m_deskIdShared = true;
        notifyListeners();
        return;
    }
    // Two desks from one copied configuration: this one takes an id of its own. Its prints
    // under the old id go from the hub, as far as they are surely its own, so that the other
    // desks do not count them twice once they come again under the new one.
    const QString oldId = m_settings.deskId;
    const QList<HubPrint> heldByHub = m_heldByHub.values();
    for (const HubPrint &held : heldByHub) {
        const std::optional<PrintRecord> print = m_log.shareableOf(held.registrationId);
        if (print && holdsAsLogged(held, *print) && m_client)
            m_client->clear(held);
    }
    m_settings.deskId = QUuid::createUuid().toString(QUuid::Id128);
    if (m_settings.storedDeskId)
        QSettings().setValue(QStringLiteral("deskId"), m_settings.deskId);
    qCDebug(lcApp).noquote() << QStringLiteral(
        "Another desk runs with this desk's id %1 (a copied configuration?): "
        "this desk takes the new id %2")
                                    .arg(oldId, m_settings.deskId);
    m_deskIdRenewed = true;
    connectClient();
}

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
            if (self->m_onItsWayByRegistration.value(entry.registrationId, -1) == entry.change)
                continue;
            const std::optional<PrintRecord> print = self->m_log.shareableOf(entry.registrationId);
            if (!print) {
                nothingToShare.append(entry);
                continue;
            }
            const std::optional<int> messageId = self->m_client->publish({ eventId,
                print->registrationId, self->m_settings.deskId, self->m_settings.deskName,
                print->kind, print->state, print->printedAt, {}, print->source });
            // The connection dropped: the rest goes when it is back.
            if (!messageId)
                break;
            self->m_onItsWay.insert(*messageId, entry);
            self->m_onItsWayByRegistration.insert(entry.registrationId, entry.change);
        }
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
    if (m_onItsWayByRegistration.value(entry.registrationId, -1) == entry.change)
        m_onItsWayByRegistration.remove(entry.registrationId);
    startDetached(
        m_database.clearHubOutbox(m_eventId, entry), QStringLiteral("Clearing the hub's outbox"));
}

} // namespace kavrin::app
