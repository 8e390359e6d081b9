#pragma once

#include "app/app_export.h"

#include <QLoggingCategory>
#include <QString>

#include <optional>

namespace kavrin::app {

// The app's debug log. The host logs under "kavrin.host", so both end up wherever Qt sends
// messages on the platform, and QT_LOGGING_RULES can quiet either.
KAVRIN_APP_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcApp);

// A text as the log writes it: absent as "null", control characters escaped ("\\x1b"), so a
// name cannot break a log line or smuggle a terminal sequence in.
KAVRIN_APP_EXPORT QString orNull(const std::optional<QString> &value);

// `text` with the values of secrets in URLs (the access code, tokens, keys) replaced by "***".
KAVRIN_APP_EXPORT QString maskSecrets(QString text);

} // namespace kavrin::app
