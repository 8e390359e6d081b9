/*
 * Keeps the state behind a printer dialog: it loads the host's queues, holds the chosen queue and
 * badge size, connects, follows a test label and hands the choice over for saving. Loading runs in
 * steps, first the list and the default, then the kind of each queue, then the status, and
 * listeners are notified after each step, so the dialog fills up gradually. The slow work runs in
 * coroutines that may resume after the dialog has closed, so they hold a QPointer to the model and
 * test it after a wait before they touch a member. Outcomes reach the dialog as change
 * notifications and as message texts.
 */
#include "app/models/printersetupmodel.h"

#include "app/clients/printer/zebraprinterservice.h"
#include "app/core/utils/applog.h"
#include "app/core/utils/waitwhilealive.h"
#include "app/desk/kavrinservice.h"
#include "app/state/printerprovider.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QPointer>

namespace kavrin::app {

// The service is kept by reference, so it has to outlive the model.
PrinterSetupModel::PrinterSetupModel(
    ZebraPrinterService &printer, BadgeSize badgeSize, QObject *parent)
    : ChangeNotifier(parent)
    , m_printer(printer)
    , m_badgeSize(badgeSize)
{ }

PrinterSetupModel::~PrinterSetupModel() = default;

QStringList PrinterSetupModel::printerChoices() const
{
    QStringList unique;
    // The list is searched by hand because a set would lose the order in which the names came.
    for (const QString &name : m_availablePrinters) {
        if (!unique.contains(name))
            unique.append(name);
    }
    return unique;
}

std::optional<printerchannel::QueueKind> PrinterSetupModel::queueKind(const QString &printer) const
{
    // Nothing is returned both before the kinds have been loaded and for a name that was not among
    // them, so a caller cannot tell the two apart.
    const auto it = m_queueKinds.constFind(printer);
    if (it == m_queueKinds.cend())
        return std::nullopt;
    return *it;
}

bool PrinterSetupModel::hasPrinter() const
{
    // An empty default name counts as no default.
    return m_selectedPrinter.has_value() || (m_defaultPrinter && !m_defaultPrinter->isEmpty());
}

std::optional<QString> PrinterSetupModel::statusText(const QString &key) const
{
    const auto it = m_printerStatus.constFind(key);
    if (it == m_printerStatus.cend())
        return std::nullopt;
    if (it->typeId() == QMetaType::Bool)
        return it->toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (it->isNull())
        return QStringLiteral("null");
    return it->toString();
}

bool PrinterSetupModel::isConnected() const
{
    const QVariant connected = m_printerStatus.value(QStringLiteral("connected"));
    // The type is tested as well because toBool() would also accept the text "true" or the number
    // 1; only a real boolean counts as connected.
    return connected.typeId() == QMetaType::Bool && connected.toBool();
}

void PrinterSetupModel::selectPrinter(const QString &name)
{
    m_selectedPrinter = name;
    notifyListeners();
}

void PrinterSetupModel::selectBadgeLayout(BadgeLayout layout)
{
    m_selectedBadgeLayout = layout;
    notifyListeners();
}

QCoro::Task<> PrinterSetupModel::initializeZebraPrinter()
{
    const QPointer<PrinterSetupModel> self(this);
    // A refresh goes back to "not initialized" until the new list and default are in. When
    // initialize() answers false it stays so, without a message.
    m_isInitialized = false;
    notifyListeners();

    QString failure;
    try {
        const bool ready = co_await m_printer.initialize();
        if (!self || !ready)
            co_return;
        const QStringList printers = co_await self->m_printer.getAvailablePrinters();
        if (!self)
            co_return;
        const std::optional<QString> defaultPrinter = co_await self->m_printer.getDefaultPrinter();
        if (!self)
            co_return;

        // These values are set together, after both answers have come, so that listeners do not
        // see a new list beside an old default.
        self->m_isInitialized = true;
        self->m_availablePrinters = printers;
        self->m_defaultPrinter = defaultPrinter;
        // A saved queue CUPS no longer has is not offered.
        if (self->m_selectedPrinter && !printers.contains(*self->m_selectedPrinter))
            self->m_selectedPrinter.reset();
        // A choice still on the list stays. Otherwise the host's default is taken, and failing
        // that the first printer: with no choice, no default and the printers "B" and "C", "B" is
        // selected. With no printers at all the selection stays empty.
        if (!self->m_selectedPrinter) {
            if (defaultPrinter && !defaultPrinter->isEmpty())
                self->m_selectedPrinter = defaultPrinter;
            else if (!printers.isEmpty())
                self->m_selectedPrinter = printers.first();
        }
        // With NotChosen the size stays empty, so canConnectOrSave() is false unless a size is
        // selected explicitly.
        if (self->m_badgeSize == BadgeSize::Chosen && !self->m_selectedBadgeLayout)
            self->m_selectedBadgeLayout = BadgeLayout::size3x1_5;
        self->notifyListeners();

        // The list is shown first; what kind each queue is follows when CUPS has told.
        const QHash<QString, printerchannel::QueueKind> kinds
            = co_await self->m_printer.getQueueKinds();
        if (!self)
            co_return;
        // A failure while asking for the kinds is reported as an initializing error, but the list
        // shown before it stays and the model remains initialized.
        self->m_queueKinds = kinds;
        self->notifyListeners();

        // This handles its own standard exceptions, so a failed status query is not reported as a
        // failed initialization.
        co_await self->checkPrinterStatus();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    // A null string means that no exception came. Testing isNull() instead of isEmpty() keeps an
    // exception with an empty text reported.
    if (self && !failure.isNull())
        Q_EMIT self->message(tr("Error initializing Zebra printer: %1").arg(failure));
}

QCoro::Task<> PrinterSetupModel::checkPrinterStatus()
{
    const QPointer<PrinterSetupModel> self(this);
    try {
        const QVariantMap status = co_await m_printer.getPrinterStatus();
        if (!self)
            co_return;
        self->m_printerStatus = status;
        self->notifyListeners();
    } catch (const std::exception &error) {
        // The last known status stays in place, and staff get no message about the failed query.
        qCDebug(lcApp).noquote() << QStringLiteral("Error checking printer status: ")
                + QString::fromUtf8(error.what());
    }
}

QCoro::Task<> PrinterSetupModel::connectToPrinter()
{
    if (!m_selectedPrinter) {
        Q_EMIT message(tr("Please select a printer first"));
        co_return;
    }
    const QPointer<PrinterSetupModel> self(this);
    // The name is copied because another printer may be selected during the wait; the messages
    // then still name the one that was tried.
    const QString printer = *m_selectedPrinter;
    m_isConnecting = true;
    notifyListeners();

    QString failure;
    try {
        const bool connected = co_await m_printer.connectToPrinter(printer);
        if (!self)
            co_return;
        if (connected) {
            Q_EMIT self->message(tr("Connected to %1").arg(printer));
            // The status is read again while isConnecting() is still true, so the dialog stays
            // busy until the new status is there.
            co_await self->checkPrinterStatus();
        } else {
            Q_EMIT self->message(tr("Failed to connect to %1").arg(printer));
        }
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    // Success, refusal and a caught exception all come through here to clear the connecting flag.
    // A new early return for a living model would leave the dialog busy.
    if (!self)
        co_return;
    if (!failure.isNull())
        Q_EMIT self->message(tr("Error connecting to printer: %1").arg(failure));
    self->m_isConnecting = false;
    self->notifyListeners();
}

QString PrinterSetupModel::testLabelText() const
{
    switch (m_testLabel) {
    case TestLabel::None:
        return {};
    case TestLabel::Sending:
        return tr("Sending a test label to “%1”…").arg(m_testQueue);
    case TestLabel::Waiting:
        return tr("Test label sent to “%1” · waiting for the printer").arg(m_testQueue);
    case TestLabel::QueueStopped:
        return tr("The queue “%1” is stopped: the test label waits until it is resumed")
            .arg(m_testQueue);
    case TestLabel::Held:
        return tr("The queue “%1” holds the test label back").arg(m_testQueue);
    case TestLabel::Printed:
        return tr("Test label printed on “%1”: check that it fits the labels in the printer")
            .arg(m_testQueue);
    case TestLabel::NotPrinted:
        return tr("The test label did not print on “%1”").arg(m_testQueue);
    case TestLabel::NoAnswer:
        return tr("“%1” has not printed the test label yet: check the printer").arg(m_testQueue);
    }
    return {};
}

LabelLayout PrinterSetupModel::testLabelLayout(
    const QString &queue, BadgeLayout layout, const QDateTime &at)
{
    // Laid out as a badge of that size, so that what comes out shows whether the stock fits.
    TicketRegistrationList label;
    label.id = QStringLiteral("KAVRIN-TEST");
    label.fullName = tr("Test Label");
    label.formattedTicketNumber = QLocale().toString(at, QLocale::ShortFormat);
    // For the queue "Zebra_Desk" this reads "Zebra_Desk · " followed by the label of the size. It
    // is set both as the ticket title and as the company.
    const QString detail = queue + QStringLiteral(" · ") + displayLabel(layout);
    label.ticket = Ticket { .id = {}, .title = detail, .thumbnail = {} };
    FormData form;
    form.company = detail;
    label.formData = std::move(form);
    return KavrinService::badgeLabel(label, layout);
}

QCoro::Task<> PrinterSetupModel::printTestLabel(TestLabelTiming timing)
{
    // The default printer is enough here, while connecting and saving insist on a selected one.
    const std::optional<QString> queue = m_selectedPrinter ? m_selectedPrinter : m_defaultPrinter;
    if (!queue || queue->isEmpty()) {
        Q_EMIT message(tr("Please select a printer first"));
        co_return;
    }
    const QPointer<PrinterSetupModel> self(this);
    // Each call takes the next number. If a second test starts while the first is waiting, the
    // counter goes from 1 to 2; the first finds that its 1 no longer matches and stops without
    // changing the state.
    const int run = ++m_testRun;
    // A newer test label, or the dialog gone, ends this one's following.
    const auto current = [&self, run] { return self && self->m_testRun == run; };
    // Listeners hear only of a changed state, so polling does not redraw the dialog for the same
    // answer. It uses the model without a test, so current() has to be checked after each wait
    // before calling it.
    const auto show = [&self](TestLabel state) {
        if (self->m_testLabel != state) {
            self->m_testLabel = state;
            self->notifyListeners();
        }
    };
    m_testQueue = *queue;
    show(TestLabel::Sending);

    // Where no size is chosen, as in the QR-only dialog, the test uses the size that loading would
    // preselect.
    LabelLayout label = testLabelLayout(*queue,
        m_selectedBadgeLayout.value_or(BadgeLayout::size3x1_5), QDateTime::currentDateTime());
    const PrintResult job
        = co_await m_printer.printLabelJob(std::move(label), *queue, tr("Kavrin test label"));
    if (!current())
        co_return;
    if (!job.accepted()) {
        show(TestLabel::NotPrinted);
        co_return;
    }
    // A host that cannot name its jobs can say no more than that the label was taken.
    if (job.jobId <= 0) {
        show(TestLabel::Printed);
        co_return;
    }
    show(TestLabel::Waiting);
    // The clock starts once the job is accepted, so the time for sending does not count. With the
    // default timing of 250 ms and 30 s there are at most about 120 polls, fewer when the answers
    // are slow.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timing.giveUp.count()) {
        if (!co_await waitWhileAlive(self, timing.poll) || !current())
            co_return;
        const QList<int> ids { job.jobId };
        const std::optional<QueueReport> report
            = co_await self->m_printer.followJobs(*queue, ids, true);
        if (!current())
            co_return;
        // No report says nothing about the job: the text shown stays and the next round asks
        // again, until the time is up.
        if (!report)
            continue;
        using printerchannel::JobState;
        // An empty state equals none of the states compared below, so such a job is judged by its
        // queue alone.
        const std::optional<JobState> state = report->jobState(job.jobId);
        if (state == JobState::Completed) {
            show(TestLabel::Printed);
            co_return;
        }
        // Completion is tested before this, so a finished job counts as printed even when the
        // report is not marked as known.
        if (state == JobState::Cancelled || state == JobState::Aborted || !report->known) {
            show(TestLabel::NotPrinted);
            co_return;
        }
        // A held job is named before a stopped queue when both apply. The state can also go back
        // to Waiting, for instance when the queue is resumed.
        if (state == JobState::Held)
            show(TestLabel::Held);
        else if (report->isStopped())
            show(TestLabel::QueueStopped);
        else
            show(TestLabel::Waiting);
    }
    // A stopped queue or a held job already says why; only a queue that seems to run but does
    // not print the label is reported as silent.
    if (m_testLabel == TestLabel::Waiting)
        show(TestLabel::NoAnswer);
}

bool PrinterSetupModel::savePrinterSetup(PrinterProvider &printers)
{
    if (!m_selectedPrinter) {
        Q_EMIT message(tr("Please select a printer first"));
        return false;
    }
    if (!m_selectedBadgeLayout) {
        Q_EMIT message(tr("Please select a badge size"));
        return false;
    }
    // Saving runs without a suspension, so the flag is seen only by listeners called from here.
    // The result turns true only after saveSetup() has returned without throwing.
    m_isSaving = true;
    notifyListeners();
    bool saved = false;
    try {
        printers.saveSetup(*m_selectedBadgeLayout, *m_selectedPrinter);
        Q_EMIT message(tr("Printer setup saved successfully!"));
        saved = true;
    } catch (const std::exception &error) {
        Q_EMIT message(tr("Error saving printer setup: %1").arg(QString::fromUtf8(error.what())));
    }
    m_isSaving = false;
    notifyListeners();
    return saved;
}

} // namespace kavrin::app
