#pragma once

#include "app/app_export.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace kavrin::app {

class KAVRIN_APP_EXPORT NetworkUtils
{
public:
    // True when the name resolves to at least one address.
    static QCoro::Task<bool> canReachHost(QString host);
};

} // namespace kavrin::app
