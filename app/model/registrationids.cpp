#include "app/model/registrationids.h"

namespace kavrin::app {

RegistrationIds::RegistrationIds(RegistrationList list)
    : m_list(std::move(list))
{
    m_positions.reserve(m_list.size());
    for (qsizetype i = 0; i < m_list.size(); ++i) {
        if (m_list.at(i).id)
            m_positions.insert(i, m_list, false);
    }
}

} // namespace kavrin::app
