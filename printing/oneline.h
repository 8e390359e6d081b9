#pragma once

#include <QChar>
#include <QString>

namespace kavrin::app {

// Whether the character `code` would break a line of text or hide in it: a control character,
// an invisible format character, a line or paragraph separator.
inline bool breaksALine(char32_t code)
{
    switch (QChar::category(code)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// `text` as one line, for a name another program shows: what breaks a line, other spaces and
// halves of characters become single spaces, with none at either end. Characters beyond the
// first 65,536 (an emoji) are judged whole.
inline QString oneLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool pair
            = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(c, text.at(i + 1)) : c.unicode();
        if (!breaksALine(code) && !QChar::isSpace(code) && (pair || !c.isSurrogate())) {
            line.append(c);
            if (pair)
                line.append(text.at(++i));
            continue;
        }
        if (pair)
            ++i;
        if (!line.isEmpty() && !line.endsWith(QLatin1Char(' ')))
            line.append(QLatin1Char(' '));
    }
    if (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}

} // namespace kavrin::app
