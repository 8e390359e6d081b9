#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

namespace testsupport {

// The app's names, with its settings kept in `settings`, away from a real desk's.
inline void useSettingsIn(const QTemporaryDir &settings)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Kavrin"));
    QCoreApplication::setApplicationName(QStringLiteral("kavrin"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
}

} // namespace testsupport
