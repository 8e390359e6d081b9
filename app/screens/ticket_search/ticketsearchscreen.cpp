/*
 * Turns what is typed into a list of matching registrations and opens the badge screen of the one
 * picked. Each edit goes to the model together with the provider's current list and index; when
 * the model or the provider reports a change, rebuild() reads both afresh and chooses between the
 * status view and the results page. A click or Return on a row ends in openResult(), which pushes
 * the badge screen on the navigator. An event filter on the field and the list lets the arrow keys
 * move between the two.
 */
#include "app/screens/ticket_search/ticketsearchscreen.h"

#include "app/core/utils/applog.h"
#include "app/desk/printlogprovider.h"
#include "app/screens/badge_display/badgedisplayscreen.h"
#include "app/screens/badge_display/widgets/badgeappbar.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/navigator.h"
#include "app/screens/common/styledlabel.h"
#include "app/screens/common/theme.h"
#include "app/screens/ticket_search/widgets/searchstatusview.h"
#include "app/screens/ticket_search/widgets/ticketcarddelegate.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kavrin::app {
namespace {

// %1 is the border, %2 the text, %3 the border with focus and %4 the button's hover fill. The
// padding shrinks by one where the focus border grows by one, so the text does not jump: 1 + 44
// and 2 + 43 are both 45 on the left, 1 + 40 and 2 + 39 both 41 on the right.
const QString FieldStyle = QStringLiteral(
    "QLineEdit { border: 1px solid %1; border-radius: 12px; padding: 0 40px 0 44px;"
    " background: white; color: %2; font-size: 16px; }"
    "QLineEdit:focus { border: 2px solid %3; padding: 0 39px 0 43px; }"
    "QToolButton { border: none; border-radius: 14px; }"
    "QToolButton:hover, QToolButton:focus { background: %4; }");

} // namespace

TicketSearchScreen::TicketSearchScreen(
    StateRegistry &registry, std::chrono::milliseconds wait, QWidget *parent)
    : QWidget(parent)
    , m_registry(registry)
    , m_registrations(registry.get<TicketRegistrationProvider>())
    , m_model(wait)
{
    m_model.setPrintLog(&registry.get<PrintLogProvider>());
    // The desk's index of its list is made from now on; until it is there, a search looks at
    // every record.
    m_registrations.wantSearchIndex();
    setObjectName(QStringLiteral("ticketSearchScreen"));
    setAccessibleName(tr("Search Tickets"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    m_status = new SearchStatusView;
    m_count = styledLabel(QString(), nullptr,
        { .pixelSize = 14,
            .weight = QFont::Medium,
            .color = QColor::fromRgba(ColorClass::textSub),
            .objectName = QStringLiteral("resultCountLabel") });
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("resultsListView"));
    m_list->setAccessibleName(tr("Search results"));
    m_list->setModel(&m_model);
    m_list->setItemDelegate(new TicketCardDelegate(m_list));
    // Every card is as high as the next: the view need not measure a big event's results.
    m_list->setUniformItemSizes(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Scrolling per pixel counts this step in pixels: a card and its gap take 90 + 10 = 100, so
    // five steps pass one card.
    m_list->verticalScrollBar()->setSingleStep(20);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The default mode, Fixed, does not lay items out again when the view is resized; cards that
    // span the view need that.
    m_list->setResizeMode(QListView::Adjust);
    m_list->setStyleSheet(QStringLiteral("QListView { background: white; outline: none; }")
        + Theme::scrollBarStyle());
    // The list's own key handling would otherwise get Return and Up first; eventFilter() takes
    // them for opening a result and for going back to the field.
    m_list->installEventFilter(this);

    m_resultsPage = new QWidget;
    auto *results = new QVBoxLayout(m_resultsPage);
    results->setContentsMargins(0, 0, 0, 0);
    results->setSpacing(12);
    results->addWidget(m_count);
    results->addWidget(m_list, 1);

    m_area = new QStackedWidget;
    m_area->addWidget(m_status);
    m_area->addWidget(m_resultsPage);

    auto *content = new QWidget;
    // In a window wider than 948, this 900 and the two margins of 24, the spare room is shared
    // between both sides.
    content->setMaximumWidth(900);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 24, 0, 16);
    column->setSpacing(20);
    // Sets m_field and m_clear, so it has to run before the focus proxy and the connections below
    // use them.
    column->addWidget(buildSearchField());
    column->addWidget(m_area, 1);
    auto *centred = new QHBoxLayout;
    centred->setContentsMargins(24, 0, 24, 0);
    centred->addWidget(content);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new BadgeAppBar(this));
    layout->addLayout(centred, 1);

    Navigator::popOnEscape(this);
    // The navigator focuses a page it shows: the desk types at once.
    setFocusProxy(m_field);
    connect(m_field, &QLineEdit::textChanged, this, &TicketSearchScreen::onSearchChanged);
    connect(m_clear, &QToolButton::clicked, this, [this] {
        // Clearing emits textChanged when there was text, so the model hears of it through
        // onSearchChanged() as of any other edit. The focus goes back to the field for the next
        // search.
        m_field->clear();
        m_field->setFocus();
    });
    connect(m_list, &QListView::clicked, this,
        [this](const QModelIndex &index) { openResult(index.row()); });
    connect(&m_model, &TicketSearchModel::changed, this, &TicketSearchScreen::rebuild);
    connect(
        &m_registrations, &TicketRegistrationProvider::changed, this, &TicketSearchScreen::rebuild);
    // Neither signal has told of the present state yet, so the first page is chosen here, once
    // every widget rebuild() touches exists.
    rebuild();
}

TicketSearchScreen::~TicketSearchScreen() = default;

QWidget *TicketSearchScreen::buildSearchField()
{
    m_field = new QLineEdit;
    m_field->setObjectName(QStringLiteral("searchLineEdit"));
    m_field->setPlaceholderText(tr("Search by name, phone, or ticket number..."));
    m_field->setAccessibleName(tr("Search"));
    m_field->setMinimumHeight(52);
    m_field->setStyleSheet(FieldStyle.arg(ColorClass::css(ColorClass::strokeMain),
        ColorClass::css(ColorClass::textMain), ColorClass::css(ColorClass::primaryBase),
        ColorClass::css(ColorClass::surfaceHover)));
    m_field->installEventFilter(this);

    // The search icon only decorates the field: assistive technology hears the field's name.
    auto *icon
        = iconLabel(Icons::Kind::Search, QColor::fromRgba(ColorClass::textSoft), 20, m_field);
    auto *row = new QHBoxLayout(m_field);
    // The icon and the button lie inside the field, and the paddings in FieldStyle keep the text
    // off them: the icon ends at 14 + 20 = 34, before the 44 on the left, and the button takes 8 +
    // 28 = 36 of the 40 on the right.
    row->setContentsMargins(14, 0, 8, 0);
    row->addWidget(icon);
    row->addStretch(1);
    m_clear = new QToolButton(m_field);
    m_clear->setObjectName(QStringLiteral("clearButton"));
    m_clear->setIcon(Icons::icon(Icons::Kind::Close, QColor::fromRgba(ColorClass::textSub), 18));
    m_clear->setIconSize(QSize(18, 18));
    m_clear->setFixedSize(28, 28);
    m_clear->setToolTip(tr("Clear search"));
    m_clear->setAccessibleName(tr("Clear search"));
    // A child widget takes over its parent's cursor, which in a line edit is the text beam.
    m_clear->setCursor(Qt::ArrowCursor);
    row->addWidget(m_clear);
    return m_field;
}

// List and index are fetched anew at each edit, so a search starts from what the provider holds at
// that moment. A list not loaded yet is passed as an empty one.
void TicketSearchScreen::onSearchChanged(const QString &text)
{
    m_model.setText(text,
        m_registrations.registrationList().value_or(TicketSearchModel::Registrations {}),
        m_registrations.searchIndex());
}

void TicketSearchScreen::rebuild()
{
    const QString query = m_model.query();
    m_clear->setVisible(!query.isEmpty());
    const auto &list = m_registrations.registrationList();
    QWidget *page = m_status;
    // The order decides which message wins. Loading hides even old results, and a missing or empty
    // list comes before the query, since no search could find anything in it. "No results" is
    // last: with 500 records, the query "ann" and no match, it appears once isSearching() is
    // false, not while the search still runs.
    if (m_registrations.isDataLoading()) {
        m_status->show(std::nullopt, tr("Loading registration data..."));
    } else if (!list || list->isEmpty()) {
        m_status->show(Icons::Kind::SearchOff, tr("No registration data available"),
            tr("Please ensure data is loaded before searching"));
    } else if (query.isEmpty()) {
        m_status->show(Icons::Kind::Search, tr("Enter search terms to find tickets"),
            tr("Search by name, phone, or ticket number"));
    } else if (m_model.isSearching()) {
        m_status->show(std::nullopt, tr("Searching..."));
    } else if (m_model.resultCount() > 0) {
        const qsizetype count = m_model.resultCount();
        // One result has its own text because %n in an untranslated string is replaced by the
        // number without choosing a plural form.
        m_count->setText(
            count == 1 ? tr("1 result found") : tr("%n results found", nullptr, int(count)));
        page = m_resultsPage;
    } else {
        m_status->show(Icons::Kind::SearchOff, tr("No results found for \"%1\"").arg(query),
            tr("Try different search terms"));
    }
    m_area->setCurrentWidget(page);
}

void TicketSearchScreen::openResult(int row)
{
    // An invalid index has row -1; it is turned away here, like a row past the end, before the
    // model is asked for a record.
    if (row < 0 || row >= m_model.resultCount())
        return;
    const TicketRegistrationList &record = m_model.record(row);
    qCDebug(lcApp).noquote() << QStringLiteral("Selected ticket: ") + orNull(record.fullName);
    if (Navigator *navigator = Navigator::of(this))
        navigator->push(new BadgeDisplayScreen(m_registry, record));
}

// Returning true keeps the key from the watched widget. Keys not handled here go on to it, so
// typing in the field and moving within the list work as usual.
bool TicketSearchScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool resultsShown = m_area->currentWidget() == m_resultsPage && m_model.rowCount() > 0;
    if (watched == m_field && key == Qt::Key_Down && resultsShown) {
        // From the field down into the results, as a list below a search box goes.
        // The row is selected as well as current, and in sight: a current row that is not
        // selected shows nothing.
        m_list->setFocus();
        // A row that is still current is taken up again: after a click into the field from row 5,
        // Down returns to row 5. Without one, the first row is taken.
        const QModelIndex row
            = m_list->currentIndex().isValid() ? m_list->currentIndex() : m_model.index(0);
        m_list->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
        m_list->scrollTo(row);
        return true;
    }
    if (watched == m_list) {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_list->currentIndex().isValid()) {
            openResult(m_list->currentIndex().row());
            return true;
        }
        // Up leaves the list from row 0, and also when no row is current, as an invalid index
        // gives -1. From row 1 on, the list moves up by itself.
        if (key == Qt::Key_Up && m_list->currentIndex().row() <= 0) {
            m_field->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kavrin::app
