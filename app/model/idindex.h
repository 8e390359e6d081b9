#pragma once

#include "app/app_export.h"
#include "app/model/ticketregistrationlist.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

namespace kavrin::app {

// The position of each id in a list of registrations, for a million of them: one flat table of
// the ids' hashes and positions, each id itself read from the list when two hashes meet. A
// QHash of a million texts took a sync's merge a third of a second to fill and another to free.
class KAVRIN_APP_EXPORT IdIndex
{
public:
    using Registrations = QList<TicketRegistrationList>;

    void reserve(qsizetype count);
    qsizetype size() const { return m_count; }

    // The position kept for `id`, whose record `list` holds there; -1 for none.
    qsizetype find(const QString &id, const Registrations &list) const;
    // Keeps `position` for the id of `list[position]`, in place of the one kept before.
    void insert(qsizetype position, const Registrations &list);

private:
    struct Slot
    {
        std::uint64_t hash = 0;
        std::uint32_t position = 0; // plus one; 0 for an empty slot
    };

    std::vector<Slot> m_slots;
    qsizetype m_count = 0;
};

} // namespace kavrin::app
