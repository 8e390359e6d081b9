#include "app/screens/home_screen/printersetupdialog.h"

#include "app/core/constants/colorclass.h"
#include "app/core/utils/apputils.h"
#include "app/core/utils/assets.h"
#include "app/core/utils/zebraprinterservice.h"
#include "app/provider/printerprovider.h"
#include "app/provider/stateregistry.h"
#include "app/screens/common/activityspinner.h"
#include "app/screens/common/busybutton.h"
#include "app/screens/common/icons.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kavrin::app {
namespace {

constexpr QRgb Green = 0xFF38C793;
constexpr QRgb Red = 0xFFDF1C41;
constexpr QRgb NearBlack = 0xFF0A0D14;
constexpr QRgb Grey = 0xFF868C98;
constexpr int MaxWidth = 500;

QString colorName(QRgb rgb)
{
    return QColor::fromRgba(rgb).name();
}

QLabel *label(const QString &text, QWidget *parent, const QString &objectName = {},
    qreal scale = 1.0, QFont::Weight weight = QFont::Normal)
{
    auto *l = new QLabel(text, parent);
    if (!objectName.isEmpty())
        l->setObjectName(objectName);
    QFont font = l->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setWeight(weight);
    l->setFont(font);
    return l;
}

QLabel *iconLabel(Icons::Kind kind, const QColor &color, int size, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setPixmap(Icons::icon(kind, color, size).pixmap(size, size));
    l->setFixedSize(size, size);
    return l;
}

QWidget *heading(const QString &text, std::optional<Icons::Kind> icon, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    if (icon)
        layout->addWidget(iconLabel(*icon, QColor::fromRgba(ColorClass::primaryBase), 20, row));
    layout->addWidget(label(text, row, {}, 1.1, QFont::DemiBold));
    layout->addStretch(1);
    return row;
}

// The names as the host gave them, each once, in the order they first came.
QStringList withoutRepeats(const QStringList &names)
{
    QStringList unique;
    for (const QString &name : names) {
        if (!unique.contains(name))
            unique.append(name);
    }
    return unique;
}

QString valueText(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isNull())
        return QStringLiteral("null");
    return value.toString();
}

const QString CardStyle = QStringLiteral(R"(
QFrame#printerSetupCard { background: white; border-radius: 20px; }
QFrame#printerSetupCard QLabel { background: transparent; color: #0A0D14; }
QLabel#subtitleLabel, QLabel#hintLabel, QLabel#stepDescriptionLabel { color: #525866; }
QLabel#statusLabel { color: #525866; }
QComboBox { border: 1px solid #E2E4E9; border-radius: 10px; padding: 9px 12px; background: white;
            color: #0A0D14; }
QComboBox:focus { border: 2px solid %1; padding: 8px 11px; }
QComboBox::drop-down { border: none; width: 32px; }
QComboBox::down-arrow { image: url(%2); width: 18px; height: 18px; }
QComboBox QAbstractItemView { border: 1px solid #E2E4E9; background: white; color: #0A0D14;
                              selection-background-color: #EBF1FF; selection-color: #0A0D14;
                              outline: none; }
QFrame#noPrintersBox { background: #FFF4EB; border: 1px solid #F6B51E; border-radius: 12px; }
QFrame#noPrintersBox QLabel { color: #8A4B0B; }
QPushButton#refreshButton { border: none; color: %1; font-weight: 600; padding: 6px 8px;
                            text-align: left; background: transparent; }
QPushButton#refreshButton:hover { background: #EBF1FF; border-radius: 8px; }
QFrame#statusBox { background: #F6F8FA; border-radius: 12px; }
QPushButton { border-radius: 10px; padding: 11px 12px; font-weight: 600; }
QPushButton#cancelButton { border: 1px solid #CDD0D5; background: white; color: #0A0D14; }
QPushButton#cancelButton:hover { background: #F6F8FA; }
QPushButton#connectButton { border: 1.5px solid %1; background: white; color: %1; }
QPushButton#connectButton:hover { background: #EBF1FF; }
QPushButton#saveButton { border: none; background: %1; color: white; }
QPushButton#saveButton:hover { background: #2547D0; }
QPushButton#connectButton:disabled, QPushButton#saveButton:disabled { opacity: 0.7; }
QPushButton:focus { outline: 2px solid %1; }
QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }
QScrollBar::handle:vertical { background: #CDD0D5; border-radius: 4px; min-height: 32px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
)");

} // namespace

PrinterSetupDialog::PrinterSetupDialog(StateRegistry &registry, QWidget *window)
    : QDialog(window, Qt::Dialog | Qt::FramelessWindowHint)
    , m_registry(registry)
{
    setObjectName(QStringLiteral("printerSetupDialog"));
    setWindowTitle(tr("Setup Printer"));
    setAccessibleName(tr("Setup Printer"));
    setAttribute(Qt::WA_TranslucentBackground);
    buildUi();
    if (window)
        window->installEventFilter(this);
    fitToWindow();
    refresh();
}

PrinterSetupDialog::~PrinterSetupDialog() = default;

void PrinterSetupDialog::buildUi()
{
    const QColor primary = QColor::fromRgba(ColorClass::primaryBase);
    m_card = new QFrame(this);
    m_card->setObjectName(QStringLiteral("printerSetupCard"));
    m_card->setStyleSheet(CardStyle.arg(
        primary.name(), Assets::path(QStringLiteral("assets/images/chevron_down.svg"))));
    auto *shadow = new QGraphicsDropShadowEffect(m_card);
    shadow->setBlurRadius(40);
    shadow->setOffset(0, 12);
    shadow->setColor(QColor(14, 18, 27, 60));
    m_card->setGraphicsEffect(shadow);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addStretch(1);
    outer->addWidget(m_card, 0, Qt::AlignHCenter);
    outer->addStretch(1);

    auto *cardLayout = new QVBoxLayout(m_card);
    cardLayout->setContentsMargins(24, 24, 24, 24);
    cardLayout->setSpacing(20);

    // Header.
    m_header = new QWidget(m_card);
    auto *header = new QHBoxLayout(m_header);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(14);
    auto *badge = new QLabel(m_header);
    badge->setFixedSize(48, 48);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(Icons::icon(Icons::Kind::Printer, primary, 26).pixmap(26, 26));
    badge->setStyleSheet(QStringLiteral("background: #EBF1FF; border-radius: 12px;"));
    header->addWidget(badge);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(
        label(tr("Setup Printer"), m_header, QStringLiteral("titleLabel"), 1.45, QFont::Bold));
    titles->addWidget(label(tr("Configure your default printer for badge printing"), m_header,
        QStringLiteral("subtitleLabel")));
    header->addLayout(titles, 1);
    cardLayout->addWidget(m_header);

    // Body.
    m_scroll = new QScrollArea(m_card);
    m_scroll->setObjectName(QStringLiteral("bodyScrollArea"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget "
                                           "{ background: transparent; }"));
    auto *body = new QWidget;
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 4, 0);

    m_loadingView = new QWidget(body);
    m_loadingView->setObjectName(QStringLiteral("loadingView"));
    auto *loading = new QVBoxLayout(m_loadingView);
    loading->setContentsMargins(0, 32, 0, 32);
    loading->setSpacing(16);
    loading->addWidget(new ActivitySpinner(18, primary, m_loadingView), 0, Qt::AlignHCenter);
    loading->addWidget(label(tr("Initializing Zebra printer service..."), m_loadingView,
                           QStringLiteral("loadingLabel")),
        0, Qt::AlignHCenter);
    bodyLayout->addWidget(m_loadingView);

    m_content = new QWidget(body);
    auto *content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(24);
    content->addWidget(buildPrinterSection());
    content->addWidget(buildBadgeSizeSection());
    content->addWidget(buildStatusSection());
    content->addWidget(buildGuideSection());
    bodyLayout->addWidget(m_content);
    bodyLayout->addStretch(1);
    m_scroll->setWidget(body);
    cardLayout->addWidget(m_scroll, 1);

    // Actions.
    m_actionRow = new QWidget(m_card);
    auto *actions = new QHBoxLayout(m_actionRow);
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(12);
    m_cancelButton = new QPushButton(tr("Cancel"), m_actionRow);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_connectButton = new BusyButton(tr("Connect"), primary, m_actionRow);
    m_connectButton->setObjectName(QStringLiteral("connectButton"));
    m_saveButton = new BusyButton(tr("Save Setup"), Qt::white, m_actionRow);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_saveButton->setDefault(true);
    for (QPushButton *button : { m_cancelButton, static_cast<QPushButton *>(m_connectButton),
             static_cast<QPushButton *>(m_saveButton) }) {
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(44);
        actions->addWidget(button, 1);
    }
    cardLayout->addWidget(m_actionRow);

    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_connectButton, &QPushButton::clicked, this, [this] { connectToPrinter(); });
    connect(m_saveButton, &QPushButton::clicked, this, &PrinterSetupDialog::savePrinterSetup);
}

QWidget *PrinterSetupDialog::buildPrinterSection()
{
    auto *section = new QWidget(m_content);
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(heading(tr("Select Default Printer"), std::nullopt, section));

    m_printerCombo = new QComboBox(section);
    m_printerCombo->setObjectName(QStringLiteral("printerComboBox"));
    m_printerCombo->setAccessibleName(tr("Select Default Printer"));
    m_printerCombo->setPlaceholderText(tr("Choose a printer"));
    m_printerCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_printerCombo->setMinimumContentsLength(10);
    m_printerCombo->setMaxVisibleItems(8);
    m_printerCombo->view()->setTextElideMode(Qt::ElideRight);
    m_printerCombo->view()->setMaximumHeight(300);
    connect(m_printerCombo, &QComboBox::activated, this, [this](int index) {
        m_selectedPrinter = m_printerCombo->itemText(index);
        refresh();
    });
    layout->addWidget(m_printerCombo);

    m_noPrintersBox = new QFrame(section);
    m_noPrintersBox->setObjectName(QStringLiteral("noPrintersBox"));
    auto *box = new QGridLayout(m_noPrintersBox);
    box->setContentsMargins(14, 12, 14, 8);
    box->setHorizontalSpacing(10);
    box->setVerticalSpacing(4);
    box->addWidget(iconLabel(Icons::Kind::Warning, QColor(0xE9, 0x7A, 0x0C), 20, m_noPrintersBox),
        0, 0, Qt::AlignTop);
    box->addWidget(label(tr("No Printers Found"), m_noPrintersBox,
                       QStringLiteral("noPrintersTitleLabel"), 1.0, QFont::DemiBold),
        0, 1);
    auto *advice = label(tr("Ensure your printer is added in System Settings > Printers & "
                            "Scanners."),
        m_noPrintersBox, QStringLiteral("noPrintersLabel"));
    advice->setWordWrap(true);
    box->addWidget(advice, 1, 1);
    auto *refresh = new QPushButton(
        Icons::icon(Icons::Kind::Refresh, QColor::fromRgba(ColorClass::primaryBase), 18),
        tr("Refresh"), m_noPrintersBox);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    refresh->setCursor(Qt::PointingHandCursor);
    connect(refresh, &QPushButton::clicked, this, [this] { initializeZebraPrinter(); });
    box->addWidget(refresh, 2, 1, Qt::AlignLeft);
    layout->addWidget(m_noPrintersBox);
    return section;
}

QWidget *PrinterSetupDialog::buildBadgeSizeSection()
{
    auto *section = new QWidget(m_content);
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(heading(tr("Select Badge Size"), std::nullopt, section));
    m_badgeSizeCombo = new QComboBox(section);
    m_badgeSizeCombo->setObjectName(QStringLiteral("badgeSizeComboBox"));
    m_badgeSizeCombo->setAccessibleName(tr("Select Badge Size"));
    for (const BadgeLayout layoutValue : allBadgeLayouts())
        m_badgeSizeCombo->addItem(displayLabel(layoutValue), int(layoutValue));
    connect(m_badgeSizeCombo, &QComboBox::activated, this, [this](int index) {
        m_selectedBadgeLayout = BadgeLayout(m_badgeSizeCombo->itemData(index).toInt());
        refresh();
    });
    layout->addWidget(m_badgeSizeCombo);
    layout->addWidget(label(
        tr("Choose the size of badges to be printed"), section, QStringLiteral("hintLabel"), 0.92));
    return section;
}

QWidget *PrinterSetupDialog::buildStatusSection()
{
    m_statusSection = new QFrame(m_content);
    m_statusSection->setObjectName(QStringLiteral("statusBox"));
    auto *layout = new QVBoxLayout(m_statusSection);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);
    layout->addWidget(heading(tr("Printer Status"), Icons::Kind::Info, m_statusSection));

    const auto row = [this, layout](const QString &name, QLabel *&value) {
        auto *line = new QWidget(m_statusSection);
        auto *lineLayout = new QHBoxLayout(line);
        lineLayout->setContentsMargins(0, 0, 0, 0);
        lineLayout->setSpacing(8);
        auto *caption = label(name + QLatin1Char(':'), line, QStringLiteral("statusLabel"));
        caption->setFixedWidth(80);
        value = label(QString(), line, {}, 1.0, QFont::DemiBold);
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        lineLayout->addWidget(caption, 0, Qt::AlignTop);
        lineLayout->addWidget(value, 1);
        layout->addWidget(line);
        return line;
    };
    row(tr("Connected"), m_connectedValue);
    m_connectedValue->setObjectName(QStringLiteral("connectedValueLabel"));
    m_printerRow = row(tr("Printer"), m_printerValue);
    m_printerValue->setObjectName(QStringLiteral("printerValueLabel"));
    m_errorRow = row(tr("Error"), m_errorValue);
    m_errorValue->setObjectName(QStringLiteral("errorValueLabel"));
    return m_statusSection;
}

QWidget *PrinterSetupDialog::buildGuideSection()
{
    auto *section = new QWidget(m_content);
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(heading(tr("Printer Setup Guide"), Icons::Kind::Help, section));

    struct Step
    {
        QString number;
        QString title;
        QString description;
    };
    const Step steps[] = {
        { QStringLiteral("1"), tr("Open Settings"), tr("Go to Settings > Printers & Scanners.") },
        { QStringLiteral("2"), tr("Add a Printer"),
            tr("Click on the Add Printer / Scanner button.") + QLatin1Char('\n')
                + tr("• Select your USB-connected printer from the list.") + QLatin1Char('\n')
                + tr("• Click Add Printer to complete the setup.") },
        { QStringLiteral("3"), tr("Restart the App"),
            tr("Close the app and reopen it to ensure the printer is detected and ready to use.") },
    };
    for (const Step &step : steps) {
        auto *line = new QWidget(section);
        auto *lineLayout = new QHBoxLayout(line);
        lineLayout->setContentsMargins(0, 0, 0, 0);
        lineLayout->setSpacing(12);
        auto *number = new QLabel(step.number, line);
        number->setFixedSize(24, 24);
        number->setAlignment(Qt::AlignCenter);
        number->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 12px;"
                                             " font-weight: 600;")
                                  .arg(colorName(ColorClass::primaryBase)));
        lineLayout->addWidget(number, 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(label(step.title, line, {}, 1.0, QFont::DemiBold));
        auto *description
            = label(step.description, line, QStringLiteral("stepDescriptionLabel"), 0.92);
        description->setWordWrap(true);
        texts->addWidget(description);
        lineLayout->addLayout(texts, 1);
        layout->addWidget(line);
    }
    return section;
}

bool PrinterSetupDialog::actionsShown() const
{
    const bool printer
        = m_selectedPrinter.has_value() || (m_defaultPrinter && !m_defaultPrinter->isEmpty());
    return printer && m_selectedBadgeLayout.has_value();
}

void PrinterSetupDialog::refresh()
{
    m_loadingView->setVisible(!m_isInitialized);
    m_content->setVisible(m_isInitialized);
    m_actionRow->setVisible(m_isInitialized);

    const QStringList items = withoutRepeats(m_availablePrinters);
    QStringList shown;
    for (int i = 0; i < m_printerCombo->count(); ++i)
        shown.append(m_printerCombo->itemText(i));
    if (shown != items) {
        m_printerCombo->clear();
        for (const QString &name : items) {
            m_printerCombo->addItem(name);
            m_printerCombo->setItemData(m_printerCombo->count() - 1, name, Qt::ToolTipRole);
        }
    }
    // A selection that is not among the items is kept, but the field shows nothing.
    const int selectedIndex = m_selectedPrinter ? items.indexOf(*m_selectedPrinter) : -1;
    m_printerCombo->setCurrentIndex(selectedIndex);
    m_printerCombo->setToolTip(selectedIndex >= 0 ? *m_selectedPrinter : QString());
    m_noPrintersBox->setVisible(m_availablePrinters.isEmpty());

    m_badgeSizeCombo->setCurrentIndex(
        m_selectedBadgeLayout ? allBadgeLayouts().indexOf(*m_selectedBadgeLayout) : -1);

    refreshStatus();

    const bool actions = actionsShown();
    m_connectButton->setVisible(actions);
    m_saveButton->setVisible(actions);
    m_connectButton->setBusy(m_isConnecting);
    m_saveButton->setBusy(m_isSaving);
    fitBody();
}

void PrinterSetupDialog::fitBody()
{
    // The card grows with its content and scrolls only once it reaches its height limit.
    const auto *layout = static_cast<QVBoxLayout *>(m_card->layout());
    const QMargins margins = layout->contentsMargins();
    int chrome
        = margins.top() + margins.bottom() + m_header->sizeHint().height() + layout->spacing();
    if (m_isInitialized)
        chrome += layout->spacing() + m_actionRow->sizeHint().height();
    const int wanted = (m_isInitialized ? m_content : m_loadingView)->sizeHint().height();
    m_scroll->setMinimumHeight(qMax(0, qMin(wanted, m_card->maximumHeight() - chrome)));
}

void PrinterSetupDialog::refreshStatus()
{
    m_statusSection->setVisible(!m_printerStatus.isEmpty());
    const auto connected = m_printerStatus.constFind(QStringLiteral("connected"));
    const bool isTrue = connected != m_printerStatus.cend()
        && connected->typeId() == QMetaType::Bool && connected->toBool();
    m_connectedValue->setText(
        connected == m_printerStatus.cend() ? tr("Unknown") : valueText(*connected));
    m_connectedValue->setStyleSheet(
        QStringLiteral("color: %1;").arg(colorName(isTrue ? Green : Grey)));

    const auto printer = m_printerStatus.constFind(QStringLiteral("printerName"));
    m_printerRow->setVisible(printer != m_printerStatus.cend());
    if (printer != m_printerStatus.cend())
        m_printerValue->setText(valueText(*printer));
    m_printerValue->setStyleSheet(QStringLiteral("color: %1;").arg(colorName(NearBlack)));

    const auto error = m_printerStatus.constFind(QStringLiteral("error"));
    m_errorRow->setVisible(error != m_printerStatus.cend());
    if (error != m_printerStatus.cend())
        m_errorValue->setText(valueText(*error));
    m_errorValue->setStyleSheet(QStringLiteral("color: %1;").arg(colorName(Red)));
}

QCoro::Task<> PrinterSetupDialog::initializeZebraPrinter()
{
    const QPointer<PrinterSetupDialog> self(this);
    m_isInitialized = false;
    refresh();

    QString failure;
    try {
        const bool ready = co_await ZebraPrinterService::initialize();
        if (!self || !ready)
            co_return;
        const QStringList printers = co_await ZebraPrinterService::getAvailablePrinters();
        if (!self)
            co_return;
        const std::optional<QString> defaultPrinter
            = co_await ZebraPrinterService::getDefaultPrinter();
        if (!self)
            co_return;

        self->m_isInitialized = true;
        self->m_availablePrinters = printers;
        self->m_defaultPrinter = defaultPrinter;
        // What the user has already chosen survives a refresh.
        if (!self->m_selectedPrinter) {
            if (defaultPrinter && !defaultPrinter->isEmpty())
                self->m_selectedPrinter = defaultPrinter;
            else if (!printers.isEmpty())
                self->m_selectedPrinter = printers.first();
        }
        if (!self->m_selectedBadgeLayout)
            self->m_selectedBadgeLayout = BadgeLayout::size3x1_5;
        self->refresh();

        co_await self->checkPrinterStatus();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    if (self && !failure.isNull())
        AppUtils::showInSnackBarPlain(
            QStringLiteral("Error initializing Zebra printer: ") + failure, self);
}

QCoro::Task<> PrinterSetupDialog::checkPrinterStatus()
{
    const QPointer<PrinterSetupDialog> self(this);
    try {
        const QVariantMap status = co_await ZebraPrinterService::getPrinterStatus();
        if (!self)
            co_return;
        self->m_printerStatus = status;
        self->refresh();
    } catch (const std::exception &error) {
        qDebug().noquote() << QStringLiteral("Error checking printer status: ")
                + QString::fromUtf8(error.what());
    }
}

QCoro::Task<> PrinterSetupDialog::connectToPrinter()
{
    if (!m_selectedPrinter) {
        AppUtils::showInSnackBarPlain(QStringLiteral("Please select a printer first"), this);
        co_return;
    }
    const QPointer<PrinterSetupDialog> self(this);
    const QString printer = *m_selectedPrinter;
    m_isConnecting = true;
    refresh();

    QString failure;
    try {
        const bool connected = co_await ZebraPrinterService::connectToPrinter(printer);
        if (!self)
            co_return;
        if (connected) {
            AppUtils::showInSnackBarPlain(QStringLiteral("Connected to ") + printer, self);
            co_await self->checkPrinterStatus();
        } else {
            AppUtils::showInSnackBarPlain(QStringLiteral("Failed to connect to ") + printer, self);
        }
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    if (!self)
        co_return;
    if (!failure.isNull())
        AppUtils::showInSnackBarPlain(
            QStringLiteral("Error connecting to printer: ") + failure, self);
    self->m_isConnecting = false;
    self->refresh();
}

void PrinterSetupDialog::savePrinterSetup()
{
    if (!m_selectedPrinter) {
        AppUtils::showInSnackBarPlain(QStringLiteral("Please select a printer first"), this);
        return;
    }
    if (!m_selectedBadgeLayout) {
        AppUtils::showInSnackBarPlain(QStringLiteral("Please select a badge size"), this);
        return;
    }
    m_isSaving = true;
    refresh();
    try {
        m_registry.get<PrinterProvider>().setPrinterSetup(*m_selectedBadgeLayout);
        setDefaultPrinterName(m_selectedPrinter);
        setPrinterSetupSaved(true);
        AppUtils::showInSnackBarPlain(QStringLiteral("Printer setup saved successfully!"), this);
        m_isSaving = false;
        accept();
        return;
    } catch (const std::exception &error) {
        AppUtils::showInSnackBarPlain(
            QStringLiteral("Error saving printer setup: ") + QString::fromUtf8(error.what()), this);
    }
    m_isSaving = false;
    refresh();
}

void PrinterSetupDialog::fitToWindow()
{
    QWidget *window = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect area = window ? QRect(window->mapToGlobal(QPoint(0, 0)), window->size())
                              : QRect(0, 0, 1180, 800);
    setGeometry(area);
    m_card->setFixedWidth(qMin(int(area.width() * 0.9), MaxWidth));
    m_card->setMaximumHeight(int(area.height() * 0.8));
    fitBody();
}

void PrinterSetupDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    fitToWindow();
    if (!m_started) {
        m_started = true;
        initializeZebraPrinter();
    }
}

void PrinterSetupDialog::paintEvent(QPaintEvent *)
{
    // The barrier over the window: a click on it closes the dialog.
    QPainter painter(this);
    painter.fillRect(rect(), QColor(14, 18, 27, 110));
}

void PrinterSetupDialog::mousePressEvent(QMouseEvent *event)
{
    if (!m_card->geometry().contains(event->position().toPoint()))
        reject();
    else
        QDialog::mousePressEvent(event);
}

bool PrinterSetupDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()
        && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        fitToWindow();
    return QDialog::eventFilter(watched, event);
}

} // namespace kavrin::app
