/*
 * Adjusts the environment on Linux and the allocator under glibc; elsewhere it does nothing.
 */
#include "app/core/utils/processsetup.h"

#include <QFileInfo>
#include <QtGlobal>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kavrin::app {

void setUpProcess()
{
#if defined(Q_OS_LINUX)
    if (!qEnvironmentVariableIsSet("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
#endif
#if defined(__GLIBC__)
    // Setting the threshold by hand is what stops glibc from raising it as mapped blocks are
    // freed.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

} // namespace kavrin::app
