#pragma once

#include "app/app_export.h"
#include "app/clients/printer/zebraprinterservice.h"
#include "app/desk/batchprinting.h"
#include "app/model/batchselection.h"
#include "app/state/changenotifier.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <optional>

namespace kavrin::app {

class PrinterProvider;
class PrintLogProvider;
class TicketRegistrationProvider;

// The batch page without its widgets: which badges are chosen and how many, how they go to the
// setup's printer, whether a batch can start, and the batch's progress in words. The batch
// itself is the desk's (`BatchPrinting`): it goes on when the page is left.
class KAVRIN_APP_EXPORT PrintBadgesModel final : public ChangeNotifier
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrintBadgesModel)

public:
    // A batch larger than this is asked about once more.
    static constexpr int AskAbove = 50;

    struct TicketType
    {
        QString id;
        QString title;
    };

    PrintBadgesModel(TicketRegistrationProvider &registrations, PrintLogProvider &log,
        PrinterProvider &printer, BatchPrinting &batch, QObject *parent = nullptr);
    ~PrintBadgesModel() override;

    // Each ticket type of the registrations once, by its title, in the order they first come.
    const QList<TicketType> &ticketTypes() const { return m_ticketTypes; }
    const BatchSelection &selection() const { return m_selection; }
    void choose(BatchSelection selection);
    // On a driver queue: sheets of its paper, or one badge on each page. Nothing on a raw one.
    QStringList paperChoices() const;
    void chooseOnePerPage(bool onePerPage);
    // Staff who choose again are setting up the next batch: the last one's result goes.
    void putResultAside();

    // How many badges the choices select: "No badges", "1 badge", "412 badges".
    int selected() const { return m_selected; }
    QString countText() const;
    // The setup's queue, or nothing before a printer is set up.
    std::optional<QString> queue() const;
    // "3 x 1.5 inches on Zebra_Desk", or why nothing can print.
    QString printerText() const;
    bool canStart() const;
    // A batch this large is confirmed first.
    bool asksFirst() const { return m_selected > AskAbove; }

    bool isRunning() const { return m_batch.isRunning(); }
    const BatchPrinting::Progress &progress() const { return m_batch.progress(); }
    // The progress is of what is chosen now: it shows.
    bool showsProgress() const;
    // "Printing 120 of 412 · about 40 s left", or how the batch ended.
    QString progressText() const;

    // The chosen badges, picked off the UI thread, to the setup's printer.
    QCoro::Task<> start();
    void cancel() { m_batch.cancel(); }

Q_SIGNALS:
    void ticketTypesChanged();

private:
    void readTicketTypes();
    void count();
    QCoro::Task<> askLayout();

    TicketRegistrationProvider &m_registrations;
    PrintLogProvider &m_log;
    PrinterProvider &m_printer;
    BatchPrinting &m_batch;
    QList<TicketType> m_ticketTypes;
    BatchSelection m_selection;
    bool m_onePerPage = false;
    std::optional<BatchLayout> m_layout;
    int m_selected = 0;
    // The badges are being picked: the batch has not started yet.
    bool m_starting = false;
    // The finished batch whose result was put aside when another choice was made: it is not the
    // result of what is chosen now.
    std::optional<BatchPrinting::Progress> m_putAside;
    QTimer m_recount;
};

} // namespace kavrin::app
