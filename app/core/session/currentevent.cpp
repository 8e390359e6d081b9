/*
 * Keeps one process-wide text behind a getter and a setter; it is empty until first set and is
 * gone when the process ends.
 */
#include "app/core/session/currentevent.h"

namespace kavrin::app {
namespace {
QString &storage()
{
    static QString eventId;
    return eventId;
}
} // namespace

QString currentEventId()
{
    return storage();
}

void setCurrentEventId(const QString &eventId)
{
    storage() = eventId;
}

} // namespace kavrin::app
