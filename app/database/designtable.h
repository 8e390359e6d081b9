#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace kavrin::app {

// Each event's badge design, as its ".kavrinbadge" text, or none for the standard badge, with
// when the desk took it: what the desk prints with after a restart, and what a design from
// another desk must be newer than.
inline const QString BadgeDesignsTable = QStringLiteral("badge_designs");

struct StoredBadgeDesign
{
    std::optional<QByteArray> design;
    // Milliseconds since 1970, UTC.
    qint64 chosenAt = 0;
};

QStringList createBadgeDesignsSql();
// Replaces what the event prints with.
void writeBadgeDesign(QSqlDatabase &db, const QString &eventId, const StoredBadgeDesign &stored);
std::optional<StoredBadgeDesign> selectBadgeDesign(QSqlDatabase &db, const QString &eventId);

} // namespace kavrin::app
