#include "host/hostlog.h"

namespace kavrin::host {

Q_LOGGING_CATEGORY(lcHost, "kavrin.host")

void HostLog::write(const QString &line)
{
    // Line breaks from a tool's error output would split one entry into several.
    QString flat = line;
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    qCInfo(lcHost).noquote() << flat;
}

} // namespace kavrin::host
