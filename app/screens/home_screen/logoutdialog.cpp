/*
 * Supplies the texts, object names and destructive flag that ConfirmDialog needs to ask about
 * logging out; it does no logging out itself and connects no signals of its own.
 */
#include "app/screens/home_screen/logoutdialog.h"

namespace kavrin::app {

LogoutDialog::LogoutDialog(QWidget *parent)
    : ConfirmDialog({ .objectName = QStringLiteral("logoutDialog"),
                        .title = tr("Logout"),
                        .message = tr("Are you sure you want to logout?"),
                        .cancel = tr("Cancel"),
                        .confirm = tr("Logout"),
                        .confirmObjectName = QStringLiteral("confirmLogoutButton"),
                        .destructive = true },
        parent)
{ }

LogoutDialog::~LogoutDialog() = default;

} // namespace kavrin::app
