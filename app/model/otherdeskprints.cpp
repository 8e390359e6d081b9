#include "app/model/otherdeskprints.h"

namespace kavrin::app {

void OtherDeskPrints::merge(const HubPrint &print)
{
    QList<HubPrint> &desks = m_byRegistration[print.registrationId];
    for (HubPrint &held : desks) {
        if (held.deskId != print.deskId)
            continue;
        // The same print comes back once it came out, with its time unchanged.
        if (print.at < held.at)
            return;
        count(held, -1);
        held = print;
        count(held, 1);
        return;
    }
    desks.append(print);
    ++m_size;
    ++m_desks[print.deskId];
    count(print, 1);
}

void OtherDeskPrints::count(const HubPrint &print, int by)
{
    if (print.kind.startsWith(QLatin1String("badge-"))
        && print.state == PrintRecord::State::Printed)
        m_badgesByDay[print.at.toLocalTime().date()] += by;
}

std::optional<PrintSummary> OtherDeskPrints::summaryOf(const QString &registrationId) const
{
    const auto found = m_byRegistration.constFind(registrationId);
    if (found == m_byRegistration.cend())
        return std::nullopt;
    std::optional<PrintSummary> summary;
    for (const HubPrint &print : *found) {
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
