#pragma once

#include "app/app_export.h"

#include <QString>

#include <memory>

namespace kavrin::app {

// What logic needs of the screen that started it: whether that screen is still shown, and a way
// to tell the person in front of it something. Screens provide it; logic never sees a widget.
class KAVRIN_APP_EXPORT UiContext
{
public:
    virtual ~UiContext();

    virtual bool isMounted() const = 0;
    // The standard short message.
    virtual void showSnackBar(const QString &message) = 0;
    // The top-level pages that logic can send the desk to, each replacing the screen the
    // context belongs to.
    enum class Page
    {
        Splash,
        Login,
        Home
    };
    virtual void replaceWith(Page page) = 0;
};

using UiContextPtr = std::shared_ptr<UiContext>;

// The standard short message, shown only while the screen that asked for it is still shown.
KAVRIN_APP_EXPORT void showWhileMounted(const UiContextPtr &context, const QString &message);

} // namespace kavrin::app
