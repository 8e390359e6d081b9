#include "host/zebraprinterplugin.h"

#include "engine/methodchannel.h"
#include "engine/pluginregistry.h"

namespace kavrin::host {

ZebraPrinterPlugin *ZebraPrinterPlugin::registerWithRegistrar(engine::PluginRegistrar *registrar)
{
    auto *plugin = new ZebraPrinterPlugin;
    registrar->publish(plugin);
    auto *channel = new engine::MethodChannel(
        QString::fromLatin1(ChannelName), registrar->messenger(), plugin);
    channel->setMethodCallHandler(
        [plugin](const engine::MethodCall &call, const engine::MethodResult &result) {
            plugin->handleMethodCall(call, result);
        });
    return plugin;
}

ZebraPrinterPlugin::ZebraPrinterPlugin(QObject *parent)
    : QObject(parent)
{ }

ZebraPrinterPlugin::~ZebraPrinterPlugin() = default;

void ZebraPrinterPlugin::handleMethodCall(
    const engine::MethodCall &call, const engine::MethodResult &result)
{
    Q_UNUSED(call);
    result.notImplemented();
}

} // namespace kavrin::host
