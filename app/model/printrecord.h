#pragma once

#include <QDateTime>
#include <QString>

namespace kavrin::app {

// One label that a print tool accepted: the desk's record of who was checked in when.
struct PrintRecord
{
    QString registrationId;
    QString eventId;
    // What was printed: "badge-3x1.5", "badge-2x1", "badge-9x4" or "qr-only".
    QString kind;
    // The queue the label went to.
    QString printer;
    // The host name of the desk that printed it.
    QString desk;
    // In UTC, to the millisecond.
    QDateTime printedAt;

    bool isBadge() const { return kind.startsWith(QLatin1String("badge-")); }
};

inline const QString QrOnlyKind = QStringLiteral("qr-only");

} // namespace kavrin::app
