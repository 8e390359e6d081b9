#pragma once

#include "app/app_export.h"
#include "app/model/registrationlist.h"
#include "app/model/ticketregistrationlist.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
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
//
// A sync changes a few hundred of a million records and keeps the rest in their places: the
// index of the new list is then the old one's runs, shared, with the records whose texts changed
// and those added at the end kept apart and checked one by one.
class KAVRIN_APP_EXPORT TicketSearchIndex
{
public:
    TicketSearchIndex() = default;
    explicit TicketSearchIndex(const RegistrationList &registrations);
    // The index of `registrations` made from `earlier`'s, the index of a list before it; built
    // anew when too much moved or changed.
    TicketSearchIndex(const TicketSearchIndex &earlier, const RegistrationList &registrations);
    // The index of `registrations`, from `earlier` when there is one. Takes a second at a
    // million: off the UI thread.
    static std::shared_ptr<const TicketSearchIndex> following(
        std::shared_ptr<const TicketSearchIndex> earlier, const RegistrationList &registrations);

    // The positions in the indexed list of the records that match `query`, in list order.
    // `query` is taken as it is (the screen trims it); the empty query finds nothing.
    QList<qsizetype> find(const QString &query) const;

    // What find() gives, by a look at every record: for a list no index is made of yet.
    static QList<qsizetype> scan(const RegistrationList &list, const QString &query);

    qsizetype size() const { return m_list.size(); }
    // Whether this is the index of `list` itself (its data, not an equal copy).
    bool isOf(const RegistrationList &list) const
    {
        return m_list.isSharedWith(list) && m_list.size() == list.size();
    }

    // The memory the index holds beside the list it shares.
    qsizetype bytes() const;
    // How many records are checked one by one, having changed or come since the runs were read.
    qsizetype looseCount() const { return qsizetype(m_loose.size()); }

private:
    struct Gram
    {
        std::uint64_t key = 0; // 0: an empty slot
        std::uint32_t offset = 0; // into postings
        std::uint32_t count = 0; // records
    };
    // The runs of a list's texts, shared by the indexes of the lists after it.
    struct Core
    {
        // Open addressing on the key, a power of two in size, at most half full.
        std::vector<Gram> grams;
        std::vector<std::uint8_t> postings;
        // Of each record, a hash of its three texts as they were read.
        std::vector<std::uint64_t> fingerprints;
    };

    void build();
    const Gram *gram(std::uint64_t key) const;
    QList<qsizetype> positions(const Gram &gram) const;
    QList<qsizetype> findInCore(const QString &lowered) const;

    // Held for the check of longer queries; shared with the list it was built from.
    RegistrationList m_list;
    std::shared_ptr<const Core> m_core;
    // Positions whose texts are not those the runs were read from, in order.
    std::vector<qsizetype> m_loose;
};

} // namespace kavrin::app
