/*
 * Shows the printer status the model holds as rows of a caption and a value. The constructor
 * builds the rows once through addRow(), and refresh() runs right after that and on each changed
 * signal of the model. It sets texts and hides what has nothing to say: the printer or error row
 * without a value, or the whole box when the status is empty.
 */
#include "app/screens/home_screen/widgets/printerstatussection.h"

#include "app/models/printersetupmodel.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/styledlabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kavrin::app {
namespace {

QString colorRule(QRgb rgb)
{
    return QStringLiteral("color: %1;").arg(ColorClass::css(rgb));
}

} // namespace

PrinterStatusSection::PrinterStatusSection(PrinterSetupModel &model, QWidget *parent)
    : QFrame(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("statusBox"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);
    layout->addWidget(sectionHeading(tr("Printer Status"), Icons::Kind::Info, this));
    addRow(tr("Connected"), m_connectedValue, QStringLiteral("connectedValueLabel"));
    m_printerRow = addRow(tr("Printer"), m_printerValue, QStringLiteral("printerValueLabel"));
    m_errorRow = addRow(tr("Error"), m_errorValue, QStringLiteral("errorValueLabel"));
    m_printerValue->setStyleSheet(colorRule(ColorClass::textMain));
    m_errorValue->setStyleSheet(colorRule(ColorClass::error));

    connect(&m_model, &PrinterSetupModel::changed, this, &PrinterStatusSection::refresh);
    refresh();
}

PrinterStatusSection::~PrinterStatusSection() = default;

// Gives back two things: the value label through the reference, for later texts, and the whole row
// as the result, so it can be hidden along with its caption. The box's layout must be set before
// the first call, as each row is appended to it; the order of calls is the order on screen.
QWidget *PrinterStatusSection::addRow(
    const QString &name, QLabel *&value, const QString &objectName)
{
    auto *line = new QWidget(this);
    auto *lineLayout = new QHBoxLayout(line);
    lineLayout->setContentsMargins(0, 0, 0, 0);
    lineLayout->setSpacing(8);
    auto *caption = styledLabel(
        name + QLatin1Char(':'), line, { .objectName = QStringLiteral("statusLabel") });
    caption->setFixedWidth(80);
    value = styledLabel(QString(), line, { .weight = QFont::DemiBold, .objectName = objectName });
    value->setWordWrap(true);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lineLayout->addWidget(caption, 0, Qt::AlignTop);
    lineLayout->addWidget(value, 1);
    layout()->addWidget(line);
    return line;
}

void PrinterStatusSection::refresh()
{
    setVisible(!m_model.printerStatus().isEmpty());
    // Said in words, not as the host's true or false.
    const bool known = m_model.statusText(QStringLiteral("connected")).has_value();
    // Without a "connected" entry the state is Unknown; otherwise isConnected() picks the words.
    // The second tr() argument lets a translation tell this word from the caption "Connected".
    m_connectedValue->setText(!known ? tr("Unknown")
            : m_model.isConnected()  ? tr("Connected", "a printer's state")
                                     : tr("Not connected"));
    m_connectedValue->setStyleSheet(
        colorRule(m_model.isConnected() ? ColorClass::successText : ColorClass::textSoft));

    const std::optional<QString> printer = m_model.statusText(QStringLiteral("printerName"));
    // A row hidden here keeps its old text, which is replaced when a value comes back and shows it
    // again.
    m_printerRow->setVisible(printer.has_value());
    if (printer)
        m_printerValue->setText(*printer);

    const std::optional<QString> error = m_model.statusText(QStringLiteral("error"));
    m_errorRow->setVisible(error.has_value());
    if (error)
        m_errorValue->setText(*error);
}

} // namespace kavrin::app
