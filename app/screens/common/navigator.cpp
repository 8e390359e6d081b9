/*
 * Treats a QStackedWidget as a pile of pages, with the last one on top. push, replace and pop
 * change the stack first and emit topChanged afterwards, so a listener already finds the new top.
 * Pages that leave are deleted here. The stack carries a pointer back to its navigator as a
 * property, which lets a widget inside it find the navigator through its parents.
 */
#include "app/screens/common/navigator.h"

#include <QApplication>
#include <QDialog>
#include <QMetaObject>
#include <QShortcut>
#include <QStackedWidget>

namespace kavrin::app {
namespace {
constexpr char NavigatorProperty[] = "kavrinNavigator";
}

Navigator::Navigator(QStackedWidget *stack, QObject *parent)
    : QObject(parent)
    , m_stack(stack)
{
    // Stored as a plain QObject pointer because that is the type `of` reads back before its cast.
    m_stack->setProperty(NavigatorProperty, QVariant::fromValue(static_cast<QObject *>(this)));
}

Navigator::~Navigator() = default;

void Navigator::push(QWidget *page)
{
    m_stack->addWidget(page);
    m_stack->setCurrentWidget(page);
    page->setFocus();
    Q_EMIT topChanged(page);
}

void Navigator::replace(QWidget *page)
{
    QWidget *old = top();
    m_stack->addWidget(page);
    // The new page is shown before the old one goes, so no page beneath appears in between.
    // removeWidget neither hides nor deletes a page, hence the steps after it; deleteLater lets a
    // page replace itself from one of its own slots.
    m_stack->setCurrentWidget(page);
    if (old) {
        m_stack->removeWidget(old);
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    }
    page->setFocus();
    Q_EMIT topChanged(page);
}

void Navigator::replaceAll(QWidget *page)
{
    // Each pop emits topChanged too: with three pages a listener hears two pops and then the
    // replacement.
    while (m_stack->count() > 1)
        pop();
    replace(page);
}

bool Navigator::pop()
{
    // The last page stays, and false tells the caller that nothing was popped.
    if (m_stack->count() < 2)
        return false;
    QWidget *old = top();
    m_stack->removeWidget(old);
    old->hide();
    old->setParent(nullptr);
    old->deleteLater();
    m_stack->setCurrentIndex(m_stack->count() - 1);
    Q_EMIT topChanged(top());
    return true;
}

void Navigator::open(QDialog *dialog)
{
    if (dialog->parentWidget() == nullptr)
        dialog->setParent(m_stack->window(), dialog->windowFlags() | Qt::Dialog);
    // The dialog deletes itself once closed, and open() returns at once, so a caller should read
    // the answer from its signals.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
}

QWidget *Navigator::top() const
{
    return m_stack ? m_stack->currentWidget() : nullptr;
}

int Navigator::depth() const
{
    return m_stack ? m_stack->count() : 0;
}

bool Navigator::isMounted(const QWidget *page) const
{
    if (!m_stack)
        return false;
    // A part of a page, such as its print panel, is mounted while its page is.
    for (const QWidget *w = page; w; w = w->parentWidget()) {
        if (m_stack->indexOf(const_cast<QWidget *>(w)) >= 0)
            return true;
    }
    return false;
}

void Navigator::afterNextFrame(std::function<void()> callback)
{
    // Posted after the layout and paint requests of the navigation, so it runs behind them.
    QMetaObject::invokeMethod(
        this, [callback = std::move(callback)] { callback(); }, Qt::QueuedConnection);
}

void Navigator::popOnEscape(QWidget *page)
{
    auto *back = new QShortcut(QKeySequence(Qt::Key_Escape), page);
    // Fires only while the focus is in this page. The navigator is looked up at the key press, so
    // the page need not be in a stack yet when this is called.
    back->setContext(Qt::WidgetWithChildrenShortcut);
    connect(back, &QShortcut::activated, page, [page] {
        if (Navigator *navigator = Navigator::of(page))
            navigator->pop();
    });
}

Navigator *Navigator::of(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QVariant value = w->property(NavigatorProperty);
        if (value.isValid())
            return qobject_cast<Navigator *>(value.value<QObject *>());
    }
    return nullptr;
}

bool Navigator::takesKeys(const QWidget *page)
{
    const Navigator *navigator = of(page);
    // True only for the top page itself, not for a part of it, in the active window and with no
    // modal dialog open.
    return navigator && navigator->top() == page && page->isVisible()
        && QApplication::activeWindow() == page->window() && !QApplication::activeModalWidget();
}

} // namespace kavrin::app
