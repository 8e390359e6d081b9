#include "app/state/badgedesigns.h"

#include "app/core/utils/applog.h"
#include "app/core/utils/backgroundtask.h"
#include "app/core/utils/detachedtask.h"
#include "app/database/databaseservice.h"
#include "app/state/sessionprovider.h"

#include <QPointer>

namespace kavrin::app {

BadgeDesigns::BadgeDesigns(
    DatabaseService &database, SessionProvider &session, QString deskName, QObject *parent)
    : ChangeNotifier(parent)
    , m_database(database)
    , m_session(session)
    , m_deskName(std::move(deskName))
{
    connect(&m_session, &ChangeNotifier::changed, this, [this] {
        if (m_session.eventId() != m_eventId)
            startDetached(load(), QStringLiteral("Reading the badge design"));
    });
    startDetached(load(), QStringLiteral("Reading the badge design"));
}

BadgeDesigns::~BadgeDesigns() = default;

QCoro::Task<> BadgeDesigns::load()
{
    const QPointer<BadgeDesigns> self(this);
    const QString eventId = m_session.eventId();
    const quint64 load = ++m_load;
    // Another event's design is never printed, not even while this one's is read.
    m_eventId = eventId;
    m_loaded = false;
    m_chosenAt = QDateTime();
    if (m_current) {
        m_current.reset();
        notifyListeners();
    }
    if (eventId.isEmpty())
        co_return;
    std::optional<StoredBadgeDesign> stored;
    try {
        stored = co_await m_database.getBadgeDesign(eventId);
    } catch (const std::exception &error) {
        qCDebug(lcApp).noquote() << QStringLiteral("The badge design could not be read: ")
                + QString::fromUtf8(error.what());
    }
    if (!self || self->m_load != load)
        co_return;
    if (stored)
        self->m_chosenAt = QDateTime::fromMSecsSinceEpoch(stored->chosenAt, Qt::UTC);
    if (stored && stored->design) {
        // Read off the UI thread: its logo is decoded as it is read.
        std::function<BadgeDesignRead()> reading
            = [bytes = *stored->design] { return BadgeDesign::fromJson(bytes); };
        BadgeDesignRead read = co_await inBackground(std::move(reading));
        if (!self || self->m_load != load)
            co_return;
        // The cache holds what this desk wrote; anything else prints the standard badge.
        if (read.design && read.design->eventId == eventId)
            self->m_current = std::move(read.design);
    }
    self->m_loaded = true;
    self->notifyListeners();
}

QCoro::Task<bool> BadgeDesigns::keep(std::optional<BadgeDesign> design, QDateTime chosenAt)
{
    const QPointer<BadgeDesigns> self(this);
    const QString eventId = m_eventId;
    const quint64 load = m_load;
    // Named first (hacking: GCC 12 and co_await temporaries).
    StoredBadgeDesign stored;
    if (design)
        stored.design = design->toJson();
    stored.chosenAt = chosenAt.toMSecsSinceEpoch();
    try {
        co_await m_database.saveBadgeDesign(eventId, std::move(stored));
    } catch (const std::exception &error) {
        qCDebug(lcApp).noquote() << QStringLiteral("The badge design could not be saved: ")
                + QString::fromUtf8(error.what());
        co_return false;
    }
    if (!self || self->m_load != load)
        co_return false;
    // A read of the cache begun before this was written would bring the design it replaced.
    ++self->m_load;
    self->m_current = std::move(design);
    self->m_chosenAt = chosenAt;
    self->m_loaded = true;
    self->notifyListeners();
    co_return true;
}

QCoro::Task<bool> BadgeDesigns::save(BadgeDesign design)
{
    const QPointer<BadgeDesigns> self(this);
    if (m_eventId.isEmpty())
        co_return false;
    design.eventId = m_eventId;
    design.deskName = m_deskName;
    // The hub stamps its own id on what it publishes; the cache keeps none.
    design.deskId.clear();
    design.savedAt = QDateTime::currentDateTimeUtc();
    // Named first (hacking: GCC 12 and co_await temporaries).
    QCoro::Task<bool> keeping = keep(design, design.savedAt);
    if (!co_await std::move(keeping) || !self)
        co_return false;
    Q_EMIT self->saved(design);
    co_return true;
}

QCoro::Task<bool> BadgeDesigns::useStandard()
{
    const QPointer<BadgeDesigns> self(this);
    const QString eventId = m_eventId;
    if (eventId.isEmpty())
        co_return false;
    // Kept with its time: a design another desk saved before it is not taken again.
    QCoro::Task<bool> keeping = keep(std::nullopt, QDateTime::currentDateTimeUtc());
    if (!co_await std::move(keeping) || !self)
        co_return false;
    Q_EMIT self->standardChosen(eventId);
    co_return true;
}

QCoro::Task<bool> BadgeDesigns::adopt(BadgeDesign design)
{
    const QPointer<BadgeDesigns> self(this);
    // A design for another event, or of no time, is never taken from another desk.
    if (m_eventId.isEmpty() || design.eventId != m_eventId || !design.savedAt.isValid())
        co_return false;
    // Newer than the design held, or than the standard badge when this desk chose it.
    if ((m_current && m_current->savedAt >= design.savedAt)
        || (!m_current && m_chosenAt.isValid() && m_chosenAt >= design.savedAt))
        co_return false;
    QCoro::Task<bool> keeping = keep(design, design.savedAt);
    if (!co_await std::move(keeping) || !self)
        co_return false;
    Q_EMIT self->adopted(design);
    co_return true;
}

} // namespace kavrin::app
