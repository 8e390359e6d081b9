#pragma once

#include <QWidget>

class QToolButton;

namespace kavrin::app {

// The scanner's dark bar: back, the title, "Setup Printer", "Refresh", and the torch and camera
// buttons while a camera runs.
class ScannerAppBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScannerAppBar)

public:
    explicit ScannerAppBar(QWidget *parent = nullptr);
    ~ScannerAppBar() override;

    // What the camera offers now; buttons for what it lacks are hidden.
    void setCameraControls(bool shown, bool hasTorch, bool torchOn, bool canSwitch, bool front);

Q_SIGNALS:
    void backRequested();
    void printerRequested();
    void refreshRequested();
    void torchRequested();
    void switchRequested();

private:
    QToolButton *m_torch;
    QToolButton *m_switch;
};

} // namespace kavrin::app
