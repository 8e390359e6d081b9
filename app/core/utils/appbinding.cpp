/*
 * Keeps one process-wide pointer to a messenger it does not own. As a QPointer it reads as null
 * before ensureInitialized() and again once the messenger is destroyed; a second call simply
 * replaces it.
 */
#include "app/core/utils/appbinding.h"

#include "engine/binarymessenger.h"

#include <QPointer>

namespace kavrin::app {
namespace {
QPointer<engine::BinaryMessenger> &binding()
{
    static QPointer<engine::BinaryMessenger> messenger;
    return messenger;
}
} // namespace

void AppBinding::ensureInitialized(engine::BinaryMessenger *messenger)
{
    binding() = messenger;
}

engine::BinaryMessenger *AppBinding::messenger()
{
    return binding();
}

} // namespace kavrin::app
