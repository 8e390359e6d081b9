/*
 * Keeps each id once in a vector and finds it by hash through a table of positions, comparing
 * texts to settle equal hashes.
 */
#include "app/model/registrationids.h"

namespace kavrin::app {
namespace {

constexpr std::uint64_t Seed = 0x696473ULL;

} // namespace

RegistrationIds::RegistrationIds(const RegistrationList &list)
{
    m_ids.reserve(std::size_t(list.size()));
    m_positions.reserve(list.size());
    for (const TicketRegistrationList &record : list) {
        if (!record.id)
            continue;
        const OptionalText &id = record.id;
        const qsizetype before = m_positions.size();
        // The position is the one the id takes when pushed below; a repeat leaves the table's size
        // unchanged and is not pushed.
        m_positions.insert(
            id.hash(Seed), qsizetype(m_ids.size()),
            [&](qsizetype at) { return m_ids[std::size_t(at)] == id; }, false);
        if (m_positions.size() > before)
            m_ids.push_back(id);
    }
}

bool RegistrationIds::contains(QStringView id) const
{
    return m_positions.find(OptionalText::hashOf(id, Seed), [&](qsizetype at) {
        return m_ids[std::size_t(at)] == id;
    }) >= 0;
}

} // namespace kavrin::app
