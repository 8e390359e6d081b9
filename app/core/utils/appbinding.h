#pragma once

#include "app/app_export.h"

namespace kavrin::engine {
class BinaryMessenger;
}

namespace kavrin::app {

// The application's link to its host: the messenger on which its services open their channels.
class KAVRIN_APP_EXPORT AppBinding
{
public:
    static void ensureInitialized(engine::BinaryMessenger *messenger);
    static engine::BinaryMessenger *messenger();
};

} // namespace kavrin::app
