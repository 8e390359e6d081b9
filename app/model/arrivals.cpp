/*
 * Works out who has arrived, when and at which desk, from the registrations and the badge prints
 * of this and other desks. Arrivals::of counts once: it reduces the prints to the earliest arrival
 * per registration, gives ticket types and desks places in sorted order, and fills tables indexed
 * by those places. The counting methods only read these tables, so a type or desk index holds for
 * one object alone. Arrived totals cover any day, while the quarter-hour tables cover input.day.
 */
#include "app/model/arrivals.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace kavrin::app {
namespace {

struct FirstArrival
{
    QDateTime at;
    QString desk;
};

bool isArrival(const QString &kind, PrintRecord::State state, PrintRecord::Source source)
{
    // A badge CUPS lost track of most likely came out: the attendee was at the desk.
    return PrintRecord::isBadgeKind(kind) && source != PrintRecord::Source::Batch
        && (state == PrintRecord::State::Printed || state == PrintRecord::State::Unconfirmed);
}

// Keeps the earliest print, so a later reprint moves neither the arrival nor its desk. On equal
// times the entry already there stays, which favours local prints, as they are taken first. Prints
// at 09:10 and then 09:05 leave 09:05.
void take(QHash<QString, FirstArrival> &first, const QString &registrationId, const QDateTime &at,
    const QString &desk)
{
    const auto found = first.find(registrationId);
    if (found == first.end())
        first.insert(registrationId, { at, desk });
    else if (at < found->at)
        *found = { at, desk };
}

} // namespace

// No ticket and a ticket without a title both give the empty text, and so count as the same type.
QString Arrivals::ticketTypeOf(const TicketRegistrationList &registration)
{
    return registration.ticket ? registration.ticket->title.value_or(QString()) : QString();
}

Arrivals Arrivals::of(const Input &input)
{
    Arrivals arrivals;
    arrivals.m_registrations = input.registrations;

    QHash<QString, FirstArrival> first;
    first.reserve(input.local.size() + input.others.size());
    for (const PrintRecord &print : input.local)
        if (isArrival(print.kind, print.state, print.source))
            take(first, print.registrationId, print.printedAt, print.desk);
    input.others.forEach([&first](const OtherDeskPrints::View &print) {
        // Other desks share only badges that came out or are on their way.
        if (isArrival(print.kind, print.state, print.source))
            take(first, print.registrationId, print.at, print.deskName);
    });

    // The ticket types by title, each registration's type as a place among them. Registrations
    // of one type share its record: asked once for each record.
    QHash<QString, int> typeOf;
    // Keyed by the record's address, with null for no ticket. Separate records with equal titles
    // still end in one type, since typeOf goes by title.
    QHash<const void *, QString> titleOf;
    const auto titleOfRecord = [&titleOf](const TicketRegistrationList &registration) {
        const void *ticket = registration.ticket ? &*registration.ticket : nullptr;
        auto found = titleOf.find(ticket);
        if (found == titleOf.end())
            found = titleOf.insert(ticket, ticketTypeOf(registration));
        return *found;
    };
    QStringList titles;
    for (const TicketRegistrationList &registration : input.registrations) {
        const QString &title = titleOfRecord(registration);
        if (!typeOf.contains(title)) {
            // Zero only marks the title as met; its place is known after the sort. Case matters
            // here, so VIP and Vip are two types although the sort ignores case.
            typeOf.insert(title, 0);
            titles.append(title);
        }
    }
    std::sort(titles.begin(), titles.end(), [](const QString &a, const QString &b) {
        // Registrations without a type come last.
        if (a.isEmpty() != b.isEmpty())
            return b.isEmpty();
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    for (int i = 0; i < titles.size(); ++i) {
        typeOf[titles.at(i)] = i;
        arrivals.m_types.append({ titles.at(i), 0, 0 });
    }

    // The type of each ticket record, then each registration's arrival.
    QHash<const void *, int> typeOfRecord;
    for (auto it = titleOf.cbegin(); it != titleOf.cend(); ++it)
        typeOfRecord.insert(it.key(), typeOf.value(*it));
    struct Seen
    {
        int type;
        // Points into `first`, which must not change from here on: a QHash may move its values
        // when it does.
        const FirstArrival *arrival;
    };
    QList<Seen> arrived;
    arrived.reserve(first.size());
    QList<QList<qsizetype>> waitingByType(titles.size());
    for (qsizetype at = 0; at < input.registrations.size(); ++at) {
        const TicketRegistrationList &registration = input.registrations.at(at);
        const int type = typeOfRecord.value(
            registration.ticket ? static_cast<const void *>(&*registration.ticket) : nullptr);
        ++arrivals.m_types[type].registered;
        // A registration without an id matches no print and counts as waiting. A print whose id is
        // not in the list counts nowhere.
        const auto found = registration.id ? first.constFind(*registration.id) : first.constEnd();
        if (found != first.constEnd()) {
            ++arrivals.m_types[type].arrived;
            arrived.append({ type, &*found });
        } else {
            waitingByType[type].append(at);
        }
    }

    // The day's arrivals, by desk and quarter hour.
    // In milliseconds since the epoch: comparing a UTC time with a local one asks the system for
    // the local time, which a hundred thousand times takes most of a second.
    const qint64 dayStart = input.day.startOfDay().toMSecsSinceEpoch();
    // Taken from the calendar, not as 24 hours on: a day on which the clocks change is longer or
    // shorter.
    const qint64 dayEnd = input.day.addDays(1).startOfDay().toMSecsSinceEpoch();
    const qint64 now = input.now.toMSecsSinceEpoch();
    // The window leaves out its start and includes its end: at 10:50 it takes prints after 10:35
    // up to 10:50. Only the day's own arrivals are tested against it, so at 00:05 a print from
    // 23:55 is left out.
    const qint64 paceFrom = now - 15 * 60 * 1000;
    QHash<QString, int> deskOf;
    struct Counted
    {
        int type;
        int quarter;
        QString desk;
        bool inLastQuarterHour;
    };
    QList<Counted> counted;
    // The local quarter hour of each UTC quarter hour met: every time zone is whole quarter hours
    // from UTC, and asking the system for the local time of a hundred thousand prints takes a
    // second.
    QHash<qint64, int> quarters;
    const auto quarterOf = [&quarters](const QDateTime &at) {
        constexpr qint64 QuarterHour = 15 * 60 * 1000;
        const qint64 utc = at.toMSecsSinceEpoch() / QuarterHour;
        auto found = quarters.find(utc);
        if (found == quarters.end()) {
            // 10:50 gives 10 * 4 + 50 / 15 = 43, the quarter that starts at 10:45.
            const QTime local = at.toLocalTime().time();
            found = quarters.insert(utc, local.hour() * 4 + local.minute() / 15);
        }
        return *found;
    };
    arrivals.m_arrivedBefore = QList<int>(titles.size(), 0);
    for (const Seen &seen : std::as_const(arrived)) {
        const FirstArrival &arrival = *seen.arrival;
        const qint64 at = arrival.at.toMSecsSinceEpoch();
        // Earlier arrivals give shareByQuarter its starting sum. Later ones enter no table of the
        // day, though their type's arrived total already has them.
        if (at < dayStart) {
            ++arrivals.m_arrivedBefore[seen.type];
            continue;
        }
        if (at >= dayEnd)
            continue;
        deskOf.insert(arrival.desk, 0);
        counted.append(
            { seen.type, quarterOf(arrival.at), arrival.desk, at > paceFrom && at <= now });
    }
    arrivals.m_desks = deskOf.keys();
    std::sort(arrivals.m_desks.begin(), arrivals.m_desks.end(),
        [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (int i = 0; i < arrivals.m_desks.size(); ++i)
        deskOf[arrivals.m_desks.at(i)] = i;
    // One flat list per type, desk after desk: quarter 43 of desk 2 is at 2 * QuartersPerDay + 43.
    const qsizetype cells = arrivals.m_desks.size() * QuartersPerDay;
    arrivals.m_quarters = QList<QList<int>>(titles.size(), QList<int>(cells, 0));
    arrivals.m_lastQuarterHour = QList<int>(arrivals.m_desks.size(), 0);
    for (const Counted &arrival : std::as_const(counted)) {
        const int desk = deskOf.value(arrival.desk);
        ++arrivals.m_quarters[arrival.type][desk * QuartersPerDay + arrival.quarter];
        if (arrival.inLastQuarterHour)
            ++arrivals.m_lastQuarterHour[desk];
    }

    // The running quarter is included: at 10:50 the count is 43 + 1 = 44. A day still to come
    // gives 0; for a day already over the member keeps its initial value.
    if (input.now.toLocalTime().date() == input.day) {
        const QTime local = input.now.toLocalTime().time();
        arrivals.m_quartersSoFar = local.hour() * 4 + local.minute() / 15 + 1;
    } else if (now < dayStart) {
        arrivals.m_quartersSoFar = 0;
    }

    // Those still to come, by name within their type.
    const auto byName = [&registrations = input.registrations](qsizetype a, qsizetype b) {
        const TicketRegistrationList &left = registrations.at(a);
        const TicketRegistrationList &right = registrations.at(b);
        const int order = left.fullName.value_or(QString()).compare(
            right.fullName.value_or(QString()), Qt::CaseInsensitive);
        return order != 0 ? order < 0 : left.ticketNumber < right.ticketNumber;
    };
    // m_notArrivedFrom gets each type's start in m_notArrived, and the overall end as one last
    // entry. With 3, 0 and 2 waiting it becomes 0, 3, 3, 5, so a type's count is the next entry
    // less its own.
    for (QList<qsizetype> &waiting : waitingByType) {
        std::sort(waiting.begin(), waiting.end(), byName);
        arrivals.m_notArrivedFrom.append(arrivals.m_notArrived.size());
        arrivals.m_notArrived.append(waiting);
    }
    arrivals.m_notArrivedFrom.append(arrivals.m_notArrived.size());
    return arrivals;
}

int Arrivals::registered(int ticketType) const
{
    if (ticketType != AllTypes)
        return m_types.value(ticketType).registered;
    return std::accumulate(m_types.cbegin(), m_types.cend(), 0,
        [](int sum, const TicketType &type) { return sum + type.registered; });
}

int Arrivals::arrived(int ticketType) const
{
    if (ticketType != AllTypes)
        return m_types.value(ticketType).arrived;
    return std::accumulate(m_types.cbegin(), m_types.cend(), 0,
        [](int sum, const TicketType &type) { return sum + type.arrived; });
}

// An unknown desk or type gives a full day of zeros, so callers can index the result by quarter
// either way.
QList<int> Arrivals::perQuarter(int desk, int ticketType) const
{
    QList<int> counts(QuartersPerDay, 0);
    if (desk < 0 || desk >= m_desks.size())
        return counts;
    for (int type = 0; type < m_quarters.size(); ++type) {
        if (ticketType != AllTypes && type != ticketType)
            continue;
        for (int quarter = 0; quarter < QuartersPerDay; ++quarter)
            counts[quarter] += m_quarters.at(type).at(desk * QuartersPerDay + quarter);
    }
    return counts;
}

// A running sum over all desks, divided by those registered. With 200 registered, 20 arrived
// before the day and 10 in its first quarter, the first value is 30 / 200 = 0.15. It stops at the
// running quarter, and with nobody registered each value is 0.
QList<qreal> Arrivals::shareByQuarter(int ticketType) const
{
    const int of = registered(ticketType);
    int sum = 0;
    for (int type = 0; type < m_arrivedBefore.size(); ++type)
        if (ticketType == AllTypes || type == ticketType)
            sum += m_arrivedBefore.at(type);
    QList<int> all(QuartersPerDay, 0);
    for (int desk = 0; desk < m_desks.size(); ++desk) {
        const QList<int> counts = perQuarter(desk, ticketType);
        for (int quarter = 0; quarter < QuartersPerDay; ++quarter)
            all[quarter] += counts.at(quarter);
    }
    QList<qreal> share;
    share.reserve(m_quartersSoFar);
    for (int quarter = 0; quarter < m_quartersSoFar; ++quarter) {
        sum += all.at(quarter);
        share.append(of > 0 ? qreal(sum) / of : 0.0);
    }
    return share;
}

// Scales the last quarter hour to an hour: 6 arrivals give 24. An unknown desk gives 0.
int Arrivals::pacePerHour(int desk) const
{
    return m_lastQuarterHour.value(desk) * 4;
}

qsizetype Arrivals::notArrivedCount(int ticketType) const
{
    if (ticketType == AllTypes)
        return m_notArrived.size();
    if (ticketType < 0 || ticketType + 1 >= m_notArrivedFrom.size())
        return 0;
    return m_notArrivedFrom.at(ticketType + 1) - m_notArrivedFrom.at(ticketType);
}

// `at` must be below notArrivedCount(ticketType), and the type must be known or AllTypes. With
// starts 0, 3, 3, 5, type 2 and `at` 1 read entry 4 of m_notArrived. The reference is into this
// object's own list and lasts no longer than it.
const TicketRegistrationList &Arrivals::notArrived(int ticketType, qsizetype at) const
{
    const qsizetype from = ticketType == AllTypes ? 0 : m_notArrivedFrom.at(ticketType);
    return m_registrations.at(m_notArrived.at(from + at));
}

} // namespace kavrin::app
