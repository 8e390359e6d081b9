/*
 * Gives a line edit its placeholder, a minimum height and a style sheet with a normal and a
 * focused look.
 */
#include "app/screens/common/inputdecoration.h"

#include "app/screens/common/colorclass.h"

#include <QLineEdit>

namespace kavrin::app {

void buildInputDecoration(QLineEdit *field, const QString &hint)
{
    field->setPlaceholderText(hint);
    field->setMinimumHeight(50);
    // Border and padding add up to 13 in both states, 1 + 12 and 2 + 11, so the text does not
    // shift sideways when the focus comes.
    field->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 10px; padding: 0 12px;"
                       " background: white; color: %2; }"
                       "QLineEdit:focus { border: 2px solid %3; padding: 0 11px; }")
            .arg(ColorClass::css(ColorClass::strokeSoft), ColorClass::css(ColorClass::textMain),
                ColorClass::css(ColorClass::primaryBase)));
}

} // namespace kavrin::app
