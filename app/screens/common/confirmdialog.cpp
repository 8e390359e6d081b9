#include "app/screens/common/confirmdialog.h"

#include "app/screens/common/colorclass.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavrin::app {

ConfirmDialog::ConfirmDialog(const Texts &texts, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(texts.objectName);
    setWindowTitle(texts.title);
    setMinimumWidth(400);
    using C = ColorClass;
    const QRgb confirm = texts.destructive ? C::error : C::primaryBase;
    const QRgb confirmHover = texts.destructive ? C::errorDark : C::primaryDark;
    setStyleSheet(
        QStringLiteral(
            "QDialog { background: white; }"
            "QLabel#titleLabel { color: %1; }"
            "QLabel#messageLabel { color: %2; }"
            "QPushButton { border-radius: 10px; padding: 10px 22px; font-weight: 600; }"
            "QPushButton#cancelButton { background: %3; color: %2; border: 1px solid %4; }"
            "QPushButton#cancelButton:hover { background: %5; }"
            "QPushButton#%9 { background: %6; color: white; border: none; }"
            "QPushButton#%9:hover { background: %7; }"
            "QPushButton:focus { border: 2px solid %8; }")
            .arg(C::css(C::textMain), C::css(C::textSub), C::css(C::surfaceSoft),
                C::css(C::strokeSoft), C::css(C::surfaceHover), C::css(confirm),
                C::css(confirmHover), C::css(texts.destructive ? C::primaryBase : C::primaryDark),
                texts.confirmObjectName));

    auto *title = new QLabel(texts.title, this);
    title->setObjectName(QStringLiteral("titleLabel"));
    QFont font = title->font();
    font.setPixelSize(20);
    font.setWeight(QFont::Bold);
    title->setFont(font);
    auto *message = new QLabel(texts.message, this);
    message->setObjectName(QStringLiteral("messageLabel"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);

    auto *cancel = new QPushButton(texts.cancel, this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto *go = new QPushButton(texts.confirm, this);
    go->setObjectName(texts.confirmObjectName);
    cancel->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(go, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(go);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 22);
    layout->setSpacing(12);
    layout->addWidget(title);
    layout->addWidget(message);
    layout->addSpacing(12);
    layout->addLayout(buttons);
}

ConfirmDialog::~ConfirmDialog() = default;

} // namespace kavrin::app
