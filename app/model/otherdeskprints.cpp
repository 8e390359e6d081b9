/*
 * Keeps the latest print of each desk for each registration and derives the day's badge count and
 * the summaries from them. merge() stores a print, taking the one it replaces out of the counts
 * with withdraw() and putting the new one in with admit(). Prints of registrations outside the
 * known list are held but not counted; their ids wait in m_uncounted until setKnown() brings a
 * list that has them. Desk and kind texts are shared through m_texts, where each held print has
 * one use of each of its three texts.
 */
#include "app/model/otherdeskprints.h"

#include <utility>

namespace kavrin::app {

std::optional<HubPrint> OtherDeskPrints::merge(const HubPrint &print)
{
    // The limit turns away new desks only; one already held can go on sending.
    if (m_desks.size() >= MostDesks && !m_desks.contains(print.deskId))
        return std::nullopt;
    // What is held now, with the texts the held prints share.
    const auto asHeld = [&print](const Held &held) {
        // The event and the run are not held, so they come from the incoming print even when the
        // newer held one is the answer.
        return HubPrint { print.eventId, print.registrationId, held.deskId, held.deskName,
            held.kind, held.state, held.at, print.run, held.source };
    };
    Table &table = tableOf(print.registrationId);
    QList<Held> &desks = table[print.registrationId];
    for (Held &known : desks) {
        if (known.deskId != print.deskId)
            continue;
        // The same print comes back once it came out, with its time unchanged.
        if (print.at < known.at)
            return asHeld(known);
        // Withdrawn while it still has its old time, state and source, so that the subtraction
        // hits the same day that was added to.
        withdraw(known);
        // The new print takes its texts before the old one gives them back, so a name both use
        // never drops to zero and stays in m_texts.
        Held replaced = std::exchange(known, held(print));
        release(replaced);
        admit(print.registrationId, known);
        return asHeld(known);
    }
    desks.append(held(print));
    ++m_size;
    // Counts held prints by desk, so a replacement above leaves it as it is.
    ++m_desks[print.deskId];
    admit(print.registrationId, desks.last());
    return asHeld(desks.last());
}

bool OtherDeskPrints::isKnown(const QString &registrationId) const
{
    // No list at all means that every registration is known; an empty list means that none is.
    return !m_known || m_known->contains(registrationId);
}

void OtherDeskPrints::admit(const QString &registrationId, Held &print)
{
    if (!isKnown(registrationId)) {
        m_uncounted.insert(registrationId);
        return;
    }
    // Remembers that this print was added, so withdraw() takes back exactly what was counted, and
    // only once.
    print.counted = true;
    ++m_countedDesks[print.deskId];
    count(print, 1);
}

void OtherDeskPrints::withdraw(Held &print)
{
    if (!std::exchange(print.counted, false))
        return;
    count(print, -1);
    const auto desk = m_countedDesks.find(print.deskId);
    // A desk leaves with its last counted print, so the table's keys are the desks that have one.
    if (desk != m_countedDesks.end() && --*desk <= 0)
        m_countedDesks.erase(desk);
}

void OtherDeskPrints::setKnown(std::shared_ptr<const RegistrationIds> registrationIds)
{
    // Read before m_known is replaced, since it asks whether there was no list until now.
    const bool first = !m_known && registrationIds;
    m_known = std::move(registrationIds);
    if (first) {
        // Everything counted while no list was known is judged now, once.
        for (Table &table : m_byRegistration) {
            for (auto it = table.begin(); it != table.end(); ++it) {
                if (isKnown(it.key()))
                    continue;
                for (Held &print : *it)
                    withdraw(print);
                m_uncounted.insert(it.key());
            }
        }
        return;
    }
    // A registration the event gained counts from now on; one it lost stays as it was.
    for (auto it = m_uncounted.begin(); it != m_uncounted.end();) {
        if (!isKnown(*it)) {
            ++it;
            continue;
        }
        // One registration can hold counted and uncounted prints: a desk's print counted before
        // the event lost it, another's arrived after. Checking the flag keeps the first from
        // counting twice. admit() leaves m_uncounted alone here because the id is known, so the
        // iterator stays valid.
        Table &table = tableOf(*it);
        const auto found = table.find(*it);
        if (found != table.end())
            for (Held &print : *found)
                if (!print.counted)
                    admit(*it, print);
        it = m_uncounted.erase(it);
    }
}

namespace {
// A table by the hash's top bits: each table finds its keys by the low ones.
std::size_t shardOf(const QString &registrationId, std::size_t shards)
{
    // The shift leaves the top six bits, 0 to 63, so more than 64 shards would leave some tables
    // empty.
    return (qHash(registrationId) >> (sizeof(std::size_t) * 8 - 6)) % shards;
}
} // namespace

OtherDeskPrints::Table &OtherDeskPrints::tableOf(const QString &registrationId)
{
    return m_byRegistration[shardOf(registrationId, Shards)];
}

const OtherDeskPrints::Table &OtherDeskPrints::tableOf(const QString &registrationId) const
{
    return m_byRegistration[shardOf(registrationId, Shards)];
}

OtherDeskPrints::Held OtherDeskPrints::held(const HubPrint &print)
{
    return { shared(print.deskId), shared(print.deskName), shared(print.kind), print.state,
        print.at, print.source };
}

// Adds one use and returns the table's own copy, so that equal texts share their characters. Each
// call needs a matching release().
const QString &OtherDeskPrints::shared(const QString &text)
{
    auto found = m_texts.find(text);
    if (found == m_texts.end())
        found = m_texts.insert(text, 0);
    ++*found;
    return found.key();
}

void OtherDeskPrints::release(const Held &print)
{
    for (const QString *text : { &print.deskId, &print.deskName, &print.kind }) {
        const auto found = m_texts.find(*text);
        if (found != m_texts.end() && --*found <= 0)
            m_texts.erase(found);
    }
}

void OtherDeskPrints::count(const Held &print, int by)
{
    // The day's count is of arrivals: a badge printed in advance counts when it is handed over.
    if (PrintRecord::isBadgeKind(print.kind) && print.state == PrintRecord::State::Printed
        && print.source != PrintRecord::Source::Batch)
        m_badgesByDay[localDay(print.at)] += by;
}

QDate OtherDeskPrints::localDay(const QDateTime &at)
{
    constexpr qint64 QuarterHour = 15 * 60 * 1000;
    // Today's time zones differ from UTC by whole quarter hours, so all times within one quarter
    // fall on the same local day and one conversion serves them all.
    const qint64 quarter = at.toMSecsSinceEpoch() / QuarterHour;
    const auto found = m_days.constFind(quarter);
    if (found != m_days.cend())
        return *found;
    const QDate day = at.toLocalTime().date();
    // Prints come from a few days at most: a table grown past a month's quarter hours holds
    // times nobody asks of again.
    if (m_days.size() > 31 * 24 * 4)
        m_days.clear();
    m_days.insert(quarter, day);
    return day;
}

// Looks at held prints whether they are counted or not. As merge() keeps one print for each desk,
// count is the number of desks whose latest print is a badge that came out, not the number of
// badges printed.
std::optional<PrintSummary> OtherDeskPrints::summaryOf(const QString &registrationId) const
{
    const Table &table = tableOf(registrationId);
    const auto found = table.constFind(registrationId);
    if (found == table.cend())
        return std::nullopt;
    std::optional<PrintSummary> summary;
    for (const Held &print : *found) {
        if (!PrintRecord::isBadgeKind(print.kind) || print.state != PrintRecord::State::Printed)
            continue;
        if (!summary)
            summary.emplace();
        ++summary->count;
        if (print.source == PrintRecord::Source::Batch)
            ++summary->preprints;
        // Of two equal times, the print met first keeps its desk.
        if (!summary->last.isValid() || summary->last < print.at) {
            summary->last = print.at;
            summary->desk = print.deskName;
        }
    }
    return summary;
}

std::optional<PrintSummary> OtherDeskPrints::waitingOf(const QString &registrationId) const
{
    const Table &table = tableOf(registrationId);
    const auto found = table.constFind(registrationId);
    if (found == table.cend())
        return std::nullopt;
    std::optional<PrintSummary> waiting;
    for (const Held &print : *found) {
        if (!PrintRecord::isBadgeKind(print.kind) || print.state != PrintRecord::State::Sent)
            continue;
        // The newest sent badge wins, and the count stays 1 however many desks are waiting.
        if (!waiting || waiting->last < print.at)
            waiting = PrintSummary { 1, print.at, print.deskName, false };
    }
    return waiting;
}

void OtherDeskPrints::forEach(const std::function<void(const View &print)> &take) const
{
    // take must not call merge() on this object, which could insert into the table being walked.
    for (const Table &table : m_byRegistration)
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            for (const Held &held : *it)
                take({ it.key(), held.deskName, held.kind, held.state, held.at, held.source });
}

int OtherDeskPrints::badgesPrintedOn(QDate day) const
{
    // A day without counted badges gives 0.
    return m_badgesByDay.value(day);
}

} // namespace kavrin::app
