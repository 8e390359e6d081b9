#include "host/hostlog.h"

namespace kavrin::host {

Q_LOGGING_CATEGORY(lcHost, "kavrin.host")

namespace {

HostLog::Sink &sink()
{
    static HostLog::Sink current;
    return current;
}

} // namespace

void HostLog::write(const QString &line)
{
    if (sink()) {
        sink()(line);
        return;
    }
    // Line breaks from a tool's error output would split one entry into several.
    QString flat = line;
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    qCInfo(lcHost).noquote() << flat;
}

void HostLog::setSink(Sink newSink)
{
    sink() = std::move(newSink);
}

} // namespace kavrin::host
