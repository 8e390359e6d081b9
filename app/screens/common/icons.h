#pragma once

#include "app/app_export.h"

#include <QColor>
#include <QIcon>

namespace kavrin::app {

// The few line icons the screens use, drawn here so they follow any tint and any scale.
class KAVRIN_APP_EXPORT Icons
{
public:
    enum class Kind
    {
        Printer,
        Info,
        Help,
        Refresh,
        Warning,
        Lock,
        Eye,
        EyeOff,
        QrScanner,
        Search,
        Sync,
        PersonAdd,
        Logout,
        Check,
        Star,
        Person,
        ArrowForward,
        ArrowBack,
        SearchOff,
        Qr,
        Close,
        Email,
        Phone,
        Calendar,
        Business,
        Ticket,
        Event,
        Flash,
        FlashOff,
        Camera,
        CameraSwitch,
        Error
    };
    static QIcon icon(Kind kind, const QColor &color, int size = 24);
};

} // namespace kavrin::app
