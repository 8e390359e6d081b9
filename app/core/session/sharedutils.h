#pragma once

#include "app/app_export.h"
#include "app/core/session/synctimes.h"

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
    // Ends the stored session: the event id and the sync times (`times`, those still to be
    // written too) go. What belongs to the desk and not to the session stays, as its id at the
    // venue hub: a desk that took a new id at each 401 would count its own earlier prints as
    // another desk's.
    static void clear(SyncTimes &times);
};

} // namespace kavrin::app
