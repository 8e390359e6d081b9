#pragma once

#include "app/app_export.h"

#include <QWidget>

namespace kavrin::app {

// The scanner badge, the product's name and what the desk does here.
class KAVRIN_APP_EXPORT HomeHeader final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HomeHeader)

public:
    explicit HomeHeader(QWidget *parent = nullptr);
    ~HomeHeader() override;
};

} // namespace kavrin::app
