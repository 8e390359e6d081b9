/*
 * Joins a caption, a line edit and a hidden error label, and fills the error label from the
 * validator given at construction. Nothing is checked while typing: a message stays until validate
 * is called again.
 */
#include "app/screens/add_ticket/widgets/labeledtextfield.h"

#include "app/screens/common/colorclass.h"
#include "app/screens/common/inputdecoration.h"
#include "app/screens/common/styledlabel.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace kavrin::app {

LabeledTextField::LabeledTextField(
    const QString &label, Validator validator, const QString &hint, QWidget *parent)
    : QWidget(parent)
    , m_validator(std::move(validator))
    , m_field(new QLineEdit(this))
    , m_message(styledLabel(QString(), this,
          { .pixelSize = 12,
              .color = QColor::fromRgba(ColorClass::error),
              .objectName = QStringLiteral("messageLabel") }))
{
    auto *caption = styledLabel(label, this, { .weight = QFont::DemiBold });
    caption->setBuddy(m_field);
    buildInputDecoration(m_field, hint);
    m_field->setAccessibleName(label);
    // A hidden label takes no room in the layout, so the field grows only while there is a
    // problem.
    m_message->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(caption);
    layout->addWidget(m_field);
    layout->addWidget(m_message);
}

LabeledTextField::~LabeledTextField() = default;

bool LabeledTextField::validate()
{
    // The validator must be callable, since an empty std::function throws here. It receives a
    // string even for an untouched field, never an empty optional.
    const std::optional<QString> problem = m_validator(m_field->text());
    m_message->setText(problem.value_or(QString()));
    m_message->setVisible(problem.has_value());
    m_field->setAccessibleDescription(problem.value_or(QString()));
    return !problem;
}

QString LabeledTextField::message() const
{
    // isVisible is also false while a parent is hidden, so the text is returned only while it is
    // on screen.
    return m_message->isVisible() ? m_message->text() : QString();
}

} // namespace kavrin::app
