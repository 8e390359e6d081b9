#include "host/mainwindow.h"

#include "host/generatedpluginregistrant.h"
#include "host/zebraprinterplugin.h"

#include "app/main.h"
#include "engine/engine.h"
#include "engine/pluginregistry.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace kavrin::host {
namespace {

struct WindowDescription
{
    QRect frame { 120, 80, 1180, 800 };
    QSize minimumSize { 900, 640 };
    QString title = QStringLiteral("Kavrin");
};

WindowDescription readDescription()
{
    WindowDescription description;
    QFile file(QStringLiteral(":/host/mainwindow.json"));
    if (!file.open(QIODevice::ReadOnly))
        return description;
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

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_engine(new engine::Engine(this))
{
    setObjectName(QStringLiteral("mainWindow"));
    const WindowDescription description = readDescription();
    setWindowTitle(description.title);
    setMinimumSize(description.minimumSize);
    setGeometry(description.frame);

    // The view would otherwise resize the window to what its content asks for.
    const QRect frame = geometry();
    setCentralWidget(m_engine->view());
    setGeometry(frame);

    RegisterGeneratedPlugins(m_engine->registry());
    ZebraPrinterPlugin::registerWithRegistrar(
        m_engine->registry()->registrarForPlugin(QStringLiteral("ZebraPrinterPlugin")));

    m_engine->run(&app::appMain);
}

MainWindow::~MainWindow() = default;

} // namespace kavrin::host
