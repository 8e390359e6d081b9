#include "app/core/session/sharedutils.h"

#include <QSettings>

namespace kavrin::app {
namespace {

void check(const QSettings &settings, const char *what)
{
    switch (settings.status()) {
    case QSettings::NoError:
        return;
    case QSettings::AccessError:
        throw PreferenceStoreError(
            std::string(what) + ": cannot access " + settings.fileName().toStdString());
    case QSettings::FormatError:
        throw PreferenceStoreError(
            std::string(what) + ": unreadable " + settings.fileName().toStdString());
    }
}

} // namespace

// QSettings reads a small file once and caches it, so these calls are short enough for the UI
// thread; they are tasks so that callers already await them like any other store.
QCoro::Task<QString> SharedUtils::getString()
{
    QSettings settings;
    check(settings, "read preferences");
    co_return settings.value(eventIdKey).toString();
}

QCoro::Task<> SharedUtils::setString(QString value)
{
    QSettings settings;
    settings.setValue(eventIdKey, value);
    settings.sync();
    check(settings, "write preferences");
    co_return;
}

QCoro::Task<> SharedUtils::clear()
{
    QSettings settings;
    settings.clear();
    settings.sync();
    check(settings, "clear preferences");
    co_return;
}

} // namespace kavrin::app
