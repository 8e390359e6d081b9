#pragma once

#include "app/clients/printer/zebraprinterservice.h"

#include "engine/binarymessenger.h"
#include "engine/pluginregistry.h"
#include "host/zebraprinterplugin.h"

#include <memory>

namespace testsupport {

// The host's real printer plug-in, which the app's printer service then talks to: the app and
// the host as they meet in the program. On a messenger of its own, or on one a desk was built
// on, where it takes the place of whatever listened for the printer (a fake) while it lives.
class HostPrinter
{
public:
    explicit HostPrinter(kavrin::host::PrinterTools tools = {})
        : m_own(std::make_unique<kavrin::engine::BinaryMessenger>())
        , m_messenger(*m_own)
        , m_registry(&m_messenger)
        , m_printer(&m_messenger)
    {
        install(std::move(tools));
    }

    explicit HostPrinter(
        kavrin::engine::BinaryMessenger &messenger, kavrin::host::PrinterTools tools = {})
        : m_messenger(messenger)
        , m_registry(&m_messenger)
        , m_printer(&m_messenger)
    {
        install(std::move(tools));
    }

    kavrin::engine::BinaryMessenger &messenger() const { return m_messenger; }
    kavrin::app::ZebraPrinterService &printer() const { return m_printer; }

private:
    void install(kavrin::host::PrinterTools tools)
    {
        kavrin::host::ZebraPrinterPlugin::registerWithRegistrar(
            m_registry.registrarForPlugin(QStringLiteral("ZebraPrinterPlugin")), std::move(tools));
    }

    const std::unique_ptr<kavrin::engine::BinaryMessenger> m_own;
    kavrin::engine::BinaryMessenger &m_messenger;
    kavrin::engine::PluginRegistry m_registry;
    mutable kavrin::app::ZebraPrinterService m_printer;
};

} // namespace testsupport
