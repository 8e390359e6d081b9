#include "app/screens/print_badges/printbadgesscreen.h"

#include "app/core/utils/backgroundtask.h"
#include "app/core/utils/detachedtask.h"
#include "app/desk/batchprinting.h"
#include "app/desk/printlogprovider.h"
#include "app/screens/badge_display/widgets/badgeappbar.h"
#include "app/screens/common/apputils.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/navigator.h"
#include "app/screens/common/printerproblembar.h"
#include "app/screens/common/styledlabel.h"
#include "app/screens/common/theme.h"
#include "app/screens/print_badges/startbatchdialog.h"
#include "app/state/printerprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

namespace kavrin::app {
namespace {

using State = BatchPrinting::State;

QString badgeCount(int count)
{
    if (count == 0)
        return PrintBadgesScreen::tr("No badges");
    if (count == 1)
        return PrintBadgesScreen::tr("1 badge");
    return PrintBadgesScreen::tr("%Ln badges", nullptr, count);
}

QString timeLeft(std::chrono::seconds left)
{
    if (left.count() < 60)
        return PrintBadgesScreen::tr("%1 s", "seconds left").arg(left.count());
    return PrintBadgesScreen::tr("%1 min", "minutes left").arg((left.count() + 59) / 60);
}

} // namespace

PrintBadgesScreen::PrintBadgesScreen(StateRegistry &registry, QWidget *parent)
    : QWidget(parent)
    , m_registrations(registry.get<TicketRegistrationProvider>())
    , m_log(registry.get<PrintLogProvider>())
    , m_printer(registry.get<PrinterProvider>())
    , m_batch(registry.get<BatchPrinting>())
    , m_which(new QComboBox)
    , m_order(new QComboBox)
    , m_sheets(new QComboBox)
    , m_printerLine(styledLabel(QString(), nullptr,
          { .pixelSize = 15, .objectName = QStringLiteral("batchPrinterLabel") }))
    , m_count(styledLabel(QString(), nullptr,
          { .pixelSize = 28,
              .weight = QFont::Bold,
              .color = QColor::fromRgba(ColorClass::textMain),
              .objectName = QStringLiteral("batchCountLabel") }))
    , m_start(new QPushButton(tr("Start Printing")))
    , m_setup(new QPushButton(tr("Setup Printer")))
    , m_progressText(styledLabel(QString(), nullptr,
          { .pixelSize = 15,
              .weight = QFont::Medium,
              .color = QColor::fromRgba(ColorClass::textMain),
              .objectName = QStringLiteral("batchProgressLabel") }))
    , m_progressBar(new QProgressBar)
    , m_cancel(new QPushButton(tr("Cancel")))
{
    setObjectName(QStringLiteral("printBadgesScreen"));
    setAccessibleName(tr("Print Badges"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    using C = ColorClass;
    setStyleSheet(Theme::comboBoxStyle()
        + QStringLiteral(
            "QComboBox { min-width: 280px; }"
            "QComboBox:disabled { color: %4; background: %5; }"
            "QPushButton { border-radius: 10px; padding: 10px 22px; font-weight: 600; }"
            "QPushButton#startPrintingButton, QPushButton#setupPrinterForBatchButton "
            "{ background: %2; color: white; border: none; }"
            "QPushButton#startPrintingButton:disabled { background: %3; color: %4; }"
            "QPushButton#cancelBatchButton { background: %5; color: %1; border: 1px solid %6; }"
            "QPushButton:focus { border: 2px solid %7; }"
            "QProgressBar { border: none; border-radius: 4px; background: %5; max-height: 8px; }"
            "QProgressBar::chunk { border-radius: 4px; background: %2; }")
              .arg(C::css(C::textMain), C::css(C::primaryBase), C::css(C::surfaceHover),
                  C::css(C::textSub), C::css(C::surfaceSoft), C::css(C::strokeSoft),
                  C::css(C::primaryDark)));

    m_which->setObjectName(QStringLiteral("batchWhichBox"));
    m_which->setAccessibleName(tr("Which badges"));
    m_order->setObjectName(QStringLiteral("batchOrderBox"));
    m_order->setAccessibleName(tr("Order"));
    m_order->addItem(tr("By name"));
    m_order->addItem(tr("By ticket number"));
    m_sheets->setObjectName(QStringLiteral("batchSheetsBox"));
    m_sheets->setAccessibleName(tr("Paper"));
    m_printerLine->setTextFormat(Qt::PlainText);
    m_printerLine->setWordWrap(true);
    m_start->setObjectName(QStringLiteral("startPrintingButton"));
    m_setup->setObjectName(QStringLiteral("setupPrinterForBatchButton"));
    m_cancel->setObjectName(QStringLiteral("cancelBatchButton"));
    m_progressText->setWordWrap(true);
    m_progressText->setTextFormat(Qt::PlainText);
    m_progressBar->setObjectName(QStringLiteral("batchProgressBar"));
    m_progressBar->setAccessibleName(tr("Printed"));
    m_progressBar->setTextVisible(false);

    auto *title = styledLabel(tr("Print Badges"), nullptr,
        { .pixelSize = 24, .weight = QFont::Bold, .color = QColor::fromRgba(C::textMain) });
    auto *intro
        = styledLabel(tr("Print the badges before the doors open, in the order you lay them out."),
            nullptr, { .pixelSize = 14, .color = QColor::fromRgba(C::textSub) });
    intro->setWordWrap(true);

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setHorizontalSpacing(24);
    form->setVerticalSpacing(14);
    const auto rowLabel = [](const QString &text, QWidget *buddy) {
        auto *label = styledLabel(text, nullptr,
            { .pixelSize = 14, .weight = QFont::Medium, .color = QColor::fromRgba(C::textSub) });
        label->setBuddy(buddy);
        return label;
    };
    form->addRow(rowLabel(tr("Which badges"), m_which), m_which);
    form->addRow(rowLabel(tr("Order"), m_order), m_order);
    form->addRow(rowLabel(tr("Printer"), m_setup), m_printerLine);
    m_sheetsLabel = rowLabel(tr("Paper"), m_sheets);
    form->addRow(m_sheetsLabel, m_sheets);

    auto *startRow = new QHBoxLayout;
    startRow->addWidget(m_count, 1);
    startRow->addWidget(m_setup);
    startRow->addWidget(m_start);

    auto *progressRow = new QHBoxLayout;
    progressRow->addWidget(m_progressText, 1);
    progressRow->addWidget(m_cancel);

    auto *content = new QWidget;
    content->setMaximumWidth(640);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(0);
    column->addWidget(title);
    column->addSpacing(6);
    column->addWidget(intro);
    column->addSpacing(28);
    column->addLayout(form);
    column->addSpacing(28);
    column->addLayout(startRow);
    column->addSpacing(24);
    column->addLayout(progressRow);
    column->addSpacing(10);
    column->addWidget(m_progressBar);
    column->addStretch(1);

    auto *centring = new QHBoxLayout;
    centring->addStretch(1);
    centring->addWidget(content, 3);
    centring->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new BadgeAppBar(this));
    PrinterProblemBar::addTo(layout, registry, QMargins(24, 12, 24, 0));
    layout->addLayout(centring, 1);

    Navigator::popOnEscape(this);

    // "Not yet printed" shrinks as badges come out: counted again a little later, not at each.
    auto *recount = new QTimer(this);
    recount->setSingleShot(true);
    recount->setInterval(250);
    connect(recount, &QTimer::timeout, this, &PrintBadgesScreen::showChoices);
    connect(&m_log, &ChangeNotifier::changed, recount, [this, recount] {
        if (selection().which == BatchSelection::Which::NotYetPrinted && !recount->isActive())
            recount->start();
    });
    connect(&m_registrations, &ChangeNotifier::changed, this, [this] {
        fillTicketTypes();
        showChoices();
    });
    connect(&m_printer, &ChangeNotifier::changed, this,
        [this] { startDetached(askLayout(), QStringLiteral("Asking how a batch prints")); });
    connect(&m_batch, &ChangeNotifier::changed, this, &PrintBadgesScreen::showProgress);
    connect(m_which, &QComboBox::currentIndexChanged, this, &PrintBadgesScreen::showChoices);
    // Staff who choose again are setting up the next batch: the last one's result goes.
    for (QComboBox *choice : { m_which, m_order, m_sheets })
        connect(choice, &QComboBox::activated, this, [this] {
            if (!m_batch.isRunning() && m_batch.progress().state != State::Idle) {
                m_putAside = m_batch.progress();
                showProgress();
            }
        });
    connect(
        m_setup, &QPushButton::clicked, this, [this] { AppUtils::showPrinterSetupDialog(this); });
    connect(m_start, &QPushButton::clicked, this, &PrintBadgesScreen::start);
    connect(m_cancel, &QPushButton::clicked, &m_batch, &BatchPrinting::cancel);

    fillTicketTypes();
    m_sheets->setVisible(false);
    m_sheetsLabel->setVisible(false);
    showChoices();
    showProgress();
    startDetached(askLayout(), QStringLiteral("Asking how a batch prints"));
    setFocusProxy(m_which);
}

PrintBadgesScreen::~PrintBadgesScreen() = default;

BatchSelection PrintBadgesScreen::selection() const
{
    BatchSelection chosen;
    const int index = m_which->currentIndex();
    chosen.which = index <= 0 ? BatchSelection::Which::Everyone
        : index == 1          ? BatchSelection::Which::NotYetPrinted
                              : BatchSelection::Which::TicketType;
    chosen.ticketTypeId = m_which->currentData().toString();
    chosen.order = m_order->currentIndex() == 1 ? BatchSelection::Order::ByTicketNumber
                                                : BatchSelection::Order::ByName;
    return chosen;
}

bool PrintBadgesScreen::onePerPage() const
{
    return m_driverQueue && m_sheets->currentIndex() == 1;
}

void PrintBadgesScreen::fillTicketTypes()
{
    const QString current = m_which->currentData().toString();
    const int index = m_which->currentIndex();
    QSignalBlocker quiet(m_which);
    m_which->clear();
    m_which->addItem(tr("Everyone"));
    m_which->addItem(tr("Not yet printed"));
    // Each ticket type once, as the backend names it, in the order they first come.
    QSet<QString> seen;
    if (const auto &all = m_registrations.registrationList()) {
        for (const TicketRegistrationList &registration : *all) {
            if (!registration.ticket || !registration.ticket->id
                || seen.contains(*registration.ticket->id))
                continue;
            seen.insert(*registration.ticket->id);
            m_which->addItem(registration.ticket->title.value_or(*registration.ticket->id),
                *registration.ticket->id);
        }
    }
    const int same = current.isEmpty() ? -1 : m_which->findData(current);
    m_which->setCurrentIndex(same >= 0 ? same : std::clamp(index, 0, 1));
}

void PrintBadgesScreen::showChoices()
{
    const BatchSelection chosen = selection();
    const BatchSelection::Printed printed = m_log.hasBadge();
    m_selected = 0;
    if (const auto &all = m_registrations.registrationList())
        for (const TicketRegistrationList &registration : *all)
            m_selected += chosen.selects(registration, printed) ? 1 : 0;
    m_count->setText(badgeCount(m_selected));

    const std::optional<PrinterSetup> setup = m_printer.savedSetup();
    m_setup->setVisible(!setup);
    m_start->setVisible(setup.has_value());
    if (!setup)
        m_printerLine->setText(tr("No printer is set up: the batch prints on the setup's "
                                  "printer, in its label size."));
    else
        m_printerLine->setText(
            tr("%1 on %2")
                .arg(displayLabelWithPrint(setup->layout.value_or(BadgeLayout::size3x1_5)),
                    setup->printerName));
    showProgress();
}

QCoro::Task<> PrintBadgesScreen::askLayout()
{
    const QPointer<PrintBadgesScreen> self(this);
    const std::optional<PrinterSetup> setup = m_printer.savedSetup();
    if (!setup) {
        m_layout.reset();
        showChoices();
        co_return;
    }
    const BatchLayout layout
        = co_await BatchPrinting::layoutFor(m_printer.printer(), *setup, false);
    if (!self)
        co_return;
    self->m_layout = layout;
    self->m_driverQueue = layout.known && layout.kind == printerchannel::QueueKind::Driver;
    if (self->m_driverQueue) {
        QSignalBlocker quiet(self->m_sheets);
        const int index = std::max(0, self->m_sheets->currentIndex());
        self->m_sheets->clear();
        self->m_sheets->addItem(layout.perPage == 1
                ? tr("On %1 sheets · 1 badge per sheet").arg(layout.paper)
                : tr("On %1 sheets · %2 badges per sheet").arg(layout.paper).arg(layout.perPage));
        self->m_sheets->addItem(tr("One badge per page"));
        self->m_sheets->setCurrentIndex(index);
    }
    self->m_sheets->setVisible(self->m_driverQueue);
    self->m_sheetsLabel->setVisible(self->m_driverQueue);
    self->showChoices();
}

QString PrintBadgesScreen::progressText() const
{
    const BatchPrinting::Progress &progress = m_batch.progress();
    const QString done = QLocale().toString(progress.done);
    const QString total = QLocale().toString(progress.total);
    switch (progress.state) {
    case State::Idle:
        return QString();
    case State::Starting:
        return tr("Preparing the batch…");
    case State::Printing:
        if (progress.left)
            return tr("Printing %1 of %2 · about %3 left")
                .arg(done, total, timeLeft(*progress.left));
        return tr("Printing %1 of %2").arg(done, total);
    case State::Paused:
        return tr("Paused at %1 of %2 · printing goes on when the printer is back")
            .arg(done, total);
    case State::Finished:
        if (progress.notPrinted > 0)
            return tr("%1 of %2 badges printed · %3 did not come out: choose “Not yet printed” to "
                      "print them again")
                .arg(QLocale().toString(progress.done - progress.notPrinted), total,
                    QLocale().toString(progress.notPrinted));
        return tr("All %1 badges printed").arg(total);
    case State::Cancelled:
        if (progress.atPrinter() > 0)
            return tr("Cancelled at %1 of %2 · %3 badges already at the printer will still print")
                .arg(done, total, QLocale().toString(progress.atPrinter()));
        return tr("Cancelled at %1 of %2").arg(done, total);
    case State::PrinterFailed:
        return tr("The printer did not take the badges · %1 of %2 were sent")
            .arg(QLocale().toString(progress.handedOver), total);
    case State::SessionEnded:
        return tr("Stopped: the desk was signed out · %1 of %2 were sent")
            .arg(QLocale().toString(progress.handedOver), total);
    }
    return QString();
}

void PrintBadgesScreen::showProgress()
{
    const BatchPrinting::Progress &progress = m_batch.progress();
    const bool running = m_batch.isRunning();
    const bool shown = progress.state != State::Idle && m_putAside != progress;
    m_progressText->setText(progressText());
    m_progressText->setVisible(shown);
    m_progressBar->setVisible(shown);
    m_progressBar->setRange(0, std::max(1, progress.total));
    m_progressBar->setValue(progress.done);
    m_cancel->setVisible(running);
    m_which->setEnabled(!running);
    m_order->setEnabled(!running);
    m_sheets->setEnabled(!running);
    m_start->setEnabled(!running && m_selected > 0 && m_layout && m_layout->known);
}

void PrintBadgesScreen::start()
{
    const std::optional<PrinterSetup> setup = m_printer.savedSetup();
    if (!setup || m_batch.isRunning() || m_selected == 0)
        return;
    if (m_selected <= AskAbove) {
        startDetached(startBatch(), QStringLiteral("Printing badges"));
        return;
    }
    Navigator *navigator = Navigator::of(this);
    if (!navigator)
        return;
    auto *dialog = new StartBatchDialog(m_selected, setup->printerName, window());
    connect(dialog, &QDialog::accepted, this,
        [this] { startDetached(startBatch(), QStringLiteral("Printing badges")); });
    navigator->open(dialog);
}

QCoro::Task<> PrintBadgesScreen::startBatch()
{
    const std::optional<PrinterSetup> setup = m_printer.savedSetup();
    const std::optional<TicketRegistrationProvider::Registrations> &all
        = m_registrations.registrationList();
    if (!setup || !all || m_batch.isRunning())
        co_return;
    // Whose badge came out is read here; the sorting of thousands of names is not.
    QSet<QString> printed;
    const BatchSelection chosen = selection();
    if (chosen.which == BatchSelection::Which::NotYetPrinted) {
        const BatchSelection::Printed hasBadge = m_log.hasBadge();
        for (const TicketRegistrationList &registration : *all)
            if (registration.id && hasBadge(*registration.id))
                printed.insert(*registration.id);
    }
    std::function<QList<TicketRegistrationList>()> pick =
        [chosen, everyone = *all, printed = std::move(printed), language = QLocale()] {
            return chosen.pick(
                everyone, [&printed](const QString &id) { return printed.contains(id); }, language);
        };
    const bool onePage = onePerPage();
    // The batch lives on when the page is left: it is the desk's, not the page's.
    const QPointer<BatchPrinting> batch(&m_batch);
    m_start->setEnabled(false);
    const QList<TicketRegistrationList> badges = co_await inBackground(std::move(pick));
    if (batch)
        co_await batch->print(badges, *setup, onePage);
}

} // namespace kavrin::app
