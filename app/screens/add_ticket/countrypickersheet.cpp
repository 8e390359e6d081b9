/*
 * Lets the user search a list of countries and emits the chosen one. Each change of the search
 * text rebuilds m_shown and the list widget together and in the same order, so a row of the list
 * is also an index into m_shown; picking depends on that. The dialog itself spans the whole window
 * and paints a dim layer, and the white sheet is a child at its bottom edge. An event filter keeps
 * the dialog on the window as that moves or resizes, and turns keys typed in the search field into
 * list moves and picks.
 */
#include "app/screens/add_ticket/countrypickersheet.h"

#include "app/screens/common/colorclass.h"
#include "app/screens/common/inputdecoration.h"
#include "app/screens/common/theme.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

namespace kavrin::app {

CountryPickerSheet::CountryPickerSheet(QWidget *window)
    : QDialog(window, Qt::Dialog | Qt::FramelessWindowHint)
    , m_sheet(new QFrame(this))
    , m_search(new QLineEdit(m_sheet))
    , m_list(new QListWidget(m_sheet))
{
    setObjectName(QStringLiteral("countryPickerSheet"));
    setWindowTitle(tr("Choose a country"));
    setAccessibleName(tr("Choose a country"));
    // Without this the half-transparent fill in paintEvent would not let the window underneath
    // show through.
    setAttribute(Qt::WA_TranslucentBackground);
    m_sheet->setObjectName(QStringLiteral("countrySheet"));
    // The scroll bar style is appended after arg has run, so nothing in it can be mistaken for a
    // place marker.
    m_sheet->setStyleSheet(
        QStringLiteral("QFrame#countrySheet { background: white; border-top-left-radius: 20px;"
                       " border-top-right-radius: 20px; }"
                       "QListWidget { border: none; background: white; color: %1; font-size: 16px;"
                       " outline: none; }"
                       "QListWidget::item { padding: 10px 8px; border-radius: 8px; }"
                       "QListWidget::item:selected { background: %2; color: %1; }")
            .arg(ColorClass::css(0xFF4A5A73), ColorClass::css(ColorClass::primaryTint))
        + Theme::scrollBarStyle());
    m_search->setObjectName(QStringLiteral("countrySearchLineEdit"));
    buildInputDecoration(m_search, tr("Search country, code or letters"));
    m_search->setAccessibleName(tr("Search country"));
    m_search->installEventFilter(this);
    m_list->setObjectName(QStringLiteral("countryListWidget"));
    m_list->setAccessibleName(tr("Countries"));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *handle = new QFrame(m_sheet);
    handle->setFixedSize(40, 4);
    handle->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;")
                              .arg(ColorClass::css(ColorClass::strokeMain)));
    auto *layout = new QVBoxLayout(m_sheet);
    layout->setContentsMargins(24, 12, 24, 12);
    layout->setSpacing(12);
    layout->addWidget(handle, 0, Qt::AlignHCenter);
    layout->addWidget(m_search);
    layout->addWidget(m_list, 1);

    connect(m_search, &QLineEdit::textChanged, this, &CountryPickerSheet::fill);
    connect(m_list, &QListWidget::itemClicked, this, [this] { pickCurrent(); });
    connect(m_list, &QListWidget::itemActivated, this, [this] { pickCurrent(); });
    // Moves and resizes of the window reach eventFilter through this; Qt drops the filter by
    // itself when the sheet is destroyed.
    if (window)
        window->installEventFilter(this);
    fill(QString());
    fitToWindow();
}

CountryPickerSheet::~CountryPickerSheet() = default;

int CountryPickerSheet::shownCount() const
{
    return m_list->count();
}

// Replaces both the matches and the rows. m_shown must not be changed anywhere without rebuilding
// the list, or a pick would return a different country from the one on screen.
void CountryPickerSheet::fill(const QString &query)
{
    m_shown = CountryList::filter(CountryList::all(), query);
    m_list->clear();
    for (const Country &country : std::as_const(m_shown)) {
        // Passing the list as parent appends the item and gives the list its ownership, so clear()
        // deletes it at the next fill.
        auto *item = new QListWidgetItem(country.flag + QStringLiteral("   +")
                + QString::number(country.dialCode) + QStringLiteral("   ") + country.name,
            m_list);
        // Screen readers get the name first and no flag, as in "Germany, +49".
        item->setData(Qt::AccessibleTextRole,
            QString(country.name + QStringLiteral(", +") + QString::number(country.dialCode)));
    }
    // The first match is selected so that Return can pick it right after typing. With no match the
    // current row stays -1, which pickCurrent ignores.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

void CountryPickerSheet::pickCurrent()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_shown.size())
        return;
    // The country is copied out before the sheet closes. Accepting comes first, so receivers of
    // picked run with the sheet already hidden; a sheet set to delete on close is deleted later
    // from the event loop, so emitting here still works.
    const Country country = m_shown.at(row);
    accept();
    Q_EMIT picked(country);
}

void CountryPickerSheet::fitToWindow()
{
    QWidget *window = parentWidget() ? parentWidget()->window() : nullptr;
    // The sheet is a top-level window, so its geometry is in screen coordinates and the parent's
    // corner has to be mapped.
    const QRect area = window ? QRect(window->mapToGlobal(QPoint(0, 0)), window->size())
                              : QRect(0, 0, 1180, 800);
    setGeometry(area);
    // The sheet takes 70% of the height and at most 720 pixels of width, centred at the bottom: an
    // area of 1180 by 800 gives a sheet of 720 by 560 at x 230, y 240.
    const int height = int(area.height() * 0.7);
    const int width = qMin(area.width(), 720);
    m_sheet->setGeometry((area.width() - width) / 2, area.height() - height, width, height);
}

void CountryPickerSheet::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window may have changed since the constructor measured it.
    fitToWindow();
    m_search->setFocus();
}

void CountryPickerSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(14, 18, 27, 110));
}

void CountryPickerSheet::mousePressEvent(QMouseEvent *event)
{
    // The sheet is a direct child, so its geometry and the click position share the dialog's
    // coordinates.
    if (!m_sheet->geometry().contains(event->position().toPoint()))
        reject();
    else
        QDialog::mousePressEvent(event);
}

bool CountryPickerSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()
        && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        fitToWindow();
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Up and Down move through the list while the search keeps the focus; Return picks.
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            // The selection stops at both ends instead of wrapping: Up on row 0 gives -1 and is
            // ignored. In an empty list Down gives 0, which fails the count check.
            const int row = m_list->currentRow() + (key == Qt::Key_Down ? 1 : -1);
            if (row >= 0 && row < m_list->count())
                m_list->setCurrentRow(row);
            // The key is consumed even when the selection cannot move, so the search field does
            // not act on it.
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pickCurrent();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kavrin::app
