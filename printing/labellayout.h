#pragma once

#include "printing/printing_export.h"

#include <QImage>
#include <QList>
#include <QRgb>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include <functional>

#include <optional>

namespace kavrin::app {

// One line of text on a label, in printer dots (203 per inch) from the top left: where it
// starts, the font's height and character width, and what it says. It runs to the label's right
// margin, which is as wide as the QR code's left margin, on one line; a text made to fit its
// block may take two.
//
// A designed badge's line says more: its block's own width, how it sits in it, and whether it
// is printed white on what lies under it (a band), in its colour on a page.
struct LabelText
{
    enum class Align
    {
        Left,
        Center,
        Right
    };

    int x = 0;
    int y = 0;
    int height = 0;
    int width = 0;
    QString text;
    int lines = 1;
    // The block's width in dots; 0 runs it to the right margin.
    int block = 0;
    Align align = Align::Left;
    // Printed as the reverse of what is under it: white on a band.
    bool reversed = false;
    // Its colour on a page; a label printer prints black, or white where reversed.
    QRgb color = 0xff000000;

    bool operator==(const LabelText &) const = default;
};

// A filled box, a ticket type's band: in its colour on a page, black on a label printer.
struct LabelBox
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    QRgb color = 0xff000000;

    bool operator==(const LabelBox &) const = default;
};

// A picture, the event's logo, drawn into its box keeping its proportions: in full colour on a
// page, dithered to black and white on a label printer. A design that keeps its logo ready hands
// on, with it, the picture as the channel carries it (PNG in Base64) and as the printer takes it
// (its ^GF command), so that neither is made again for each badge.
struct KAVRIN_PRINTING_EXPORT LabelImage
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    QImage image {};
    QString png {};
    QString graphic {};

    // The picture: `image`, or `png` decoded when the label came over the channel.
    QImage picture() const;
    // `image` as the channel carries it: PNG in Base64.
    static QString pngOf(const QImage &image);

    bool operator==(const LabelImage &other) const
    {
        return x == other.x && y == other.y && width == other.width && height == other.height
            && (image.cacheKey() == other.image.cacheKey() || (!png.isEmpty() && png == other.png));
    }
};

// A label described once, for every way it is drawn: its size, the QR code's place, module size
// and payload, and its lines of text; a designed badge adds its bands and its logo, which are
// drawn first, and may print at 300 dots per inch.
struct KAVRIN_PRINTING_EXPORT LabelLayout
{
    static constexpr int DotsPerInch = 203;

    int printWidth = 0;
    int labelLength = 0;
    int qrX = 0;
    int qrY = 0;
    // The side of one QR module, in dots.
    int magnification = 1;
    QString qrData;
    QList<LabelText> texts;
    int dotsPerInch = DotsPerInch;
    // A designed badge may leave the QR code out.
    bool hasQr = true;
    QList<LabelBox> boxes {};
    QList<LabelImage> images {};
    // The lowest a line may reach when it takes two; 0 keeps it as far from the bottom as the QR
    // code is from the top.
    int textFloor = 0;

    // The width of `text`'s box: its own, else from its start to the right margin.
    int blockWidth(const LabelText &text) const
    {
        return text.block > 0 ? text.block : printWidth - text.x - qrX;
    }
    // The label's size in inches.
    QSizeF inches() const
    {
        return QSizeF(printWidth, labelLength) / static_cast<qreal>(dotsPerInch);
    }

    // The layout as plain values, to cross the printer channel, and back. Anything that is not
    // a whole layout reads as nothing.
    QVariantMap toVariant() const;
    static std::optional<LabelLayout> fromVariant(const QVariant &value);

    // 3 x 1.5 inches: QR code on the left, name, ticket number and subtitle beside it.
    static LabelLayout badge3x1_5(const QString &formattedTicketNumber, const QString &name,
        const QString &qrData, const QString &subtitle);
    // 2 x 1 inches, the same fields smaller.
    static LabelLayout badge2x1(const QString &formattedTicketNumber, const QString &name,
        const QString &qrData, const QString &subtitle);
    // 9 x 4 inches: adds the company and an "ID: " line.
    static LabelLayout badge9x4(const QString &formattedTicketNumber, const QString &name,
        const QString &idText, const QString &qrData, const QString &company);
    // 2 x 2 inches, the QR code alone.
    static LabelLayout qrOnly(const QString &qrData);
};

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
