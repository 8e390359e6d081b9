#pragma once

#include "app/screens/common/elidedlabel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

namespace testsupport {

namespace detail {

inline QString describe(const QWidget *widget, const QString &text)
{
    const QString name = widget->objectName().isEmpty()
        ? QString::fromLatin1(widget->metaObject()->className())
        : widget->objectName();
    return name + QStringLiteral(": \"") + text + QLatin1Char('"');
}

} // namespace detail

// The texts under `root`, as laid out now, that do not fit their widget: a label one line too
// narrow or wrapped taller than its room, a button narrower than its text, a placeholder cut at
// the field's edge. Names and other outside texts shown in an ElidedLabel are cut on purpose, with
// "…", and are not counted. Layouts squeezed below their minimum, where widgets overlap, are named
// too.
inline QStringList cutTexts(const QWidget *root)
{
    QStringList cut;
    const auto shown = [root](const QWidget *w) { return w->isVisibleTo(root) && w->width() > 0; };

    const auto labels = root->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (!shown(label) || label->text().isEmpty()
            || qobject_cast<const kavrin::app::ElidedLabel *>(label))
            continue;
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            if (label->heightForWidth(room.width()) > room.height() + 1)
                cut.append(detail::describe(label, label->text()) + QStringLiteral(" (too tall)"));
        } else {
            const QSize needed = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
            if (needed.width() > room.width() + 1)
                cut.append(detail::describe(label, label->text()) + QStringLiteral(" (too wide)"));
        }
    }

    const auto buttons = root->findChildren<QAbstractButton *>();
    for (const QAbstractButton *button : buttons) {
        if (!shown(button) || button->text().isEmpty())
            continue;
        // An icon button's text is its name for assistive technology, never drawn.
        if (const auto *tool = qobject_cast<const QToolButton *>(button);
            tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            continue;
        // A button that draws its own text tells its least size; Qt's say it in their hint.
        const QSize least = button->minimumSizeHint();
        const QSize needed = least.isValid() ? least : button->sizeHint();
        if (needed.width() > button->width() + 1 || needed.height() > button->height() + 1)
            cut.append(detail::describe(button, button->text()));
        // One that wraps its painted text says how tall it must be at its width.
        else if (button->hasHeightForWidth()
            && button->heightForWidth(button->width()) > button->height() + 1)
            cut.append(detail::describe(button, button->text()) + QStringLiteral(" (cut below)"));
    }

    const auto edits = root->findChildren<QLineEdit *>();
    for (const QLineEdit *edit : edits) {
        if (!shown(edit) || !edit->text().isEmpty() || edit->placeholderText().isEmpty())
            continue;
        // The frame and the text margins Qt's styles leave on each side.
        const QMargins margins = edit->textMargins() + edit->contentsMargins();
        const int room = edit->width() - margins.left() - margins.right() - 8;
        if (edit->fontMetrics().horizontalAdvance(edit->placeholderText()) > room)
            cut.append(detail::describe(edit, edit->placeholderText()));
    }

    const auto boxes = root->findChildren<QComboBox *>();
    for (const QComboBox *box : boxes) {
        if (shown(box) && box->sizeHint().width() > box->width() + 1
            && !box->currentText().isEmpty())
            cut.append(detail::describe(box, box->currentText()));
    }

    QList<const QWidget *> withLayouts { root };
    for (const QWidget *child : root->findChildren<QWidget *>())
        withLayouts.append(child);
    for (const QWidget *widget : std::as_const(withLayouts)) {
        if (widget != root && !shown(widget))
            continue;
        const QLayout *layout = widget->layout();
        if (!layout || layout->isEmpty())
            continue;
        QSize least = layout->totalMinimumSize();
        // Wrapped labels are as tall as the width they have makes them.
        if (layout->hasHeightForWidth())
            least.setHeight(layout->totalMinimumHeightForWidth(widget->width()));
        if (least.width() > widget->width() + 1 || least.height() > widget->height() + 1) {
            cut.append(detail::describe(widget,
                QStringLiteral("%1x%2 below its least %3x%4")
                    .arg(widget->width())
                    .arg(widget->height())
                    .arg(least.width())
                    .arg(least.height())));
        }
    }
    return cut;
}

} // namespace testsupport
