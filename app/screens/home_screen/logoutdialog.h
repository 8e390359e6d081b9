#pragma once

#include "app/app_export.h"
#include "app/screens/common/confirmdialog.h"

namespace kavrin::app {

// "Are you sure you want to logout?" with Cancel and a red Logout.
class KAVRIN_APP_EXPORT LogoutDialog final : public ConfirmDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LogoutDialog)

public:
    explicit LogoutDialog(QWidget *parent = nullptr);
    ~LogoutDialog() override;
};

} // namespace kavrin::app
