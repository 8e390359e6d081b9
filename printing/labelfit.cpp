/*
 * Makes the text lines of a label fit their blocks, using a measure that the caller supplies.
 * LabelFit::fit takes the lines in list order, cleans each with printable and, when one is too
 * wide, tries smaller sizes, then two lines as counted by wrapped, then a cut at the least size.
 * The height a second line takes is carried on to the lines after it, so the list has to run from
 * the top of the label to the bottom. zplAdvance is one such measure and sums a width per
 * character.
 */
#include "printing/labelfit.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace kavrin::app {
namespace {

const QString Ellipsis = QString(QChar(0x2026));

// Widths of a bold sans serif, in thousandths of its size, from the space to the tilde.
constexpr std::array<short, 95> AsciiWidths { 278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389,
    584, 278, 333, 278, 278, 556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584,
    584, 611, 975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778, 667,
    778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556, 333, 556, 611, 556,
    611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611, 611, 611, 389, 556, 333, 611, 556,
    778, 556, 556, 500, 389, 280, 389, 584 };

bool isWide(char32_t c)
{
    // The range from 0xFF00 ends at 0xFF60 because the half-width forms begin right after it, and
    // those must not count as a full square.
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF)
        || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF)
        || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
        || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF)
        || (c >= 0x20000 && c <= 0x3FFFD);
}

// Thousandths of the font's size that `c` takes.
int thousandths(char32_t c)
{
    if (c >= 0x20 && c <= 0x7E)
        return AsciiWidths[c - 0x20];
    // Marks are sorted out before the wide ranges, since some lie inside them: the combining mark
    // U+3099 is drawn over its neighbour and adds no width.
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing
        || category == QChar::Other_Format)
        return 0;
    if (isWide(c))
        return 1000;
    // An accented Latin letter is as wide as its letter.
    if (c <= 0xFFFF) {
        const QString base = QChar(char16_t(c)).decomposition();
        if (!base.isEmpty() && base.at(0).unicode() >= 0x20 && base.at(0).unicode() <= 0x7E)
            return AsciiWidths[base.at(0).unicode() - 0x20];
    }
    // Other scripts as the widest capitals.
    return 778;
}

struct Size
{
    int height;
    int width;
};

Size scaled(const LabelText &text, int percent)
{
    // Whole-number division rounds down, so a height of 40 at 95 percent is 38 and a width of 32
    // is 30. The minimum of 1 keeps a tiny font from reaching zero.
    return { qMax(1, text.height * percent / 100), qMax(1, text.width * percent / 100) };
}

// The longest start of `text` that fits `block` with "…" after it.
QString cut(const QString &text, int block, Size size, const LabelFit::Measure &measure)
{
    qsizetype keep = text.size();
    while (keep > 0) {
        // Never half of a surrogate pair.
        if (keep < text.size() && text.at(keep).isLowSurrogate())
            --keep;
        // The ellipsis is measured together with the text it follows, and trimming lets it stand
        // directly after the last word kept.
        const QString shown = text.left(keep).trimmed() + Ellipsis;
        if (measure(shown, size.height, size.width) <= block)
            return shown;
        --keep;
    }
    // Reached without a measure that fits, so a block narrower than the ellipsis still gets it.
    return Ellipsis;
}

} // namespace

QString LabelFit::printable(QString text)
{
    // Goes before the loop, which would otherwise turn the pair into two spaces.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar &c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    }
    return text;
}

QStringList LabelFit::wrapped(
    const QString &text, int block, int height, int width, const Measure &measure)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The empty list also tells fit to pass over this size, as it accepts exactly two lines.
        if (measure(word, height, width) > block)
            return {};
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (measure(longer, height, width) <= block) {
            line = longer;
            continue;
        }
        lines.append(line);
        line = word;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

qreal LabelFit::zplAdvance(const QString &text, int height, int width)
{
    Q_UNUSED(height)
    qint64 total = 0;
    for (const char32_t c : text.toUcs4())
        total += thousandths(c);
    return qreal(total) * width / 1000.0;
}

LabelLayout LabelFit::fit(LabelLayout label, const Measure &measure)
{
    // The lowest a line may reach: as far from the bottom as the QR code is from the top.
    const int floor
        = label.textFloor > 0 ? label.textFloor : label.labelLength - qMax(5, label.qrY);
    int moved = 0;
    for (qsizetype i = 0; i < label.texts.size(); ++i) {
        LabelText &line = label.texts[i];
        line.y += moved;
        const QString text = printable(line.text);
        const int block = label.blockWidth(line);
        if (measure(text, line.height, line.width) <= block)
            continue;
        bool fitted = false;
        // Every step scales the line's starting size, because the line is written only once a step
        // fits. At 60 percent the loop has tried eight sizes.
        for (int percent = 95; percent >= LeastPercent && !fitted; percent -= 5) {
            const Size size = scaled(line, percent);
            if (measure(text, size.height, size.width) <= block) {
                line.height = size.height;
                line.width = size.width;
                fitted = true;
            }
        }
        // Two lines, as large as they can be, where the lines below still end on the label.
        int lowest = 0;
        for (qsizetype j = i + 1; j < label.texts.size(); ++j)
            lowest = qMax(lowest, label.texts[j].y + moved + label.texts[j].height);
        for (int percent = 100; percent >= LeastPercent && !fitted; percent -= 5) {
            const Size size = scaled(line, percent);
            const bool room
                = qMax(line.y + 2 * size.height, lowest > 0 ? lowest + size.height : 0) <= floor;
            // wrapped can also give three or more lines, and a smaller size may then bring them
            // down to two.
            if (room && wrapped(text, block, size.height, size.width, measure).size() == 2) {
                line.height = size.height;
                line.width = size.width;
                line.lines = 2;
                // Only lines later in the list move, by the one extra line of text at the size
                // chosen here.
                moved += size.height;
                fitted = true;
            }
        }
        if (!fitted) {
            const Size size = scaled(line, LeastPercent);
            line.height = size.height;
            line.width = size.width;
            line.text = cut(text, block, size, measure);
        }
    }
    return label;
}

} // namespace kavrin::app
