#pragma once

#include "app/app_export.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace kavrin::app {

// The walk-in form's validators: each gives the message to show, or nothing when the value is
// fine. The look of its fields is buildInputDecoration, beside the screens.
class KAVRIN_APP_EXPORT AppFormHelpers
{
    Q_DECLARE_TR_FUNCTIONS(AppFormHelpers)

public:
    static std::optional<QString> validateName(const std::optional<QString> &value);
    static std::optional<QString> validateEmail(const std::optional<QString> &value);
    static std::optional<QString> validateMobile(const std::optional<QString> &value);
};

} // namespace kavrin::app
