#pragma once

#include <QObject>

namespace kavrin::engine {
class MethodChannel;
struct MethodCall;
class MethodResult;
class PluginRegistrar;
} // namespace kavrin::engine

namespace kavrin::host {

// The host's half of the printer bridge, on the channel "zebra_printer_channel".
class ZebraPrinterPlugin final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZebraPrinterPlugin)

public:
    static constexpr char ChannelName[] = "zebra_printer_channel";

    static ZebraPrinterPlugin *registerWithRegistrar(engine::PluginRegistrar *registrar);

    explicit ZebraPrinterPlugin(QObject *parent = nullptr);
    ~ZebraPrinterPlugin() override;

    void handleMethodCall(const engine::MethodCall &call, const engine::MethodResult &result);
};

} // namespace kavrin::host
