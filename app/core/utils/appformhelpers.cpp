/*
 * Checks form fields one at a time: a missing or empty value is reported first, then a value of
 * the wrong shape, and an empty optional means the field passed.
 */
#include "app/core/utils/appformhelpers.h"

#include <QRegularExpression>

namespace kavrin::app {

std::optional<QString> AppFormHelpers::validateName(const std::optional<QString> &value)
{
    if (!value || value->isEmpty())
        return tr("Please enter full name");
    // Trimmed for the count only: " A " counts as one character and is refused, and so is a value
    // of nothing but spaces, which got past the check above.
    if (value->trimmed().size() < 2)
        return tr("Name must be at least 2 characters");
    return std::nullopt;
}

std::optional<QString> AppFormHelpers::validateEmail(const std::optional<QString> &value)
{
    if (!value || value->isEmpty())
        return tr("Please enter email address");
    // ASCII classes only (\w would take any letter), anchored to the whole text, not a line.
    static const QRegularExpression pattern(
        QStringLiteral(R"(\A[A-Za-z0-9_.-]+@([A-Za-z0-9_-]+\.)+[A-Za-z0-9_-]{2,4}\z)"));
    // The value is matched untrimmed, so a space before or after the address is refused.
    if (!pattern.match(*value).hasMatch())
        return tr("Please enter a valid email address");
    return std::nullopt;
}

std::optional<QString> AppFormHelpers::validateMobile(const std::optional<QString> &value)
{
    if (!value || value->isEmpty())
        return tr("Please enter mobile number");
    if (value->trimmed().size() < 8)
        return tr("Mobile number must be at least 8 digits");
    return std::nullopt;
}

} // namespace kavrin::app
