/*
 * Carries a label between its struct and a variant map, builds ready-made badges, and fits text
 * lines to their blocks. LabelLayout::toVariant leaves out optional values at their defaults and
 * fromVariant puts them back, refusing the whole label when one value has the wrong type or range.
 * Pictures travel as Base64 PNG text: the header is checked on reading, and the pixels are decoded
 * only when LabelImage::picture is called. LabelFit::fit works on a copy of a label, shrinking,
 * wrapping or cutting each line that its measure finds too wide.
 */
#include "printing/labellayout.h"

#include <QBuffer>
#include <QImageReader>
#include <QStringList>

#include <algorithm>
#include <array>

namespace kavrin::app {
namespace {

// These keys are the map's format, shared by toVariant and fromVariant. Renaming a required one
// makes maps written before unreadable; renaming an optional one makes its value fall back to the
// default without an error. Texts, boxes and images share the position and size keys.
const QString PrintWidth = QStringLiteral("printWidth");
const QString LabelLength = QStringLiteral("labelLength");
const QString QrX = QStringLiteral("qrX");
const QString QrY = QStringLiteral("qrY");
const QString Magnification = QStringLiteral("magnification");
const QString QrData = QStringLiteral("qrData");
const QString Texts = QStringLiteral("texts");
const QString X = QStringLiteral("x");
const QString Y = QStringLiteral("y");
const QString Height = QStringLiteral("height");
const QString Width = QStringLiteral("width");
const QString Text = QStringLiteral("text");
const QString Block = QStringLiteral("block");
const QString AlignKey = QStringLiteral("align");
const QString Reversed = QStringLiteral("reversed");
const QString Color = QStringLiteral("color");
const QString Dpi = QStringLiteral("dotsPerInch");
const QString HasQr = QStringLiteral("hasQr");
const QString Boxes = QStringLiteral("boxes");
const QString Images = QStringLiteral("images");
const QString Png = QStringLiteral("png");
const QString TextFloor = QStringLiteral("textFloor");

// What a picture on a label may be: a logo a few inches wide at 300 dots per inch.
constexpr int MostImageSide = 4096;
constexpr qsizetype MostImageBytes = 8 * 1024 * 1024;

// The whole number under `key`, when there is one between 0 and `most`.
std::optional<int> dots(const QVariantMap &map, const QString &key, int most = 100000)
{
    // A missing key gives an invalid variant, which ends in the default case below, so callers
    // with an optional key have to test for it first.
    const QVariant value = map.value(key);
    // The type is checked because toLongLong would also convert a string such as "12" or a
    // fraction.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        break;
    default:
        return std::nullopt;
    }
    // The range is tested on the 64-bit number, before the cast to int could change a larger one.
    const qlonglong number = value.toLongLong();
    if (number < 0 || number > most)
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<QRgb> colorOf(const QVariantMap &map)
{
    // Opaque black stands for a missing colour because toVariant leaves that colour out of a text
    // line.
    if (!map.contains(Color))
        return 0xff000000;
    const QVariant value = map.value(Color);
    if (value.typeId() != QMetaType::LongLong && value.typeId() != QMetaType::Int
        && value.typeId() != QMetaType::UInt)
        return std::nullopt;
    const qlonglong number = value.toLongLong();
    if (number < 0 || number > 0xffffffffLL)
        return std::nullopt;
    return QRgb(number);
}

// Three outcomes: a missing key gives `absent`, a Bool gives its value, and another type gives
// nothing. Callers must test the optional itself before its value, since a stored false is a valid
// answer.
std::optional<bool> flag(const QVariantMap &map, const QString &key, bool absent)
{
    if (!map.contains(key))
        return absent;
    const QVariant value = map.value(key);
    if (value.typeId() != QMetaType::Bool)
        return std::nullopt;
    return value.toBool();
}

// A picture's PNG in Base64 as it came: only one of a bounded size, whose header says so, is
// taken; its pixels are read when it is drawn.
std::optional<QString> pngTextOf(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = value.toString();
    // Base64 takes four characters for three bytes, so the limit is 8388608 / 3 * 4 + 4 = 11184812
    // characters. Testing the text first means an oversized picture is never decoded.
    if (text.size() > MostImageBytes / 3 * 4 + 4)
        return std::nullopt;
    // Stray characters make the decoding fail here; by default Qt would skip them and go on.
    const auto decoded
        = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    QByteArray bytes = *decoded;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    // Takes the size from the PNG header without decoding the pixels, so a small file that claims
    // a huge picture is refused cheaply. An unreadable header gives an invalid size.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > MostImageSide
        || size.height() > MostImageSide)
        return std::nullopt;
    return text;
}

} // namespace

// A null image cannot be saved, so it gives an empty string, which pngTextOf refuses when the
// label is read back.
QString LabelImage::pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

QImage LabelImage::picture() const
{
    // An image already decoded wins over the PNG text. One decoded below is not stored, so each
    // call on a label read from a map decodes again.
    if (!image.isNull() || png.isEmpty())
        return image;
    QByteArray bytes = QByteArray::fromBase64(png.toLatin1());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    const QSize size = reader.size();
    QImage read;
    // The side limit is tested here too, because `png` can be set without passing through
    // fromVariant. A picture over the limit comes back null.
    if (size.isValid() && size.width() <= MostImageSide && size.height() <= MostImageSide)
        reader.read(&read);
    return read;
}

QVariantMap LabelLayout::toVariant() const
{
    // A plain badge's map is what it always was; a designed one's adds what it has.
    QVariantList lines;
    lines.reserve(texts.size());
    for (const LabelText &line : texts) {
        QVariantMap entry { { X, line.x }, { Y, line.y }, { Height, line.height },
            { Width, line.width }, { Text, line.text } };
        if (line.block > 0)
            entry.insert(Block, line.block);
        if (line.align != LabelText::Align::Left)
            entry.insert(AlignKey, int(line.align));
        if (line.reversed)
            entry.insert(Reversed, true);
        // Written as a 64-bit number because an opaque colour exceeds a signed int: 0xffff0000 is
        // 4294901760.
        if (line.color != 0xff000000)
            entry.insert(Color, qlonglong(line.color));
        lines.append(entry);
    }
    QVariantMap map { { PrintWidth, printWidth }, { LabelLength, labelLength }, { QrX, qrX },
        { QrY, qrY }, { Magnification, magnification }, { QrData, qrData }, { Texts, lines } };
    if (dotsPerInch != DotsPerInch)
        map.insert(Dpi, dotsPerInch);
    if (!hasQr)
        map.insert(HasQr, false);
    if (textFloor > 0)
        map.insert(TextFloor, textFloor);
    if (!boxes.isEmpty()) {
        QVariantList list;
        for (const LabelBox &box : boxes) {
            list.append(QVariantMap { { X, box.x }, { Y, box.y }, { Width, box.width },
                { Height, box.height }, { Color, qlonglong(box.color) } });
        }
        map.insert(Boxes, list);
    }
    if (!images.isEmpty()) {
        QVariantList list;
        for (const LabelImage &image : images) {
            // PNG text that is already there goes out unchanged; only a picture without it is
            // encoded.
            list.append(QVariantMap { { X, image.x }, { Y, image.y }, { Width, image.width },
                { Height, image.height },
                { Png, image.png.isEmpty() ? LabelImage::pngOf(image.image) : image.png } });
        }
        map.insert(Images, list);
    }
    return map;
}

std::optional<LabelLayout> LabelLayout::fromVariant(const QVariant &value)
{
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = value.toMap();
    const auto width = dots(map, PrintWidth);
    const auto length = dots(map, LabelLength);
    const auto x = dots(map, QrX);
    const auto y = dots(map, QrY);
    const auto magnification = dots(map, Magnification, 100);
    const QVariant data = map.value(QrData);
    const QVariant lines = map.value(Texts);
    // A label with no width, no length or no magnification is refused, while 0 is a valid position
    // for the QR code.
    if (!width || !length || *width == 0 || *length == 0 || !x || !y || !magnification
        || *magnification == 0 || data.typeId() != QMetaType::QString
        || lines.typeId() != QMetaType::QVariantList)
        return std::nullopt;

    // The values are matched to the members by position, so the order here must follow the
    // struct's declaration.
    LabelLayout layout { *width, *length, *x, *y, *magnification, data.toString(), {} };
    for (const QVariant &entry : lines.toList()) {
        if (entry.typeId() != QMetaType::QVariantMap)
            return std::nullopt;
        const QVariantMap line = entry.toMap();
        const auto lineX = dots(line, X);
        const auto lineY = dots(line, Y);
        const auto height = dots(line, Height);
        const auto charWidth = dots(line, Width);
        const QVariant text = line.value(Text);
        if (!lineX || !lineY || !height || !charWidth || text.typeId() != QMetaType::QString)
            return std::nullopt;
        LabelText read { *lineX, *lineY, *height, *charWidth, text.toString() };
        // The key is tested first so that a missing block keeps its default while a malformed one
        // refuses the label.
        if (line.contains(Block)) {
            const auto block = dots(line, Block);
            if (!block)
                return std::nullopt;
            read.block = *block;
        }
        if (line.contains(AlignKey)) {
            // Bounding the number by Right keeps the cast below from making a value above it.
            const auto align = dots(line, AlignKey, int(LabelText::Align::Right));
            if (!align)
                return std::nullopt;
            read.align = LabelText::Align(*align);
        }
        const auto reversed = flag(line, Reversed, false);
        const auto color = colorOf(line);
        if (!reversed || !color)
            return std::nullopt;
        read.reversed = *reversed;
        read.color = *color;
        layout.texts.append(read);
    }
    if (map.contains(Dpi)) {
        const auto dpi = dots(map, Dpi, 600);
        if (!dpi || *dpi == 0)
            return std::nullopt;
        layout.dotsPerInch = *dpi;
    }
    const auto hasQr = flag(map, HasQr, true);
    if (!hasQr)
        return std::nullopt;
    layout.hasQr = *hasQr;
    if (map.contains(TextFloor)) {
        const auto floor = dots(map, TextFloor);
        if (!floor)
            return std::nullopt;
        layout.textFloor = *floor;
    }
    // A missing list reads as empty, so a plain badge's map needs neither boxes nor images; a
    // wrong type, or one entry that is no map, gives nothing.
    const auto entries = [&map](const QString &key) -> std::optional<QList<QVariantMap>> {
        if (!map.contains(key))
            return QList<QVariantMap>();
        const QVariant list = map.value(key);
        if (list.typeId() != QMetaType::QVariantList)
            return std::nullopt;
        QList<QVariantMap> read;
        for (const QVariant &entry : list.toList()) {
            if (entry.typeId() != QMetaType::QVariantMap)
                return std::nullopt;
            read.append(entry.toMap());
        }
        return read;
    };
    const auto boxes = entries(Boxes);
    const auto images = entries(Images);
    if (!boxes || !images)
        return std::nullopt;
    for (const QVariantMap &entry : *boxes) {
        const auto boxX = dots(entry, X);
        const auto boxY = dots(entry, Y);
        const auto boxWidth = dots(entry, Width);
        const auto boxHeight = dots(entry, Height);
        const auto color = colorOf(entry);
        if (!boxX || !boxY || !boxWidth || !boxHeight || !color)
            return std::nullopt;
        layout.boxes.append({ *boxX, *boxY, *boxWidth, *boxHeight, *color });
    }
    for (const QVariantMap &entry : *images) {
        const auto imageX = dots(entry, X);
        const auto imageY = dots(entry, Y);
        const auto imageWidth = dots(entry, Width);
        const auto imageHeight = dots(entry, Height);
        const auto png = pngTextOf(entry.value(Png));
        if (!imageX || !imageY || !imageWidth || !imageHeight || !png)
            return std::nullopt;
        // Only the PNG text is filled in and the decoded image stays null, which is what makes
        // picture decode the text later.
        layout.images.append({ *imageX, *imageY, *imageWidth, *imageHeight, {}, *png, {} });
    }
    return layout;
}

LabelLayout LabelLayout::badge3x1_5(const QString &formattedTicketNumber, const QString &name,
    const QString &qrData, const QString &subtitle)
{
    // The order is width, length, QR position and magnification, then texts as x, y, height,
    // character width and words. At 203 dots per inch, 812 by 609 dots is 4 by 3 inches.
    return { 812, 609, 140, 40, 6, qrData,
        { { 330, 60, 40, 32, name }, { 330, 110, 28, 22, formattedTicketNumber },
            { 330, 155, 26, 20, subtitle } } };
}

LabelLayout LabelLayout::badge2x1(const QString &formattedTicketNumber, const QString &name,
    const QString &qrData, const QString &subtitle)
{
    // With no text floor set, fit lets text reach 203 - 5 = 198. If name and ticket number both
    // take two lines at full size, the subtitle moves from 95 to 95 + 32 + 24 = 151. Two lines of
    // 24 would end at 199, so it drops to 95 percent, a height of 22, and ends at 195.
    return { 406, 203, 25, 5, 5, qrData,
        { { 185, 25, 32, 24, name }, { 185, 60, 24, 18, formattedTicketNumber },
            { 185, 95, 24, 18, subtitle } } };
}

LabelLayout LabelLayout::badge9x4(const QString &formattedTicketNumber, const QString &name,
    const QString &idText, const QString &qrData, const QString &company)
{
    // The "ID: " prefix is added here, so callers pass the bare id.
    return { 1827, 812, 50, 30, 8, qrData,
        { { 310, 60, 60, 48, name }, { 310, 120, 40, 32, formattedTicketNumber },
            { 310, 170, 36, 28, company },
            { 310, 220, 32, 24, QStringLiteral("ID: ") + idText } } };
}

LabelLayout LabelLayout::qrOnly(const QString &qrData)
{
    // With no texts, fit has nothing to change on this label.
    return { 406, 406, 128, 20, 5, qrData, {} };
}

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
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF)
        || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF)
        || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
        || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF)
        || (c >= 0x20000 && c <= 0x3FFFD);
}

// Thousandths of the font's size that `c` takes.
int thousandths(char32_t c)
{
    // The table begins at the space, so 'A', 0x41, has index 33 and counts 722.
    if (c >= 0x20 && c <= 0x7E)
        return AsciiWidths[c - 0x20];
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing
        || category == QChar::Other_Format)
        return 0;
    if (isWide(c))
        return 1000;
    // An accented Latin letter is as wide as its letter.
    if (c <= 0xFFFF) {
        // 'é' decomposes into 'e' and a combining accent, so it counts 556 like 'e'. Characters
        // beyond 0xFFFF do not fit one QChar and skip this step.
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
    return { qMax(1, text.height * percent / 100), qMax(1, text.width * percent / 100) };
}

// The longest start of `text` that fits `block` with "…" after it.
QString cut(const QString &text, int block, Size size, const LabelFit::Measure &measure)
{
    // Starts from the whole text and drops one character at a time, so the first result that fits
    // is the longest.
    qsizetype keep = text.size();
    while (keep > 0) {
        // Never half of a surrogate pair.
        if (keep < text.size() && text.at(keep).isLowSurrogate())
            --keep;
        const QString shown = text.left(keep).trimmed() + Ellipsis;
        if (measure(shown, size.height, size.width) <= block)
            return shown;
        --keep;
    }
    return Ellipsis;
}

} // namespace

QString LabelFit::printable(QString text)
{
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
    // Runs of spaces count as one break, and text made only of spaces gives no lines.
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (measure(word, height, width) > block)
            return {};
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (measure(longer, height, width) <= block) {
            line = longer;
            continue;
        }
        // Each line is filled as far as it goes before the next begins. The word that did not fit
        // opens the next line, having been measured alone above.
        lines.append(line);
        line = word;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

qreal LabelFit::zplAdvance(const QString &text, int height, int width)
{
    // The estimate depends on the character width alone; the height is there to match Measure.
    Q_UNUSED(height)
    qint64 total = 0;
    // UCS-4 joins surrogate pairs, so an emoji is counted once.
    for (const char32_t c : text.toUcs4())
        total += thousandths(c);
    // "AB" at a width of 32 is (722 + 722) * 32 / 1000, about 46.2 dots.
    return qreal(total) * width / 1000.0;
}

LabelLayout LabelFit::fit(LabelLayout label, const Measure &measure)
{
    // The lowest a line may reach: as far from the bottom as the QR code is from the top.
    const int floor
        = label.textFloor > 0 ? label.textFloor : label.labelLength - qMax(5, label.qrY);
    // The sum of the heights that second lines have added so far.
    int moved = 0;
    for (qsizetype i = 0; i < label.texts.size(); ++i) {
        LabelText &line = label.texts[i];
        // Comes before the fit test, so a line that needs no change still moves down.
        line.y += moved;
        const QString text = printable(line.text);
        const int block = label.blockWidth(line);
        if (measure(text, line.height, line.width) <= block)
            continue;
        bool fitted = false;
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
        // Later lines have not been moved yet, so the offset so far is added to find where the
        // lowest of them ends.
        for (qsizetype j = i + 1; j < label.texts.size(); ++j)
            lowest = qMax(lowest, label.texts[j].y + moved + label.texts[j].height);
        for (int percent = 100; percent >= LeastPercent && !fitted; percent -= 5) {
            const Size size = scaled(line, percent);
            const bool room
                = qMax(line.y + 2 * size.height, lowest > 0 ? lowest + size.height : 0) <= floor;
            // The room test comes first and saves measuring words at a size that cannot be used.
            if (room && wrapped(text, block, size.height, size.width, measure).size() == 2) {
                line.height = size.height;
                line.width = size.width;
                // The text itself stays unbroken; only the line count is recorded.
                line.lines = 2;
                moved += size.height;
                fitted = true;
            }
        }
        if (!fitted) {
            const Size size = scaled(line, LeastPercent);
            line.height = size.height;
            line.width = size.width;
            // The cut text replaces the words in the returned label. Lines that fit by shrinking
            // or wrapping keep their text as given, control characters included.
            line.text = cut(text, block, size, measure);
        }
    }
    return label;
}

} // namespace kavrin::app
