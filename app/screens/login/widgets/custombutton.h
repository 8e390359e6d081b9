#pragma once

#include "app/app_export.h"
#include "app/screens/common/busybutton.h"

namespace kavrin::app {

// The form's filled action button, 56 high; while its operation runs it is light grey, disabled
// and shows a ring.
class KAVRIN_APP_EXPORT CustomButton final : public BusyButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomButton)

public:
    explicit CustomButton(const QString &text, QWidget *parent = nullptr);
    ~CustomButton() override;
};

} // namespace kavrin::app
