/*
 * Builds one dialog in two forms, told apart by whether m_pin is set. Without it, two fields are
 * compared in choose() and the new PIN goes out through chosen(). With it, one field is checked by
 * the shared KioskPin in tryToLeave(), and only a right PIN emits unlocked(). Both forms get their
 * widgets from build() and show their errors through say(). The leaving form also runs two timers:
 * one reopens the field after a lock, the other closes an idle prompt.
 */
#include "app/screens/kiosk/widgets/kioskpindialog.h"

#include "app/screens/common/colorclass.h"
#include "app/screens/common/styledlabel.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace kavrin::app {

// m_pin and m_idle stay null here: build() therefore adds the second field, and the prompt has no
// idle limit.
KioskPinDialog::KioskPinDialog(QWidget *window)
    : OverlayDialog(window, 440)
{
    setObjectName(QStringLiteral("kioskPinDialog"));
    build(tr("Self-Service Mode"),
        tr("Attendees scan their own ticket and take their badge. Choose a PIN of 4 to 8 digits: "
           "staff need it to leave self-service mode."),
        tr("Start"));
    connect(m_action, &QPushButton::clicked, this, &KioskPinDialog::choose);
    connect(m_first, &QLineEdit::returnPressed, m_second, qOverload<>(&QWidget::setFocus));
    connect(m_second, &QLineEdit::returnPressed, this, &KioskPinDialog::choose);
}

// The initialiser list sets m_pin before build() runs, as build() reads it to decide on one field
// or two.
KioskPinDialog::KioskPinDialog(
    std::shared_ptr<KioskPin> pin, std::chrono::milliseconds idle, QWidget *window)
    : OverlayDialog(window, 400)
    , m_pin(std::move(pin))
    , m_unlock(new QTimer(this))
    , m_idle(new QTimer(this))
{
    setObjectName(QStringLiteral("kioskLeaveDialog"));
    build(tr("Leave Self-Service Mode"), tr("Enter the PIN chosen when self-service mode began."),
        tr("Leave"));
    m_unlock->setSingleShot(true);
    // A coarse timer may fire up to 5 % early, while the PIN is still locked: the right PIN
    // typed then would be refused.
    m_unlock->setTimerType(Qt::PreciseTimer);
    // The field is enabled before it takes the focus, since a disabled widget cannot have it.
    connect(m_unlock, &QTimer::timeout, this, [this] {
        m_first->setEnabled(true);
        m_action->setEnabled(true);
        say(QString());
        m_first->setFocus();
    });
    connect(m_action, &QPushButton::clicked, this, &KioskPinDialog::tryToLeave);
    connect(m_first, &QLineEdit::returnPressed, this, &KioskPinDialog::tryToLeave);
    // The lock is kept in the shared KioskPin, not in the dialog: a prompt closed and opened again
    // during a lock starts locked.
    if (m_pin->lockedFor().count() > 0)
        showLocked();
    m_idle->setSingleShot(true);
    m_idle->setInterval(idle);
    // Giving up only rejects the dialog; unlocked() is not emitted.
    connect(m_idle, &QTimer::timeout, this, &QDialog::reject);
    // Any key in the prompt, on its field or its buttons, is someone still there.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    // Started for a locked prompt too: with a lock of 60 s and an idle time of 30 s, an untouched
    // prompt closes before the field opens again.
    m_idle->start();
}

// Starting a running timer begins its interval anew, so each press grants the full idle time. The
// event is only watched and goes on to the base class. m_idle is null in the choosing form.
bool KioskPinDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (m_idle && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress))
        m_idle->start();
    return OverlayDialog::eventFilter(watched, event);
}

KioskPinDialog::~KioskPinDialog() = default;

// The body must already have its layout: label and field are appended to it, in the order of the
// calls.
QLineEdit *KioskPinDialog::pinField(const QString &name, const QString &caption, QWidget *body)
{
    auto *label = styledLabel(caption, body, { .weight = QFont::DemiBold });
    auto *field = new QLineEdit(body);
    field->setObjectName(name);
    field->setEchoMode(QLineEdit::Password);
    field->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    // The pattern accepts fewer than 4 digits on purpose. QLineEdit emits returnPressed only for
    // text its validator accepts, so with a minimum here Return on "123" would do nothing, and
    // choose() could not say what is wrong.
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), field));
    field->setAccessibleName(caption);
    label->setBuddy(field);
    body->layout()->addWidget(label);
    body->layout()->addWidget(field);
    return field;
}

void KioskPinDialog::build(const QString &title, const QString &text, const QString &action)
{
    setWindowTitle(title);
    setAccessibleName(title);
    useStandardStyle();
    setHeader(styledLabel(title, card(),
        { .scale = 1.35, .weight = QFont::Bold, .objectName = QStringLiteral("titleLabel") }));

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *intro = styledLabel(text, body, { .color = QColor::fromRgba(ColorClass::textSub) });
    intro->setWordWrap(true);
    column->addWidget(intro);
    column->addSpacing(4);
    m_first = pinField(QStringLiteral("pinLineEdit"), tr("PIN"), body);
    if (!m_pin)
        m_second = pinField(QStringLiteral("pinAgainLineEdit"), tr("PIN again"), body);
    m_message = styledLabel(QString(), body,
        { .color = QColor::fromRgba(ColorClass::errorDark),
            .objectName = QStringLiteral("pinMessageLabel") });
    m_message->setWordWrap(true);
    m_message->hide();
    column->addWidget(m_message);
    setBody(body);

    m_action = setCancelAndAction(action);
}

// A locked field is disabled and is skipped here; the unlock timer gives it the focus later.
void KioskPinDialog::showEvent(QShowEvent *event)
{
    OverlayDialog::showEvent(event);
    if (m_first->isEnabled())
        m_first->setFocus();
}

// Length comes first, then equality. A mismatch clears only the second field, so the first PIN can
// be confirmed again without retyping it. The dialog is accepted before chosen() tells the
// listeners.
void KioskPinDialog::choose()
{
    const QString pin = m_first->text();
    if (!KioskPin::isValid(pin)) {
        say(tr("The PIN must be 4 to 8 digits."));
        m_first->setFocus();
        return;
    }
    if (m_second->text() != pin) {
        say(tr("The two PINs are not the same."));
        m_second->clear();
        m_second->setFocus();
        return;
    }
    accept();
    Q_EMIT chosen(pin);
}

void KioskPinDialog::tryToLeave()
{
    // While locked, the disabled button stands for the lock, and no PIN reaches check().
    if (!m_action->isEnabled())
        return;
    switch (m_pin->check(m_first->text())) {
    case KioskPin::Check::Right:
        accept();
        Q_EMIT unlocked();
        return;
    case KioskPin::Check::Wrong:
        say(tr("That PIN is not right."));
        m_first->clear();
        m_first->setFocus();
        return;
    case KioskPin::Check::Locked:
        showLocked();
        return;
    }
}

// An empty text hides the label. The body is fitted last, once the label has its new text and
// visibility.
void KioskPinDialog::say(const QString &text)
{
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
    fitBody();
}

void KioskPinDialog::showLocked()
{
    m_first->clear();
    m_first->setEnabled(false);
    m_action->setEnabled(false);
    // Rounded up to whole minutes, so the text does not promise too little: 90 s gives 2, and 60 s
    // or less gives the wording for one minute. The timer below uses lockedFor() unrounded.
    const auto minutes = int(std::chrono::ceil<std::chrono::minutes>(m_pin->lockout()).count());
    if (minutes <= 1)
        say(tr("Too many wrong PINs. Try again in a minute."));
    else
        say(tr("Too many wrong PINs. Try again in %n minutes.", nullptr, minutes));
    m_unlock->start(m_pin->lockedFor());
}

} // namespace kavrin::app
