#pragma once

#include <QFrame>

class QBoxLayout;
class QLabel;
class QPushButton;

namespace kavrin::app {

class PrintJobs;
class StateRegistry;
struct PrinterProblem;

// The printer that holds this desk's badges back, said where staff are: why, how many badges
// wait, and what they can do about it. It shows only while there is a problem, and goes by
// itself once the labels come out again.
class PrinterProblemBar final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrinterProblemBar)

public:
    explicit PrinterProblemBar(PrintJobs &jobs, QWidget *parent = nullptr);
    ~PrinterProblemBar() override;

    // "Printer stopped: out of labels · 2 badges waiting", or "Printer not responding · ...".
    static QString textOf(const PrinterProblem &problem);
    // A bar for the desk's print jobs in a row of `layout` with `margins`, which takes no room
    // while the printer prints. Nothing where the registry follows no print jobs.
    static void addTo(QBoxLayout *layout, StateRegistry &registry, const QMargins &margins);

private:
    void rebuild();

    PrintJobs &m_jobs;
    QLabel *m_text;
    QLabel *m_refused;
    QPushButton *m_cancel;
    QPushButton *m_resume;
    QPushButton *m_release;
};

} // namespace kavrin::app
