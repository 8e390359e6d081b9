#include "app/screens/print_badges/startbatchdialog.h"

#include "app/screens/common/colorclass.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavrin::app {

StartBatchDialog::StartBatchDialog(int badges, const QString &queue, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("startBatchDialog"));
    const QString title = tr("Print %1 badges?").arg(QLocale().toString(badges));
    setWindowTitle(title);
    setMinimumWidth(420);
    using C = ColorClass;
    setStyleSheet(QStringLiteral(
        "QDialog { background: white; }"
        "QLabel#titleLabel { color: %1; }"
        "QLabel#messageLabel { color: %2; }"
        "QPushButton { border-radius: 10px; padding: 10px 22px; font-weight: 600; }"
        "QPushButton#cancelButton { background: %3; color: %2; border: 1px solid %4; }"
        "QPushButton#cancelButton:hover { background: %5; }"
        "QPushButton#confirmStartButton { background: %6; color: white; border: none; }"
        "QPushButton#confirmStartButton:hover { background: %7; }"
        "QPushButton:focus { border: 2px solid %8; }")
                      .arg(C::css(C::textMain), C::css(C::textSub), C::css(C::surfaceSoft),
                          C::css(C::strokeSoft), C::css(C::surfaceHover), C::css(C::primaryBase),
                          C::css(C::primaryDark), C::css(C::primaryDark)));

    auto *heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("titleLabel"));
    QFont font = heading->font();
    font.setPixelSize(20);
    font.setWeight(QFont::Bold);
    heading->setFont(font);
    // The queue's name is shown as CUPS has it.
    auto *message = new QLabel(
        tr("They go to %1 a few dozen at a time. Cancel stops the batch between them.").arg(queue),
        this);
    message->setObjectName(QStringLiteral("messageLabel"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);

    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto *confirm = new QPushButton(tr("Start Printing"), this);
    confirm->setObjectName(QStringLiteral("confirmStartButton"));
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
    layout->addWidget(heading);
    layout->addWidget(message);
    layout->addSpacing(12);
    layout->addLayout(buttons);
}

StartBatchDialog::~StartBatchDialog() = default;

} // namespace kavrin::app
