#pragma once

#include "app/app_export.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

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
// The name, and beside it the size the label really prints at when that is another: "3 x 1.5
// inches · prints 4 x 3 inches". Desks have stock for each layout as it is, so the layouts stay;
// staff are told what comes out.
KAVRIN_APP_EXPORT QString displayLabelWithPrint(BadgeLayout layout);
// The print log's kind of a badge in `layout` (3 x 1.5 inches when none): "badge-3x1.5",
// "badge-2x1" or "badge-9x4".
KAVRIN_APP_EXPORT QString badgeKind(std::optional<BadgeLayout> layout);
// Every kind a label may have: each badge size's, and "qr-only".
KAVRIN_APP_EXPORT const QStringList &allPrintKinds();
// The form debug lines use, such as "BadgeLayout.size2x1".
KAVRIN_APP_EXPORT QString toString(BadgeLayout layout);

} // namespace kavrin::app
