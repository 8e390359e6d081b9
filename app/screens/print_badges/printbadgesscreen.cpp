/*
 * Lets staff choose a batch of badges, start it, and watch or stop it, with PrintBadgesModel
 * holding the choices and the batch's state. What the boxes show goes to the model through
 * choose(); the model's signals come back to fillTicketTypes() and refresh(), which rewrite the
 * widgets. Code that refills a connected box blocks its signals meanwhile, or a half-filled box
 * would pass for a choice by staff. start() launches the batch as a detached task, at once or
 * after a confirmation.
 */
#include "app/screens/print_badges/printbadgesscreen.h"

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
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavrin::app {

PrintBadgesScreen::PrintBadgesScreen(StateRegistry &registry, QWidget *parent)
    : QWidget(parent)
    , m_model(registry.get<TicketRegistrationProvider>(), registry.get<PrintLogProvider>(),
          registry.get<PrinterProvider>(), registry.get<BatchPrinting>())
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
    // arg() binds tighter than +, so it fills just the literal and leaves the text of
    // comboBoxStyle() alone. The seven colours match %1 to %7 by position, and the # selectors
    // match the object names set below: a renamed button loses its colours.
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
    // choose() reads this box by position, 0 for name and 1 for ticket number, so the two entries
    // must keep their order.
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
    // Kept as a member because refresh() hides the label together with its box.
    m_sheetsLabel = rowLabel(tr("Paper"), m_sheets);
    form->addRow(m_sheetsLabel, m_sheets);

    auto *startRow = new QHBoxLayout;
    startRow->addWidget(m_count, 1);
    startRow->addWidget(m_setup);
    startRow->addWidget(m_start);

    auto *progressRow = new QHBoxLayout;
    progressRow->addWidget(m_progressText, 1);
    progressRow->addWidget(m_cancel);

    // The stretches 1, 3 and 1 give the content three fifths of the width until it reaches 640: a
    // page 1000 wide gives it about 600, while one 1500 wide would give 900, so the cap holds and
    // the rest goes to the sides.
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

    connect(
        &m_model, &PrintBadgesModel::ticketTypesChanged, this, &PrintBadgesScreen::fillTicketTypes);
    connect(&m_model, &ChangeNotifier::changed, this, &PrintBadgesScreen::refresh);
    // Connected after the order box got its entries, so filling it did not run choose().
    // currentIndexChanged also fires when code moves the index, hence the blockers further down;
    // activated, used below to put the last result aside, fires just when the user picks.
    connect(m_which, &QComboBox::currentIndexChanged, this, &PrintBadgesScreen::choose);
    connect(m_order, &QComboBox::currentIndexChanged, this, &PrintBadgesScreen::choose);
    connect(m_sheets, &QComboBox::currentIndexChanged, this,
        [this](int index) { m_model.chooseOnePerPage(index == 1); });
    // Staff who choose again are setting up the next batch: the last one's result goes.
    for (QComboBox *choice : { m_which, m_order, m_sheets })
        connect(choice, &QComboBox::activated, &m_model, &PrintBadgesModel::putResultAside);
    connect(
        m_setup, &QPushButton::clicked, this, [this] { AppUtils::showPrinterSetupDialog(this); });
    connect(m_start, &QPushButton::clicked, this, &PrintBadgesScreen::start);
    connect(m_cancel, &QPushButton::clicked, &m_model, &PrintBadgesModel::cancel);

    // The ticket types go first: that call ends in choose(), so the model has the selection before
    // refresh() reads its count.
    fillTicketTypes();
    refresh();
    setFocusProxy(m_which);
}

PrintBadgesScreen::~PrintBadgesScreen() = default;

// Position 0 is everyone, 1 is those not yet printed, and from 2 on a ticket type; an empty box,
// at -1, counts as everyone. The selection is built anew from both boxes, so it does not matter
// which of them changed.
void PrintBadgesScreen::choose()
{
    BatchSelection chosen;
    const int index = m_which->currentIndex();
    chosen.which = index <= 0 ? BatchSelection::Which::Everyone
        : index == 1          ? BatchSelection::Which::NotYetPrinted
                              : BatchSelection::Which::TicketType;
    // The two fixed entries carry no data, which reads as an empty id.
    chosen.ticketTypeId = m_which->currentData().toString();
    chosen.order = m_order->currentIndex() == 1 ? BatchSelection::Order::ByTicketNumber
                                                : BatchSelection::Order::ByName;
    m_model.choose(chosen);
}

// Rebuilds the list and keeps the choice by id, since a type's position can shift. With B chosen
// at 3 and a new type put before it, findData() gives 4 and B stays chosen. If B is gone,
// findData() gives -1 and clamp(3, 0, 1) picks 1, "Not yet printed"; a box still empty goes from
// -1 to 0, "Everyone".
void PrintBadgesScreen::fillTicketTypes()
{
    const QString current = m_which->currentData().toString();
    const int index = m_which->currentIndex();
    {
        // clear() and the first addItem() move the index; unblocked, they would send the model
        // choices nobody made.
        QSignalBlocker quiet(m_which);
        m_which->clear();
        m_which->addItem(tr("Everyone"));
        m_which->addItem(tr("Not yet printed"));
        for (const PrintBadgesModel::TicketType &type : m_model.ticketTypes())
            m_which->addItem(type.title, type.id);
        const int same = current.isEmpty() ? -1 : m_which->findData(current);
        m_which->setCurrentIndex(same >= 0 ? same : std::clamp(index, 0, 1));
    }
    // The box was silent, so the model is told here, once, with the list complete.
    choose();
}

void PrintBadgesScreen::refresh()
{
    m_count->setText(m_model.countText());
    const bool setUp = m_model.queue().has_value();
    m_setup->setVisible(!setUp);
    m_start->setVisible(setUp);
    m_printerLine->setText(m_model.printerText());

    const QStringList papers = m_model.paperChoices();
    QStringList shownPapers;
    for (int i = 0; i < m_sheets->count(); ++i)
        shownPapers.append(m_sheets->itemText(i));
    // An empty list leaves the old entries in the hidden box, so the choice is still there when
    // papers return. Equal lists are skipped, since this runs on each change of the model and a
    // refill would disturb a box staff have open.
    if (!papers.isEmpty() && shownPapers != papers) {
        QSignalBlocker quiet(m_sheets);
        // Restored by position, because the box's handler reads the position and not the wording.
        // max() turns the -1 of a box still empty into 0, its first entry.
        const int index = std::max(0, m_sheets->currentIndex());
        m_sheets->clear();
        m_sheets->addItems(papers);
        m_sheets->setCurrentIndex(index);
    }
    m_sheets->setVisible(!papers.isEmpty());
    m_sheetsLabel->setVisible(!papers.isEmpty());

    const BatchPrinting::Progress &progress = m_model.progress();
    const bool running = m_model.isRunning();
    const bool shown = m_model.showsProgress();
    m_progressText->setText(m_model.progressText());
    m_progressText->setVisible(shown);
    m_progressBar->setVisible(shown);
    // The range goes before the value, as QProgressBar ignores a value outside its range. A total
    // of 0 becomes 1, because a range of 0 to 0 would show a busy bar; 103 of 412 fills a quarter.
    m_progressBar->setRange(0, std::max(1, progress.total));
    m_progressBar->setValue(progress.done);
    m_cancel->setVisible(running);
    m_which->setEnabled(!running);
    m_order->setEnabled(!running);
    m_sheets->setEnabled(!running);
    m_start->setEnabled(m_model.canStart());
}

// Checks the queue and canStart() itself, whatever the button showed, then starts the batch or
// asks first. A batch that needs asking does not start without a Navigator to open the question.
// Nothing here waits for the detached task; its progress reaches the page through the model's
// changed signal.
void PrintBadgesScreen::start()
{
    const std::optional<QString> queue = m_model.queue();
    if (!queue || !m_model.canStart())
        return;
    if (!m_model.asksFirst()) {
        startDetached(m_model.start(), QStringLiteral("Printing badges"));
        return;
    }
    Navigator *navigator = Navigator::of(this);
    if (!navigator)
        return;
    auto *dialog = new StartBatchDialog(m_model.selected(), *queue, window());
    // The page is the connection's context, so accepting starts nothing once the page is gone.
    connect(dialog, &QDialog::accepted, this,
        [this] { startDetached(m_model.start(), QStringLiteral("Printing badges")); });
    navigator->open(dialog);
}

} // namespace kavrin::app
