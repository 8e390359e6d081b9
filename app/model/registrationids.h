#pragma once

#include "app/app_export.h"
#include "app/model/idindex.h"
#include "app/model/registrationlist.h"

#include <QStringView>

#include <vector>

namespace kavrin::app {

// Whether a registration id is one of an event's list: the ids themselves, sharing their texts
// with the records, and a table of them by hash. A set of a million ids as texts took 80 bytes
// each. It keeps no copy of the list: the list on screen, changed in place when participants
// join, would then have to copy its million pointers first.
class KAVRIN_APP_EXPORT RegistrationIds
{
public:
    explicit RegistrationIds(const RegistrationList &list);

    bool contains(QStringView id) const;
    qsizetype size() const { return qsizetype(m_ids.size()); }

private:
    std::vector<OptionalText> m_ids;
    PositionTable m_positions; // into m_ids
};

} // namespace kavrin::app
