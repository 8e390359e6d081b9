#pragma once

#include <QWidget>

class QComboBox;
class QFrame;

namespace kavrin::app {

class PrinterSetupModel;

// "Select Default Printer": the host's printers to choose from, or a warning with "Refresh"
// when the host knows none.
class PrinterSelectionSection final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrinterSelectionSection)

public:
    PrinterSelectionSection(PrinterSetupModel &model, QWidget *parent);
    ~PrinterSelectionSection() override;

private:
    void refresh();

    PrinterSetupModel &m_model;
    QComboBox *m_printerCombo;
    QFrame *m_noPrintersBox;
};

} // namespace kavrin::app
