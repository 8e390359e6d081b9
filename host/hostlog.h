#pragma once

#include <QLoggingCategory>
#include <QString>

#include <functional>

namespace kavrin::host {

Q_DECLARE_LOGGING_CATEGORY(lcHost)

// The host's diagnostics: one line each under the "kavrin.host" category, on the same path as
// the app's debug log (the unified log on macOS, standard error or the journal on Linux).
class HostLog
{
public:
    using Sink = std::function<void(const QString &line)>;

    static void write(const QString &line);
    // The logging category by default; a test collects the lines instead.
    static void setSink(Sink sink);
};

} // namespace kavrin::host
