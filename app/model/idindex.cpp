/*
 * Finds a registration's position by its id. The table keeps hashes and positions but no ids, so
 * find() and insert() compare with the record in the list, which must be the one the positions
 * were taken from.
 */
#include "app/model/idindex.h"

namespace kavrin::app {
namespace {

constexpr std::uint64_t Seed = 0x6b617672696eULL;

} // namespace

void PositionTable::reserve(qsizetype count)
{
    // The size stays a power of two because the mask needs it: a count of 9 asks for 18 slots and
    // gets 32.
    std::size_t size = 16;
    while (size < std::size_t(count) * 2)
        size *= 2;
    if (size <= m_slots.size())
        return;
    std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(size));
    const std::size_t mask = m_slots.size() - 1;
    for (const Slot &slot : old) {
        if (slot.position == 0)
            continue;
        // Kept positions are already distinct, so moving them needs no comparison of ids.
        std::size_t at = slot.check & mask;
        while (m_slots[at].position != 0)
            at = (at + 1) & mask;
        m_slots[at] = slot;
    }
}

qsizetype IdIndex::find(const OptionalText &id, const Registrations &list) const
{
    return m_table.find(id.hash(Seed), [&](qsizetype at) { return list.at(at).id == id; });
}

void IdIndex::insert(qsizetype position, const Registrations &list, bool replace)
{
    const OptionalText &id = list.at(position).id;
    m_table.insert(
        id.hash(Seed), position, [&](qsizetype at) { return list.at(at).id == id; }, replace);
}

} // namespace kavrin::app
