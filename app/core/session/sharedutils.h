#pragma once

#include "app/app_export.h"

#include <QDateTime>
#include <QString>

#include <optional>

#include <stdexcept>

namespace kavrin::app {

class KAVRIN_APP_EXPORT PreferenceStoreError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The stored event id. The empty text, like no entry at all, means nobody is signed in.
class KAVRIN_APP_EXPORT SharedUtils
{
public:
    static inline const QString eventIdKey = QStringLiteral("eventId");

    // QSettings reads a small file once and caches it, so these are short enough for the UI
    // thread. Each throws PreferenceStoreError when the store cannot be read or written.
    static QString getString();
    static void setString(const QString &value);
    // Ends the stored session: the event id and the sync times go. What belongs to the desk
    // and not to the session stays, as its id at the venue hub: a desk that took a new id at
    // each 401 would count its own earlier prints as another desk's.
    static void clear();

    // When the backend last answered a fetch of `eventId`'s lists, kept across restarts; nothing
    // when it never did or the store cannot be read. Writing never throws: a time not kept only
    // makes the next offline start less precise. It is written on the thread pool, and read
    // back as set at once.
    static std::optional<QDateTime> syncedAt(const QString &eventId);
    static void setSyncedAt(const QString &eventId, const QDateTime &at);
};

} // namespace kavrin::app
