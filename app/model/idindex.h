#pragma once

#include "app/app_export.h"
#include "app/model/registrationlist.h"
#include "app/model/ticketregistrationlist.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

namespace kavrin::app {

// Positions in a list by a 64-bit hash of what the item there is known by, for a million of
// them: one flat table, open addressing, at most half full. Whoever asks tells, by `same`, which
// of the positions under a hash is the one: the items themselves stay in the list.
class KAVRIN_APP_EXPORT PositionTable
{
public:
    void reserve(qsizetype count);
    qsizetype size() const { return m_count; }

    // The position under `hash` for which `same(position)` holds; -1 for none.
    template<class Same> qsizetype find(std::uint64_t hash, Same same) const
    {
        if (m_slots.empty())
            return -1;
        const std::size_t mask = m_slots.size() - 1;
        const std::uint32_t check = checkOf(hash);
        for (std::size_t at = check & mask; m_slots[at].position != 0; at = (at + 1) & mask) {
            const Slot &slot = m_slots[at];
            if (slot.check == check && same(qsizetype(slot.position - 1)))
                return slot.position - 1;
        }
        return -1;
    }

    // Keeps `position` under `hash`. One kept before for which `same` holds is replaced, or,
    // without `replace`, stays and `position` is not kept.
    template<class Same>
    void insert(std::uint64_t hash, qsizetype position, Same same, bool replace = true)
    {
        if (std::size_t(m_count + 1) * 2 > m_slots.size())
            reserve(std::max<qsizetype>(16, m_count * 2));
        const std::size_t mask = m_slots.size() - 1;
        const std::uint32_t check = checkOf(hash);
        std::size_t at = check & mask;
        for (; m_slots[at].position != 0; at = (at + 1) & mask) {
            Slot &slot = m_slots[at];
            if (slot.check == check && same(qsizetype(slot.position - 1))) {
                if (replace)
                    slot.position = std::uint32_t(position + 1);
                return;
            }
        }
        m_slots[at] = Slot { check, std::uint32_t(position + 1) };
        ++m_count;
    }

private:
    // A slot keeps the hash's high half, which also places it: most others are told apart
    // without asking `same`, and whoever asks checks the rest. Eight bytes a slot.
    static std::uint32_t checkOf(std::uint64_t hash) { return std::uint32_t(hash >> 32); }

    struct Slot
    {
        std::uint32_t check = 0;
        std::uint32_t position = 0; // plus one; 0 for an empty slot
    };

    std::vector<Slot> m_slots;
    qsizetype m_count = 0;
};

// The position of each id in a list of registrations. A QHash of a million texts took a sync's
// merge a third of a second to fill and another to free.
class KAVRIN_APP_EXPORT IdIndex
{
public:
    using Registrations = RegistrationList;

    void reserve(qsizetype count) { m_table.reserve(count); }
    qsizetype size() const { return m_table.size(); }

    // The position kept for `id`, whose record `list` holds there; -1 for none.
    qsizetype find(const OptionalText &id, const Registrations &list) const;
    // Keeps `position` for the id of `list[position]`, in place of the one kept before, or,
    // without `replace`, only when none was.
    void insert(qsizetype position, const Registrations &list, bool replace = true);

private:
    PositionTable m_table;
};

} // namespace kavrin::app
