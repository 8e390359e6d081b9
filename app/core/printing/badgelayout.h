#pragma once

#include "app/app_export.h"

#include <QList>
#include <QString>

namespace kavrin::app {

// The badge sizes a desk can print, in the order the printer setup offers them.
enum class BadgeLayout
{
    size3x1_5,
    size2x1,
    size9x4
};

KAVRIN_APP_EXPORT QList<BadgeLayout> allBadgeLayouts();
// What the printer setup shows, such as "3 x 1.5 inches".
KAVRIN_APP_EXPORT QString displayLabel(BadgeLayout layout);
// The form debug lines use, such as "BadgeLayout.size2x1".
KAVRIN_APP_EXPORT QString toString(BadgeLayout layout);

} // namespace kavrin::app
