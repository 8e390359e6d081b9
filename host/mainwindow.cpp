/*
 * Builds the main window around the engine's view, then starts the app in it. Title, minimum size
 * and first frame come from an embedded JSON resource with built-in fallbacks, and a geometry
 * saved at the last close takes precedence over that frame. The constructor's order matters: the
 * window is sized, the plug-ins are registered, and only then does the engine run the app.
 */
#include "host/mainwindow.h"

#include "host/generatedpluginregistrant.h"
#include "host/zebraprinterplugin.h"

#include "app/main.h"
#include "engine/engine.h"
#include "engine/pluginregistry.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QSettings>

namespace kavrin::host {
namespace {

struct WindowDescription
{
    QRect frame { 120, 80, 1280, 800 };
    QSize minimumSize { 900, 640 };
    QString title = QStringLiteral("Kavrin");
};

WindowDescription readDescription()
{
    WindowDescription description;
    QFile file(QStringLiteral(":/host/mainwindow.json"));
    if (!file.open(QIODevice::ReadOnly))
        return description;
    // Malformed JSON becomes an empty object, so each missing or mistyped value falls back to its
    // default on its own.
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject frame = json.value(QLatin1String("frame")).toObject();
    description.frame = QRect(frame.value(QLatin1String("x")).toInt(description.frame.x()),
        frame.value(QLatin1String("y")).toInt(description.frame.y()),
        frame.value(QLatin1String("width")).toInt(description.frame.width()),
        frame.value(QLatin1String("height")).toInt(description.frame.height()));
    const QJsonObject minimum = json.value(QLatin1String("minimumSize")).toObject();
    description.minimumSize = QSize(minimum.value(QLatin1String("width")).toInt(900),
        minimum.value(QLatin1String("height")).toInt(640));
    description.title = json.value(QLatin1String("title")).toString(description.title);
    return description;
}

const QString GeometryKey = QStringLiteral("window/geometry");

// `frame`'s size, no larger than the screen's room for windows with a title bar and edges
// around it, in the middle of that room: the title bar is never above the screen.
QRect fitted(const QRect &frame)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return frame;
    const QRect room = screen->availableGeometry();
    constexpr int TitleBar = 32;
    constexpr int Edge = 8;
    // On a room of 1280 by 800 at the origin, a 1280 by 800 frame shrinks to 1264 by 752 and lands
    // at (8, 40), leaving 32 for the title bar and 8 on each side.
    const QSize size = frame.size().boundedTo(room.size() - QSize(2 * Edge, TitleBar + 2 * Edge));
    return QRect(QPoint(room.left() + (room.width() - size.width()) / 2,
                     room.top() + TitleBar + (room.height() - TitleBar - size.height()) / 2),
        size);
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_engine(new engine::Engine(this))
{
    setObjectName(QStringLiteral("mainWindow"));
    const WindowDescription description = readDescription();
    setWindowTitle(description.title);
    setMinimumSize(description.minimumSize);
    const QRect frame = fitted(description.frame);
    setGeometry(frame);

    // The view would otherwise resize the window to what its content asks for.
    setCentralWidget(m_engine->view());
    setGeometry(frame);
    // Where staff left it last time, when that still lies on a screen.
    const QByteArray saved = QSettings().value(GeometryKey).toByteArray();
    // Runs after the setGeometry calls, which would otherwise override it. On a first run nothing
    // is saved and the fitted frame stands.
    if (!saved.isEmpty())
        restoreGeometry(saved);

    RegisterGeneratedPlugins(m_engine->registry());
    ZebraPrinterPlugin::registerWithRegistrar(
        m_engine->registry()->registrarForPlugin(QStringLiteral("ZebraPrinterPlugin")));

    // Registration comes first so that the app finds its plug-ins in place from the start.
    m_engine->run(&app::appMain);
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Geometry is stored only on a close event; a window destroyed without one keeps the earlier
    // value.
    QSettings().setValue(GeometryKey, saveGeometry());
    QMainWindow::closeEvent(event);
}

} // namespace kavrin::host
