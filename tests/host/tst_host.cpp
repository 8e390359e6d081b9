#include "host/mainwindow.h"

#include "engine/engine.h"
#include "engine/methodchannel.h"
#include "engine/pluginregistry.h"

#include "support/awaittask.h"
#include "support/settingsdir.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kavrin;

class HostTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        testsupport::useSettingsIn(m_settingsDir);
    }

    void mainWindow_keepsItsOwnFrameAndRegistersThePrinterPlugin()
    {
        host::MainWindow window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Kavrin"));
        QCOMPARE(window.geometry().size(), QSize(1180, 800));
        QCOMPARE(window.centralWidget(), window.engine()->view());
        QCOMPARE(
            window.engine()->registry()->keys().constLast(), QStringLiteral("ZebraPrinterPlugin"));
        // The app's root arrives once the database is ready.
        QTRY_VERIFY(window.engine()->rootWidget());
        QVERIFY(window.engine()->view()->isAncestorOf(window.engine()->rootWidget()));
    }

    void printerChannel_isServedByTheHost()
    {
        host::MainWindow window;
        engine::MethodChannel channel(
            QStringLiteral("zebra_printer_channel"), window.engine()->messenger());
        try {
            testsupport::awaitTask(channel.invokeMethod(QStringLiteral("noSuchMethod")));
            QFAIL("an unknown method must not succeed");
        } catch (const engine::MethodCallError &error) {
            QCOMPARE(error.kind(), engine::MethodCallError::Kind::NotImplemented);
        }
    }

    // Last: it runs the application's event loop to its end.
    void closingTheMainWindow_endsTheProgram()
    {
        auto *window = new host::MainWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        bool quitting = false;
        connect(qApp, &QCoreApplication::aboutToQuit, this, [&] { quitting = true; });
        QTimer::singleShot(0, window, &QWidget::close);
        // A program that went on without a window would never come back from here.
        QTimer::singleShot(10'000, qApp, [] { QCoreApplication::exit(99); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(quitting);
    }

private:
    QTemporaryDir m_settingsDir;
};

QTEST_MAIN(HostTest)
#include "tst_host.moc"
