#pragma once

#include "app/app_export.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QDialog;
class QStackedWidget;
class QWidget;

namespace kavrin::app {

// The pages of one window: push puts a page on top, replace swaps the top page for another (the
// old one is gone for good), pop returns to the page below. Dialogs open modally over the window.
class KAVRIN_APP_EXPORT Navigator final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Navigator)

public:
    explicit Navigator(QStackedWidget *stack, QObject *parent = nullptr);
    ~Navigator() override;

    void push(QWidget *page);
    void replace(QWidget *page);
    // Shows `page` alone: every page is gone, those pushed over the top one too.
    void replaceAll(QWidget *page);
    bool pop();
    // Opens `dialog` window-modal with open(), never exec(); it is deleted when it closes.
    void open(QDialog *dialog);

    QWidget *top() const;
    int depth() const;
    // Whether `page`, or the page it is part of, is still one of this navigator's pages. A
    // coroutine that started on a page asks this after every await before it touches the page
    // or navigates.
    bool isMounted(const QWidget *page) const;

    // Runs `callback` once the event loop has dealt with what the last navigation asked for,
    // the painting of the new page included.
    void afterNextFrame(std::function<void()> callback);

    // A page that keeps the window while it is up, such as self-service mode: logic that ends
    // the session does not send the window elsewhere; the page leaves by itself. Null when no
    // page holds it.
    void hold(QWidget *page) { m_holder = page; }
    void release() { m_holder = nullptr; }
    QWidget *holder() const { return m_holder; }

    static Navigator *of(const QWidget *widget);
    // Escape on `page`, or on a control of it, returns to the page below.
    static void popOnEscape(QWidget *page);
    // Whether keys typed now are meant for `page`: it is shown as the top page of the active
    // window, and no dialog is up. A handheld scanner's keys are read by such a page only.
    static bool takesKeys(const QWidget *page);

Q_SIGNALS:
    void topChanged(QWidget *page);

private:
    QPointer<QStackedWidget> m_stack;
    QPointer<QWidget> m_holder;
};

} // namespace kavrin::app
