#pragma once

#include "printing/labellayout.h"
#include "printing/printing_export.h"

#include <QString>

#include <functional>

namespace kavrin::app {

// How to make each line of a label fit its block, decided once for every way the label is
// drawn; each way brings its own measure of the text.
//
// A line keeps its size when it fits; else it shrinks, down to 60 % of its size; else it takes
// two lines where the label has room below (the lines under it move down); else it is cut with
// "…". A label whose lines all fit comes back as it was.
class KAVRIN_PRINTING_EXPORT LabelFit
{
public:
    // How wide `text` runs, in dots, in a font `height` dots tall whose characters are about
    // `width` dots wide.
    using Measure = std::function<qreal(const QString &text, int height, int width)>;

    static constexpr int LeastPercent = 60;

    static LabelLayout fit(LabelLayout label, const Measure &measure);

    // A line's text as printed: control characters and line breaks are spaces.
    static QString printable(QString text);

    // The lines of `text` when it is broken at spaces into lines no wider than `block`; empty
    // when a word alone is wider.
    static QStringList wrapped(
        const QString &text, int block, int height, int width, const Measure &measure);

    // A ZPL printer's font 0, estimated on the safe side: each character as wide as the same
    // letter of a bold sans serif that is not condensed (font 0 is), and a character of the
    // wide East Asian scripts a full square.
    static qreal zplAdvance(const QString &text, int height, int width);
};

} // namespace kavrin::app
