/*
 * Gives each badge size its place in the printer setup's list, a translated label for staff and an
 * untranslated name for debug lines.
 */
#include "app/core/printing/badgelayout.h"

#include <QCoreApplication>

namespace kavrin::app {

QList<BadgeLayout> allBadgeLayouts()
{
    // A size added to the enum must be added here by hand, or the setup never offers it.
    return { BadgeLayout::size3x1_5, BadgeLayout::size2x1, BadgeLayout::size9x4 };
}

QString displayLabel(BadgeLayout layout)
{
    switch (layout) {
    case BadgeLayout::size3x1_5:
        return QCoreApplication::translate("BadgeLayout", "3 x 1.5 inches");
    case BadgeLayout::size2x1:
        return QCoreApplication::translate("BadgeLayout", "2 x 1 inches");
    case BadgeLayout::size9x4:
        return QCoreApplication::translate("BadgeLayout", "9 x 4 inches");
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return QString();
}

QString toString(BadgeLayout layout)
{
    switch (layout) {
    case BadgeLayout::size3x1_5:
        return QStringLiteral("BadgeLayout.size3x1_5");
    case BadgeLayout::size2x1:
        return QStringLiteral("BadgeLayout.size2x1");
    case BadgeLayout::size9x4:
        return QStringLiteral("BadgeLayout.size9x4");
    }
    return QString();
}

} // namespace kavrin::app
