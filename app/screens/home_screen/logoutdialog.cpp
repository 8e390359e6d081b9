#include "app/screens/home_screen/logoutdialog.h"

#include "app/screens/common/colorclass.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavrin::app {

LogoutDialog::LogoutDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("logoutDialog"));
    setWindowTitle(tr("Logout"));
    setMinimumWidth(380);
    using C = ColorClass;
    setStyleSheet(QStringLiteral(
        "QDialog { background: white; }"
        "QLabel#titleLabel { color: %1; }"
        "QLabel#messageLabel { color: %2; }"
        "QPushButton { border-radius: 10px; padding: 10px 22px; font-weight: 600; }"
        "QPushButton#cancelButton { background: %3; color: %2; border: 1px solid %4; }"
        "QPushButton#cancelButton:hover { background: %5; }"
        "QPushButton#confirmLogoutButton { background: %6; color: white; border: none; }"
        "QPushButton#confirmLogoutButton:hover { background: %7; }"
        "QPushButton:focus { border: 2px solid %8; }")
                      .arg(C::css(C::textMain), C::css(C::textSub), C::css(C::surfaceSoft),
                          C::css(C::strokeSoft), C::css(C::surfaceHover), C::css(C::error),
                          C::css(C::errorDark), C::css(C::primaryBase)));

    auto *title = new QLabel(tr("Logout"), this);
    title->setObjectName(QStringLiteral("titleLabel"));
    QFont font = title->font();
    font.setPixelSize(20);
    font.setWeight(QFont::Bold);
    title->setFont(font);
    auto *message = new QLabel(tr("Are you sure you want to logout?"), this);
    message->setObjectName(QStringLiteral("messageLabel"));

    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto *confirm = new QPushButton(tr("Logout"), this);
    confirm->setObjectName(QStringLiteral("confirmLogoutButton"));
    cancel->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(confirm, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(confirm);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 22);
    layout->setSpacing(12);
    layout->addWidget(title);
    layout->addWidget(message);
    layout->addSpacing(12);
    layout->addLayout(buttons);
}

LogoutDialog::~LogoutDialog() = default;

} // namespace kavrin::app
