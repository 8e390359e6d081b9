#pragma once

#include "app/app_export.h"

#include <QLoggingCategory>
#include <QString>

#include <optional>

namespace kavrin::app {

// The app's debug log. The host logs under "kavrin.host", so both end up wherever Qt sends
// messages on the platform, and QT_LOGGING_RULES can quiet either.
KAVRIN_APP_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcApp)

    // An absent text as the log lines write it.
    inline QString orNull(const std::optional<QString> &value)
{
    return value.value_or(QStringLiteral("null"));
}

} // namespace kavrin::app
