#include "app/model/idindex.h"

#include <QHashFunctions>

namespace kavrin::app {
namespace {

std::uint64_t hashOf(const QString &id)
{
    return qHash(id, std::size_t(0x6b617672696eULL));
}

} // namespace

void IdIndex::reserve(qsizetype count)
{
    std::size_t size = 16;
    while (size < std::size_t(count) * 2)
        size *= 2;
    if (size > m_slots.size()) {
        std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(size));
        const std::size_t mask = m_slots.size() - 1;
        for (const Slot &slot : old) {
            if (slot.position == 0)
                continue;
            std::size_t at = slot.hash & mask;
            while (m_slots[at].position != 0)
                at = (at + 1) & mask;
            m_slots[at] = slot;
        }
    }
}

qsizetype IdIndex::find(const QString &id, const Registrations &list) const
{
    if (m_slots.empty())
        return -1;
    const std::uint64_t hash = hashOf(id);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = hash & mask; m_slots[at].position != 0; at = (at + 1) & mask) {
        const Slot &slot = m_slots[at];
        if (slot.hash == hash && list.at(slot.position - 1).id == id)
            return slot.position - 1;
    }
    return -1;
}

void IdIndex::insert(qsizetype position, const Registrations &list)
{
    const QString &id = *list.at(position).id;
    if (std::size_t(m_count + 1) * 2 > m_slots.size())
        reserve(std::max<qsizetype>(16, m_count * 2));
    const std::uint64_t hash = hashOf(id);
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = hash & mask;
    for (; m_slots[at].position != 0; at = (at + 1) & mask) {
        Slot &slot = m_slots[at];
        if (slot.hash == hash && list.at(slot.position - 1).id == id) {
            slot.position = std::uint32_t(position + 1);
            return;
        }
    }
    m_slots[at] = Slot { hash, std::uint32_t(position + 1) };
    ++m_count;
}

} // namespace kavrin::app
