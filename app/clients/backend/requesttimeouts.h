#pragma once

#include <chrono>

namespace kavrin::app {

// How long the desk waits on the backend and on the reachability probe. Tests shorten them;
// nobody else changes them.
struct RequestTimeouts
{
    std::chrono::milliseconds get { 30000 };
    std::chrono::milliseconds postConnect { 15000 };
    std::chrono::milliseconds postReceive { 15000 };
    std::chrono::milliseconds probe { 10000 };
};

} // namespace kavrin::app
