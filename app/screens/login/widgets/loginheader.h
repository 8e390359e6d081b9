#pragma once

#include "app/app_export.h"

#include <QWidget>

namespace kavrin::app {

// The logo in its tinted circle, "Welcome Back" and the line under it.
class KAVRIN_APP_EXPORT LoginHeader final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginHeader)

public:
    explicit LoginHeader(QWidget *parent = nullptr);
    ~LoginHeader() override;
};

} // namespace kavrin::app
