#include "host/mainwindow.h"

#include "engine/engine.h"
#include "engine/methodchannel.h"
#include "engine/pluginregistry.h"

#include "support/awaittask.h"
#include "support/settingsdir.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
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
        // 1280 x 800 does not fit a 1366 x 768 screen: the window opens inside its room, with
        // the title bar on the screen.
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(room.size(), QSize(1366, 768));
        QCOMPARE(window.geometry().width(), 1280);
        QVERIFY(window.geometry().height() >= 700);
        QVERIFY(room.contains(window.geometry().adjusted(0, -32, 0, 0)));
        QCOMPARE(window.centralWidget(), window.engine()->view());
        QCOMPARE(
            window.engine()->registry()->keys().constLast(), QStringLiteral("ZebraPrinterPlugin"));
        // The app's root arrives once the database is ready.
        QTRY_VERIFY(window.engine()->rootWidget());
        QVERIFY(window.engine()->view()->isAncestorOf(window.engine()->rootWidget()));
    }

    // Staff who move or size the window find it so at the next start.
    void mainWindow_isWhereItWasLeft()
    {
        const QRect left(40, 60, 1000, 680);
        {
            host::MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.setGeometry(left);
            QTRY_COMPARE(window.geometry(), left);
            window.close();
        }
        host::MainWindow again;
        QCOMPARE(again.geometry(), left);
        QSettings().remove(QStringLiteral("window/geometry"));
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
