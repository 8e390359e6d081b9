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

// What a screen reader finds under `root` with the name `name` and the role `role`, searching
// the accessibility tree as it does; nullptr when nothing is there.
inline QAccessibleInterface *findAccessible(
    QAccessibleInterface *root, const QString &name, QAccessible::Role role)
{
    if (!root)
        return nullptr;
    if (root->role() == role && root->text(QAccessible::Name) == name && !root->state().invisible)
        return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface *found = findAccessible(root->child(i), name, role))
            return found;
    return nullptr;
}

// Presses the button named `name` in `window` as assistive technology does: false when the tree
// has no such button.
inline bool pressAccessible(QWidget *window, const QString &name)
{
    QAccessibleInterface *button
        = findAccessible(QAccessible::queryAccessibleInterface(window), name, QAccessible::Button);
    if (!button || !button->actionInterface())
        return false;
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

} // namespace testsupport
