#pragma once

#include "app/core/utils/uicontext.h"

#include <QPointer>

namespace kavrin::app {

class Navigator;

// The desk as a whole: whatever page the navigator shows when logic asks, for what no one page
// started (a background fetch that finds the desk signed out).
class ShownPageContext final : public UiContext
{
public:
    explicit ShownPageContext(Navigator *navigator);

    bool isMounted() const override;
    void showSnackBar(const QString &message) override;
    void replaceWith(Page page) override;

private:
    UiContextPtr shown() const;

    QPointer<Navigator> m_navigator;
};

} // namespace kavrin::app
