/*
 * Builds the whole dialog in its constructor: a style sheet for the card, the title as header, the
 * message as body and a row of buttons as actions. The answer leaves through the QDialog result,
 * set by reject, accept or done. The `destructive` flag picks both the colour of the confirm
 * button and the button that Return presses, so the two stay in step.
 */
#include "app/screens/common/confirmdialog.h"

#include "app/screens/common/colorclass.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kavrin::app {
namespace {

constexpr int MaxWidth = 460;

} // namespace

ConfirmDialog::ConfirmDialog(const Texts &texts, QWidget *window)
    : OverlayDialog(window, MaxWidth)
{
    setObjectName(texts.objectName);
    setWindowTitle(texts.title);
    setAccessibleName(texts.title);
    card()->setObjectName(QStringLiteral("confirmCard"));
    using C = ColorClass;
    const QRgb confirm = texts.destructive ? C::error : C::primaryBase;
    const QRgb confirmHover = texts.destructive ? C::errorDark : C::primaryDark;
    // These rules find the widgets by object name, so a name changed below must change here too.
    // %9 is `confirmObjectName`, which has to be non-empty and usable as a style sheet id. For a
    // destructive question %6 becomes #df1c41 and %7 becomes #c01837.
    card()->setStyleSheet(
        QStringLiteral("QFrame#confirmCard { background: white; border-radius: 20px; }"
                       "QFrame#confirmCard QLabel { background: transparent; }"
                       "QLabel#titleLabel { color: %1; }"
                       "QLabel#messageLabel { color: %2; }"
                       "QPushButton { border-radius: 10px; padding: 10px 22px; font-weight: 600; }"
                       "QPushButton#cancelButton, QPushButton[alternative=\"true\"] "
                       "{ background: %3; color: %2; border: 1px solid %4; }"
                       "QPushButton#cancelButton:hover, QPushButton[alternative=\"true\"]:hover "
                       "{ background: %5; }"
                       "QPushButton#%9 { background: %6; color: white; border: none; }"
                       "QPushButton#%9:hover { background: %7; }"
                       "QPushButton:focus { border: 2px solid %8; }")
            .arg(C::css(C::textMain), C::css(C::textSub), C::css(C::surfaceSoft),
                C::css(C::strokeSoft), C::css(C::surfaceHover), C::css(confirm),
                C::css(confirmHover), C::css(texts.destructive ? C::primaryBase : C::primaryDark),
                texts.confirmObjectName));

    auto *title = new QLabel(texts.title, card());
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setWordWrap(true);
    QFont font = title->font();
    font.setPixelSize(20);
    font.setWeight(QFont::Bold);
    title->setFont(font);
    setHeader(title);

    auto *message = new QLabel(texts.message);
    message->setObjectName(QStringLiteral("messageLabel"));
    // Without this, QLabel guesses the format, and a name that holds tags would be drawn as rich
    // text.
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    setBody(message);

    auto *row = new QWidget(card());
    auto *buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(10);
    auto *cancel = new QPushButton(texts.cancel, row);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto *go = new QPushButton(texts.confirm, row);
    go->setObjectName(texts.confirmObjectName);
    QPushButton *byDefault = texts.destructive ? cancel : go;
    // Buttons in a QDialog are auto-default at first, and one that gains the focus takes over
    // Return. Switching that off keeps Return on `byDefault` wherever the focus moves.
    for (QPushButton *button : { cancel, go }) {
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoDefault(false);
    }
    byDefault->setDefault(true);
    byDefault->setFocus();
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(go, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    if (!texts.alternative.isEmpty()) {
        auto *other = new QPushButton(texts.alternative, row);
        other->setObjectName(texts.alternativeObjectName);
        // Matched by the [alternative="true"] selector above. It is set before the button is first
        // shown, as a later change would not restyle it by itself.
        other->setProperty("alternative", true);
        other->setCursor(Qt::PointingHandCursor);
        other->setAutoDefault(false);
        // QDialog uses 0 for rejected and 1 for accepted, so 2 is a third outcome: a caller must
        // compare the result with it, not test for non-zero.
        connect(other, &QPushButton::clicked, this, [this] { done(Alternative); });
        buttons->addWidget(other);
    }
    buttons->addWidget(go);
    setActions(row);
}

ConfirmDialog::~ConfirmDialog() = default;

} // namespace kavrin::app
