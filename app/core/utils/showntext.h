#pragma once

#include <QString>

namespace kavrin::app {

// A text from outside as a screen shows it: no screen has room for more than a few hundred
// characters of one name, and laying out one of 100,000 holds the screen up for a tenth of a
// second each time. Longer texts are cut, between whole characters, and end in "…".
inline QString shownText(const QString &text)
{
    constexpr qsizetype Most = 300;
    if (text.size() <= Most)
        return text;
    const qsizetype cut = text.at(Most - 1).isHighSurrogate() ? Most - 1 : Most;
    return text.left(cut) + QChar(0x2026);
}

} // namespace kavrin::app
