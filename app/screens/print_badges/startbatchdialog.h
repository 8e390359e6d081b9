#pragma once

#include "app/app_export.h"
#include "app/screens/common/confirmdialog.h"

namespace kavrin::app {

// "Print 412 badges?" before a large batch starts, with Cancel and "Start Printing".
class KAVRIN_APP_EXPORT StartBatchDialog final : public ConfirmDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StartBatchDialog)

public:
    StartBatchDialog(int badges, const QString &queue, QWidget *parent = nullptr);
    ~StartBatchDialog() override;
};

} // namespace kavrin::app
