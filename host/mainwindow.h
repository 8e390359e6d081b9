#pragma once

#include <QMainWindow>

namespace kavrin::engine {
class Engine;
}

namespace kavrin::host {

// The one window of the program. Its frame, title and style come from its own description;
// the engine's view fills it without changing that frame.
class MainWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    engine::Engine *engine() const { return m_engine; }

protected:
    // Keeps the window's size and place for the next start.
    void closeEvent(QCloseEvent *event) override;

private:
    engine::Engine *m_engine;
};

} // namespace kavrin::host
