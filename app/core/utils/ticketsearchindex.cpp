#include "app/core/utils/ticketsearchindex.h"

namespace kavrin::app {
namespace {

QString lowered(const std::optional<QString> &field)
{
    return field ? field->toLower() : QString();
}

} // namespace

TicketSearchIndex::TicketSearchIndex(const QList<TicketRegistrationList> &registrations)
{
    m_texts.reserve(registrations.size());
    for (const TicketRegistrationList &record : registrations) {
        m_texts.append({ lowered(record.fullName), lowered(record.authenticationId),
            lowered(record.formattedTicketNumber) });
    }
}

QList<qsizetype> TicketSearchIndex::find(const QString &query) const
{
    const QString q = query.toLower();
    QList<qsizetype> found;
    for (qsizetype i = 0; i < m_texts.size(); ++i) {
        for (const QString &text : m_texts[i]) {
            // A missing field is null and never matches, not even the empty query.
            if (!text.isNull() && text.contains(q)) {
                found.append(i);
                break;
            }
        }
    }
    return found;
}

} // namespace kavrin::app
