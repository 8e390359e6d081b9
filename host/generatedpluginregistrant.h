#pragma once

namespace kavrin::engine {
class PluginRegistry;
}

namespace kavrin::host {

// The one place where the host registers the platform's plug-ins.
void RegisterGeneratedPlugins(engine::PluginRegistry *registry);

} // namespace kavrin::host
