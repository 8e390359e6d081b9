#pragma once

#include <QWidget>

class QComboBox;
class QFrame;

namespace kavrin::app {

class PrinterSetupModel;

// "Select Default Printer": the host's printers to choose from, each with whether it is a label
// printer that takes ZPL or a printer with a driver, or a warning with "Refresh" when the host
// knows none.
class PrinterSelectionSection final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrinterSelectionSection)

public:
    PrinterSelectionSection(PrinterSetupModel &model, QWidget *parent);
    ~PrinterSelectionSection() override;

private:
    void refresh();
    // The queue's name, and how it takes a label once CUPS has told.
    QString choiceText(const QString &printer) const;

    PrinterSetupModel &m_model;
    QComboBox *m_printerCombo;
    QFrame *m_noPrintersBox;
};

} // namespace kavrin::app
