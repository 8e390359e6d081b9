#pragma once

#include "app/app_export.h"
#include "app/models/printbadgesmodel.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace kavrin::app {

class StateRegistry;

// Prints many badges before the doors open: which ones, in which order, how they go to the
// printer, then the batch's progress with a way to stop it. A batch goes on when staff leave
// the page; coming back shows it.
class KAVRIN_APP_EXPORT PrintBadgesScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrintBadgesScreen)

public:
    explicit PrintBadgesScreen(StateRegistry &registry, QWidget *parent = nullptr);
    ~PrintBadgesScreen() override;

private:
    // The choices as the boxes stand, to the model.
    void choose();
    void fillTicketTypes();
    void refresh();
    void start();

    PrintBadgesModel m_model;
    QComboBox *m_which;
    QComboBox *m_order;
    QComboBox *m_sheets;
    QLabel *m_sheetsLabel = nullptr;
    QLabel *m_printerLine;
    QLabel *m_count;
    QPushButton *m_start;
    QPushButton *m_setup;
    QLabel *m_progressText;
    QProgressBar *m_progressBar;
    QPushButton *m_cancel;
};

} // namespace kavrin::app
