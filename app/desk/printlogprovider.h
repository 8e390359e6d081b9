#pragma once

#include "app/model/badgelayout.h"
#include "app/model/otherdeskprints.h"
#include "app/model/printrecord.h"
#include "app/model/registrationids.h"
#include "app/state/changenotifier.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace kavrin::app {

class DatabaseService;
class SessionProvider;
class ZebraPrinterService;

// What this desk printed for the signed-in event, kept in the cache and held in memory so that
// a scan or a search card learns at once whether a badge was printed. Only the signed-in event's
// log is held; a sign-out keeps the log in the cache, as the desk's record.
class KAVRIN_APP_EXPORT PrintLogProvider final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrintLogProvider)

public:
    // `deskName`: what this desk is called in the log.
    // `printer` tells, at a start, what became of the labels a stopped desk was sending.
    PrintLogProvider(DatabaseService &database, ZebraPrinterService &printer,
        SessionProvider &session, QString deskName, QObject *parent = nullptr);
    ~PrintLogProvider() override;

    // The event whose log is held; empty while signed out.
    QString eventId() const { return m_eventId; }
    // Nothing when the registration's badge never came out, here or at another desk the hub
    // told of.
    std::optional<PrintSummary> summaryOf(const QString &registrationId) const;
    // Badges, not QR-only labels, printed here on the desk's local `day`.
    int badgesPrintedOn(QDate day) const;
    // The same, with the other desks' badges.
    int badgesPrintedAtAllDesksOn(QDate day) const;
    // The other desks the hub told of for the held event.
    int otherDeskCount() const { return m_others.deskCount(); }
    // What the hub told of the other desks' prints for the held event.
    const OtherDeskPrints &otherDesks() const { return m_others; }
    // Whether the held event's log has been read from the cache.
    bool isLoaded() const { return m_loaded; }
    // What this desk tells the other desks of the registration: its latest badge that came
    // out, else its latest badge whatever became of it; nothing for no badge.
    std::optional<PrintRecord> shareableOf(const QString &registrationId) const;
    // Other desks' prints, as the hub hands them over; another event's are dropped.
    void merge(const QList<HubPrint> &prints);
    // The registrations the event has: other desks' prints for others count for nothing.
    void setKnownRegistrations(std::shared_ptr<const RegistrationIds> registrationIds);
    // The held event's prints, oldest first, whatever became of them.
    const QList<PrintRecord> &records() const;
    // Tells whether a registration has a badge: one that came out, here or at another desk,
    // one CUPS lost track of, or one of this desk's still on its way. "Not yet printed" leaves
    // these out, so that a batch started again never sends a waiting badge twice. What is on
    // its way is taken now; use the answer at once.
    std::function<bool(const QString &registrationId)> hasBadge() const;
    // This desk's latest badge for the registration, whatever became of it.
    std::optional<PrintRecord> latestBadgeOf(const QString &registrationId) const;
    // The registration's oldest badge that CUPS took but has not printed yet.
    std::optional<PrintRecord> waitingOf(const QString &registrationId) const;
    // Another desk's badge for the registration that the hub says is at its printer and not
    // out yet: `desk` names the desk, `last` when it was sent.
    std::optional<PrintSummary> waitingElsewhereOf(const QString &registrationId) const
    {
        return m_others.waitingOf(registrationId);
    }
    // Every label of the held event still on its way.
    QList<PrintRecord> waiting() const;
    // How many labels of job `jobId` on `printer` are still on their way: a batch's job holds
    // many.
    int waitingInJob(const QString &printer, int jobId) const;
    // Whether the labels of job `jobId` on `printer` are still on their way.
    bool isWaiting(const QString &printer, int jobId) const;
    // The labels of job `jobId` on `printer` came out (Printed) or never will (NotPrinted).
    void settle(const QString &printer, int jobId, PrintRecord::State state);

    // Records a label that a print tool accepted: held at once when it belongs to the held
    // event, and written to the cache without waiting. Returns at once. A print without an
    // event is not recorded.
    void record(PrintRecord print);
    // The same for many labels at once, as a batch's job holds them: one write, one notice.
    void recordAll(QList<PrintRecord> prints);
    // Writes `prints` as sending before they are handed over, so that a desk that stops before
    // the tool answers finds them at its next start and asks CUPS what became of them. Gives
    // them back with their rows, for `recordAll` or `abandon` to settle. Holds nothing.
    QCoro::Task<QList<PrintRecord>> beginSending(QList<PrintRecord> prints);
    // The print tool did not take `prints`, begun with `beginSending`: they go.
    void abandon(const QList<PrintRecord> &prints);
    // Reads the held event's log from the cache again, and settles what a desk that stopped
    // was still sending. Runs by itself whenever the session's event changes.
    QCoro::Task<> reload();

    // This desk's name in the log.
    QString deskName() const { return m_deskName; }

Q_SIGNALS:
    // A print was made but could not be written to the cache (a full disk, say). It still
    // counts as printed here. Emitted for the first failed write, and again only after a write
    // has succeeded meanwhile, so that a desk on a full disk is told once, not at every badge.
    void writeFailed(const QString &reason);
    // The label of `registrationId` that was on its way came out, or never will; once for each
    // label of a job.
    void settled(const QString &registrationId, kavrin::app::PrintRecord::State state);
    // A print of the held event was recorded.
    void recorded(const QString &registrationId);

private:
    struct Held;
    QCoro::Task<> write(QList<PrintRecord> prints);
    QCoro::Task<> writeState(QString printer, int jobId, PrintRecord::State state);
    void startDetachedWrite(QList<PrintRecord> prints);
    // A write to the cache ended, with `failure` unless it succeeded: `writeFailed` is emitted
    // for the first failure after a success.
    void noteWrite(const QString &failure);
    QCoro::Task<> forget(QList<qint64> rows);
    // The labels sending when the desk last stopped: the job CUPS made of each is followed, a
    // label CUPS never had is not printed, and one it cannot tell of is unconfirmed.
    QCoro::Task<> settleUnfinished();
    // Writes what the hub brought to the cache, one write at a time.
    QCoro::Task<> keepOthers();

    DatabaseService &m_database;
    ZebraPrinterService &m_printer;
    SessionProvider &m_session;
    const QString m_deskName;
    QString m_eventId;
    std::shared_ptr<Held> m_held;
    // Labels this run sends are settled as they are sent, not at a reading of the log.
    const QDateTime m_startedAt;
    OtherDeskPrints m_others;
    bool m_loaded = false;
    // Prints recorded while the log was being read: the read may not have seen them.
    QList<PrintRecord> m_recordedWhileLoading;
    quint64 m_load = 0;
    bool m_loading = false;
    bool m_writeFailing = false;
    bool m_tooManyDesksTold = false;
    // Other desks' prints still to be written to the cache.
    QList<HubPrint> m_othersToKeep;
    bool m_keepingOthers = false;
};

} // namespace kavrin::app
