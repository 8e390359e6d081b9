/*
 * Gives ZPL text uniform CR LF line endings; running it twice changes nothing more.
 */
#include "printing/zpltext.h"

namespace kavrin::app {

QString normalizeZplLineEndings(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Safe from doubling a CR only because none is left by now.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

} // namespace kavrin::app
