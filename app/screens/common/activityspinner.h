#pragma once

#include "app/app_export.h"

#include <QColor>
#include <QWidget>

#include <optional>

class QVariantAnimation;

namespace kavrin::app {

// A small turning arc that says "busy" without a number, or, given how much of the work is done,
// a still arc that fills the ring from the top as it goes.
class KAVRIN_APP_EXPORT ActivitySpinner final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActivitySpinner)

public:
    explicit ActivitySpinner(int radius, const QColor &color, QWidget *parent = nullptr);
    ~ActivitySpinner() override;

    QSize sizeHint() const override;
    // From 0 to 1; absent turns the arc again.
    void setFraction(std::optional<qreal> fraction);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int m_radius;
    QColor m_color;
    qreal m_angle = 0;
    std::optional<qreal> m_fraction;
    QVariantAnimation *m_animation;
};

} // namespace kavrin::app
