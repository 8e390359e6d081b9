#include "app/core/utils/timetext.h"

#include <QLocale>

namespace kavrin::app {

QString TimeText::of(const QDateTime &utc)
{
    const QDateTime local = utc.toLocalTime();
    const QLocale desk;
    const QString time = desk.toString(local.time(), QStringLiteral("HH:mm"));
    if (local.date() == QDate::currentDate())
        return time;
    //: a print's time on another day: "14:05 on 5 Mar"
    return tr("%1 on %2").arg(time, desk.toString(local.date(), tr("d MMM", "day and month")));
}

} // namespace kavrin::app
