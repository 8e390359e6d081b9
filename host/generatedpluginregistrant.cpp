#include "host/generatedpluginregistrant.h"

#include <QtGlobal>

namespace kavrin::host {

void RegisterGeneratedPlugins(engine::PluginRegistry *registry)
{
    // The platform services the app uses (preferences, standard paths, SQLite, camera, sound)
    // are Qt libraries that it calls in its own process, so none of them needs a channel.
    Q_UNUSED(registry);
}

} // namespace kavrin::host
