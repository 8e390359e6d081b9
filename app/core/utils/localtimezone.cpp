/*
 * Points TZ at the zone file on Linux, leaving alone a TZ that is set, even to an empty text.
 */
#include "app/core/utils/localtimezone.h"

#include <QFileInfo>
#include <QtGlobal>

namespace kavrin::app {

void pinLocalTimeZone()
{
#if defined(Q_OS_LINUX)
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QStringLiteral("/etc/localtime")))
        return;
    qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
#endif
}

} // namespace kavrin::app
