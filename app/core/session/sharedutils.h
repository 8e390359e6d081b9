#pragma once

#include "app/app_export.h"

#include <QString>

#include <qcoro/qcorotask.h>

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

    // Both throw PreferenceStoreError when the store cannot be read or written.
    static QCoro::Task<QString> getString();
    static QCoro::Task<> setString(QString value);
    // Wipes every setting of the app, not only the event id.
    static QCoro::Task<> clear();
};

} // namespace kavrin::app
