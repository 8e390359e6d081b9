#pragma once

#include "app/app_export.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace kavrin::app {

// How the desk writes the time of a print or a sync: "14:05" today, "14:05 on 5 Mar" on
// another day, in the desk's local time and language.
class KAVRIN_APP_EXPORT TimeText
{
    Q_DECLARE_TR_FUNCTIONS(TimeText)

public:
    static QString of(const QDateTime &utc);
};

} // namespace kavrin::app
