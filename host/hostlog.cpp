#include "host/hostlog.h"

#include <syslog.h>

namespace kavrin::host {
namespace {

HostLog::Sink &sink()
{
    static HostLog::Sink current;
    return current;
}

void toSyslog(const QString &line)
{
    static const bool opened = [] {
        openlog("kavrin", LOG_PID, LOG_USER);
        return true;
    }();
    Q_UNUSED(opened);
    // Line breaks from a tool's error output would split one entry into several.
    QString flat = line;
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    syslog(LOG_NOTICE, "[Kavrin] %s", flat.toUtf8().constData());
}

} // namespace

void HostLog::write(const QString &line)
{
    if (sink())
        sink()(line);
    else
        toSyslog(line);
}

void HostLog::setSink(Sink newSink)
{
    sink() = std::move(newSink);
}

} // namespace kavrin::host
