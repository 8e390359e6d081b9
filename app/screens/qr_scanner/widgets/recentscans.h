#pragma once

#include "app/models/qrscannermodel.h"

#include <QListWidget>

namespace kavrin::app {

// The last ten scans of this visit to the scanner, newest first: time, name and outcome. Return
// or a click on a scan whose registration was found opens it.
class RecentScans final : public QListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecentScans)

public:
    static constexpr int Kept = 10;

    explicit RecentScans(QWidget *parent = nullptr);
    ~RecentScans() override;

    void add(const ScanResult &result);
    // Shows again what became of each badge sent, as `stateOf` tells it by registration.
    void showPrintStates(
        const std::function<std::optional<PrintRecord::State>(const QString &)> &stateOf);
    // The scans shown, newest first.
    const QList<ScanResult> &scans() const { return m_scans; }
    // "10:32, José Álvarez, badge printed".
    static QString spokenText(const ScanResult &result);

Q_SIGNALS:
    void openRequested(const kavrin::app::TicketRegistrationList &registration);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void open(int row);
    void showScan(QListWidgetItem *item, const ScanResult &result);

    QList<ScanResult> m_scans;
};

} // namespace kavrin::app
