#include "app/model/otherdeskprints.h"

namespace kavrin::app {

void OtherDeskPrints::merge(const HubPrint &print)
{
    QList<Held> &desks = tableOf(print.registrationId)[print.registrationId];
    for (Held &known : desks) {
        if (known.deskId != print.deskId)
            continue;
        // The same print comes back once it came out, with its time unchanged.
        if (print.at < known.at)
            return;
        count(known, -1);
        known = held(print);
        count(known, 1);
        return;
    }
    desks.append(held(print));
    ++m_size;
    ++m_desks[print.deskId];
    count(desks.constLast(), 1);
}

namespace {
// A table by the hash's top bits: each table finds its keys by the low ones.
std::size_t shardOf(const QString &registrationId, std::size_t shards)
{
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
        print.at };
}

const QString &OtherDeskPrints::shared(const QString &text)
{
    return *m_texts.insert(text);
}

void OtherDeskPrints::count(const Held &print, int by)
{
    if (print.kind.startsWith(QLatin1String("badge-"))
        && print.state == PrintRecord::State::Printed)
        m_badgesByDay[localDay(print.at)] += by;
}

QDate OtherDeskPrints::localDay(const QDateTime &at)
{
    constexpr qint64 QuarterHour = 15 * 60 * 1000;
    const qint64 quarter = at.toMSecsSinceEpoch() / QuarterHour;
    const auto found = m_days.constFind(quarter);
    if (found != m_days.cend())
        return *found;
    const QDate day = at.toLocalTime().date();
    m_days.insert(quarter, day);
    return day;
}

std::optional<PrintSummary> OtherDeskPrints::summaryOf(const QString &registrationId) const
{
    const Table &table = tableOf(registrationId);
    const auto found = table.constFind(registrationId);
    if (found == table.cend())
        return std::nullopt;
    std::optional<PrintSummary> summary;
    for (const Held &print : *found) {
        if (!print.kind.startsWith(QLatin1String("badge-"))
            || print.state != PrintRecord::State::Printed)
            continue;
        if (!summary)
            summary.emplace();
        ++summary->count;
        if (!summary->last.isValid() || summary->last < print.at) {
            summary->last = print.at;
            summary->desk = print.deskName;
        }
    }
    return summary;
}

int OtherDeskPrints::badgesPrintedOn(QDate day) const
{
    return m_badgesByDay.value(day);
}

} // namespace kavrin::app
