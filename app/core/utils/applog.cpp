/*
 * Defines the app's log category and the helpers that make a text fit to be logged, one escaping
 * control characters and the other hiding secrets.
 */
#include "app/core/utils/applog.h"

#include <QRegularExpression>

namespace kavrin::app {

Q_LOGGING_CATEGORY(lcApp, "kavrin.app")

QString orNull(const std::optional<QString> &value)
{
    if (!value)
        return QStringLiteral("null");
    QString text;
    text.reserve(value->size());
    for (const QChar c : *value) {
        // Each control character becomes two hex digits, padded with a zero: a line feed is
        // written as \x0a.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            text += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            text += c;
    }
    return text;
}

QString maskSecrets(QString text)
{
    // The name and its "=" are captured and put back by \1; the value ends at "&", "#" or white
    // space, so "token=abc&x=1" becomes "token=***&x=1".
    static const QRegularExpression secret(
        QStringLiteral("((?:accessCode|access_code|token|access_token|apiKey|api_key)=)[^&\\s#]+"),
        QRegularExpression::CaseInsensitiveOption);
    return text.replace(secret, QStringLiteral("\\1***"));
}

} // namespace kavrin::app
