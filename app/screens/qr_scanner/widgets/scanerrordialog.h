#pragma once

#include "app/screens/common/overlaydialog.h"

namespace kavrin::app {

// Why a scanned code printed nothing, with "Try Again" and "Go Back".
class ScanErrorDialog final : public OverlayDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScanErrorDialog)

public:
    ScanErrorDialog(const QString &title, const QString &message, QWidget *window);
    ~ScanErrorDialog() override;

Q_SIGNALS:
    void tryAgain();
    void goBack();
};

} // namespace kavrin::app
