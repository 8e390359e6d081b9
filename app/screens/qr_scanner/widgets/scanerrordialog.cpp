/*
 * Builds a dialog with a title, a wrapped message and two buttons worded by `answers`, and gives
 * each button its own signal. A click first closes the dialog with accept() and then emits
 * primaryChosen() or secondaryChosen().
 */
#include "app/screens/qr_scanner/widgets/scanerrordialog.h"

#include "app/screens/common/styledlabel.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace kavrin::app {

ScanErrorDialog::ScanErrorDialog(
    const QString &title, const QString &message, QWidget *window, const Answers &answers)
    : OverlayDialog(window, 440)
{
    setObjectName(QStringLiteral("scanErrorDialog"));
    setWindowTitle(title);
    setAccessibleName(title);
    useStandardStyle();
    setHeader(styledLabel(title, card(),
        { .scale = 1.35, .weight = QFont::Bold, .objectName = QStringLiteral("titleLabel") }));
    auto *text = styledLabel(message, nullptr, { .objectName = QStringLiteral("messageLabel") });
    text->setWordWrap(true);
    setBody(text);

    auto *row = new QWidget(card());
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addStretch(1);
    auto *back = new QPushButton(answers.secondary, row);
    back->setObjectName(QStringLiteral("secondaryButton"));
    auto *again = new QPushButton(answers.primary, row);
    again->setObjectName(QStringLiteral("primaryButton"));
    (answers.secondaryIsDefault ? back : again)->setDefault(true);
    // The secondary answer comes first in the row whichever one is the default, and the stretch
    // before them pushes both to the far end.
    for (QPushButton *button : { back, again }) {
        button->setCursor(Qt::PointingHandCursor);
        layout->addWidget(button);
    }
    setActions(row);
    connect(again, &QPushButton::clicked, this, [this] {
        accept();
        Q_EMIT primaryChosen();
    });
    // This answer closes with accept() as well, so the dialog's result does not tell the two
    // apart; only the signals do.
    connect(back, &QPushButton::clicked, this, [this] {
        accept();
        Q_EMIT secondaryChosen();
    });
}

ScanErrorDialog::~ScanErrorDialog() = default;

} // namespace kavrin::app
