/*
 * Shows one scan result on a coloured panel and tells assistive technology about it. show()
 * replaces everything with a new result and keeps a copy in m_shown; setPrintState() later changes
 * the state in that copy and refreshes the parts that follow from it. Both leave the colour and
 * icon to showLook(), which hands the colour to setLook().
 */
#include "app/screens/qr_scanner/widgets/scanresultpanel.h"

#include "app/screens/common/colorclass.h"
#include "app/screens/common/icons.h"
#include "app/screens/common/styledlabel.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kavrin::app {
namespace {

// Deep enough for white text to stand out at 4.5:1.
constexpr QRgb PrintedGreen = ColorClass::successText;
constexpr QRgb FailedRed = ColorClass::errorDark;
// Used only until the first result; after that showLook() chooses between the other two.
constexpr QRgb Waiting = ColorClass::scannerWaiting;

} // namespace

ScanResultPanel::ScanResultPanel(QWidget *parent)
    : QFrame(parent)
    , m_icon(new QLabel(this))
    , m_name(styledLabel(tr("Ready to scan"), this,
          { .pixelSize = 26, .weight = QFont::Bold, .objectName = QStringLiteral("resultName") }))
    , m_details(styledLabel(tr("Whose badge is printing shows here."), this,
          { .pixelSize = 15, .objectName = QStringLiteral("resultDetails") }))
    , m_outcome(styledLabel(QString(), this,
          { .pixelSize = 17,
              .weight = QFont::DemiBold,
              .objectName = QStringLiteral("resultOutcome") }))
{
    setObjectName(QStringLiteral("scanResultPanel"));
    setAccessibleName(tr("Last scan"));
    for (QLabel *label : { m_name, m_details, m_outcome }) {
        label->setWordWrap(true);
        label->setStyleSheet(QStringLiteral("color: white;"));
    }
    // There is no outcome to tell before the first scan; show() brings the label back.
    m_outcome->hide();
    auto *top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(m_icon, 0, Qt::AlignTop);
    top->addWidget(m_outcome, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 20);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addWidget(m_name);
    layout->addWidget(m_details);
    m_icon->setPixmap(Icons::icon(Icons::Kind::QrScanner, Qt::white, 24).pixmap(24, 24));
    setLook(Waiting);
}

ScanResultPanel::~ScanResultPanel() = default;

void ScanResultPanel::setLook(QRgb background)
{
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor::fromRgba(background));
    setPalette(look);
    // The selector relies on the object name set in the constructor: under another name the panel
    // would lose its colour and round corners. It also keeps the rule off the labels, which are
    // frames too.
    setStyleSheet(QStringLiteral("QFrame#scanResultPanel { background: %1; border-radius: 14px; }")
                      .arg(ColorClass::css(background)));
}

void ScanResultPanel::setPrintState(PrintRecord::State state)
{
    // Before the first result, or for one whose printed() is false, there is no badge to follow.
    // An unchanged state stops here as well, so that repeated calls do not send the same name
    // event again.
    if (!m_shown || !m_shown->printed() || m_shown->printState == state)
        return;
    // Stored first, because the look, the outcome text and the spoken text below are all worked
    // out from m_shown.
    m_shown->printState = state;
    showLook(*m_shown);
    m_outcome->setText(m_shown->outcomeText());
    setAccessibleName(tr("Last scan: %1").arg(spokenText(*m_shown)));
    // Only the name change is reported: the alert and announced() are kept for new results.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void ScanResultPanel::showLook(const ScanResult &result)
{
    const bool printed = result.hasBadge();
    setLook(printed ? PrintedGreen : FailedRed);
    m_icon->setPixmap(Icons::icon(printed ? Icons::Kind::Check : Icons::Kind::Error, Qt::white, 24)
                          .pixmap(24, 24));
}

QString ScanResultPanel::spokenText(const ScanResult &result)
{
    return result.who() + QStringLiteral(", ") + result.outcomeText().toLower();
}

// This overload hides QWidget::show() for callers that hold a ScanResultPanel; they can still use
// setVisible(true).
void ScanResultPanel::show(const ScanResult &result)
{
    showLook(result);
    m_outcome->setText(result.outcomeText());
    m_outcome->show();
    m_shown = result;
    // Empty both when no registration was found and when it has no id, so the id of an earlier
    // result never lingers.
    m_shownId = result.registration ? result.registration->id.value_or(QString()) : QString();
    m_name->setText(result.who());
    QStringList details;
    if (result.registration) {
        // Either part may be absent. Joined at the end, "Visitor" and "A-17" give "Visitor ·
        // A-17", while one alone gets no separator.
        if (result.registration->ticket && result.registration->ticket->title)
            details.append(*result.registration->ticket->title);
        if (result.registration->formattedTicketNumber)
            details.append(*result.registration->formattedTicketNumber);
    } else if (result.outcome == ScanResult::Outcome::NotFound) {
        details.append(tr("No registration has this ticket ID."));
    } else if (result.outcome == ScanResult::Outcome::InvalidCode) {
        details.append(tr("The code holds no ticket ID."));
    } else {
        details.append(tr("Registration data is not loaded."));
    }
    m_details->setText(details.join(QStringLiteral(" · ")));
    // Painted now, not when the event loop gets round to it behind a snack bar's animation.
    repaint();

    setAccessibleName(tr("Last scan: %1").arg(spokenText(result)));
    // The name is set before the events go out, since a screen reader may ask for it as soon as it
    // is notified. The alert has the new result read out even when the focus is elsewhere.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    Q_EMIT announced(accessibleName());
}

} // namespace kavrin::app
