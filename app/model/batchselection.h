#pragma once

#include "app/app_export.h"
#include "app/model/registrationlist.h"
#include "app/model/ticketregistrationlist.h"

#include <QList>
#include <QLocale>

#include <functional>

namespace kavrin::app {

// Which badges a batch prints before the doors open, and in which order.
struct KAVRIN_APP_EXPORT BatchSelection
{
    enum class Which
    {
        Everyone,
        // Whose badge has not come out yet, here or at another desk.
        NotYetPrinted,
        // Of one ticket type, `ticketTypeId` (see `ticketTypeOf`).
        TicketType,
    };
    enum class Order
    {
        // By surname, then first name, as the desk's language sorts them: "Álvarez" beside
        // "Alvarez".
        ByName,
        ByTicketNumber,
    };

    Which which = Which::Everyone;
    QString ticketTypeId;
    Order order = Order::ByName;

    // Tells whether a registration's badge has come out.
    using Printed = std::function<bool(const QString &registrationId)>;

    // Whether it selects `registration`, in whatever order.
    bool selects(const TicketRegistrationList &registration, const Printed &printed) const;
    // The registrations of `all` it selects, in its order; a registration without an id has
    // no badge to log and is left out. Equal names keep their ticket numbers' order.
    RegistrationList pick(
        const RegistrationList &all, const Printed &printed, const QLocale &language) const;

    // What a batch of one ticket type knows the type of `registration` by: its title, as staff
    // read it, else its id. A list read from the cache holds each ticket's number where the
    // backend's holds the type's id, so the id alone would make each attendee a type of their
    // own until the next sync.
    static QString ticketTypeOf(const TicketRegistrationList &registration);
    // Each ticket type of `all` once, as `ticketTypeOf` names it, in the order they first come.
    static QStringList ticketTypesOf(const RegistrationList &all);

    // The surname and the first name of `registration`, as a name list sorts it: "Álvarez, José"
    // names its surname first; otherwise the surname is what follows the first name, or the
    // last word.
    static std::pair<QString, QString> sortName(const TicketRegistrationList &registration);
};

} // namespace kavrin::app
