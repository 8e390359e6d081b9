#include "app/model/batchselection.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <algorithm>
#include <vector>

namespace kavrin::app {

bool BatchSelection::selects(
    const TicketRegistrationList &registration, const Printed &printed) const
{
    if (!registration.id)
        return false;
    switch (which) {
    case Which::Everyone:
        return true;
    case Which::NotYetPrinted:
        return !printed(*registration.id);
    case Which::TicketType:
        return registration.ticket && registration.ticket->id == ticketTypeId;
    }
    return false;
}

QList<TicketRegistrationList> BatchSelection::pick(
    const QList<TicketRegistrationList> &all, const Printed &printed, const QLocale &language) const
{
    QList<TicketRegistrationList> picked;
    for (const TicketRegistrationList &registration : all)
        if (selects(registration, printed))
            picked.append(registration);

    const auto byNumber = [](const TicketRegistrationList &a, const TicketRegistrationList &b) {
        return a.ticketNumber < b.ticketNumber;
    };
    std::stable_sort(picked.begin(), picked.end(), byNumber);
    if (order == Order::ByTicketNumber)
        return picked;

    // A key for each name once: comparing through the collator at each step of the sort would
    // take it longer than drawing the badges.
    QCollator collator(language);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(std::size_t(picked.size()));
    for (qsizetype i = 0; i < picked.size(); ++i)
        keys.emplace_back(collator.sortKey(picked.at(i).fullName.value_or(QString()).trimmed()), i);
    std::stable_sort(keys.begin(), keys.end(),
        [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });
    QList<TicketRegistrationList> sorted;
    sorted.reserve(picked.size());
    for (const auto &key : std::as_const(keys))
        sorted.append(picked.at(key.second));
    return sorted;
}

} // namespace kavrin::app
