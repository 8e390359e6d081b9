#pragma once

#include "app/app_export.h"

#include <QWidget>

namespace kavrin::app {

// The white bar along the top with the logo at its start.
class KAVRIN_APP_EXPORT HomeAppBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HomeAppBar)

public:
    explicit HomeAppBar(QWidget *parent = nullptr);
    ~HomeAppBar() override;
};

} // namespace kavrin::app
