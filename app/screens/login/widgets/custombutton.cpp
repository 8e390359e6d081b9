/*
 * Gives BusyButton the login form's size, font and colours, all set once in the constructor; the
 * busy state itself is left to the base class.
 */
#include "app/screens/login/widgets/custombutton.h"

#include "app/screens/common/colorclass.h"

namespace kavrin::app {

CustomButton::CustomButton(const QString &text, QWidget *parent)
    : BusyButton(text, Qt::white, parent, 11)
{
    setAutoDefault(false);
    setFixedHeight(56);
    setCursor(Qt::PointingHandCursor);
    QFont font = this->font();
    font.setPixelSize(16);
    font.setWeight(QFont::DemiBold);
    setFont(font);
    // Among rules of equal weight the last match wins, so the disabled colour stands after the
    // hover one. The focus rule changes only the border and combines with either background.
    setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                       " border-radius: 14px; }"
                       "QPushButton:hover { background: %2; }"
                       "QPushButton:focus { border: 2px solid %3; }"
                       "QPushButton:disabled { background: %4; }")
            .arg(ColorClass::css(ColorClass::primaryBase),
                ColorClass::css(ColorClass::primaryHover), ColorClass::css(ColorClass::primaryDark),
                ColorClass::css(ColorClass::surfaceSoft)));
}

CustomButton::~CustomButton() = default;

} // namespace kavrin::app
