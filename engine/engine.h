#pragma once

#include "engine/engine_export.h"

#include <QObject>

class QWidget;

namespace kavrin::engine {

class BinaryMessenger;
class PluginRegistry;
class Engine;

// The entry point that a loaded application exports.
using EntryPoint = void (*)(Engine &engine);

// What the host hands the application: the messenger that connects them, the plug-in registry
// and the view, an empty container widget into which the application puts its root.
class KAVRIN_ENGINE_EXPORT Engine final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Engine)

public:
    explicit Engine(QObject *parent = nullptr);
    ~Engine() override;

    BinaryMessenger *messenger() const { return m_messenger; }
    PluginRegistry *registry() const { return m_registry; }
    // Owned by whoever installs it in a window; the engine only keeps track of it.
    QWidget *view() const;

    // Sets `root` as the view's only content, replacing what was there.
    void setRootWidget(QWidget *root);
    QWidget *rootWidget() const;

    void run(EntryPoint entryPoint);

private:
    BinaryMessenger *m_messenger;
    PluginRegistry *m_registry;
    struct ViewHolder;
    ViewHolder *m_view;
};

} // namespace kavrin::engine
