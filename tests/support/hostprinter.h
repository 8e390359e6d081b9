#pragma once

#include "app/core/utils/appbinding.h"

#include "engine/binarymessenger.h"
#include "engine/pluginregistry.h"
#include "host/zebraprinterplugin.h"

namespace testsupport {

// The host's real printer plug-in on a messenger of its own, which the app's printer service
// then talks to: the app and the host as they meet in the program.
class HostPrinter
{
public:
    explicit HostPrinter(kavrin::host::PrinterTools tools = {})
        : m_registry(&m_messenger)
    {
        kavrin::host::ZebraPrinterPlugin::registerWithRegistrar(
            m_registry.registrarForPlugin(QStringLiteral("ZebraPrinterPlugin")), std::move(tools));
        kavrin::app::AppBinding::ensureInitialized(&m_messenger);
    }

private:
    kavrin::engine::BinaryMessenger m_messenger;
    kavrin::engine::PluginRegistry m_registry;
};

} // namespace testsupport
