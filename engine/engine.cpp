/*
 * Ties together the messenger, the plug-in registry and the container widget that a host gives to
 * an application. The view starts without a parent, and a window that installs it takes over its
 * deletion.
 */
#include "engine/engine.h"

#include "engine/binarymessenger.h"
#include "engine/pluginregistry.h"

#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

namespace kavrin::engine {

// Weak pointers, since a parent widget may delete either one first.
struct Engine::ViewHolder
{
    QPointer<QWidget> view;
    QPointer<QWidget> root;
};

Engine::Engine(QObject *parent)
    : QObject(parent)
    , m_messenger(new BinaryMessenger(this))
    , m_registry(new PluginRegistry(m_messenger, this))
    , m_view(new ViewHolder)
{
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("engineView"));
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_view->view = view;
}

Engine::~Engine()
{
    // A view that nobody installed is still ours.
    if (m_view->view && !m_view->view->parent())
        delete m_view->view.data();
    delete m_view;
}

QWidget *Engine::view() const
{
    return m_view->view;
}

void Engine::setRootWidget(QWidget *root)
{
    if (!m_view->view)
        return;
    // Setting the current root again must not delete it. A replaced root goes later, so its own
    // running code can finish.
    if (m_view->root && m_view->root != root)
        m_view->root->deleteLater();
    m_view->root = root;
    if (root)
        m_view->view->layout()->addWidget(root);
}

QWidget *Engine::rootWidget() const
{
    return m_view->root;
}

void Engine::run(EntryPoint entryPoint)
{
    if (entryPoint)
        entryPoint(*this);
}

} // namespace kavrin::engine
