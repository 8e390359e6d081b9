#pragma once

#include "app/app_export.h"
#include "app/model/hubprint.h"
#include "app/model/registrationids.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace kavrin::app {

// What the other desks of the event printed, as the venue hub tells it: each desk's latest
// badge for each registration. A record that comes again, or late, never counts twice.
class KAVRIN_APP_EXPORT OtherDeskPrints
{
public:
    // More desks than any venue has: the prints of desks beyond them are left out, so that a
    // client of the hub sending under ever new names cannot fill the desk's memory.
    static constexpr int MostDesks = 500;

    // Takes `print` in place of what its desk had for its registration, unless that is newer.
    // Gives back what is held now for that desk, its desk id, name and kind shared with the
    // other prints held; nothing when it was left out: a desk beyond `MostDesks`.
    std::optional<HubPrint> merge(const HubPrint &print);

    // Nothing when no other desk printed the registration's badge.
    std::optional<PrintSummary> summaryOf(const QString &registrationId) const;
    // The latest badge another desk sent for the registration that has not come out there yet
    // (its printer stopped, say): `desk` names the desk, `last` when it was sent.
    std::optional<PrintSummary> waitingOf(const QString &registrationId) const;
    // Arrivals at other desks on the desk's local `day`, for registrations the event has: badges
    // that came out there, pre-prints left out.
    int badgesPrintedOn(QDate day) const;
    // The other desks that printed for at least one registration the event has.
    int deskCount() const { return int(m_countedDesks.size()); }
    // The registrations the event has: prints for others are kept, for the guard, but count
    // for nothing until the event has them (a walk-in that another desk added, say). Until a
    // list is given, every registration counts.
    void setKnown(std::shared_ptr<const RegistrationIds> registrationIds);
    // The ids set by `setKnown`, for whoever lets go of them in place of this.
    const std::shared_ptr<const RegistrationIds> &known() const { return m_known; }
    qsizetype size() const { return m_size; }
    // One print held, as `forEach` shows it: valid during the call.
    struct View
    {
        const QString &registrationId;
        const QString &deskName;
        const QString &kind;
        PrintRecord::State state;
        const QDateTime &at;
        PrintRecord::Source source;
    };
    // Each print held, with its registration.
    void forEach(const std::function<void(const View &print)> &take) const;
    // The desk ids, names and kinds held, each once: none is kept that no print uses.
    qsizetype textCount() const { return m_texts.size(); }

private:
    // What is kept of a print: a hundred thousand of them share a handful of desks and kinds.
    struct Held
    {
        QString deskId;
        QString deskName;
        QString kind;
        PrintRecord::State state = PrintRecord::State::Printed;
        QDateTime at;
        PrintRecord::Source source = PrintRecord::Source::Unknown;
        // It counts in the day's badges and the desks.
        bool counted = false;
    };
    Held held(const HubPrint &print);
    bool isKnown(const QString &registrationId) const;
    // Counts `print` when its registration is known, else keeps it back until it is.
    void admit(const QString &registrationId, Held &print);
    void withdraw(Held &print);
    const QString &shared(const QString &text);
    void release(const Held &print);
    void count(const Held &print, int by);
    QDate localDay(const QDateTime &at);

    // Per registration, one print for each desk that printed it: a handful at most. In many
    // small tables rather than one big one: growing a table of a hundred thousand would hold
    // the UI thread for tens of milliseconds.
    static constexpr int Shards = 64;
    using Table = QHash<QString, QList<Held>>;
    Table &tableOf(const QString &registrationId);
    const Table &tableOf(const QString &registrationId) const;
    std::array<Table, Shards> m_byRegistration;
    // Each text with the number of prints that use it.
    QHash<QString, int> m_texts;
    // The local day of each quarter hour met so far: every time zone is whole quarter hours
    // from UTC, and asking the system for each of a hundred thousand prints takes seconds.
    QHash<qint64, QDate> m_days;
    QHash<QDate, int> m_badgesByDay;
    // Each desk heard of with its prints, and each desk with its counted prints.
    QHash<QString, int> m_desks;
    QHash<QString, int> m_countedDesks;
    std::shared_ptr<const RegistrationIds> m_known;
    // The registrations with prints that are not counted: the event does not have them (yet).
    QSet<QString> m_uncounted;
    qsizetype m_size = 0;
};

} // namespace kavrin::app
