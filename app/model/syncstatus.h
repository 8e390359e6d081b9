#pragma once

#include <QDateTime>

#include <optional>

namespace kavrin::app {

// How the desk's list stands towards the backend.
struct SyncStatus
{
    enum class Backend
    {
        Answering,
        // The last fetch could not reach it: the list is the local copy.
        Unreachable,
        // It answered the last fetch with a failure of its own (a 5xx) or with what the readers
        // refuse: the list is the local copy too.
        Failing,
    };

    // When the backend last answered a fetch of the event's lists, in this run or before.
    std::optional<QDateTime> syncedAt;
    Backend backend = Backend::Answering;

    bool operator==(const SyncStatus &) const = default;
};

} // namespace kavrin::app
