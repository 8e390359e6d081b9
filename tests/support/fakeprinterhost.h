#pragma once

#include "app/clients/printer/zebraprinterservice.h"
#include "printing/printerchannel.h"

#include "engine/binarymessenger.h"
#include "engine/methodchannel.h"

#include <QHash>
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
        , m_printer(std::make_unique<kavrin::app::ZebraPrinterService>(m_messenger.get()))
        , m_channel(std::make_unique<kavrin::engine::MethodChannel>(
              kavrin::app::printerchannel::Name, m_messenger.get()))
    {
        m_channel->setMethodCallHandler(
            [this](const kavrin::engine::MethodCall &call,
                const kavrin::engine::MethodResult &result) { answer(call, result); });
    }

    // Where the fake listens, for a desk to be built on; and the app's client of it.
    kavrin::engine::BinaryMessenger &messenger() const { return *m_messenger; }
    kavrin::app::ZebraPrinterService &printer() const { return *m_printer; }

    QStringList printers;
    // Each queue's kind, "raw" or "driver", as the host tells it.
    QVariantMap kinds;
    QString defaultPrinter;
    bool initializeAnswer = true;
    bool connectAnswer = true;
    int connectDelayMs = 0;
    int statusCalls = 0;
    std::optional<QString> connected;
    // Each queue a connect named, and each label printed with the queue it went to.
    QStringList connects;
    QList<std::pair<QString, QString>> printed;
    // Every call the host took.
    int calls = 0;
    bool printAnswer = true;
    // What CUPS says of the queues and of each job followed: "idle" and "completed" unless a
    // test says otherwise.
    QString queueState = QStringLiteral("idle");
    QStringList queueReasons;
    QHash<int, QString> jobStates;
    QString resumeAnswer = QStringLiteral("resumed");
    QStringList resumed;

private:
    void answer(const kavrin::engine::MethodCall &call, const kavrin::engine::MethodResult &result)
    {
        namespace channel = kavrin::app::printerchannel;
        const QString &m = call.method;
        const QVariantMap arguments = call.arguments.toMap();
        ++calls;
        if (m == channel::method::Initialize) {
            result.success(initializeAnswer);
        } else if (m == channel::method::GetAvailablePrinters) {
            result.success(printers);
        } else if (m == channel::method::GetQueueKinds) {
            result.success(kinds);
        } else if (m == channel::method::GetDefaultPrinter) {
            result.success(defaultPrinter);
        } else if (m == channel::method::GetPrinterStatus) {
            ++statusCalls;
            QVariantMap status { { channel::key::Connected, connected.has_value() } };
            if (connected)
                status.insert(channel::key::PrinterName, *connected);
            result.success(status);
        } else if (m == channel::method::ConnectToPrinter) {
            const QString name = arguments.value(channel::key::PrinterName).toString();
            connects.append(name);
            QTimer::singleShot(connectDelayMs, m_channel.get(), [this, name, result] {
                if (connectAnswer)
                    connected = name;
                result.success(connectAnswer);
            });
        } else if (m == channel::method::PrintZpl || m == channel::method::PrintJob) {
            // As the plug-in does: a label goes to the queue it names, else to the connected
            // one, or nowhere.
            const QString named = arguments.value(channel::key::PrinterName).toString();
            const std::optional<QString> queue = named.isEmpty() ? connected : named;
            if (!queue) {
                result.error(channel::error::NoPrinter, QStringLiteral("No printer connected"));
                return;
            }
            printed.append({ *queue, arguments.value(channel::key::ZplCommands).toString() });
            if (m == channel::method::PrintZpl) {
                result.success(printAnswer);
                return;
            }
            // A host without CUPS names no job: what it took counts as printed.
            result.success(QVariantMap { { channel::key::Accepted, printAnswer },
                { channel::key::JobId, 0 }, { channel::key::PrinterName, *queue } });
        } else if (m == channel::method::FollowJobs) {
            QVariantMap jobs;
            for (const QVariant &id : arguments.value(channel::key::JobIds).toList())
                jobs.insert(
                    id.toString(), jobStates.value(id.toInt(), QStringLiteral("completed")));
            result.success(QVariantMap { { channel::key::Known, true },
                { channel::key::State, queueState }, { channel::key::Reasons, queueReasons },
                { channel::key::Message, QString() }, { channel::key::Jobs, jobs } });
        } else if (m == channel::method::ResumePrinter) {
            resumed.append(arguments.value(channel::key::PrinterName).toString());
            result.success(resumeAnswer);
        } else {
            result.notImplemented();
        }
    }

    std::unique_ptr<kavrin::engine::BinaryMessenger> m_messenger;
    std::unique_ptr<kavrin::app::ZebraPrinterService> m_printer;
    std::unique_ptr<kavrin::engine::MethodChannel> m_channel;
};

} // namespace testsupport
