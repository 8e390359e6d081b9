#pragma once

#include "app/app_export.h"
#include "app/model/otherdeskprints.h"
#include "app/model/printrecord.h"
#include "app/model/registrationlist.h"
#include "app/model/ticketregistrationlist.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>

namespace kavrin::app {

// Who of the event has arrived, when and where, as the organiser looks at it: one picture of
// every desk's prints. An attendee arrives with the first badge that came out for them at any
// desk (a scan, a search, the kiosk, a hand-over), never with a badge printed in advance; a
// badge printed again is no second arrival. Only the event's registrations count, so that the
// share arrived never passes the whole. Built off the UI thread: a hundred thousand prints take
// longer than a frame.
class KAVRIN_APP_EXPORT Arrivals
{
public:
    static constexpr int QuartersPerDay = 24 * 4;
    // Every ticket type at once, where a ticket type's index is asked for.
    static constexpr int AllTypes = -1;

    struct Input
    {
        // This desk's log of the event, and what the hub told of the other desks.
        QList<PrintRecord> local;
        OtherDeskPrints others;
        RegistrationList registrations;
        // The desk's local day the quarter hours are of.
        QDate day;
        // The pace is of the quarter hour before `now`.
        QDateTime now;
    };
    static Arrivals of(const Input &input);

    struct TicketType
    {
        // As the backend names it; empty for registrations without one.
        QString title;
        int registered = 0;
        int arrived = 0;
    };
    // By title.
    const QList<TicketType> &ticketTypes() const { return m_types; }
    int registered(int ticketType) const;
    int arrived(int ticketType) const;

    // The desks that saw arrivals on the day, by name.
    const QStringList &desks() const { return m_desks; }
    // Arrivals at `desk` in each quarter hour of the day, from midnight.
    QList<int> perQuarter(int desk, int ticketType) const;
    // The share of the ticket type's registrations that had arrived by the end of each quarter
    // hour of the day, from 0 to 1; up to the quarter hour of `now` when the day is today.
    QList<qreal> shareByQuarter(int ticketType) const;
    // The desk's arrivals in the quarter hour before `now`, as a pace per hour.
    int pacePerHour(int desk) const;

    // The registrations that have not arrived, by ticket type, then by name.
    qsizetype notArrivedCount(int ticketType) const;
    // The `at`th of them, `at` below `notArrivedCount`.
    const TicketRegistrationList &notArrived(int ticketType, qsizetype at) const;

    static QString ticketTypeOf(const TicketRegistrationList &registration);

private:
    QList<TicketType> m_types;
    QStringList m_desks;
    // For each ticket type, each desk's 96 quarter hours, desk after desk.
    QList<QList<int>> m_quarters;
    // For each ticket type, those who arrived before the day.
    QList<int> m_arrivedBefore;
    QList<int> m_lastQuarterHour;
    // Up to this quarter hour the day has happened.
    int m_quartersSoFar = QuartersPerDay;
    RegistrationList m_registrations;
    // Places in `m_registrations`, ticket type by ticket type; each type's first place.
    QList<qsizetype> m_notArrived;
    QList<qsizetype> m_notArrivedFrom;
};

} // namespace kavrin::app
