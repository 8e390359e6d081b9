#pragma once

#include "app/app_export.h"
#include "app/model/ticketregistrationlist.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

namespace kavrin::app {

// Finds the registrations whose name, phone (authenticationId) or formatted ticket number,
// lower-cased, contains the lower-cased query; a missing field never matches, a match never
// spans two fields, and nothing else is normalised (no accent folding, no removal of signs or
// spaces).
//
// It does not scan the list. Every run of one, two and three characters (UTF-16 code units) of
// the three fields, lower-cased, has the list of the records it occurs in, as gaps between
// their positions in variable-length bytes, all in one block. A query of up to three characters
// is its gram's list read out; a longer one reads the lists of its rarest three-character runs,
// keeps the positions found in each, and checks only those records' texts. A query's cost grows
// with what it finds, not with the list.
class KAVRIN_APP_EXPORT TicketSearchIndex
{
public:
    TicketSearchIndex() = default;
    explicit TicketSearchIndex(const QList<TicketRegistrationList> &registrations);

    // The positions in the indexed list of the records that match `query`, in list order.
    // `query` is taken as it is (the screen trims it); the empty query finds nothing.
    QList<qsizetype> find(const QString &query) const;

    qsizetype size() const { return m_list.size(); }

    // The memory the index holds beside the list it shares.
    qsizetype bytes() const;

private:
    struct Gram
    {
        std::uint64_t key = 0; // 0: an empty slot
        std::uint32_t offset = 0; // into m_postings
        std::uint32_t count = 0; // records
    };

    const Gram *gram(std::uint64_t key) const;
    QList<qsizetype> positions(const Gram &gram) const;

    // Held for the check of longer queries; shared with the list it was built from.
    QList<TicketRegistrationList> m_list;
    // Open addressing on the key, a power of two in size, at most half full.
    std::vector<Gram> m_grams;
    std::vector<std::uint8_t> m_postings;
};

} // namespace kavrin::app
