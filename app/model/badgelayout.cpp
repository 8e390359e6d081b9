/*
 * Turns a badge size into the texts the program uses for it: translated labels for staff, fixed
 * kinds for the print log and names for debug lines. `displayLabelWithPrint` also measures the
 * real label and builds on `displayLabel`, while `allPrintKinds` joins `allBadgeLayouts` with
 * `badgeKind`.
 */
#include "app/model/badgelayout.h"

#include "app/model/printrecord.h"

#include "printing/labellayout.h"

#include <QCoreApplication>
#include <QLocale>

namespace kavrin::app {

// Kept by hand: a size added to the enum is missing here, and so from `allPrintKinds`, until it is
// listed too.
QList<BadgeLayout> allBadgeLayouts()
{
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
    return QString();
}

QString displayLabelWithPrint(BadgeLayout layout)
{
    // The label is built with empty contents, as only its size is read.
    QSizeF named;
    LabelLayout label;
    switch (layout) {
    case BadgeLayout::size3x1_5:
        named = QSizeF(3, 1.5);
        label = LabelLayout::badge3x1_5({}, {}, {}, {});
        break;
    case BadgeLayout::size2x1:
        named = QSizeF(2, 1);
        label = LabelLayout::badge2x1({}, {}, {}, {});
        break;
    case BadgeLayout::size9x4:
        named = QSizeF(9, 4);
        label = LabelLayout::badge9x4({}, {}, {}, {}, {});
        break;
    }
    const QSizeF printed = label.inches();
    // Within 0.05 inch counts as the same size: 3.04 passes for 3, while a label of 4 x 3 is told
    // apart from 3 x 1.5.
    const auto near = [](qreal a, qreal b) { return qAbs(a - b) < 0.05; };
    if (near(printed.width(), named.width()) && near(printed.height(), named.height()))
        return displayLabel(layout);
    const QLocale locale;
    // Three significant digits with the locale's decimal sign: 1.5 reads "1,5" in German, and 4
    // stays "4".
    const auto inches = [&locale](qreal value) { return locale.toString(value, 'g', 3); };
    return QCoreApplication::translate("BadgeLayout", "%1 · prints %2 x %3 inches")
        .arg(displayLabel(layout), inches(printed.width()), inches(printed.height()));
}

// Not translated, unlike the labels, so a kind is the same text in every language.
QString badgeKind(std::optional<BadgeLayout> layout)
{
    switch (layout.value_or(BadgeLayout::size3x1_5)) {
    case BadgeLayout::size2x1:
        return BadgeKindPrefix + QStringLiteral("2x1");
    case BadgeLayout::size9x4:
        return BadgeKindPrefix + QStringLiteral("9x4");
    case BadgeLayout::size3x1_5:
        break;
    }
    return BadgeKindPrefix + QStringLiteral("3x1.5");
}

const QStringList &allPrintKinds()
{
    // Built once, on the first call, so the returned reference stays valid.
    static const QStringList kinds = [] {
        QStringList all;
        for (const BadgeLayout layout : allBadgeLayouts())
            all.append(badgeKind(layout));
        all.append(QrOnlyKind);
        return all;
    }();
    return kinds;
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
