/*
 * Hands each plug-in key one registrar, created on first request and owned by the registry.
 * Published instances become children of their registrar, so they are destroyed with it.
 */
#include "engine/pluginregistry.h"

#include "engine/binarymessenger.h"

namespace kavrin::engine {

PluginRegistrar::PluginRegistrar(QString key, BinaryMessenger *messenger, QObject *parent)
    : QObject(parent)
    , m_key(std::move(key))
    , m_messenger(messenger)
{ }

PluginRegistrar::~PluginRegistrar() = default;

void PluginRegistrar::publish(QObject *instance)
{
    // setParent() needs the instance to live on the registrar's thread.
    if (instance)
        instance->setParent(this);
}

PluginRegistry::PluginRegistry(BinaryMessenger *messenger, QObject *parent)
    : QObject(parent)
    , m_messenger(messenger)
{ }

PluginRegistry::~PluginRegistry() = default;

PluginRegistrar *PluginRegistry::registrarForPlugin(const QString &key)
{
    if (auto *existing = m_registrars.value(key))
        return existing;
    auto *registrar = new PluginRegistrar(key, m_messenger, this);
    m_registrars.insert(key, registrar);
    // The hash has no order; this list keeps the keys in the order of first request.
    m_order.append(key);
    return registrar;
}

} // namespace kavrin::engine
