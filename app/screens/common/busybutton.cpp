/*
 * A push button that swaps its text for a spinner and is disabled while busy.
 */
#include "app/screens/common/busybutton.h"

#include "app/screens/common/activityspinner.h"

namespace kavrin::app {

BusyButton::BusyButton(
    const QString &text, const QColor &spinnerColor, QWidget *parent, int spinnerRadius)
    : QPushButton(text, parent)
    , m_text(text)
    , m_spinner(new ActivitySpinner(spinnerRadius, spinnerColor, this))
{
    setAccessibleName(text);
    m_spinner->hide();
}

BusyButton::~BusyButton() = default;

void BusyButton::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    setEnabled(!busy);
    // The text comes back from the constructor's copy, so one set elsewhere does not survive a
    // busy spell.
    setText(busy ? QString() : m_text);
    m_spinner->setVisible(busy);
    m_spinner->move(rect().center() - m_spinner->rect().center());
}

void BusyButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    // The spinner is in no layout, so each resize has to centre it again.
    m_spinner->move(rect().center() - m_spinner->rect().center());
}

} // namespace kavrin::app
