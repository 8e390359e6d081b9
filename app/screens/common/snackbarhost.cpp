/*
 * Shows short messages one at a time along the bottom edge of a window, each for its own duration.
 * Each window has one host, made on first use and found again among its children. enqueue shows a
 * message at once if none is up, otherwise it waits; the timer and the close button both end in
 * dismiss, which brings up the next. m_showing tells whether m_current is on screen, and showNext
 * and dismiss keep it in step with the widget.
 */
#include "app/screens/common/snackbarhost.h"

#include "app/screens/common/colorclass.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolButton>

namespace kavrin::app {
namespace {
constexpr int EdgeMargin = 5;

// A cross drawn on 32 pixels and shown at 16, which leaves enough detail for a screen of double
// density.
QIcon closeIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10, 10), QPointF(22, 22));
    painter.drawLine(QPointF(22, 10), QPointF(10, 22));
    return QIcon(pixmap);
}
} // namespace

// Any widget of the window will do as the argument. The search stays with direct children, so the
// host of a dialog that belongs to this window is not taken for the window's own. The window owns
// the new host.
SnackBarHost *SnackBarHost::forWindow(QWidget *window)
{
    if (!window)
        return nullptr;
    window = window->window();
    if (auto *host = window->findChild<SnackBarHost *>(QString(), Qt::FindDirectChildrenOnly))
        return host;
    return new SnackBarHost(window);
}

void SnackBarHost::showNormal(const QString &text, QWidget *context)
{
    SnackBarHost *host = forWindow(context);
    if (!host)
        return;
    host->enqueue(
        { text, QColor::fromRgba(ColorClass::primaryBase), host->normalDuration(), true, true });
}

SnackBarHost::SnackBarHost(QWidget *window)
    : QWidget(window)
    , m_label(new QLabel(this))
    , m_closeButton(new QToolButton(this))
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("snackBar"));
    setAttribute(Qt::WA_StyledBackground, false);
    setAccessibleName(tr("Message"));
    m_label->setObjectName(QStringLiteral("snackBarLabel"));
    m_label->setWordWrap(true);
    // Backend messages and queue names are shown as typed.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    QFont font = m_label->font();
    font.setPointSizeF(font.pointSizeF() + 1);
    m_label->setFont(font);
    m_label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    m_closeButton->setObjectName(QStringLiteral("snackBarCloseButton"));
    m_closeButton->setIcon(closeIcon());
    m_closeButton->setIconSize(QSize(16, 16));
    m_closeButton->setAutoRaise(true);
    m_closeButton->setToolTip(tr("Close"));
    m_closeButton->setAccessibleName(tr("Close"));
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->setStyleSheet(
        QStringLiteral("QToolButton { border: none; padding: 4px; }"
                       "QToolButton:hover { background: rgba(255,255,255,40);"
                       " border-radius: 12px; }"));
    connect(m_closeButton, &QToolButton::clicked, this, &SnackBarHost::dismiss);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 8, 12);
    layout->setSpacing(12);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_closeButton, 0, Qt::AlignVCenter);

    // Single-shot, as showNext starts it afresh with the duration of each message.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &SnackBarHost::dismiss);
    window->installEventFilter(this);
    hide();
}

SnackBarHost::~SnackBarHost() = default;

// While silenced, messages are dropped, not kept: they do not appear once the silence ends.
void SnackBarHost::enqueue(Message message)
{
    if (m_silenced)
        return;
    m_queue.enqueue(std::move(message));
    if (!m_showing)
        showNext();
}

// With A on screen and B and C waiting, this hides A and shows B, and C stays queued. When nothing
// waits, the cleared m_showing lets the next enqueue show its message straight away.
void SnackBarHost::dismiss()
{
    m_timer->stop();
    m_showing = false;
    hide();
    if (!m_queue.isEmpty())
        showNext();
}

void SnackBarHost::setSilenced(bool silenced)
{
    m_silenced = silenced;
    if (!silenced)
        return;
    // The queue has to be emptied first, or dismiss would bring up the next waiting message.
    m_queue.clear();
    dismiss();
}

QString SnackBarHost::currentText() const
{
    // m_current keeps the last message after it is dismissed, so m_showing decides.
    return m_showing ? m_current.text : QString();
}

// Needs a queue that is not empty: enqueue has just added to it, and dismiss checks.
void SnackBarHost::showNext()
{
    m_current = m_queue.dequeue();
    m_showing = true;
    m_label->setText(m_current.text);
    m_label->setAccessibleName(m_current.text);
    m_closeButton->setVisible(m_current.closeIcon);
    // Comes after the text and the close button are set, since both affect how the text wraps and
    // so the height.
    place();
    show();
    // Pages added to the window later would otherwise lie over the message.
    raise();
    m_timer->start(m_current.duration);
    // The message does not take the focus, so a screen reader is told of it by an alert.
    QAccessibleEvent alert(m_label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QAccessibleEvent nameChanged(m_label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
}

// Sits at the bottom, its height following the wrapped text. Floating in a window of 800 by 600,
// it is 790 wide; if the text needs 44, it goes to x 5, y 551. The size hint steps in when the
// layout gives no height for the width.
void SnackBarHost::place()
{
    const QWidget *window = parentWidget();
    const int margin = m_current.floating ? EdgeMargin : 0;
    const int width = window->width() - 2 * margin;
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    setGeometry(margin, window->height() - margin - height, width, height);
}

bool SnackBarHost::eventFilter(QObject *watched, QEvent *event)
{
    // A hidden bar needs no care here, as showNext places it before it appears.
    if (watched == parentWidget() && event->type() == QEvent::Resize && m_showing)
        place();
    return QWidget::eventFilter(watched, event);
}

// The bar draws its own background in the message's colour, with rounded corners only when it
// floats clear of the window's edge.
void SnackBarHost::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const qreal radius = m_current.floating ? 6 : 0;
    path.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(path, m_current.background);
}

} // namespace kavrin::app
