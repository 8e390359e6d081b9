#pragma once

#include "app/app_export.h"
#include "app/model/ticketregistrationlist.h"

#include <QList>
#include <QString>

namespace kavrin::app {

// The searchable texts of a registration list, lower-cased once, so that a query at the desk is
// a plain loop of substring tests. A record matches when its name, phone (authenticationId) or
// formatted ticket number, lower-cased, contains the lower-cased query; a missing field never
// matches, and nothing else is normalised (no accent folding, no removal of signs or spaces).
class KAVRIN_APP_EXPORT TicketSearchIndex
{
public:
    TicketSearchIndex() = default;
    explicit TicketSearchIndex(const QList<TicketRegistrationList> &registrations);

    // The positions in the indexed list of the records that match `query`, in list order.
    // `query` is taken as it is (the screen trims it); the empty query finds nothing.
    QList<qsizetype> find(const QString &query) const;

    qsizetype size() const { return m_texts.size(); }

private:
    // Per record its present fields, lower-cased and joined by a separator that no query
    // holds, so one substring test covers all three and a match never spans two fields.
    QList<QString> m_texts;
};

} // namespace kavrin::app
