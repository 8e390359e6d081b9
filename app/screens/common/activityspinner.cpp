/*
 * Draws a faint ring with an arc over it, either turning or showing a fraction. The animation
 * feeds m_angle and runs only while the widget is visible and no fraction is set; setFraction,
 * showEvent and hideEvent keep to that rule between them.
 */
#include "app/screens/common/activityspinner.h"

#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

namespace kavrin::app {

ActivitySpinner::ActivitySpinner(int radius, const QColor &color, QWidget *parent)
    : QWidget(parent)
    , m_radius(radius)
    , m_color(color)
    , m_animation(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("activitySpinner"));
    setAccessibleName(tr("Loading"));
    setFixedSize(sizeHint());
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(360.0);
    m_animation->setDuration(900);
    // Loops until stopped, one turn every 900 ms.
    m_animation->setLoopCount(-1);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_angle = value.toReal();
        update();
    });
}

ActivitySpinner::~ActivitySpinner() = default;

QSize ActivitySpinner::sizeHint() const
{
    return QSize(2 * m_radius + 4, 2 * m_radius + 4);
}

void ActivitySpinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal stroke = qMax(2.0, m_radius / 4.0);
    // Radius 10 gives a 24-pixel widget and a stroke of 2.5; the inset keeps the stroke and its
    // round caps inside.
    const QRectF circle = QRectF(rect()).adjusted(stroke, stroke, -stroke, -stroke);
    QColor track = m_color;
    track.setAlphaF(0.25f);
    painter.setPen(QPen(track, stroke));
    painter.drawEllipse(circle);
    painter.setPen(QPen(m_color, stroke, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. Starting at 90 *
    // 16 and sweeping negatively fills clockwise from the top: 0.25 sweeps -1440.
    if (m_fraction)
        painter.drawArc(circle, 90 * 16, -int(std::clamp(*m_fraction, 0.0, 1.0) * 360 * 16));
    else
        painter.drawArc(circle, int(-m_angle * 16), 100 * 16);
}

void ActivitySpinner::setFraction(std::optional<qreal> fraction)
{
    if (fraction == m_fraction)
        return;
    m_fraction = fraction;
    // While hidden, the animation is left stopped for showEvent to start.
    if (m_fraction)
        m_animation->stop();
    else if (isVisible())
        m_animation->start();
    update();
}

void ActivitySpinner::showEvent(QShowEvent *event)
{
    if (!m_fraction)
        m_animation->start();
    QWidget::showEvent(event);
}

void ActivitySpinner::hideEvent(QHideEvent *event)
{
    m_animation->stop();
    QWidget::hideEvent(event);
}

} // namespace kavrin::app
