#pragma once

#include "app/app_export.h"
#include "app/models/printersetupmodel.h"
#include "app/screens/common/overlaydialog.h"

class QLabel;
class QPushButton;

namespace kavrin::app {

class BusyButton;
class StateRegistry;

// Where the desk picks the print queue and the badge size, connects the host to that queue,
// tries it with a test label, and saves the choice for this computer.
class KAVRIN_APP_EXPORT PrinterSetupDialog final : public OverlayDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrinterSetupDialog)

public:
    PrinterSetupDialog(StateRegistry &registry, QWidget *window);
    ~PrinterSetupDialog() override;

    bool isInitialized() const { return m_model.isInitialized(); }
    std::optional<QString> selectedPrinter() const { return m_model.selectedPrinter(); }
    std::optional<BadgeLayout> selectedBadgeLayout() const { return m_model.selectedBadgeLayout(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildBody();
    QWidget *buildActions();
    QWidget *buildDesignRow(QWidget *parent);
    QWidget *buildTestLabel(QWidget *parent);
    void refresh();
    void save();

    StateRegistry &m_registry;
    PrinterSetupModel m_model;
    bool m_started = false;

    QWidget *m_loadingView = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_actionRow = nullptr;
    BusyButton *m_connectButton = nullptr;
    BusyButton *m_saveButton = nullptr;
    QWidget *m_testRow = nullptr;
    BusyButton *m_testButton = nullptr;
    QLabel *m_testText = nullptr;
};

} // namespace kavrin::app
