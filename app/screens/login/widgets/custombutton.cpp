#include "app/screens/login/widgets/custombutton.h"

#include "app/core/constants/colorclass.h"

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
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                 " border-radius: 14px; }"
                                 "QPushButton:hover { background: #2547D0; }"
                                 "QPushButton:focus { border: 2px solid #253EA7; }"
                                 "QPushButton:disabled { background: #F6F8FA; }")
                      .arg(QColor::fromRgba(ColorClass::primaryBase).name()));
}

CustomButton::~CustomButton() = default;

} // namespace kavrin::app
