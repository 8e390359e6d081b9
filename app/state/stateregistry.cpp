/*
 * Creates shared objects on first lookup and owns them until it is destroyed. Registration fills a
 * list of types and factories. A lookup scans that list and runs the factory if there is no
 * instance yet, while peek only reports what exists.
 */
#include "app/state/stateregistry.h"

namespace kavrin::app {

StateRegistry::StateRegistry() = default;

StateRegistry::~StateRegistry()
{
    // Later objects may hold on to earlier ones, so they go first.
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
        delete it->instance;
}

void StateRegistry::addEntry(std::type_index type, std::function<QObject *()> factory)
{
    // peek gives null both for an unknown type and for one not created yet, so the entries are
    // searched as well.
    Q_ASSERT_X(!peek(type)
            && std::none_of(m_entries.cbegin(), m_entries.cend(),
                [&](const Entry &e) { return e.type == type; }),
        "StateRegistry::add", "type registered twice");
    m_entries.push_back(Entry { type, std::move(factory) });
}

QObject *StateRegistry::lookup(std::type_index type)
{
    for (Entry &entry : m_entries) {
        if (entry.type != type)
            continue;
        // The factory may look up other types but must not register any: growing m_entries could
        // leave entry dangling.
        if (!entry.instance)
            entry.instance = entry.factory();
        return entry.instance;
    }
    qFatal("StateRegistry: looked up a type that is not registered: %s", type.name());
}

QObject *StateRegistry::peek(std::type_index type) const
{
    for (const Entry &entry : m_entries) {
        if (entry.type == type)
            return entry.instance;
    }
    return nullptr;
}

std::vector<std::type_index> StateRegistry::registeredTypes() const
{
    std::vector<std::type_index> types;
    types.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        types.push_back(entry.type);
    return types;
}

} // namespace kavrin::app
