#include "app/core/net/requesttimeouts.h"

namespace kavrin::app {
namespace {

RequestTimeouts &stored()
{
    static RequestTimeouts timeouts;
    return timeouts;
}

} // namespace

RequestTimeouts RequestTimeouts::current()
{
    return stored();
}

void RequestTimeouts::setCurrent(RequestTimeouts timeouts)
{
    stored() = timeouts;
}

} // namespace kavrin::app
