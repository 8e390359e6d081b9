#include "app/core/utils/ticketsearchindex.h"

namespace kavrin::app {
namespace {

constexpr QChar Separator(0x1F);

} // namespace

TicketSearchIndex::TicketSearchIndex(const QList<TicketRegistrationList> &registrations)
{
    m_texts.reserve(registrations.size());
    for (const TicketRegistrationList &record : registrations) {
        QString text;
        for (const std::optional<QString> *field :
            { &record.fullName, &record.authenticationId, &record.formattedTicketNumber }) {
            // A missing field adds nothing, so it never matches.
            if (*field)
                text += (*field)->toLower() + Separator;
        }
        m_texts.append(text);
    }
}

QList<qsizetype> TicketSearchIndex::find(const QString &query) const
{
    const QString q = query.toLower();
    QList<qsizetype> found;
    // A query with the separator in it could match across two fields; nobody types it.
    if (q.isEmpty() || q.contains(Separator))
        return found;
    for (qsizetype i = 0; i < m_texts.size(); ++i) {
        if (m_texts[i].contains(q))
            found.append(i);
    }
    return found;
}

} // namespace kavrin::app
