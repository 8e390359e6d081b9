/*
 * Boxes each record anew when built from plain records, while a slice shares its source's boxes,
 * which comparison and editing then take into account.
 */
#include "app/model/registrationlist.h"

namespace kavrin::app {

RegistrationList::RegistrationList(std::initializer_list<TicketRegistrationList> records)
{
    m_records.reserve(qsizetype(records.size()));
    for (const TicketRegistrationList &record : records)
        append(record);
}

RegistrationList::RegistrationList(const QList<TicketRegistrationList> &records)
{
    m_records.reserve(records.size());
    for (const TicketRegistrationList &record : records)
        append(record);
}

TicketRegistrationList &RegistrationList::edit(qsizetype i)
{
    Handle &handle = m_records[i];
    // The handle does not copy on write by itself: without this, the change would show in every
    // list sharing the record.
    handle.detach();
    return handle->record;
}

RegistrationList RegistrationList::mid(qsizetype pos, qsizetype n) const
{
    RegistrationList part;
    part.m_records = m_records.mid(pos, n);
    return part;
}

bool operator==(const RegistrationList &a, const RegistrationList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Records in one box need no field comparison.
        if (!a.isSharedAt(i, b, i) && !(a.at(i) == b.at(i)))
            return false;
    }
    return true;
}

} // namespace kavrin::app
