/*
 * Counts the prints of this desk and the other desks against the registrations, and shows the
 * result as a plot, a table, figures by ticket type, the pace of the desks and a list of those
 * still missing. Changes of the log and the registrations, and a clock, start one throttle timer,
 * which leads to refresh(). That counts in the background and keeps the result in m_arrivals.
 * showFigures() draws from this result alone, so another ticket type needs no new count. Plot and
 * table are given the same Shown and so cover the same hours.
 */
#include "app/screens/arrivals/arrivalsscreen.h"
#include "app/model/registrationlist.h"

#include "app/core/utils/backgroundtask.h"
#include "app/desk/checkinexport.h"
#include "app/desk/printlogprovider.h"
#include "app/screens/badge_display/widgets/badgeappbar.h"
#include "app/screens/common/apputils.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/navigator.h"
#include "app/screens/common/styledlabel.h"
#include "app/screens/common/theme.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"

#include <QAbstractTableModel>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace kavrin::app {

// Those who have not arrived, as a table a screen reader walks like any other.
class NotArrivedModel final : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Rows and their contents change together, so the change is wrapped in a model reset; a view
    // must not pair the old row count with new data. A reset also drops the view's selection.
    void show(const std::optional<Arrivals> &arrivals, int ticketType)
    {
        beginResetModel();
        m_arrivals = arrivals;
        m_type = ticketType;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A valid parent asks for the children of a cell, and a table has none. Before the first
        // count there are no rows either.
        return parent.isValid() || !m_arrivals ? 0 : int(m_arrivals->notArrivedCount(m_type));
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : 3;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!m_arrivals || role != Qt::DisplayRole)
            return {};
        // The row is not checked here: it is in range because rowCount() uses the same figures and
        // the same type.
        const TicketRegistrationList &registration = m_arrivals->notArrived(m_type, index.row());
        switch (index.column()) {
        case 0:
            return registration.fullName.value_or(QString());
        case 1:
            return Arrivals::ticketTypeOf(registration);
        default:
            return registration.formattedTicketNumber.value_or(QString());
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        switch (section) {
        case 0:
            // The class has no Q_OBJECT and so no translation context of its own; its texts are
            // looked up under ArrivalsScreen.
            return ArrivalsScreen::tr("Name");
        case 1:
            return ArrivalsScreen::tr("Ticket type");
        default:
            return ArrivalsScreen::tr("Ticket number");
        }
    }

private:
    std::optional<Arrivals> m_arrivals;
    int m_type = Arrivals::AllTypes;
};

namespace {

// At most one redraw a second, however fast the prints come.
constexpr std::chrono::milliseconds RedrawEvery { 1000 };

// Each desk's colour in the stacks; a venue with more desks than these repeats them.
constexpr QRgb DeskColours[] = { 0xff2f6fde, 0xff1f9d74, 0xffe08a1e, 0xffb0469b, 0xff4aa3c9,
    0xffd4533b, 0xff7a6fd1, 0xff8aa62b, 0xffc26a8a, 0xff5b6b7c };

// Turns a quarter hour counted from midnight into its starting time: 37 gives hour 37 / 4 = 9 and
// minute (37 % 4) * 15 = 15, so "09:15". Hour 24 is no valid QTime and would give an empty text,
// so callers wrap a value that can reach the end of the day.
QString quarterText(int quarter)
{
    return QTime(quarter / 4, (quarter % 4) * 15).toString(QStringLiteral("HH:mm"));
}

// Used for the ticket type box and for the side table, so a type without a title reads the same in
// both.
QString typeTitle(const QString &title)
{
    return title.isEmpty() ? ArrivalsScreen::tr("No ticket type") : title;
}

QLabel *sectionTitle(const QString &text)
{
    return styledLabel(text, nullptr,
        { .pixelSize = 15,
            .weight = QFont::DemiBold,
            .color = QColor::fromRgba(ColorClass::textMain) });
}

void styleTable(QAbstractItemView *view)
{
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setAlternatingRowColors(true);
    // Tab leaves the table instead of walking through its cells; the arrow keys still move inside
    // it.
    view->setTabKeyNavigation(false);
    if (auto *table = qobject_cast<QTableView *>(view)) {
        table->verticalHeader()->hide();
        table->verticalHeader()->setDefaultSectionSize(26);
        table->horizontalHeader()->setHighlightSections(false);
        table->setWordWrap(false);
    }
}

} // namespace

// The widgets start without a parent and are adopted by the tab widget or by the layouts once
// these are installed on the screen. One that is put in neither would not be owned by the screen.
ArrivalsScreen::ArrivalsScreen(StateRegistry &registry, QWidget *parent)
    : QWidget(parent)
    , m_registrations(registry.get<TicketRegistrationProvider>())
    , m_log(registry.get<PrintLogProvider>())
    , m_throttle(new QTimer(this))
    , m_summary(styledLabel(QString(), nullptr,
          { .pixelSize = 15,
              .color = QColor::fromRgba(ColorClass::textSub),
              .objectName = QStringLiteral("arrivalsSummaryLabel") }))
    , m_type(new QComboBox)
    , m_chart(new QChart)
    , m_chartView(new QChartView(m_chart))
    , m_table(new QTableWidget)
    , m_types(new QTableWidget)
    , m_pace(new QVBoxLayout)
    , m_notArrivedTitle(sectionTitle(QString()))
    , m_notArrivedModel(new NotArrivedModel(this))
    , m_notArrived(new QTableView)
    , m_export(new QPushButton(tr("Export CSV")))
{
    setObjectName(QStringLiteral("arrivalsScreen"));
    setAccessibleName(tr("Arrivals"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    using C = ColorClass;
    setStyleSheet(Theme::comboBoxStyle() + Theme::scrollBarStyle()
        + QStringLiteral(
            "QComboBox { min-width: 220px; }"
            "QPushButton#exportNotArrivedButton { border-radius: 10px; padding: 8px 18px; "
            "font-weight: 600; background: %2; color: %1; border: 1px solid %3; }"
            "QPushButton#exportNotArrivedButton:focus { border: 2px solid %4; }"
            "QTableView { border: 1px solid %3; border-radius: 8px; gridline-color: %3; "
            "alternate-background-color: %2; }"
            "QTabWidget::pane { border: none; }")
              .arg(C::css(C::textMain), C::css(C::surfaceSoft), C::css(C::strokeSoft),
                  C::css(C::primaryDark)));

    auto *title = styledLabel(tr("Arrivals"), nullptr,
        { .pixelSize = 24, .weight = QFont::Bold, .color = QColor::fromRgba(C::textMain) });
    m_summary->setTextFormat(Qt::PlainText);
    m_type->setObjectName(QStringLiteral("arrivalsTicketTypeBox"));
    m_type->setAccessibleName(tr("Ticket type"));
    auto *typeLabel = styledLabel(tr("Ticket type"), nullptr,
        { .pixelSize = 14, .weight = QFont::Medium, .color = QColor::fromRgba(C::textSub) });
    typeLabel->setBuddy(m_type);

    auto *heading = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(title);
    titles->addWidget(m_summary);
    heading->addLayout(titles, 1);
    heading->addWidget(typeLabel);
    heading->addWidget(m_type);

    // The figures can change every second, and with animations each change would set the bars
    // moving again.
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->setBackgroundRoundness(0);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    m_chartView->setObjectName(QStringLiteral("arrivalsChart"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setAccessibleName(tr("Arrivals per quarter hour, stacked by desk"));
    // Tab passes over the plot; the "Table" tab holds the same figures as text.
    m_chartView->setFocusPolicy(Qt::NoFocus);
    m_chartView->setFrameShape(QFrame::NoFrame);
    m_chartView->setBackgroundBrush(Qt::white);

    m_table->setObjectName(QStringLiteral("arrivalsTable"));
    m_table->setAccessibleName(tr("Arrivals per quarter hour"));
    styleTable(m_table);
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("arrivalsTabs"));
    tabs->addTab(m_chartView, tr("Plot"));
    tabs->addTab(m_table, tr("Table"));

    m_types->setObjectName(QStringLiteral("arrivalsByTypeTable"));
    m_types->setAccessibleName(tr("Arrived by ticket type"));
    styleTable(m_types);
    m_types->setColumnCount(3);
    m_types->setHorizontalHeaderLabels({ tr("Ticket type"), tr("Arrived"), tr("Registered") });
    m_types->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_types->setMaximumHeight(150);

    m_notArrived->setObjectName(QStringLiteral("notArrivedList"));
    m_notArrived->setAccessibleName(tr("Not yet arrived"));
    // The model is set before the resize mode of column 0, as the header has no such column until
    // then.
    m_notArrived->setModel(m_notArrivedModel);
    styleTable(m_notArrived);
    m_notArrived->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_export->setObjectName(QStringLiteral("exportNotArrivedButton"));
    m_export->setAccessibleName(tr("Export CSV"));
    m_export->setToolTip(tr("Export the list of those not yet arrived as CSV"));

    auto *notArrivedRow = new QHBoxLayout;
    notArrivedRow->addWidget(m_notArrivedTitle, 1);
    notArrivedRow->addWidget(m_export);

    auto *side = new QVBoxLayout;
    side->setSpacing(8);
    side->addWidget(sectionTitle(tr("Arrived by ticket type")));
    side->addWidget(m_types);
    side->addSpacing(8);
    side->addWidget(sectionTitle(tr("Pace in the last quarter hour")));
    m_pace->setSpacing(2);
    side->addLayout(m_pace);
    side->addSpacing(8);
    side->addLayout(notArrivedRow);
    side->addWidget(m_notArrived, 1);

    auto *body = new QHBoxLayout;
    body->setSpacing(24);
    body->addWidget(tabs, 3);
    body->addLayout(side, 2);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(32, 16, 32, 20);
    column->setSpacing(12);
    column->addLayout(heading);
    column->addLayout(body, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new BadgeAppBar(this));
    layout->addLayout(column, 1);

    Navigator::popOnEscape(this);

    m_throttle->setSingleShot(true);
    m_throttle->setInterval(RedrawEvery);
    connect(m_throttle, &QTimer::timeout, this, [this] { refresh(); });
    connect(&m_log, &ChangeNotifier::changed, this, &ArrivalsScreen::scheduleRefresh);
    connect(&m_registrations, &ChangeNotifier::changed, this, &ArrivalsScreen::scheduleRefresh);
    // The pace is of the last quarter hour, and the day moves on at midnight.
    auto *clock = new QTimer(this);
    clock->start(std::chrono::minutes(1));
    connect(clock, &QTimer::timeout, this, &ArrivalsScreen::scheduleRefresh);
    // Choosing a type only draws the figures at hand again. showTicketTypes() blocks this signal
    // while it refills the box.
    connect(m_type, &QComboBox::currentIndexChanged, this, [this] { showFigures(); });
    connect(m_export, &QPushButton::clicked, this, &ArrivalsScreen::exportNotArrived);
    // The first count starts at once, without waiting for the throttle.
    refresh();
}

ArrivalsScreen::~ArrivalsScreen() = default;

// Counts without the throttle's delay. The waiting timer is stopped because this count covers what
// it was started for. If a count is already running, refresh() only notes the request, and the new
// figures follow after that count and another throttle interval.
void ArrivalsScreen::refreshNow()
{
    m_throttle->stop();
    refresh();
}

void ArrivalsScreen::scheduleRefresh()
{
    // A running timer is not started again: changes at 0, 0.4 and 0.9 seconds lead to one refresh
    // at 1 second. Restarting it would put the refresh off for as long as prints keep coming.
    if (!m_throttle->isActive())
        m_throttle->start();
}

// Entry 0 of the box is "All ticket types", so entry 3 is ticket type 2 of the figures. An empty
// box has index -1 and counts as all types. This holds only while the box lists the types in the
// order of m_arrivals, which showTicketTypes() sees to.
int ArrivalsScreen::chosenType() const
{
    return m_type->currentIndex() <= 0 ? Arrivals::AllTypes : m_type->currentIndex() - 1;
}

QCoro::Task<> ArrivalsScreen::refresh()
{
    // One count at a time: what changes meanwhile is counted once it is done.
    if (m_refreshing) {
        m_again = true;
        co_return;
    }
    // The screen can be closed while the count runs. After the co_await no member may be touched
    // before this pointer has been checked.
    const QPointer<ArrivalsScreen> self(this);
    m_refreshing = true;
    // The providers are asked here, before the coroutine is suspended, and not from the
    // background. A registration list that is not there yet counts as empty.
    Arrivals::Input input { m_log.records(), m_log.otherDesks(),
        m_registrations.registrationList().value_or(RegistrationList()), QDate::currentDate(),
        QDateTime::currentDateTimeUtc() };
    std::function<Arrivals()> count = [input = std::move(input)] { return Arrivals::of(input); };
    Arrivals arrivals = co_await inBackground(std::move(count));
    if (!self)
        co_return;
    self->m_refreshing = false;
    self->m_arrivals = std::move(arrivals);
    // The box comes before the figures: showFigures() takes the type from the box's index, which
    // must already fit the new list of types.
    self->showTicketTypes();
    self->showFigures();
    // The mark is cleared and the next count goes through the throttle, so a steady stream of
    // changes cannot make one count follow directly on another.
    if (std::exchange(self->m_again, false))
        self->scheduleRefresh();
}

void ArrivalsScreen::showTicketTypes()
{
    QStringList titles { tr("All ticket types") };
    for (const Arrivals::TicketType &type : m_arrivals->ticketTypes())
        titles.append(typeTitle(type.title));
    QStringList held;
    for (int i = 0; i < m_type->count(); ++i)
        held.append(m_type->itemText(i));
    // With the same titles the box is left alone, so a list the user has just opened is not
    // emptied at each refresh.
    if (held == titles)
        return;
    // The choice is kept by its text, as its index may move: when a new type is listed before
    // "VIP", the latter goes from entry 1 to entry 2.
    const QString chosen = m_type->currentText();
    // Clearing and filling change the current index several times; unblocked, each change would
    // run showFigures() on a half-filled box. refresh() calls it once afterwards.
    const QSignalBlocker quiet(m_type);
    m_type->clear();
    m_type->addItems(titles);
    // A title that is gone gives -1, which falls back to entry 0, all ticket types.
    m_type->setCurrentIndex(std::max(0, int(titles.indexOf(chosen))));
}

// What the plot and its table show of one ticket type, asked of the figures once.
struct ArrivalsScreen::Shown
{
    // The quarter hours shown, [from, to): the day's arrivals and the present, in whole hours,
    // at least four.
    int from = 0;
    int to = 0;
    // Each desk's arrivals in each quarter hour of the day.
    QList<QList<int>> counts;
    // The share arrived by the end of each quarter hour, up to the present.
    QList<qreal> shares;
};

// Finds the first and last quarter hour with an arrival at any desk, widens them to take in the
// present, and rounds the result to whole hours. The counts keep the whole day and are indexed by
// the quarter of the day, not by the place in the range.
ArrivalsScreen::Shown ArrivalsScreen::shownOf(const Arrivals &arrivals, int ticketType)
{
    Shown shown;
    shown.shares = arrivals.shareByQuarter(ticketType);
    // Start values beyond either end, so the first quarter found replaces both. If last is still
    // -1 after the search, there was nothing to find.
    int first = Arrivals::QuartersPerDay;
    int last = -1;
    for (int desk = 0; desk < arrivals.desks().size(); ++desk) {
        shown.counts.append(arrivals.perQuarter(desk, ticketType));
        const QList<int> &counts = shown.counts.last();
        for (int quarter = 0; quarter < counts.size(); ++quarter) {
            if (counts.at(quarter) == 0)
                continue;
            first = std::min(first, quarter);
            last = std::max(last, quarter);
        }
    }
    // The shares run up to the present, so the last one belongs to the current quarter hour. An
    // empty list gives -1 and leaves the range as it is.
    const int now = int(shown.shares.size()) - 1;
    if (now >= 0 && now < Arrivals::QuartersPerDay) {
        first = std::min(first, now);
        last = std::max(last, now);
    }
    // With neither arrivals nor a present quarter, the hours from 08:00 to 12:00 are shown,
    // quarters 32 to 48.
    if (last < 0) {
        shown.from = 8 * 4;
        shown.to = 12 * 4;
        return shown;
    }
    // For arrivals in quarters 37 to 41 and the present at 42, this gives 36 to 44, which is two
    // hours. The loop then goes back to 32 and to 28, and the range is 07:00 to 11:00. Hours are
    // added at the front first; once the range starts at midnight, they are added at the end.
    int from = first / 4 * 4;
    int to = (last / 4 + 1) * 4;
    while (to - from < 16) {
        if (from > 0)
            from -= 4;
        else
            to += 4;
    }
    shown.from = from;
    shown.to = std::min(to, int(Arrivals::QuartersPerDay));
    return shown;
}

void ArrivalsScreen::showFigures()
{
    // Nothing to draw until the first count is done.
    if (!m_arrivals)
        return;
    const int type = chosenType();
    const int registered = m_arrivals->registered(type);
    const int arrived = m_arrivals->arrived(type);
    const QLocale locale;
    // The test for registrations also keeps the percentage from dividing by zero. With 30 of 120
    // arrived it reads 25%.
    m_summary->setText(registered > 0
            ? tr("%1 of %2 registrations arrived (%3%)")
                  .arg(locale.toString(arrived), locale.toString(registered),
                      locale.toString(100.0 * arrived / registered, 'f', 0))
            : tr("No registrations yet"));
    const Shown shown = shownOf(*m_arrivals, type);
    showPlot(shown);
    showTable(shown);
    showSide(type);
    // Sent last, so whoever listens finds the plot, the table and the side already set.
    Q_EMIT shownChanged();
}

// Draws one stack of bars for each quarter hour and the share as a line over them. If the desks
// and the range are those of the last call, only the values are replaced; otherwise series and
// axes are built anew. In the plot, x counts from the start of the range, not from midnight.
void ArrivalsScreen::showPlot(const Shown &shown)
{
    const auto [from, to] = std::pair(shown.from, shown.to);
    const QStringList &desks = m_arrivals->desks();
    QList<QList<qreal>> values;
    int most = 0;
    // The height of each stack, all desks together, because the count axis must hold the whole
    // stack: 3 and 5 arrivals in one quarter hour need 8.
    QList<int> stacked(to - from, 0);
    for (int desk = 0; desk < desks.size(); ++desk) {
        const QList<int> &counts = shown.counts.at(desk);
        QList<qreal> row;
        row.reserve(to - from);
        for (int quarter = from; quarter < to; ++quarter) {
            row.append(counts.at(quarter));
            stacked[quarter - from] += counts.at(quarter);
        }
        values.append(std::move(row));
    }
    for (const int count : std::as_const(stacked))
        most = std::max(most, count);
    const QList<qreal> &shares = shown.shares;
    QList<QPointF> line;
    // A bar at x covers x - 0.5 to x + 0.5, and a share is that of the end of its quarter hour, so
    // its point lies on the bar's right edge. The line begins on the left edge of the first bar
    // with the share reached before the range: for a range from 28, quarter 27 is at -0.5 and
    // quarter 28 at 0.5. At midnight it begins at zero.
    if (from > 0 && from <= shares.size())
        line.append({ -0.5, 100.0 * shares.at(from - 1) });
    else if (from == 0)
        line.append({ -0.5, 0.0 });
    // The line stops at the present, while the range may go on to the end of the hour or beyond.
    for (int quarter = from; quarter < std::min<int>(to, int(shares.size())); ++quarter)
        line.append({ quarter - from + 0.5, 100.0 * shares.at(quarter) });

    // The same desks over the same hours, as while prints come in: the values change in place,
    // which takes a fraction of building the plot again with its axes and legend.
    if (m_bars && m_plottedDesks == desks && m_plottedRange == std::pair(from, to)) {
        // The same desks and range mean that sets and values match in number and length, so both
        // can be walked by one index. Values that have not changed are skipped, as each replace()
        // notifies the chart.
        const QList<QBarSet *> sets = m_bars->barSets();
        for (qsizetype desk = 0; desk < sets.size(); ++desk)
            for (qsizetype at = 0; at < values.at(desk).size(); ++at)
                if (sets.at(desk)->at(at) != values.at(desk).at(at))
                    sets.at(desk)->replace(at, values.at(desk).at(at));
        // Replaced as a whole, as the line gains a point when the present moves into the next
        // quarter hour.
        m_share->replace(line);
        // The range is set anew each time because applyNiceNumbers() alters it to get round ticks.
        // It reaches at least 4, as a lower top would put ticks at fractions, which the
        // whole-number labels cannot show.
        m_count->setRange(0, std::max(4, most));
        m_count->applyNiceNumbers();
        return;
    }

    // removeAllSeries() also deletes the series, so m_bars and m_share are invalid until they are
    // set again below. removeAxis() hands the axis back to the caller, which is why each is
    // deleted here; m_count is among them and is replaced too.
    m_chart->removeAllSeries();
    for (QAbstractAxis *axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }
    m_bars = new QStackedBarSeries;
    m_bars->setBarWidth(0.8);
    for (int desk = 0; desk < desks.size(); ++desk) {
        auto *set = new QBarSet(desks.at(desk));
        // The colour follows the desk's place in the list, so the eleventh desk has the first
        // colour again.
        set->setColor(QColor::fromRgba(DeskColours[desk % std::size(DeskColours)]));
        set->setBorderColor(Qt::transparent);
        set->append(values.at(desk));
        m_bars->append(set);
    }
    m_share = new QLineSeries;
    m_share->setName(tr("Share arrived"));
    QPen pen(QColor::fromRgba(ColorClass::textMain));
    pen.setWidthF(2.5);
    m_share->setPen(pen);
    m_share->append(line);
    m_chart->addSeries(m_bars);
    m_chart->addSeries(m_share);

    // The labels stand at the left edge of the bar that begins the hour, not at its centre. For
    // the range 28 to 44, "07:00" is at -0.5, "08:00" at 3.5 and "11:00" at 15.5.
    auto *time = new QCategoryAxis;
    time->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int quarter = from; quarter <= to; quarter += 4)
        time->append(quarterText(quarter % Arrivals::QuartersPerDay), quarter - from - 0.5);
    // Half a step beyond the first and last bar centres, so the outer bars are shown in full
    // width.
    time->setRange(-0.5, to - from - 0.5);
    time->setGridLineVisible(false);
    m_count = new QValueAxis;
    m_count->setRange(0, std::max(4, most));
    m_count->applyNiceNumbers();
    m_count->setLabelFormat(QStringLiteral("%d"));
    m_count->setTitleText(tr("Arrivals"));
    auto *percent = new QValueAxis;
    percent->setRange(0, 100);
    // Six ticks from 0 to 100 give a step of 20 percent.
    percent->setTickCount(6);
    percent->setLabelFormat(QStringLiteral("%d%%"));
    percent->setTitleText(tr("Share arrived"));
    percent->setGridLineVisible(false);
    m_chart->addAxis(time, Qt::AlignBottom);
    m_chart->addAxis(m_count, Qt::AlignLeft);
    m_chart->addAxis(percent, Qt::AlignRight);
    // attachAxis() works only when both the series and the axis are already on the chart. Bars and
    // line share the time axis, but each has its own vertical scale.
    m_bars->attachAxis(time);
    m_bars->attachAxis(m_count);
    m_share->attachAxis(time);
    m_share->attachAxis(percent);
    // Remembered for the next call, which compares them to decide whether the values can be
    // changed in place.
    m_plottedDesks = desks;
    m_plottedRange = { from, to };
}

// Fills one row for each quarter hour of the range. The columns are the time, one for each desk,
// the sum and the share: with three desks, desk 0 is in column 1, the sum in column 4 and the
// share in column 5.
void ArrivalsScreen::showTable(const Shown &shown)
{
    const auto [from, to] = std::pair(shown.from, shown.to);
    const QStringList &desks = m_arrivals->desks();
    const QList<qreal> &shares = shown.shares;
    const QList<QList<int>> &counts = shown.counts;
    QStringList headers { tr("Quarter hour") };
    headers += desks;
    headers.append(tr("All desks"));
    headers.append(tr("Share arrived"));
    // clear() removes the header texts along with the cells, so the headers have to be set after
    // it.
    m_table->clear();
    m_table->setColumnCount(int(headers.size()));
    m_table->setHorizontalHeaderLabels(headers);
    m_table->setRowCount(to - from);
    const QLocale locale;
    for (int quarter = from; quarter < to; ++quarter) {
        const int row = quarter - from;
        // The end of the last quarter hour of the day wraps to midnight: "23:45–00:00".
        m_table->setItem(row, 0,
            new QTableWidgetItem(QStringLiteral("%1–%2").arg(
                quarterText(quarter), quarterText((quarter + 1) % Arrivals::QuartersPerDay))));
        int all = 0;
        for (int desk = 0; desk < desks.size(); ++desk) {
            all += counts.at(desk).at(quarter);
            m_table->setItem(
                row, desk + 1, new QTableWidgetItem(locale.toString(counts.at(desk).at(quarter))));
        }
        m_table->setItem(row, int(desks.size()) + 1, new QTableWidgetItem(locale.toString(all)));
        // Quarter hours after the present have no share yet; their cell is left blank instead of
        // showing a zero.
        m_table->setItem(row, int(desks.size()) + 2,
            new QTableWidgetItem(quarter < shares.size()
                    ? locale.toString(100.0 * shares.at(quarter), 'f', 0) + QLatin1Char('%')
                    : QString()));
    }
}

// The chosen type affects only the list of those not arrived, its title and the export button. The
// table by ticket type and the pace cover all types whatever is chosen.
void ArrivalsScreen::showSide(int ticketType)
{
    const QLocale locale;
    const QList<Arrivals::TicketType> &types = m_arrivals->ticketTypes();
    m_types->setRowCount(int(types.size()));
    for (int row = 0; row < types.size(); ++row) {
        const Arrivals::TicketType &type = types.at(row);
        m_types->setItem(row, 0, new QTableWidgetItem(typeTitle(type.title)));
        m_types->setItem(row, 1, new QTableWidgetItem(locale.toString(type.arrived)));
        m_types->setItem(row, 2, new QTableWidgetItem(locale.toString(type.registered)));
        for (int column = 1; column < 3; ++column)
            m_types->item(row, column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_types->resizeColumnsToContents();
    m_types->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    // takeAt() gives up the layout item, and deleting that does not delete its label. The label is
    // reached through the item, so it has to go first.
    while (QLayoutItem *item = m_pace->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const LabelStyle paceStyle { .pixelSize = 14, .color = QColor::fromRgba(ColorClass::textSub) };
    bool anyPace = false;
    for (int desk = 0; desk < m_arrivals->desks().size(); ++desk) {
        // Desks without a recent arrival get no line; if that is true of all of them, one sentence
        // stands in their place.
        const int pace = m_arrivals->pacePerHour(desk);
        if (pace == 0)
            continue;
        anyPace = true;
        auto *line = styledLabel(
            tr("%1: %2 an hour").arg(m_arrivals->desks().at(desk), locale.toString(pace)), nullptr,
            paceStyle);
        // A desk's name is shown just as it is, even where it looks like rich text.
        line->setTextFormat(Qt::PlainText);
        m_pace->addWidget(line);
    }
    if (!anyPace)
        m_pace->addWidget(
            styledLabel(tr("No arrivals in the last quarter hour"), nullptr, paceStyle));

    m_notArrivedTitle->setText(
        tr("Not yet arrived: %1").arg(locale.toString(m_arrivals->notArrivedCount(ticketType))));
    m_notArrivedModel->show(m_arrivals, ticketType);
    m_export->setEnabled(m_arrivals->notArrivedCount(ticketType) > 0);
}

void ArrivalsScreen::exportNotArrived()
{
    // The button is enabled from the start, so it can be pressed before the first count is done.
    if (!m_arrivals)
        return;
    QFileDialog *dialog = AppUtils::csvSaveDialog(window(), tr("Export CSV"),
        QStringLiteral("exportNotArrivedDialog"),
        CheckinExport::notArrivedFileName(m_log.eventId(), QDate::currentDate()));
    // open() returns at once and the file is chosen later, while refreshes go on. The figures and
    // the ticket type are therefore those at the time of the choice, not those at the click.
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString &path) {
        if (m_arrivals)
            saveNotArrived(path, *m_arrivals, chosenType());
    });
    dialog->open();
}

// The parameters are taken by value because they have to outlive the caller: the path is needed
// again for the message once the saving is done.
QCoro::Task<> ArrivalsScreen::saveNotArrived(QString path, Arrivals arrivals, int ticketType)
{
    const QPointer<ArrivalsScreen> self(this);
    // Fetched while the screen surely exists; the message after the saving goes to this context.
    const UiContextPtr context = AppUtils::contextOf(this);
    // Named first (hacking: GCC 12 and co_await temporaries).
    QCoro::Task<CheckinExport::Result> saving
        = CheckinExport::saveNotArrived(path, std::move(arrivals), ticketType);
    const CheckinExport::Result result = co_await std::move(saving);
    if (!self)
        co_return;
    const QString shown = QDir::toNativeSeparators(path);
    // An empty error text means success, and only then is the number of rows reported.
    if (!result.error.isEmpty())
        showWhileMounted(
            context, tr("Could not export the list to %1: %2").arg(shown, result.error));
    else
        showWhileMounted(context,
            tr("Exported %1 not yet arrived to %2").arg(QLocale().toString(result.rows), shown));
}

} // namespace kavrin::app
