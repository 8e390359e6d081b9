#pragma once

#include <QWidget>

namespace kavrin::app {

// "Printer Setup Guide": three numbered steps for adding a printer to the system.
class PrinterSetupGuide final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrinterSetupGuide)

public:
    explicit PrinterSetupGuide(QWidget *parent);
    ~PrinterSetupGuide() override;
};

} // namespace kavrin::app
