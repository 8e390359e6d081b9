#pragma once

#include "app/app_export.h"

#include <QObject>

#include <functional>
#include <typeindex>
#include <vector>

namespace kavrin::app {

// The shared state objects of the application, registered in a fixed order. Each is created the
// first time something looks it up by type and then kept until the registry goes.
class KAVRIN_APP_EXPORT StateRegistry final
{
    Q_DISABLE_COPY_MOVE(StateRegistry)

public:
    StateRegistry();
    ~StateRegistry();

    template<class T> void add(std::function<T *()> factory = [] { return new T; })
    {
        addEntry(typeid(T), [factory] { return static_cast<QObject *>(factory()); });
    }

    template<class T> T &get() { return *static_cast<T *>(lookup(typeid(T))); }

    // Gives nothing for an object that nobody has looked up yet.
    template<class T> T *existing() const { return static_cast<T *>(peek(typeid(T))); }

    std::vector<std::type_index> registeredTypes() const;

private:
    struct Entry
    {
        std::type_index type;
        std::function<QObject *()> factory;
        QObject *instance = nullptr;
    };

    void addEntry(std::type_index type, std::function<QObject *()> factory);
    QObject *lookup(std::type_index type);
    QObject *peek(std::type_index type) const;

    std::vector<Entry> m_entries;
};

} // namespace kavrin::app
