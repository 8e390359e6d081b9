#pragma once

#include "app/app_export.h"

#include <QPushButton>

namespace kavrin::app {

class ActivitySpinner;

// A button that shows a small spinner in place of its text while its operation runs. It keeps
// its text as the accessible name, so a screen reader still knows which button is busy.
class KAVRIN_APP_EXPORT BusyButton : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BusyButton)

public:
    BusyButton(const QString &text, const QColor &spinnerColor, QWidget *parent = nullptr,
        int spinnerRadius = 8);
    ~BusyButton() override;

    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_text;
    bool m_busy = false;
    ActivitySpinner *m_spinner;
};

} // namespace kavrin::app
