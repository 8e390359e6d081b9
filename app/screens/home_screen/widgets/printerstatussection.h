#pragma once

#include <QFrame>

class QLabel;

namespace kavrin::app {

class PrinterSetupModel;

// "Printer Status": what the host last reported, shown only once it has reported something.
class PrinterStatusSection final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrinterStatusSection)

public:
    PrinterStatusSection(PrinterSetupModel &model, QWidget *parent);
    ~PrinterStatusSection() override;

private:
    void refresh();
    QWidget *addRow(const QString &name, QLabel *&value, const QString &objectName);

    PrinterSetupModel &m_model;
    QLabel *m_connectedValue = nullptr;
    QWidget *m_printerRow = nullptr;
    QLabel *m_printerValue = nullptr;
    QWidget *m_errorRow = nullptr;
    QLabel *m_errorValue = nullptr;
};

} // namespace kavrin::app
