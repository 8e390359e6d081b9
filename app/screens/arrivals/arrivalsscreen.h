#pragma once

#include "app/app_export.h"
#include "app/model/arrivals.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

class QChart;
class QChartView;
class QLineSeries;
class QStackedBarSeries;
class QValueAxis;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;
class QTimer;
class QVBoxLayout;

namespace kavrin::app {

class NotArrivedModel;
class PrintLogProvider;
class StateRegistry;
class TicketRegistrationProvider;

// The organiser's picture of the day: arrivals per quarter hour at every desk, the share of the
// registrations arrived, each ticket type's figures, each desk's pace and who has not come yet.
// It follows the prints of this desk and the hub as they come, redrawn at most once a second.
class KAVRIN_APP_EXPORT ArrivalsScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ArrivalsScreen)

public:
    explicit ArrivalsScreen(StateRegistry &registry, QWidget *parent = nullptr);
    ~ArrivalsScreen() override;

    // Redraws at once rather than within the second; for tests and the screenshots.
    void refreshNow();
    // The figures shown, once the first are made.
    const std::optional<Arrivals> &shown() const { return m_arrivals; }

Q_SIGNALS:
    // New figures are on the screen.
    void shownChanged();

private:
    void scheduleRefresh();
    QCoro::Task<> refresh();
    struct Shown;
    static Shown shownOf(const Arrivals &arrivals, int ticketType);
    void showFigures();
    void showTicketTypes();
    void showPlot(const Shown &shown);
    void showTable(const Shown &shown);
    void showSide(int ticketType);
    void exportNotArrived();
    QCoro::Task<> saveNotArrived(QString path, Arrivals arrivals, int ticketType);
    int chosenType() const;

    TicketRegistrationProvider &m_registrations;
    PrintLogProvider &m_log;
    std::optional<Arrivals> m_arrivals;
    QTimer *m_throttle;
    bool m_refreshing = false;
    bool m_again = false;
    QLabel *m_summary;
    QComboBox *m_type;
    QChart *m_chart;
    QChartView *m_chartView;
    // What the plot shows now, to change its values in place while these stay.
    QStackedBarSeries *m_bars = nullptr;
    QLineSeries *m_share = nullptr;
    QValueAxis *m_count = nullptr;
    QStringList m_plottedDesks;
    std::pair<int, int> m_plottedRange;
    QTableWidget *m_table;
    QTableWidget *m_types;
    QVBoxLayout *m_pace;
    QLabel *m_notArrivedTitle;
    NotArrivedModel *m_notArrivedModel;
    QTableView *m_notArrived;
    QPushButton *m_export;
};

} // namespace kavrin::app
