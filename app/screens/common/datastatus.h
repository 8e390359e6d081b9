#pragma once

#include "app/app_export.h"

#include <QWidget>

#include <optional>

class QLabel;
namespace kavrin::app {

class ActivitySpinner;
// One line on the state of the registration data.
class KAVRIN_APP_EXPORT DataStatus final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DataStatus)

public:
    explicit DataStatus(QWidget *parent = nullptr);
    ~DataStatus() override;

    enum class State
    {
        Loading,
        NoData,
        Loaded
    };
    void setState(State state, qsizetype count = 0);
    // Loading, with how many registrations have come and of how many, once that is known.
    void setProgress(qint64 received, std::optional<qint64> total);
    QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void show(State state, const QString &message);

    State m_state = State::NoData;
    QLabel *m_icon;
    ActivitySpinner *m_spinner;
    QLabel *m_text;
};

} // namespace kavrin::app
