#pragma once

#include <QString>

#include <functional>

namespace kavrin::host {

// The host's diagnostics: one line each in the system log, behind a fixed prefix.
class HostLog
{
public:
    using Sink = std::function<void(const QString &line)>;

    static void write(const QString &line);
    // The system log by default; a test collects the lines instead.
    static void setSink(Sink sink);
};

} // namespace kavrin::host
