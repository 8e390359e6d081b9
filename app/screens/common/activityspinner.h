#pragma once

#include "app/app_export.h"

#include <QColor>
#include <QWidget>

class QVariantAnimation;

namespace kavrin::app {

// A small turning arc that says "busy" without a number.
class KAVRIN_APP_EXPORT ActivitySpinner final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActivitySpinner)

public:
    explicit ActivitySpinner(int radius, const QColor &color, QWidget *parent = nullptr);
    ~ActivitySpinner() override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int m_radius;
    QColor m_color;
    qreal m_angle = 0;
    QVariantAnimation *m_animation;
};

} // namespace kavrin::app
