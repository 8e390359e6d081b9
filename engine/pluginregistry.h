#pragma once

#include "engine/engine_export.h"

#include <QHash>
#include <QObject>
#include <QString>

namespace kavrin::engine {

class BinaryMessenger;

// What a plug-in gets from the host: the messenger to open its channels on, and a place to keep
// its instance for the life of the program.
class KAVRIN_ENGINE_EXPORT PluginRegistrar final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PluginRegistrar)

public:
    PluginRegistrar(QString key, BinaryMessenger *messenger, QObject *parent);
    ~PluginRegistrar() override;

    QString key() const { return m_key; }
    BinaryMessenger *messenger() const { return m_messenger; }
    // The registrar owns the instance from here on.
    void publish(QObject *instance);

private:
    QString m_key;
    BinaryMessenger *m_messenger;
};

class KAVRIN_ENGINE_EXPORT PluginRegistry final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PluginRegistry)

public:
    explicit PluginRegistry(BinaryMessenger *messenger, QObject *parent = nullptr);
    ~PluginRegistry() override;

    // One registrar per key; asking again gives the same one.
    PluginRegistrar *registrarForPlugin(const QString &key);
    bool hasPlugin(const QString &key) const { return m_registrars.contains(key); }
    QStringList keys() const { return m_order; }

private:
    BinaryMessenger *m_messenger;
    QHash<QString, PluginRegistrar *> m_registrars;
    QStringList m_order;
};

} // namespace kavrin::engine
