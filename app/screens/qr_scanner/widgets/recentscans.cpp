/*
 * Keeps scan results in m_scans and shows each as the list item of the same row, so that one row
 * number serves for both. add() puts a result at the top of both, and showPrintStates() later
 * rewrites the items whose print state has changed. Clicks and the Return key meet in open(),
 * which decides whether there is anything to open.
 */
#include "app/screens/qr_scanner/widgets/recentscans.h"

#include "app/screens/common/colorclass.h"
#include "app/screens/common/icons.h"

#include <QKeyEvent>

namespace kavrin::app {

RecentScans::RecentScans(QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("recentScansList"));
    setAccessibleName(tr("Recent scans"));
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
    setIconSize(QSize(18, 18));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral(
        "QListWidget { background: transparent; color: white; font-size: 14px; }"
        "QListWidget::item { padding: 8px 6px; border-bottom: 1px solid rgba(255, 255, 255, 0.12); "
        "}"
        "QListWidget::item:selected { background: rgba(255, 255, 255, 0.16); color: white; }"
        "QListWidget::item:hover { background: rgba(255, 255, 255, 0.08); }"
        "QListWidget:focus { outline: none; border: 1px solid rgba(255, 255, 255, 0.5); }"));
    connect(
        this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { open(row(item)); });
}

RecentScans::~RecentScans() = default;

QString RecentScans::spokenText(const ScanResult &result)
{
    return result.at.toString(QStringLiteral("HH:mm")) + QStringLiteral(", ") + result.who()
        + QStringLiteral(", ") + result.outcomeText().toLower();
}

void RecentScans::add(const ScanResult &result)
{
    m_scans.prepend(result);
    auto *item = new QListWidgetItem;
    showScan(item, result);
    if (!result.registration)
        item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    insertItem(0, item);
    // The list and m_scans must shrink together, or rows would point at the wrong scan. With ten
    // kept, an eleventh scan drops row 10 from both. takeItem() hands the item over to the caller,
    // hence the delete.
    while (m_scans.size() > Kept) {
        m_scans.removeLast();
        delete takeItem(count() - 1);
    }
}

void RecentScans::showScan(QListWidgetItem *item, const ScanResult &result)
{
    const bool printed = result.hasBadge();
    item->setText(result.at.toString(QStringLiteral("HH:mm")) + QStringLiteral("  ") + result.who()
        + QLatin1Char('\n') + result.outcomeText());
    // The visible text has a line break and no commas, so a screen reader gets its own wording.
    item->setData(Qt::AccessibleTextRole, spokenText(result));
    item->setIcon(Icons::icon(printed ? Icons::Kind::Check : Icons::Kind::Error,
        QColor::fromRgba(printed ? ColorClass::success : 0xFFFF8A9B), 18));
}

void RecentScans::showPrintStates(
    const std::function<std::optional<PrintRecord::State>(const QString &)> &stateOf)
{
    for (qsizetype row = 0; row < m_scans.size(); ++row) {
        ScanResult &scan = m_scans[row];
        // Without a registration id there is nothing to ask `stateOf` about, so such scans keep
        // what they show.
        if (!scan.printed() || !scan.registration || !scan.registration->id)
            continue;
        const std::optional<PrintRecord::State> state = stateOf(*scan.registration->id);
        // No answer leaves the last known state standing. Two scans of one registration are asked
        // about by the same id, one after the other.
        if (!state || *state == scan.printState)
            continue;
        scan.printState = *state;
        showScan(item(int(row)), scan);
    }
}

void RecentScans::open(int row)
{
    // currentRow() is -1 when no item is current, which the range check turns away. The
    // registration is checked here too, since an item that cannot be selected can still be
    // clicked.
    if (row >= 0 && row < m_scans.size() && m_scans.at(row).registration)
        Q_EMIT openRequested(*m_scans.at(row).registration);
}

void RecentScans::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        open(currentRow());
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace kavrin::app
