#pragma once

#include "app/app_export.h"
#include "app/clients/printer/zebraprinterservice.h"
#include "app/desk/batchprinting.h"
#include "app/model/batchselection.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace kavrin::app {

class PrinterProvider;
class PrintLogProvider;
class StateRegistry;
class TicketRegistrationProvider;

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

    // A batch larger than this is asked about once more.
    static constexpr int AskAbove = 50;

    // "Printing 120 of 412 · about 40 s left", or how the batch ended.
    QString progressText() const;

private:
    BatchSelection selection() const;
    bool onePerPage() const;
    void fillTicketTypes();
    // The count and the printer line for the choices as they stand.
    void showChoices();
    QCoro::Task<> askLayout();
    void showProgress();
    void start();
    QCoro::Task<> startBatch();

    TicketRegistrationProvider &m_registrations;
    PrintLogProvider &m_log;
    PrinterProvider &m_printer;
    BatchPrinting &m_batch;
    std::optional<BatchLayout> m_layout;
    QComboBox *m_which;
    QComboBox *m_order;
    QComboBox *m_sheets;
    QLabel *m_sheetsLabel = nullptr;
    bool m_driverQueue = false;
    QLabel *m_printerLine;
    QLabel *m_count;
    QPushButton *m_start;
    QPushButton *m_setup;
    QLabel *m_progressText;
    QProgressBar *m_progressBar;
    QPushButton *m_cancel;
    int m_selected = 0;
    // The finished batch whose result was put aside when another choice was made: it is not the
    // result of what is chosen now.
    std::optional<BatchPrinting::Progress> m_putAside;
};

} // namespace kavrin::app
