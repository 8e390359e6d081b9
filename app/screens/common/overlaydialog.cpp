/*
 * Lays a frameless, translucent dialog over its whole parent window and centres a card on it,
 * whose body scrolls once the card may grow no taller. Subclasses fill the card through setHeader,
 * setBody and setActions. fitToWindow places the dialog and sets the card's width and greatest
 * height; fitBody reads both to size the scrolling part, so it has to run after them. The
 * constructor, the show and each move or resize of the parent go through fitToWindow, while
 * setBody calls fitBody alone.
 */
#include "app/screens/common/overlaydialog.h"

#include "app/screens/common/colorclass.h"
#include "app/screens/common/theme.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kavrin::app {

OverlayDialog::OverlayDialog(QWidget *window, int maxWidth)
    : QDialog(window, Qt::Dialog | Qt::FramelessWindowHint)
    , m_maxWidth(maxWidth)
{
    // Lets the half-transparent fill of paintEvent show the window beneath; without it the
    // backdrop would be opaque.
    setAttribute(Qt::WA_TranslucentBackground);
    m_card = new QFrame(this);
    auto *shadow = new QGraphicsDropShadowEffect(m_card);
    shadow->setBlurRadius(40);
    shadow->setOffset(0, 12);
    shadow->setColor(QColor(14, 18, 27, 60));
    m_card->setGraphicsEffect(shadow);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Equal stretches above and below keep the card in the middle and take the height it does not
    // need.
    outer->addStretch(1);
    outer->addWidget(m_card, 0, Qt::AlignHCenter);
    outer->addStretch(1);

    m_cardLayout = new QVBoxLayout(m_card);
    m_cardLayout->setContentsMargins(24, 24, 24, 24);
    m_cardLayout->setSpacing(20);

    m_scroll = new QScrollArea(m_card);
    m_scroll->setObjectName(QStringLiteral("bodyScrollArea"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area and the body are transparent, so the card's own background shows through
    // them.
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget "
                                           "{ background: transparent; }")
        + Theme::scrollBarStyle());
    m_cardLayout->addWidget(m_scroll, 1);
    m_scroll->viewport()->installEventFilter(this);

    // Both filters go in after m_scroll exists, because eventFilter reads it for every event it is
    // handed. This one keeps the dialog over a window that is moved or resized while it is up.
    if (window)
        window->installEventFilter(this);
    fitToWindow();
}

OverlayDialog::~OverlayDialog() = default;

// Goes in at index 0, above the scrolling part the constructor already added. The body is not
// refitted here: a header set before the show is counted when showEvent fits the card again.
void OverlayDialog::setHeader(QWidget *header)
{
    m_header = header;
    m_cardLayout->insertWidget(0, header);
}

// The scroll area takes ownership of the body and deletes the one it held before.
void OverlayDialog::setBody(QWidget *body)
{
    m_scroll->setWidget(body);
    fitBody();
}

void OverlayDialog::setActions(QWidget *actions)
{
    m_actions = actions;
    m_cardLayout->addWidget(actions);
}

QPushButton *OverlayDialog::setCancelAndAction(const QString &action)
{
    auto *row = new QWidget(m_card);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addStretch(1);
    auto *cancel = new QPushButton(tr("Cancel"), row);
    cancel->setObjectName(QStringLiteral("secondaryButton"));
    auto *primary = new QPushButton(action, row);
    primary->setObjectName(QStringLiteral("primaryButton"));
    for (QPushButton *button : { cancel, primary }) {
        button->setCursor(Qt::PointingHandCursor);
        // Push buttons in a QDialog are auto-default, so Return in a line edit would otherwise
        // click one of them.
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    setActions(row);
    // Only Cancel is wired here; the caller connects the returned button to what it should do.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    return primary;
}

// Gives the scrolling part the body's preferred height, or what the card has left if that is less.
// With a card of at most 640, margins of 48, a header of 30 and actions of 40, each with a spacing
// of 20, the rest takes 158 and leaves 482: a body of 300 gets 300, one of 900 gets 482 and
// scrolls.
void OverlayDialog::fitBody()
{
    const QMargins margins = m_cardLayout->contentsMargins();
    // A header that wraps (a long title in some languages) is as tall as the card's width makes
    // it, not as its one-line size hint says.
    const int width = m_card->maximumWidth() - margins.left() - margins.right();
    const auto heightOf = [width](const QWidget *part) {
        return part->hasHeightForWidth() ? part->heightForWidth(width) : part->sizeHint().height();
    };
    int chrome = margins.top() + margins.bottom();
    if (m_header)
        chrome += heightOf(m_header) + m_cardLayout->spacing();
    // isHidden() asks whether the actions were hidden themselves. isVisible() would also be false
    // before the dialog is shown, and their height would be missed.
    if (m_actions && !m_actions->isHidden())
        chrome += m_cardLayout->spacing() + heightOf(m_actions);
    const int wanted = m_scroll->widget() ? m_scroll->widget()->sizeHint().height() : 0;
    // It is set as a minimum because a scroll area's own size hint is capped, which would leave a
    // tall body scrolling in a card with room to grow. The outer qMax keeps it from going negative
    // in a very low window.
    m_scroll->setMinimumHeight(qMax(0, qMin(wanted, m_card->maximumHeight() - chrome)));
}

// The rules for buttons go by the object names that setCancelAndAction gives. A focused line edit
// trades padding for border, 2 + 9 instead of 1 + 10, so its text does not shift.
void OverlayDialog::useStandardStyle()
{
    using C = ColorClass;
    m_card->setObjectName(QStringLiteral("overlayCard"));
    m_card->setStyleSheet(
        QStringLiteral(
            "QFrame#overlayCard { background: white; border-radius: 20px; }"
            "QFrame#overlayCard QLabel { background: transparent; color: %1; }"
            "QPushButton { border-radius: 10px; padding: 10px 18px; font-weight: 600; }"
            "QPushButton#primaryButton { border: none; background: %2; color: white; }"
            "QPushButton#primaryButton:hover { background: %3; }"
            "QPushButton#primaryButton:disabled { background: %4; color: %5; }"
            "QPushButton#secondaryButton { border: 1px solid %6; background: white; color: %1; }"
            "QPushButton#secondaryButton:hover { background: %7; }"
            "QPushButton:focus { outline: 2px solid %2; }"
            "QLineEdit { border: 1px solid %6; border-radius: 10px; padding: 10px 12px;"
            " background: white; color: %1; }"
            "QLineEdit:focus { border: 2px solid %2; padding: 9px 11px; }")
            .arg(C::css(C::textMain), C::css(C::primaryBase), C::css(C::primaryHover),
                C::css(C::strokeSoft), C::css(C::textSoft), C::css(C::strokeMain),
                C::css(C::surfaceSoft)));
}

// The dialog is a window of its own, so its geometry is in screen coordinates. For a window 1000
// by 700 and a maximum width of 480, the card is 480 wide (90 % would be 900) and at most 560
// high; in a window 500 wide it is 450.
void OverlayDialog::fitToWindow()
{
    QWidget *window = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect area = window ? QRect(window->mapToGlobal(QPoint(0, 0)), window->size())
                              : QRect(0, 0, 1180, 800);
    setGeometry(area);
    m_card->setFixedWidth(qMin(int(area.width() * 0.9), m_maxWidth));
    m_card->setMaximumHeight(int(area.height() * 0.8));
    fitBody();
}

void OverlayDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    fitToWindow();
}

void OverlayDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(14, 18, 27, 110));
}

// The card is a direct child, so its geometry is in the same coordinates as the event. Presses
// that the card's contents leave unhandled arrive here too, and must not close the dialog.
void OverlayDialog::mousePressEvent(QMouseEvent *event)
{
    if (!m_card->geometry().contains(event->position().toPoint()))
        reject();
    else
        QDialog::mousePressEvent(event);
}

bool OverlayDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()
        && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        fitToWindow();
    // QScrollArea works out a body's wrapped height at the width the body would like, which a
    // long printer name makes wider than the card: the body would be given too little height, and
    // its wrapped lines drawn over each other. Held to the viewport's width, the height is right.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize && m_scroll->widget())
        m_scroll->widget()->setMaximumWidth(m_scroll->viewport()->width());
    return QDialog::eventFilter(watched, event);
}

} // namespace kavrin::app
