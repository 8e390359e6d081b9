#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace kavrin::app {

// Each event's badge design, as its ".kavrinbadge" text: what the desk prints with after a
// restart, and whose newest the hub's desks agree on.
inline const QString BadgeDesignsTable = QStringLiteral("badge_designs");

QStringList createBadgeDesignsSql();
// Replaces the event's design.
void writeBadgeDesign(QSqlDatabase &db, const QString &eventId, const QByteArray &design);
void deleteBadgeDesign(QSqlDatabase &db, const QString &eventId);
std::optional<QByteArray> selectBadgeDesign(QSqlDatabase &db, const QString &eventId);

} // namespace kavrin::app
