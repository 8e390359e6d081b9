/*
 * Shows the state of the data as an icon or spinner beside a line of text on a tinted, rounded
 * box. setState and setProgress work out the message and the spinner's fraction, then both go
 * through the private show, which stores the state and updates the child widgets. paintEvent later
 * takes the background from that stored state, and lookOf is the one source of colours for both.
 */
#include "app/screens/common/datastatus.h"

#include "app/screens/common/activityspinner.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/icons.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

namespace kavrin::app {
namespace {
struct Look
{
    QColor ink;
    QColor background;
};

Look lookOf(DataStatus::State state)
{
    switch (state) {
    case DataStatus::State::Loading:
        return { QColor::fromRgba(ColorClass::textSub), QColor::fromRgba(ColorClass::surfaceSoft) };
    case DataStatus::State::NoData:
        return { QColor::fromRgba(ColorClass::warningText),
            QColor::fromRgba(ColorClass::warningSurface) };
    case DataStatus::State::Loaded:
        return { QColor::fromRgba(ColorClass::successText),
            QColor::fromRgba(ColorClass::successTint) };
    }
    // Only a value outside the enum gets here; it yields two invalid colours.
    return {};
}
} // namespace

DataStatus::DataStatus(QWidget *parent)
    : QWidget(parent)
    , m_icon(new QLabel(this))
    , m_spinner(new ActivitySpinner(9, QColor::fromRgba(ColorClass::textSub), this))
    , m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("dataStatus"));
    m_text->setObjectName(QStringLiteral("dataStatusLabel"));
    m_text->setTextFormat(Qt::PlainText);
    QFont font = m_text->font();
    font.setPixelSize(15);
    font.setWeight(QFont::DemiBold);
    m_text->setFont(font);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(10);
    layout->addStretch(1);
    layout->addWidget(m_icon);
    layout->addWidget(m_spinner);
    layout->addWidget(m_text);
    layout->addStretch(1);
    // Goes through the normal path so that text, colours and the choice between icon and spinner
    // agree from the start; until then neither of the two is hidden.
    setState(State::NoData);
}

DataStatus::~DataStatus() = default;

QString DataStatus::text() const
{
    return m_text->text();
}

// `count` matters for Loaded alone: 1 takes the singular text, while 0 or 25 go through %n.
// Loading leaves the old pixmap in place, since show hides the icon in that state.
void DataStatus::setState(State state, qsizetype count)
{
    const Look look = lookOf(state);
    QString message;
    switch (state) {
    case State::Loading:
        message = tr("Loading registration data...");
        break;
    case State::NoData:
        message = tr("No registration data available");
        m_icon->setPixmap(Icons::icon(Icons::Kind::Warning, look.ink, 20).pixmap(20, 20));
        break;
    case State::Loaded:
        message = count == 1 ? tr("1 registration loaded")
                             : tr("%n registrations loaded", nullptr, int(count));
        m_icon->setPixmap(Icons::icon(Icons::Kind::Check, look.ink, 20).pixmap(20, 20));
        break;
    }
    // Drops the fraction left by an earlier setProgress, so a new load does not begin with the old
    // share filled in.
    m_spinner->setFraction(std::nullopt);
    show(state, message);
}

// A known total shows at once, even with nothing received: 0 of 500 is a message of its own, while
// 0 with no total falls back to the plain line.
void DataStatus::setProgress(qint64 received, std::optional<qint64> total)
{
    // Nothing has come yet: the plain line until the first registrations are in.
    if (received <= 0 && !total) {
        setState(State::Loading);
        return;
    }
    const QLocale locale;
    const QString message = total ? tr("Fetching registrations: %1 of %2")
                                        .arg(locale.toString(received), locale.toString(*total))
                                  : tr("Fetching registrations: %1").arg(locale.toString(received));
    // 250 of 1000 gives 0.25, and 1200 of 1000 is held at 1.0. A total of 0 gives no fraction,
    // which also avoids dividing by it.
    m_spinner->setFraction(total && *total > 0
            ? std::optional<qreal>(std::min(1.0, qreal(received) / qreal(*total)))
            : std::nullopt);
    show(State::Loading, message);
}

void DataStatus::show(State state, const QString &message)
{
    m_state = state;
    const Look look = lookOf(state);
    m_icon->setVisible(state != State::Loading);
    m_spinner->setVisible(state == State::Loading);
    // A screen reader is told only when the words change, so repeated calls with the same message
    // do not announce it again.
    if (m_text->text() != message) {
        m_text->setText(message);
        QAccessibleEvent changed(m_text, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    // A new style sheet polishes the label again: not at each step of a fetch.
    const QString sheet = QStringLiteral("color: %1;").arg(look.ink.name());
    if (m_text->styleSheet() != sheet)
        m_text->setStyleSheet(sheet);
    // The child widgets repaint themselves, but the box behind them depends on m_state and is
    // drawn in paintEvent.
    update();
}

void DataStatus::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    p.fillPath(box, lookOf(m_state).background);
}

} // namespace kavrin::app
