#pragma once

#include "app/app_export.h"
#include "app/clients/backend/backendresult.h"

#include <QCoreApplication>
#include <QStringList>

namespace kavrin::app {

// What the desk is told of a request that failed, in the desk's language: the one place where a
// failure's kind becomes words. Empty when the failure is only logged.
class KAVRIN_APP_EXPORT FailureNotice
{
    Q_DECLARE_TR_FUNCTIONS(FailureNotice)

public:
    static QStringList of(const BackendFailure &failure);
};

} // namespace kavrin::app
