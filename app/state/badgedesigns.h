#pragma once

#include "app/state/changenotifier.h"
#include "printing/badgedesign.h"

#include <qcoro/qcorotask.h>

#include <optional>

namespace kavrin::app {

class DatabaseService;
class SessionProvider;

// The signed-in event's badge design, kept in the cache: what every print, the kiosk and
// batches draw their badges with from the moment it is saved, or the standard badge while the
// event has none. Another desk's design of the event, from the venue hub, is taken when it is
// newer than the one held.
class KAVRIN_APP_EXPORT BadgeDesigns final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BadgeDesigns)

public:
    BadgeDesigns(DatabaseService &database, SessionProvider &session, QString deskName,
        QObject *parent = nullptr);
    ~BadgeDesigns() override;

    // Nothing while the event prints the standard badge, or its design is still being read.
    const std::optional<BadgeDesign> &current() const { return m_current; }
    bool isLoaded() const { return m_loaded; }
    QString eventId() const { return m_eventId; }

    // Makes `design` the event's, from this desk, now; false when the cache could not keep it,
    // and the design held stays.
    QCoro::Task<bool> save(BadgeDesign design);
    // Back to the standard badge.
    QCoro::Task<bool> useStandard();
    // Another desk's design of this event: used when it is newer than the one held. True when
    // it was.
    QCoro::Task<bool> adopt(BadgeDesign design);

Q_SIGNALS:
    // This desk saved `design`: the hub shares it.
    void saved(const kavrin::app::BadgeDesign &design);
    // This desk went back to the standard badge.
    void standardChosen(const QString &eventId);
    // Another desk's design is now this desk's.
    void adopted(const kavrin::app::BadgeDesign &design);

private:
    QCoro::Task<> load();
    QCoro::Task<bool> keep(std::optional<BadgeDesign> design, QDateTime chosenAt);

    DatabaseService &m_database;
    SessionProvider &m_session;
    const QString m_deskName;
    QString m_eventId;
    std::optional<BadgeDesign> m_current;
    // When this desk took what it prints with: a design's own time, or when it chose the
    // standard badge; invalid before it took either.
    QDateTime m_chosenAt;
    bool m_loaded = false;
    quint64 m_load = 0;
};

} // namespace kavrin::app
