#pragma once

#include "app/app_export.h"
#include "app/model/idindex.h"
#include "app/model/registrationlist.h"

#include <QStringView>

namespace kavrin::app {

// Whether a registration id is one of an event's list: the list itself, shared, and the
// position of each id in it. A set of a million ids as texts took 80 bytes each.
class KAVRIN_APP_EXPORT RegistrationIds
{
public:
    explicit RegistrationIds(RegistrationList list);

    bool contains(QStringView id) const { return m_positions.find(id, m_list) >= 0; }
    qsizetype size() const { return m_positions.size(); }

private:
    RegistrationList m_list;
    IdIndex m_positions; // into m_list
};

} // namespace kavrin::app
