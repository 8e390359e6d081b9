/*
 * Rewrites line breaks as CRLF, passing through bare LF first so that an existing CRLF isn't
 * doubled.
 */
#include "engine/zpltext.h"

namespace kavrin::engine {

QString normalizeZplLineEndings(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

} // namespace kavrin::engine
