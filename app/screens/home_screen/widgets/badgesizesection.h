#pragma once

#include <QWidget>

class QComboBox;

namespace kavrin::app {

class PrinterSetupModel;

// "Select Badge Size": the three sizes a desk can print.
class BadgeSizeSection final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BadgeSizeSection)

public:
    BadgeSizeSection(PrinterSetupModel &model, QWidget *parent);
    ~BadgeSizeSection() override;

private:
    void refresh();

    PrinterSetupModel &m_model;
    QComboBox *m_badgeSizeCombo;
};

} // namespace kavrin::app
