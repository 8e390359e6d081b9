/*
 * Composes a caption, a line edit and a message label into one field. The show/hide toggle does
 * not change the field itself: it emits toggleObscureRequested(), and the owner answers with
 * setObscured(), so the visibility is kept outside. Errors arrive the same way, through
 * setMessage(), which stores whether there is one and has restyle() colour the border to match.
 */
#include "app/screens/login/widgets/customtextfield.h"

#include "app/screens/common/colorclass.h"
#include "app/screens/common/icons.h"
#include "app/screens/common/styledlabel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace kavrin::app {
namespace {
const QColor IconGrey = QColor::fromRgba(ColorClass::textSoft);
} // namespace

CustomTextField::CustomTextField(const QString &label, const QString &hint, QWidget *parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_toggle(new QAction(this))
    , m_message(new QLabel(this))
{
    auto *caption = new QLabel(label, this);
    // Plain text stops QLabel from taking text that looks like markup as rich text; the message
    // label gets the same.
    caption->setTextFormat(Qt::PlainText);
    m_message->setTextFormat(Qt::PlainText);
    QFont font = caption->font();
    font.setPixelSize(16);
    font.setWeight(QFont::DemiBold);
    caption->setFont(font);
    caption->setStyleSheet(QStringLiteral("color: %1;").arg(ColorClass::css(ColorClass::textMain)));
    caption->setBuddy(m_edit);

    m_edit->setObjectName(QStringLiteral("accessCodeLineEdit"));
    m_edit->setPlaceholderText(hint);
    m_edit->setAccessibleName(label);
    m_edit->setMinimumHeight(52);
    QFont editFont = m_edit->font();
    editFont.setPixelSize(16);
    m_edit->setFont(editFont);
    // The lock only decorates the field: an action there would be announced as a nameless button.
    auto *lock = iconLabel(Icons::Kind::Lock, IconGrey, 20, m_edit);
    auto *inside = new QHBoxLayout(m_edit);
    inside->setContentsMargins(10, 0, 0, 0);
    inside->addWidget(lock);
    inside->addStretch(1);
    // Keeps the typed text clear of the lock, which the layout above lays over the left end of the
    // field.
    m_edit->setTextMargins(28, 0, 0, 0);
    m_toggle->setObjectName(QStringLiteral("obscureToggleAction"));
    // QLineEdit makes a tool button of its own for the action; setObscured() looks that button up
    // to name it.
    m_edit->addAction(m_toggle, QLineEdit::TrailingPosition);
    connect(m_toggle, &QAction::triggered, this, &CustomTextField::toggleObscureRequested);

    m_message->setObjectName(QStringLiteral("accessCodeMessageLabel"));
    m_message->setStyleSheet(QStringLiteral("color: %1;").arg(ColorClass::css(ColorClass::error)));
    m_message->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(caption);
    layout->addWidget(m_edit);
    layout->addWidget(m_message);
    // Starts hidden, and gives the toggle its first icon and name.
    setObscured(true);
}

CustomTextField::~CustomTextField() = default;

// The name tells what a click will do, not the present state: while the code is hidden it reads
// "Show access code".
void CustomTextField::setObscured(bool obscured)
{
    m_edit->setEchoMode(obscured ? QLineEdit::Password : QLineEdit::Normal);
    m_toggle->setIcon(Icons::icon(obscured ? Icons::Kind::EyeOff : Icons::Kind::Eye, IconGrey, 20));
    const QString name = obscured ? tr("Show access code") : tr("Hide access code");
    m_toggle->setText(name);
    m_toggle->setToolTip(name);
    // The toggle is a tool button inside the field: give it the same name for screen readers.
    for (QToolButton *button : m_edit->findChildren<QToolButton *>()) {
        if (button->defaultAction() == m_toggle)
            button->setAccessibleName(name);
    }
}

// Having no value is what clears the error. An empty string still counts as one, with the error
// border and a visible, blank label.
void CustomTextField::setMessage(const std::optional<QString> &message)
{
    m_hasError = message.has_value();
    m_message->setText(message.value_or(QString()));
    m_message->setVisible(m_hasError);
    restyle();
}

void CustomTextField::restyle()
{
    const QString primary = ColorClass::css(ColorClass::primaryBase);
    const QString border = ColorClass::css(m_hasError ? ColorClass::error : ColorClass::strokeMain);
    // Focus thickens the border by 1 px and takes 1 px off the side padding, 1 + 10 against 2 + 9,
    // so the text does not shift sideways. With an error, the focused border keeps the error
    // colour instead of the primary one.
    m_edit->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 12px;"
                       " padding: 0 10px; background: white; color: %3; }"
                       "QLineEdit:focus { border: 2px solid %2; padding: 0 9px; }")
            .arg(border, m_hasError ? border : primary, ColorClass::css(ColorClass::textMain)));
}

} // namespace kavrin::app
