#pragma once

#include "app/app_export.h"
#include "app/core/constants/badgelayout.h"

#include <QDialog>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;

namespace kavrin::app {

class BusyButton;
class StateRegistry;

// Where the desk picks the print queue and the badge size for this run, connects the host to
// that queue, and saves the choice. Nothing here is written to disk.
class KAVRIN_APP_EXPORT PrinterSetupDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrinterSetupDialog)

public:
    PrinterSetupDialog(StateRegistry &registry, QWidget *window);
    ~PrinterSetupDialog() override;

    bool isInitialized() const { return m_isInitialized; }
    std::optional<QString> selectedPrinter() const { return m_selectedPrinter; }
    std::optional<BadgeLayout> selectedBadgeLayout() const { return m_selectedBadgeLayout; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCoro::Task<> initializeZebraPrinter();
    QCoro::Task<> checkPrinterStatus();
    QCoro::Task<> connectToPrinter();
    void savePrinterSetup();

    void buildUi();
    QWidget *buildPrinterSection();
    QWidget *buildBadgeSizeSection();
    QWidget *buildStatusSection();
    QWidget *buildGuideSection();
    void refresh();
    void refreshStatus();
    void fitToWindow();
    void fitBody();
    bool actionsShown() const;

    StateRegistry &m_registry;

    bool m_isInitialized = false;
    bool m_isConnecting = false;
    bool m_isSaving = false;
    QStringList m_availablePrinters;
    std::optional<QString> m_selectedPrinter;
    QVariantMap m_printerStatus;
    std::optional<QString> m_defaultPrinter;
    std::optional<BadgeLayout> m_selectedBadgeLayout;
    bool m_started = false;

    QFrame *m_card = nullptr;
    QWidget *m_header = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_loadingView = nullptr;
    QWidget *m_content = nullptr;
    QComboBox *m_printerCombo = nullptr;
    QFrame *m_noPrintersBox = nullptr;
    QComboBox *m_badgeSizeCombo = nullptr;
    QWidget *m_statusSection = nullptr;
    QLabel *m_connectedValue = nullptr;
    QWidget *m_printerRow = nullptr;
    QLabel *m_printerValue = nullptr;
    QWidget *m_errorRow = nullptr;
    QLabel *m_errorValue = nullptr;
    QWidget *m_actionRow = nullptr;
    QPushButton *m_cancelButton = nullptr;
    BusyButton *m_connectButton = nullptr;
    BusyButton *m_saveButton = nullptr;
};

} // namespace kavrin::app
