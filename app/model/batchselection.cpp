/*
 * Picks the registrations a batch prints and puts them in order. pick() runs the list through
 * selects(), sorts the result by ticket number and, for an order by name, sorts it again by
 * collation keys made from sortName(). The ticket type filter and ticketTypesOf() both go through
 * ticketTypeOf(), so a text from that list matches when it is set as ticketTypeId.
 */
#include "app/model/batchselection.h"
#include "app/model/registrationlist.h"

#include <QSet>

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
        // Only this choice calls printed, so it must be callable here and may be empty for the
        // others.
        return !printed(*registration.id);
    case Which::TicketType:
        // Without a ticket the type is an empty text; checking for the ticket first keeps such a
        // registration from matching an empty ticketTypeId.
        return registration.ticket && ticketTypeOf(registration) == ticketTypeId;
    }
    return false;
}

QString BatchSelection::ticketTypeOf(const TicketRegistrationList &registration)
{
    if (!registration.ticket)
        return QString();
    const QString title = registration.ticket->title.value_or(QString()).trimmed();
    return title.isEmpty() ? registration.ticket->id.value_or(QString()) : title;
}

QStringList BatchSelection::ticketTypesOf(const RegistrationList &all)
{
    QStringList types;
    QSet<QString> seen;
    for (const TicketRegistrationList &registration : all) {
        const QString type = ticketTypeOf(registration);
        if (type.isEmpty() || seen.contains(type))
            continue;
        seen.insert(type);
        types.append(type);
    }
    return types;
}

RegistrationList BatchSelection::pick(
    const RegistrationList &all, const Printed &printed, const QLocale &language) const
{
    RegistrationList picked;
    for (qsizetype i = 0; i < all.size(); ++i)
        if (selects(all.at(i), printed))
            picked.appendShared(all, i);

    const auto byNumber = [](const TicketRegistrationList &a, const TicketRegistrationList &b) {
        return a.ticketNumber < b.ticketNumber;
    };
    // Needed for an order by name too: the second sort is stable, so equal names stay in the order
    // made here.
    picked.stableSort(byNumber);
    if (order == Order::ByTicketNumber)
        return picked;

    // A key for each name once: comparing through the collator at each step of the sort would
    // take it longer than drawing the badges. A desk without a language (the C locale) sorts
    // as English does, not by code point, which would put "Łukasz" after "Zoë".
    QCollator collator(language.language() == QLocale::C ? QLocale(QLocale::English) : language);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare as numbers, so "Guest 9" comes before "Guest 10".
    collator.setNumericMode(true);
    struct Key
    {
        QCollatorSortKey surname;
        QCollatorSortKey first;
        // A position in picked, which must keep its order until sorted is filled.
        qsizetype index;
    };
    std::vector<Key> keys;
    keys.reserve(std::size_t(picked.size()));
    for (qsizetype i = 0; i < picked.size(); ++i) {
        const auto [surname, first] = sortName(picked.at(i));
        keys.push_back({ collator.sortKey(surname), collator.sortKey(first), i });
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        const int bySurname = a.surname.compare(b.surname);
        return bySurname != 0 ? bySurname < 0 : a.first.compare(b.first) < 0;
    });
    RegistrationList sorted;
    sorted.reserve(picked.size());
    for (const auto &key : std::as_const(keys))
        sorted.appendShared(picked, key.index);
    return sorted;
}

std::pair<QString, QString> BatchSelection::sortName(const TicketRegistrationList &registration)
{
    const QString full = registration.fullName.value_or(QString()).simplified();
    const qsizetype comma = full.indexOf(QLatin1Char(','));
    if (comma > 0)
        return { full.left(comma).trimmed(), full.mid(comma + 1).trimmed() };
    const QString first = registration.firstName.value_or(QString()).simplified();
    // "Ana Maria Silva" with the first name "Ana Maria" has 15 characters against 9 + 1, so the
    // surname is "Silva" from position 10. The size check makes sure that something follows the
    // space.
    if (!first.isEmpty() && full.size() > first.size() + 1
        && full.startsWith(first + QLatin1Char(' '), Qt::CaseInsensitive))
        return { full.mid(first.size() + 1), first };
    // A single word counts as the surname, with an empty first name.
    const qsizetype space = full.lastIndexOf(QLatin1Char(' '));
    if (space < 0)
        return { full, QString() };
    return { full.mid(space + 1), full.left(space) };
}

} // namespace kavrin::app
