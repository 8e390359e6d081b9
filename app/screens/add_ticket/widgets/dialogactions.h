#pragma once

#include <QWidget>

class QPushButton;

namespace kavrin::app {

class BusyButton;

// "Cancel" and "Add Member", both disabled while a member is posted.
class DialogActions final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DialogActions)

public:
    explicit DialogActions(QWidget *parent = nullptr);
    ~DialogActions() override;

    void setBusy(bool busy);
    QPushButton *cancelButton() const { return m_cancel; }
    BusyButton *submitButton() const { return m_submit; }

private:
    QPushButton *m_cancel;
    BusyButton *m_submit;
};

} // namespace kavrin::app
