/*
 * Builds a modal card for choosing a label printer queue and a badge size, trying them out and
 * storing them. All state sits in one PrinterSetupModel that the dialog owns and shares with its
 * section widgets; clicks call the model, and its changed signal leads to refresh(), which copies
 * that state back into the widgets. The constructor preselects the saved choice, builds header,
 * body and actions, and only then connects the signals, because refresh() uses pointers that the
 * build methods fill in. The model's initialization starts with the first show event, and until it
 * reports ready only the header and a spinner are visible. The dialog is accepted only when the
 * model reports a successful save.
 */
#include "app/screens/home_screen/printersetupdialog.h"

#include "app/screens/common/activityspinner.h"
#include "app/screens/common/appshell.h"
#include "app/screens/common/apputils.h"
#include "app/screens/common/busybutton.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/styledlabel.h"
#include "app/screens/common/theme.h"
#include "app/screens/home_screen/widgets/badgesizesection.h"
#include "app/screens/home_screen/widgets/printerselectionsection.h"
#include "app/screens/home_screen/widgets/printersetupguide.h"
#include "app/screens/home_screen/widgets/printerstatussection.h"
#include "app/state/printerprovider.h"
#include "app/state/stateregistry.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kavrin::app {
namespace {

constexpr int MaxWidth = 500;

// %1 primaryBase; the drop-downs look as everywhere else (Theme::comboBoxStyle).
const QString CardStyle = QStringLiteral(R"(
QFrame#printerSetupCard { background: white; border-radius: 20px; }
QFrame#printerSetupCard QLabel { background: transparent; color: %2; }
QLabel#subtitleLabel, QLabel#hintLabel, QLabel#stepDescriptionLabel { color: %3; }
QLabel#statusLabel { color: %3; }
QFrame#noPrintersBox { background: %8; border: 1px solid %9; border-radius: 12px; }
QFrame#noPrintersBox QLabel { color: %10; }
QPushButton#refreshButton { border: none; color: %1; font-weight: 600; padding: 6px 8px;
                            text-align: left; background: transparent; }
QPushButton#refreshButton:hover { background: %4; border-radius: 8px; }
QFrame#statusBox { background: %5; border-radius: 12px; }
QPushButton { border-radius: 10px; padding: 11px 12px; font-weight: 600; }
QPushButton#cancelButton { border: 1px solid %6; background: white; color: %2; }
QPushButton#cancelButton:hover { background: %5; }
QPushButton#testLabelButton, QPushButton#badgeDesignButton { border: 1.5px solid %1;
                              background: white; color: %1; padding: 8px 14px; }
QPushButton#testLabelButton:hover, QPushButton#badgeDesignButton:hover { background: %4; }
QLabel#testLabelText[tone="good"] { color: %11; }
QLabel#testLabelText[tone="bad"] { color: %12; }
QLabel#testLabelText[tone="warn"] { color: %10; }
QPushButton#connectButton { border: 1.5px solid %1; background: white; color: %1; }
QPushButton#connectButton:hover { background: %4; }
QPushButton#saveButton { border: none; background: %1; color: white; }
QPushButton#saveButton:hover { background: %7; }
QPushButton#connectButton:disabled, QPushButton#saveButton:disabled { opacity: 0.7; }
QPushButton:focus { outline: 2px solid %1; }
)");

// Fills all twelve placeholders in a single arg() call, so the order of the arguments is the
// numbering: the tenth, warningText, becomes %10 and is not read as %1 followed by a zero. A new
// colour goes at the end of the list, since inserting one earlier would shift every later number.
// The combo box style is appended after the substitution, so any percent sign in it stays
// untouched.
QString cardStyle()
{
    using C = ColorClass;
    return CardStyle.arg(C::css(C::primaryBase), C::css(C::textMain), C::css(C::textSub),
               C::css(C::primaryTint), C::css(C::surfaceSoft), C::css(C::strokeMain),
               C::css(C::primaryHover), C::css(C::warningSurface), C::css(C::warningStroke),
               C::css(C::warningText), C::css(C::successText), C::css(C::error))
        + Theme::comboBoxStyle();
}

} // namespace

PrinterSetupDialog::PrinterSetupDialog(StateRegistry &registry, QWidget *window)
    : OverlayDialog(window, MaxWidth)
    , m_registry(registry)
    , m_model(registry.get<PrinterProvider>().printer())
{
    setObjectName(QStringLiteral("printerSetupDialog"));
    setWindowTitle(tr("Setup Printer"));
    setAccessibleName(tr("Setup Printer"));
    // The first rules of the card's style sheet select by this name, so renaming it here alone
    // would lose the white rounded background and the label colours.
    card()->setObjectName(QStringLiteral("printerSetupCard"));
    card()->setStyleSheet(cardStyle());
    // The saved queue and size are offered first, not the system's default queue.
    if (const std::optional<PrinterSetup> saved = registry.get<PrinterProvider>().savedSetup()) {
        m_model.selectPrinter(saved->printerName);
        if (saved->layout)
            m_model.selectBadgeLayout(*saved->layout);
    }
    setHeader(buildHeader());
    setBody(buildBody());
    setActions(buildActions());

    connect(&m_model, &PrinterSetupModel::changed, this, &PrinterSetupDialog::refresh);
    connect(&m_model, &PrinterSetupModel::message, this,
        [this](const QString &text) { AppUtils::showInSnackBarPlain(text, this); });
    // Sets the initial visibility by hand, since no changed signal has been handled yet.
    refresh();
}

PrinterSetupDialog::~PrinterSetupDialog() = default;

QWidget *PrinterSetupDialog::buildHeader()
{
    const QColor primary = QColor::fromRgba(ColorClass::primaryBase);
    auto *header = new QWidget(card());
    auto *layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    auto *badge = new QLabel(header);
    badge->setFixedSize(48, 48);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(Icons::icon(Icons::Kind::Printer, primary, 26).pixmap(26, 26));
    // A widget's own style sheet wins over those of its ancestors, so this tint holds although the
    // card's sheet makes its labels transparent.
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 12px;")
                             .arg(ColorClass::css(ColorClass::primaryTint)));
    layout->addWidget(badge);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(styledLabel(tr("Setup Printer"), header,
        { .scale = 1.45, .weight = QFont::Bold, .objectName = QStringLiteral("titleLabel") }));
    titles->addWidget(styledLabel(tr("Configure your default printer for badge printing"), header,
        { .objectName = QStringLiteral("subtitleLabel") }));
    layout->addLayout(titles, 1);
    return header;
}

// Puts the loading view and the real content into the same layout; refresh() shows one of them at
// a time. The content is built at once, before the model is ready, so the sections exist
// throughout and are only hidden.
QWidget *PrinterSetupDialog::buildBody()
{
    auto *body = new QWidget;
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 4, 0);

    m_loadingView = new QWidget(body);
    m_loadingView->setObjectName(QStringLiteral("loadingView"));
    auto *loading = new QVBoxLayout(m_loadingView);
    loading->setContentsMargins(0, 32, 0, 32);
    loading->setSpacing(16);
    loading->addWidget(
        new ActivitySpinner(18, QColor::fromRgba(ColorClass::primaryBase), m_loadingView), 0,
        Qt::AlignHCenter);
    loading->addWidget(styledLabel(tr("Initializing Zebra printer service..."), m_loadingView,
                           { .objectName = QStringLiteral("loadingLabel") }),
        0, Qt::AlignHCenter);
    bodyLayout->addWidget(m_loadingView);

    m_content = new QWidget(body);
    auto *content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(24);
    // The sections get the dialog's own model, not a copy, so a queue or size picked in them is
    // what the test label, Connect and Save work with.
    content->addWidget(new PrinterSelectionSection(m_model, m_content));
    content->addWidget(new BadgeSizeSection(m_model, m_content));
    content->addWidget(buildDesignRow(m_content));
    content->addWidget(buildTestLabel(m_content));
    content->addWidget(new PrinterStatusSection(m_model, m_content));
    content->addWidget(new PrinterSetupGuide(m_content));
    bodyLayout->addWidget(m_content);
    // Takes up spare height below, so the visible view stays at the top.
    bodyLayout->addStretch(1);
    return body;
}

QWidget *PrinterSetupDialog::buildTestLabel(QWidget *parent)
{
    m_testRow = new QWidget(parent);
    auto *row = new QHBoxLayout(m_testRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_testButton = new BusyButton(
        tr("Print Test Label"), QColor::fromRgba(ColorClass::primaryBase), m_testRow);
    m_testButton->setObjectName(QStringLiteral("testLabelButton"));
    m_testButton->setCursor(Qt::PointingHandCursor);
    m_testButton->setToolTip(tr("Prints a label naming the queue, the size and the time"));
    row->addWidget(m_testButton, 0, Qt::AlignTop);
    // The queue's name is CUPS's, shown as it is.
    m_testText
        = styledLabel(QString(), m_testRow, { .objectName = QStringLiteral("testLabelText") });
    // With Qt's default automatic detection, a name containing something like markup could be
    // rendered as rich text.
    m_testText->setTextFormat(Qt::PlainText);
    // A long result may run over several lines, which is why the button beside it is aligned to
    // the top.
    m_testText->setWordWrap(true);
    row->addWidget(m_testText, 1, Qt::AlignVCenter);
    connect(m_testButton, &QPushButton::clicked, this, [this] { m_model.printTestLabel(); });
    return m_testRow;
}

QWidget *PrinterSetupDialog::buildDesignRow(QWidget *parent)
{
    // How the event's badges look is designed on a page of its own, above the one this dialog
    // is over; it needs no printer.
    auto *rowWidget = new QWidget(parent);
    auto *row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto *design = new QPushButton(tr("Badge Design"), rowWidget);
    design->setObjectName(QStringLiteral("badgeDesignButton"));
    design->setCursor(Qt::PointingHandCursor);
    row->addWidget(design, 0, Qt::AlignTop);
    auto *hint = styledLabel(tr("The logo, the fields and a band for each ticket type"),
        rowWidget, { .objectName = QStringLiteral("hintLabel") });
    hint->setWordWrap(true);
    row->addWidget(hint, 1, Qt::AlignVCenter);
    // The shell is looked up while the dialog is still open and kept in a local, so nothing of the
    // dialog is needed after reject(). Leaving this way ends the dialog as Cancel does: a queue or
    // size picked but not saved is not stored here. Without a shell the dialog just closes.
    connect(design, &QPushButton::clicked, this, [this] {
        AppShell *shell = AppShell::of(this);
        reject();
        if (shell)
            shell->openAbove(AppShell::Above::BadgeDesign);
    });
    return rowWidget;
}

QWidget *PrinterSetupDialog::buildActions()
{
    const QColor primary = QColor::fromRgba(ColorClass::primaryBase);
    m_actionRow = new QWidget(card());
    auto *actions = new QHBoxLayout(m_actionRow);
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(12);
    auto *cancelButton = new QPushButton(tr("Cancel"), m_actionRow);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_connectButton = new BusyButton(tr("Connect"), primary, m_actionRow);
    m_connectButton->setObjectName(QStringLiteral("connectButton"));
    m_saveButton = new BusyButton(tr("Save Setup"), Qt::white, m_actionRow);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    // Enter triggers Save Setup unless another button that takes Enter has the focus.
    m_saveButton->setDefault(true);
    // The casts give the braced list a single element type; with mixed pointer types the loop
    // would not compile.
    for (QPushButton *button : { cancelButton, static_cast<QPushButton *>(m_connectButton),
             static_cast<QPushButton *>(m_saveButton) }) {
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(44);
        // Equal stretch shares the row evenly among the visible buttons, so Cancel fills it alone
        // when refresh() hides the other two.
        actions->addWidget(button, 1);
    }
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_connectButton, &QPushButton::clicked, this, [this] { m_model.connectToPrinter(); });
    connect(m_saveButton, &QPushButton::clicked, this, &PrinterSetupDialog::save);
    return m_actionRow;
}

// Reads everything afresh from the model instead of tracking what changed, so it can run any
// number of times and in any state once the widgets exist. New state that the dialog itself
// displays belongs here, not in the click handlers.
void PrinterSetupDialog::refresh()
{
    const bool ready = m_model.isInitialized();
    m_loadingView->setVisible(!ready);
    m_content->setVisible(ready);
    // The whole row is hidden during initialization, Cancel included.
    m_actionRow->setVisible(ready);

    // One condition governs Connect, Save and the test label row further down, so the three appear
    // and disappear together, while Cancel stays.
    const bool actions = m_model.canConnectOrSave();
    m_connectButton->setVisible(actions);
    m_saveButton->setVisible(actions);
    m_connectButton->setBusy(m_model.isConnecting());
    m_saveButton->setBusy(m_model.isSaving());

    using Test = PrinterSetupModel::TestLabel;
    const Test test = m_model.testLabel();
    m_testRow->setVisible(actions);
    m_testButton->setBusy(test == Test::Sending);
    m_testText->setText(m_model.testLabelText());
    m_testText->setAccessibleName(m_model.testLabelText());
    // Maps the test result to the tone that the style sheet's attribute selectors match. Held, for
    // example, gives "warn", which picks the rule coloured with %10, the warning text colour;
    // NoAnswer counts as bad, just like NotPrinted.
    const char *tone = test == Test::Printed                 ? "good"
        : test == Test::NotPrinted || test == Test::NoAnswer ? "bad"
        : test == Test::QueueStopped || test == Test::Held   ? "warn"
                                                             : "";
    // Qt does not re-evaluate property selectors when a dynamic property changes, so the label is
    // unpolished and polished again to take the new colour. The comparison is by content and
    // spares that work on refreshes that leave the tone as it was.
    if (m_testText->property("tone").toByteArray() != tone) {
        m_testText->setProperty("tone", QByteArray(tone));
        m_testText->style()->unpolish(m_testText);
        m_testText->style()->polish(m_testText);
    }
    // Comes last because the visibility and the wrapped text set above affect how much height the
    // body needs.
    fitBody();
}

// The provider is passed in for the model to save through. If the save does not succeed, the
// dialog stays open with the selection still in place, so staff can change it or try again.
void PrinterSetupDialog::save()
{
    if (m_model.savePrinterSetup(m_registry.get<PrinterProvider>()))
        accept();
}

void PrinterSetupDialog::showEvent(QShowEvent *event)
{
    OverlayDialog::showEvent(event);
    // A widget can be shown more than once, for instance after being hidden, so the flag limits
    // initialization to the first time. It is set before the call, so a show event arriving during
    // initialization would not start a second one.
    if (!m_started) {
        m_started = true;
        m_model.initializeZebraPrinter();
    }
}

} // namespace kavrin::app
