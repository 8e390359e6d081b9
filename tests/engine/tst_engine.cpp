/*
 * Tests the messaging layer from the inside out: the codec that turns values into bytes, then the
 * named channels that carry calls, then the registry that hands out registrars. In the channel
 * tests a client finds its handler only by having the same channel name on the same messenger. The
 * call reaches the handler through the event loop, and the reply comes back through the
 * MethodResult the handler was given, so a test has to await the task before it checks anything
 * the handler did. Failures are told apart by the error's kind: an error reply, a method not
 * implemented, or no handler at all.
 */
#include "engine/binarymessenger.h"
#include "engine/methodchannel.h"
#include "engine/pluginregistry.h"
#include "engine/standardcodec.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "support/awaittask.h"

#include <limits>

using namespace kavrin::engine;

namespace {

// What one call came to, so that a test can check a failure like any other value. When error is
// set, value stays an invalid QVariant.
struct CallOutcome
{
    QVariant value;
    std::optional<MethodCallError> error;
};

// Waits for the answer and turns a thrown MethodCallError into a field of the outcome. Any other
// exception passes through and fails the test.
CallOutcome call(const MethodChannel &channel, const QString &method, const QVariant &args = {})
{
    CallOutcome outcome;
    try {
        outcome.value = testsupport::awaitTask(channel.invokeMethod(method, args));
    } catch (const MethodCallError &error) {
        outcome.error = error;
    }
    return outcome;
}

} // namespace

class EngineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Integers are given as qlonglong because the decoder hands them back in that type: a plain
    // int row would fail the type check of the test that reads this table.
    void codec_roundTripsEveryKindOfValue_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("null") << QVariant();
        QTest::newRow("true") << QVariant(true);
        QTest::newRow("false") << QVariant(false);
        QTest::newRow("zero") << QVariant(qlonglong(0));
        QTest::newRow("int64 max") << QVariant(std::numeric_limits<qlonglong>::max());
        QTest::newRow("int64 min") << QVariant(std::numeric_limits<qlonglong>::min());
        QTest::newRow("double") << QVariant(-12.5);
        QTest::newRow("double infinity") << QVariant(std::numeric_limits<double>::infinity());
        // Qt compares a null QString equal to an empty one, so this row does not tell the two
        // apart.
        QTest::newRow("empty text") << QVariant(QString());
        // In UTF-8 these characters take from one to four bytes, and the last is a surrogate pair
        // in a QString, so a length counted in the wrong unit would show.
        QTest::newRow("non-ASCII text") << QVariant(QStringLiteral("José Zoë 東京 🎫"));
        QTest::newRow("empty list") << QVariant(QVariantList());
        QTest::newRow("mixed list")
            << QVariant(QVariantList { 1LL, QStringLiteral("a"), QVariant(), true, 2.5 });
        QTest::newRow("empty map") << QVariant(QVariantMap());
        QTest::newRow("nested map") << QVariant(QVariantMap { { QStringLiteral("connected"), true },
            { QStringLiteral("printers"),
                QVariantList { QStringLiteral("A"), QStringLiteral("B") } },
            { QStringLiteral("inner"), QVariantMap { { QStringLiteral("n"), 7LL } } } });
    }

    void codec_roundTripsEveryKindOfValue()
    {
        QFETCH(QVariant, value);
        const auto decoded = StandardCodec::decode(StandardCodec::encode(value));
        QVERIFY(decoded.has_value());
        // Checked apart from the value, since QVariant compares numbers of different types by
        // value: an int 7 equals a qlonglong 7. It covers the outermost type only, not the items
        // inside a list or map.
        QCOMPARE(decoded->typeId(), value.typeId());
        QCOMPARE(*decoded, value);
    }

    void codec_widensSmallIntegersAndTextLists()
    {
        // The int 42 comes back as a qlonglong, so a receiver must not test for the int type.
        QCOMPARE(
            StandardCodec::decode(StandardCodec::encode(42))->typeId(), int(QMetaType::LongLong));
        const auto list = StandardCodec::decode(
            StandardCodec::encode(QStringList { QStringLiteral("a"), QStringLiteral("b") }));
        // The extra parentheses keep the commas inside the braces from being read as further macro
        // arguments.
        QCOMPARE(list->toStringList(), (QStringList { QStringLiteral("a"), QStringLiteral("b") }));
    }

    void codec_refusesTruncatedOrTrailingBytes()
    {
        const QByteArray bytes = StandardCodec::encode(
            QVariantMap { { QStringLiteral("zplCommands"), QStringLiteral("^XA^XZ") } });
        // Tries each proper prefix, from no bytes at all up to one byte short; the message names
        // the cut that was wrongly accepted.
        for (qsizetype cut = 0; cut < bytes.size(); ++cut)
            QVERIFY2(!StandardCodec::decode(bytes.left(cut)), qPrintable(QString::number(cut)));
        // A whole value followed by one spare byte is refused too: the decoder has to use up its
        // input.
        QVERIFY(!StandardCodec::decode(bytes + '\0'));
        // A list that claims more items than there are bytes is refused before any allocation.
        QVERIFY(!StandardCodec::decode(QByteArray::fromHex("06ffffff7f")));
    }

    void channel_answersSuccessErrorAndNotImplemented()
    {
        // Declared before the channels that point to it, so it is destroyed after them.
        BinaryMessenger messenger;
        MethodChannel host(QStringLiteral("printer"), &messenger);
        host.setMethodCallHandler([](const MethodCall &c, const MethodResult &result) {
            if (c.method == QLatin1String("echo"))
                result.success(c.arguments);
            else if (c.method == QLatin1String("fail"))
                result.error(QStringLiteral("NO_PRINTER"), QStringLiteral("No printer connected"),
                    QStringLiteral("details"));
            else
                result.notImplemented();
        });
        MethodChannel client(QStringLiteral("printer"), &messenger);

        // The spaces around the name show that arguments arrive untrimmed.
        const QVariantMap args { { QStringLiteral("printerName"), QStringLiteral(" Zebra ") } };
        const CallOutcome echoed = call(client, QStringLiteral("echo"), args);
        QVERIFY(!echoed.error);
        QCOMPARE(echoed.value.toMap(), args);

        const CallOutcome failed = call(client, QStringLiteral("fail"));
        QVERIFY(failed.error);
        QCOMPARE(failed.error->kind(), MethodCallError::Kind::ErrorReply);
        QCOMPARE(failed.error->code(), QStringLiteral("NO_PRINTER"));
        QCOMPARE(failed.error->message(), QStringLiteral("No printer connected"));
        QCOMPARE(failed.error->details().toString(), QStringLiteral("details"));

        const CallOutcome unknown = call(client, QStringLiteral("fly"));
        QVERIFY(unknown.error);
        QCOMPARE(unknown.error->kind(), MethodCallError::Kind::NotImplemented);
        // The same answers as values, for a caller that takes no exception.
        const MethodAnswer echoedValue
            = testsupport::awaitTask(client.call(QStringLiteral("echo"), args));
        // An answer holds either a value or an error, never both.
        QVERIFY(echoedValue.value && !echoedValue.error);
        QCOMPARE(echoedValue.value->toMap(), args);
        const MethodAnswer failedValue
            = testsupport::awaitTask(client.call(QStringLiteral("fail")));
        QVERIFY(!failedValue.value && failedValue.error);
        QCOMPARE(failedValue.error->kind(), MethodCallError::Kind::ErrorReply);
        QCOMPARE(failedValue.error->code(), QStringLiteral("NO_PRINTER"));
        const MethodAnswer unknownValue
            = testsupport::awaitTask(client.call(QStringLiteral("fly")));
        QVERIFY(!unknownValue.value && unknownValue.error);
        QCOMPARE(unknownValue.error->kind(), MethodCallError::Kind::NotImplemented);
        // No handler was set under this name, which gives NoHandler, while a handler that does not
        // know the method gives NotImplemented.
        MethodChannel nobody(QStringLiteral("nobody"), &messenger);
        QCOMPARE(testsupport::awaitTask(nobody.call(QStringLiteral("fly"))).error->kind(),
            MethodCallError::Kind::NoHandler);
    }

    // A channel that only calls must not take down, when destroyed, the handler another channel
    // set under the same name.
    void channel_callerGoingAway_leavesTheHandlerInPlace()
    {
        BinaryMessenger messenger;
        MethodChannel host(QStringLiteral("printer"), &messenger);
        host.setMethodCallHandler(
            [](const MethodCall &, const MethodResult &result) { result.success(true); });
        {
            MethodChannel caller(QStringLiteral("printer"), &messenger);
            QCOMPARE(call(caller, QStringLiteral("initialize")).value, QVariant(true));
        }
        MethodChannel caller(QStringLiteral("printer"), &messenger);
        QCOMPARE(call(caller, QStringLiteral("initialize")).value, QVariant(true));
    }

    void channel_withoutHandler_failsWithNoHandler()
    {
        BinaryMessenger messenger;
        MethodChannel client(QStringLiteral("nobody"), &messenger);
        const CallOutcome outcome = call(client, QStringLiteral("initialize"));
        QVERIFY(outcome.error);
        QCOMPARE(outcome.error->kind(), MethodCallError::Kind::NoHandler);
    }

    void channel_deliversAsynchronouslyAndHandlerMayAnswerLater()
    {
        BinaryMessenger messenger;
        MethodChannel host(QStringLiteral("slow"), &messenger);
        bool handlerRan = false;
        host.setMethodCallHandler([&](const MethodCall &, const MethodResult &result) {
            handlerRan = true;
            // The lambda keeps its own copy of the result, so the reply can be sent after the
            // handler has returned. The host as context drops the timer if the host goes first.
            QTimer::singleShot(10, &host, [result] { result.success(true); });
        });
        MethodChannel client(QStringLiteral("slow"), &messenger);
        auto task = client.invokeMethod(QStringLiteral("initialize"));
        // Delivery waits for the receiver's event loop: nothing has run inside the call.
        QVERIFY(!handlerRan);
        QCOMPARE(testsupport::awaitTask(std::move(task)), QVariant(true));
        QVERIFY(handlerRan);
    }

    // The handler returns without answering or keeping the result, and the caller gets an error
    // instead of waiting forever.
    void channel_handlerThatNeverAnswers_givesNotImplemented()
    {
        BinaryMessenger messenger;
        MethodChannel host(QStringLiteral("silent"), &messenger);
        host.setMethodCallHandler([](const MethodCall &, const MethodResult &) {});
        MethodChannel client(QStringLiteral("silent"), &messenger);
        const CallOutcome outcome = call(client, QStringLiteral("initialize"));
        QVERIFY(outcome.error);
        QCOMPARE(outcome.error->kind(), MethodCallError::Kind::NotImplemented);
    }

    void channel_receiverOnAnotherThread_answersOnItsThread()
    {
        BinaryMessenger messenger;
        QThread worker;
        worker.start();
        // On the heap and without a parent: an object with a parent cannot change threads, and
        // this one has to be deleted on the worker.
        auto *host = new MethodChannel(QStringLiteral("threaded"), &messenger);
        host->moveToThread(&worker);
        QThread *answeredOn = nullptr;
        host->setMethodCallHandler([&](const MethodCall &, const MethodResult &result) {
            // Written before the reply is sent and read by the test only after that reply has
            // arrived.
            answeredOn = QThread::currentThread();
            result.success(QStringLiteral("ok"));
        });
        MethodChannel client(QStringLiteral("threaded"), &messenger);
        QCOMPARE(testsupport::awaitTask(client.invokeMethod(QStringLiteral("ping"))),
            QVariant(QStringLiteral("ok")));
        QCOMPARE(answeredOn, &worker);
        // Deleted on its thread before the thread ends: a deleteLater queued behind quit()
        // would never run.
        QMetaObject::invokeMethod(
            host, [host] { delete host; }, Qt::BlockingQueuedConnection);
        worker.quit();
        // A QThread must not be destroyed while it still runs.
        worker.wait();
    }

    void registry_givesOneRegistrarPerKey()
    {
        BinaryMessenger messenger;
        PluginRegistry registry(&messenger);
        PluginRegistrar *printer
            = registry.registrarForPlugin(QStringLiteral("ZebraPrinterPlugin"));
        QCOMPARE(registry.registrarForPlugin(QStringLiteral("ZebraPrinterPlugin")), printer);
        QCOMPARE(printer->messenger(), &messenger);
        QVERIFY(registry.registrarForPlugin(QStringLiteral("Other")) != printer);

        // Created without a parent; publishing it makes the registrar its parent, and so its
        // owner.
        QPointer<QObject> plugin(new QObject);
        printer->publish(plugin);
        QCOMPARE(plugin->parent(), printer);
    }
};

// Runs with a QCoreApplication, whose event loop the deliveries need, and without a GUI.
QTEST_GUILESS_MAIN(EngineTest)
#include "tst_engine.moc"
