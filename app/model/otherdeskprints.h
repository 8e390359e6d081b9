#pragma once

#include "app/app_export.h"
#include "app/model/hubprint.h"

#include <QDate>
#include <QHash>
#include <QList>

#include <optional>

namespace kavrin::app {

// What the other desks of the event printed, as the venue hub tells it: each desk's latest
// badge for each registration. A record that comes again, or late, never counts twice.
class KAVRIN_APP_EXPORT OtherDeskPrints
{
public:
    // Takes `print` in place of what its desk had for its registration, unless that is newer.
    void merge(const HubPrint &print);

    // Nothing when no other desk printed the registration's badge.
    std::optional<PrintSummary> summaryOf(const QString &registrationId) const;
    // Badges that came out at other desks on the desk's local `day`.
    int badgesPrintedOn(QDate day) const;
    // The other desks heard of.
    int deskCount() const { return int(m_desks.size()); }
    qsizetype size() const { return m_size; }

private:
    void count(const HubPrint &print, int by);

    // Per registration, one print for each desk that printed it: a handful at most.
    QHash<QString, QList<HubPrint>> m_byRegistration;
    QHash<QDate, int> m_badgesByDay;
    QHash<QString, int> m_desks;
    qsizetype m_size = 0;
};

} // namespace kavrin::app
