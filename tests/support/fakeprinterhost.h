#pragma once

#include "app/core/utils/appbinding.h"

#include "engine/binarymessenger.h"
#include "engine/methodchannel.h"

#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <utility>

namespace testsupport {

// Plays the host's printer plug-in on the app's messenger, with answers a test sets. Connecting
// answers after `connectDelayMs` and, when it succeeds, shows in the status from then on.
class FakePrinterHost
{
public:
    FakePrinterHost()
        : m_messenger(std::make_unique<kavrin::engine::BinaryMessenger>())
        , m_channel(std::make_unique<kavrin::engine::MethodChannel>(
              QStringLiteral("zebra_printer_channel"), m_messenger.get()))
    {
        kavrin::app::AppBinding::ensureInitialized(m_messenger.get());
        m_channel->setMethodCallHandler(
            [this](const kavrin::engine::MethodCall &call,
                const kavrin::engine::MethodResult &result) { answer(call, result); });
    }

    QStringList printers;
    QString defaultPrinter;
    bool initializeAnswer = true;
    bool connectAnswer = true;
    int connectDelayMs = 0;
    int statusCalls = 0;
    std::optional<QString> connected;
    // Each queue a connect named, and each label printed with the queue it went to.
    QStringList connects;
    QList<std::pair<QString, QString>> printed;
    bool printAnswer = true;

private:
    void answer(const kavrin::engine::MethodCall &call, const kavrin::engine::MethodResult &result)
    {
        const QString &m = call.method;
        if (m == QLatin1String("initialize")) {
            result.success(initializeAnswer);
        } else if (m == QLatin1String("getAvailablePrinters")) {
            result.success(printers);
        } else if (m == QLatin1String("getDefaultPrinter")) {
            result.success(defaultPrinter);
        } else if (m == QLatin1String("getPrinterStatus")) {
            ++statusCalls;
            QVariantMap status { { QStringLiteral("connected"), connected.has_value() } };
            if (connected)
                status.insert(QStringLiteral("printerName"), *connected);
            result.success(status);
        } else if (m == QLatin1String("connectToPrinter")) {
            const QString name
                = call.arguments.toMap().value(QStringLiteral("printerName")).toString();
            connects.append(name);
            QTimer::singleShot(connectDelayMs, m_channel.get(), [this, name, result] {
                if (connectAnswer)
                    connected = name;
                result.success(connectAnswer);
            });
        } else if (m == QLatin1String("printZPL")) {
            // As the plug-in does: a label goes to the connected queue, or nowhere.
            if (!connected) {
                result.error(QStringLiteral("NO_PRINTER"), QStringLiteral("No printer connected"));
                return;
            }
            printed.append({ *connected,
                call.arguments.toMap().value(QStringLiteral("zplCommands")).toString() });
            result.success(printAnswer);
        } else {
            result.notImplemented();
        }
    }

    std::unique_ptr<kavrin::engine::BinaryMessenger> m_messenger;
    std::unique_ptr<kavrin::engine::MethodChannel> m_channel;
};

} // namespace testsupport
