#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace testsupport {

// The class names of the buttons under `root` that assistive technology would announce without
// a name: neither an accessible name, nor a text, nor a tooltip.
inline QStringList unnamedButtons(const QWidget *root)
{
    QStringList unnamed;
    const auto buttons = root->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
        if (!accessible || accessible->text(QAccessible::Name).isEmpty())
            unnamed.append(QString::fromLatin1(button->metaObject()->className()));
    }
    return unnamed;
}

} // namespace testsupport
