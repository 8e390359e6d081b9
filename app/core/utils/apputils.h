#pragma once

#include "app/app_export.h"
#include "app/core/utils/uicontext.h"

#include <QString>

class QWidget;

namespace kavrin::app {

class KAVRIN_APP_EXPORT AppUtils
{
public:
    // The standard short message: a floating bar on primaryBase with a close icon, shown for two
    // seconds at the bottom of `context`'s window.
    static void showInSnackBarNormal(const QString &message, QWidget *context);

    // The handle that logic started from `page` keeps on it.
    static UiContextPtr contextOf(QWidget *page);
};

} // namespace kavrin::app
