#pragma once

#include "app/core/utils/uicontext.h"

#include <QPointer>
#include <QWidget>

namespace kavrin::app {

// The handle that logic started from a page keeps on it: the page is "mounted" while the
// navigator shows it, and its messages go to the window it was shown in.
class ScreenContext final : public UiContext
{
public:
    explicit ScreenContext(QWidget *page);

    bool isMounted() const override;
    void showSnackBar(const QString &message) override;
    void replaceWith(Page page) override;

private:
    QPointer<QWidget> m_page;
    QPointer<QWidget> m_window;
};

} // namespace kavrin::app
