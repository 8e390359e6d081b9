#pragma once

#include <QLoggingCategory>
#include <QString>

namespace kavrin::host {

Q_DECLARE_LOGGING_CATEGORY(lcHost)

// The host's diagnostics: one line each under the "kavrin.host" category, on the same path as
// the app's debug log (the unified log on macOS, standard error or the journal on Linux). A test
// that wants them quiet turns the category off; one that reads them installs a message handler.
class HostLog
{
public:
    static void write(const QString &line);
};

} // namespace kavrin::host
