/*
 * Keeps a badge's design, lays it out in printer dots for one person's values, and writes it to
 * and reads it from JSON. `layout` works from the edges inwards: the coloured band takes the
 * bottom, the logo the top, the QR code one side, and the text shares what is left, so each step
 * relies on the room the earlier ones leave. `fromJson` accepts a design whole or not at all.
 * Copies of a design share one cache of the decoded and scaled logo, guarded by its mutex.
 */
#include "printing/badgedesign.h"

#include "printing/oneline.h"
#include "printing/qrmatrix.h"
#include "printing/zplgraphic.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>

#include <cmath>

namespace kavrin::app {

// The logo cache that copies of a design share. `png` and `decoded` are set before the cache is
// shared and stay as they are; only `scaled` changes afterwards, under the mutex. `png` tells
// which bytes the cache belongs to.
struct BadgeDesign::Logo
{
    QMutex mutex;
    QByteArray png;
    // Null when the logo is larger than allowed or could not be read, and then no logo is drawn.
    QImage decoded;
    // For each size a badge asked: the logo scaled, as the channel carries it and as the
    // printer takes it.
    QHash<quint64, LabelImage> scaled;
};

namespace {

// What a design may hold, so that a file or a hub message cannot make the desk work without end.
constexpr double LeastInches = 0.5;
// The bounds hold after conversion to inches, so a side in millimetres may run from 12.7 to 304.8.
constexpr double MostInches = 12.0;
constexpr qsizetype MostBands = 100;
// Counted in UTF-16 units. A longer text in a file refuses the file, while `shortText` cuts it for
// printing.
constexpr qsizetype MostText = 200;
// A line's height and the room under it, against the font's height.
constexpr double LineSpacing = 1.22;

// These names are the stored format: changing one makes saved designs unreadable. Unknown keys are
// refused on reading, so a new key needs a higher version, or readers of the present one will
// reject the file.
const QString FormatKey = QStringLiteral("format");
const QString FormatName = QStringLiteral("kavrinbadge");
const QString VersionKey = QStringLiteral("version");
const QString LabelKey = QStringLiteral("label");
const QString WidthKey = QStringLiteral("width");
const QString LengthKey = QStringLiteral("length");
const QString UnitKey = QStringLiteral("unit");
const QString DpiKey = QStringLiteral("dpi");
const QString LogoKey = QStringLiteral("logo");
const QString BandsKey = QStringLiteral("bands");
const QString TicketTypeKey = QStringLiteral("ticketType");
const QString TextKey = QStringLiteral("text");
const QString ColorKey = QStringLiteral("color");
const QString FieldsKey = QStringLiteral("fields");
const QString FieldKey = QStringLiteral("field");
const QString SizeKey = QStringLiteral("size");
const QString AlignKey = QStringLiteral("align");
const QString EventKey = QStringLiteral("eventId");
const QString DeskIdKey = QStringLiteral("deskId");
const QString DeskNameKey = QStringLiteral("deskName");
const QString SavedKey = QStringLiteral("savedAt");

// The order in these lists must follow the enumerators of the matching types, as `toJson` uses an
// enumerator as the index and `fromJson` casts the index back. Moving an entry would turn one
// field, size, alignment or unit into another.
const QStringList FieldNames { QStringLiteral("firstName"), QStringLiteral("fullName"),
    QStringLiteral("designation"), QStringLiteral("company"), QStringLiteral("ticketType"),
    QStringLiteral("ticketNumber"), QStringLiteral("qrCode") };
const QStringList SizeNames { QStringLiteral("small"), QStringLiteral("medium"),
    QStringLiteral("large") };
const QStringList AlignNames { QStringLiteral("left"), QStringLiteral("center"),
    QStringLiteral("right") };
const QStringList UnitNames { QStringLiteral("in"), QStringLiteral("mm") };

double inchesOf(double value, BadgeDesign::Unit unit)
{
    return unit == BadgeDesign::Unit::Millimetres ? value / 25.4 : value;
}

// A text of the design as a label prints it: one line, not beyond what a band can hold.
QString shortText(const QString &text)
{
    return oneLine(text).left(MostText);
}

// The relative luminance of WCAG 2.
double luminance(const QColor &color)
{
    // Undoes the gamma curve of a channel between 0 and 1, since only linear light may be weighed
    // and added. The three weights sum to 1, so white gives 1 and black 0.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF())
        + 0.0722 * channel(color.blueF());
}

// The keys of `object` are all among `allowed`.
bool onlyKeys(const QJsonObject &object, const QStringList &allowed)
{
    // An empty object passes: that a key is present is for the caller to check.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!allowed.contains(it.key()))
            return false;
    }
    return true;
}

// The match is exact and case counts. "mm" among the units gives 1, "MM" gives nothing.
std::optional<int> nameIndex(const QJsonValue &value, const QStringList &names)
{
    if (!value.isString())
        return std::nullopt;
    const qsizetype index = names.indexOf(value.toString());
    return index < 0 ? std::nullopt : std::optional<int>(int(index));
}

// A missing key is no string either, so it gives nothing, just like a text that is too long. The
// text comes back as it was written, not cut.
std::optional<QString> textOf(const QJsonValue &value, qsizetype most = MostText)
{
    if (!value.isString() || value.toString().size() > most)
        return std::nullopt;
    return value.toString();
}

// The weight of a field's height against a large field's.
double weightOf(BadgeDesign::Size size)
{
    switch (size) {
    case BadgeDesign::Size::Small:
        return 0.45;
    case BadgeDesign::Size::Medium:
        return 0.62;
    case BadgeDesign::Size::Large:
        break;
    }
    return 1.0;
}

QString valueOf(BadgeDesign::Field field, const BadgeFields &values)
{
    switch (field) {
    case BadgeDesign::Field::FirstName:
        return values.firstName;
    case BadgeDesign::Field::FullName:
        return values.fullName;
    case BadgeDesign::Field::Designation:
        return values.designation;
    case BadgeDesign::Field::Company:
        return values.company;
    case BadgeDesign::Field::TicketType:
        return values.ticketType;
    case BadgeDesign::Field::TicketNumber:
        return values.ticketNumber;
    case BadgeDesign::Field::QrCode:
        // The code is drawn and not written, so it has no text, and `layout` passes over it.
        break;
    }
    return {};
}

} // namespace

// The cache is made at once, so that `decodedLogo` can lock it without testing for null.
BadgeDesign::BadgeDesign()
    : m_logo(std::make_shared<Logo>())
{ }

BadgeDesign BadgeDesign::starting(const QStringList &ticketTypes)
{
    BadgeDesign design;
    design.fields = { { Field::FirstName, Size::Large }, { Field::FullName, Size::Medium },
        { Field::Company, Size::Small }, { Field::QrCode, Size::Medium } };
    const QList<QColor> &colors = palette();
    // The ticket type is kept as given, because `bandFor` compares it exactly; only the printed
    // words are shortened. Colours start over after the tenth, so the eleventh type gets the first
    // one again.
    for (qsizetype i = 0; i < ticketTypes.size() && i < MostBands; ++i) {
        design.bands.append(
            { ticketTypes.at(i), shortText(ticketTypes.at(i)), colors.at(i % colors.size()) });
    }
    return design;
}

const QList<QColor> &BadgeDesign::palette()
{
    // Made on the first call and kept from then on. It must not be empty, since `starting` takes
    // an index modulo its size.
    static const QList<QColor> colors { QColor(0x1565C0), QColor(0xC62828), QColor(0x2E7D32),
        QColor(0xEF6C00), QColor(0x6A1B9A), QColor(0x00838F), QColor(0xF9A825), QColor(0x4E342E),
        QColor(0xAD1457), QColor(0x37474F) };
    return colors;
}

double BadgeDesign::contrast(const QColor &a, const QColor &b)
{
    // The order of the colours does not matter, and the 0.05 keeps black from dividing by zero.
    // White on black gives 1.05 / 0.05 = 21, two equal colours give 1.
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor BadgeDesign::textColorOn(const QColor &band)
{
    return contrast(Qt::white, band) >= contrast(Qt::black, band) ? QColor(Qt::white)
                                                                  : QColor(Qt::black);
}

QSize BadgeDesign::dots() const
{
    // 4 inches at 203 dots per inch are 812 dots; 100 mm are 799.2, rounded to 799.
    return QSize(
        qRound(inchesOf(width, unit) * dotsPerInch), qRound(inchesOf(length, unit) * dotsPerInch));
}

std::optional<BadgeDesign::Band> BadgeDesign::bandFor(const QString &ticketType) const
{
    // Case and spaces count in the comparison. The first match wins, which is why `fromJson`
    // refuses a second band for the same type.
    for (const Band &band : bands) {
        if (band.ticketType == ticketType)
            return band;
    }
    return std::nullopt;
}

void BadgeDesign::setLogo(const QByteArray &png, const QImage &image)
{
    // `image` must be the picture that `png` decodes to, as nothing here compares them. A new
    // cache is made instead of changing the present one, which other copies may still be using.
    logoPng = png;
    m_logo = std::make_shared<Logo>();
    m_logo->png = png;
    // A picture that is too large is not kept: `decodedLogo` then returns a null image, though the
    // bytes stay in the design.
    if (image.width() <= LogoSide && image.height() <= LogoSide)
        m_logo->decoded = image;
}

QImage BadgeDesign::decodedLogo() const
{
    if (logoPng.isEmpty())
        return {};
    {
        QMutexLocker lock(&m_logo->mutex);
        // `logoPng` can be assigned without `setLogo`, so the bytes are compared before the cache
        // is believed.
        if (m_logo->png == logoPng)
            return m_logo->decoded;
    }
    // Another logo than the one its cache was made for: this copy takes a cache of its own,
    // and the copies it was made from keep theirs.
    auto fresh = std::make_shared<Logo>();
    fresh->png = logoPng;
    QByteArray bytes = logoPng;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    // The size is read ahead of the pixels, so an oversized picture is not decoded at all. The
    // null image is cached as well, and the same bytes are not tried again.
    const QSize stored = reader.size();
    if (stored.isValid() && stored.width() <= LogoSide && stored.height() <= LogoSide)
        reader.read(&fresh->decoded);
    // The mutex guards a cache and not this pointer, which is written in a const method. One
    // object therefore belongs to one thread at a time, while copies on several threads may share
    // a cache.
    m_logo = fresh;
    return fresh->decoded;
}

LabelImage BadgeDesign::logoImage(QSize size) const
{
    // Must come before `m_logo` is read, as it may put another cache there. The local pointer then
    // keeps that cache alive to the end.
    const QImage decoded = decodedLogo();
    if (decoded.isNull() || size.isEmpty())
        return {};
    const std::shared_ptr<Logo> logo = m_logo;
    // The width fills the upper 32 bits and the height the lower, so 200 by 100 and 100 by 200 are
    // different entries.
    const quint64 key = (quint64(quint32(size.width())) << 32) | quint32(size.height());
    {
        QMutexLocker lock(&logo->mutex);
        if (const auto it = logo->scaled.constFind(key); it != logo->scaled.cend())
            return *it;
    }
    // Scaled without the lock, so that others need not wait for it. Two threads may make the same
    // size at once; the second then replaces an equal entry.
    LabelImage ready;
    ready.width = size.width();
    ready.height = size.height();
    // The aspect ratio is ignored because `layout` has already fitted the size to the logo, and
    // the image must fill exactly the dots asked for.
    ready.image = decoded.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ready.png = LabelImage::pngOf(ready.image);
    ready.graphic = ZplGraphic::field(ZplGraphic::dither(ready.image, size));
    QMutexLocker lock(&logo->mutex);
    // An edit of the size asks for a few; a design keeps no more than these.
    if (logo->scaled.size() >= 16)
        logo->scaled.clear();
    logo->scaled.insert(key, ready);
    return ready;
}

LabelLayout BadgeDesign::layout(const BadgeFields &values) const
{
    const QSize size = dots();
    const int w = qMax(1, size.width());
    const int l = qMax(1, size.height());
    // 0.06 inch is 12 dots at 203 per inch and 18 at 300.
    const int margin = qMax(4, qRound(0.06 * dotsPerInch));
    LabelLayout label;
    label.printWidth = w;
    label.labelLength = l;
    label.dotsPerInch = dotsPerInch;
    label.qrData = values.qrData;
    label.hasQr = false;
    int top = margin;
    int bottom = l - margin;

    // The band across the bottom, its words centred in white or black.
    if (const std::optional<Band> band = bandFor(values.ticketType)) {
        // About a sixth of the length, at least 0.16 inch and at most a third of the badge. At 3
        // inches and 203 dots per inch the length is 609, so the limits are 32 and 203 and the
        // band gets 104. The inner `qMin` keeps the lower limit from passing the upper one on a
        // very short badge, which `qBound` requires.
        const int height = qBound(qMin(l / 3, qRound(0.16 * dotsPerInch)), qRound(l * 0.17), l / 3);
        label.boxes.append({ 0, l - height, w, height, band->color.rgba() });
        const int textHeight = qMax(8, qRound(height * 0.6));
        LabelText text { margin, l - height + (height - textHeight) / 2, textHeight,
            qRound(textHeight * 0.8), shortText(band->text) };
        text.block = qMax(1, w - 2 * margin);
        text.align = LabelText::Align::Center;
        text.reversed = true;
        text.color = textColorOn(band->color).rgba();
        label.texts.append(text);
        // The rest of the badge ends half a margin above the band: 609 - 104 - 6 = 499 in that
        // example.
        bottom = l - height - margin / 2;
    }

    // The logo on top, as high as a fifth of the badge and no wider than it.
    if (const QSize natural = decodedLogo().size(); !natural.isEmpty()) {
        // The second limit matters on short badges. At half an inch with a band, 102 dots leave 52
        // between top and bottom, so the logo gets 18 dots and not 20.
        const int high = qMax(1, qRound(qMin(l * 0.2, (bottom - top) * 0.35)));
        const QSize box = natural.scaled(QSize(w - 2 * margin, high), Qt::KeepAspectRatio);
        LabelImage image = logoImage(box);
        // A very flat or narrow logo can shrink to a side of 0. No image comes back then, and
        // `top` stays where it was, so no gap is left.
        if (!image.image.isNull()) {
            image.x = align == LabelText::Align::Left ? margin
                : align == LabelText::Align::Right    ? w - margin - box.width()
                                                      : (w - box.width()) / 2;
            image.y = top;
            label.images.append(image);
            top += box.height() + margin / 2;
        }
    }

    const int room = qMax(1, bottom - top);
    // The QR code beside the text: on the left when it comes before the first text field.
    int textLeft = margin;
    int textRight = w - margin;
    bool seenText = false;
    for (const Choice &choice : fields) {
        if (choice.field != Field::QrCode) {
            // Counts a chosen field even when its value is empty, so the code stays on the same
            // side for everyone who gets this design.
            seenText = true;
            continue;
        }
        const std::optional<QrMatrix> code
            = QrMatrix::encode(values.qrData, QrMatrix::Correction::Q);
        // Data that cannot be encoded still reserves the place of a code of 25 modules, so the
        // text does not move.
        const int modules = code ? code->width() : 25;
        const double share = choice.size == Size::Small ? 0.55
            : choice.size == Size::Medium               ? 0.8
                                                        : 1.0;
        // A module must be a whole number of dots, so the side is rounded down to a multiple. With
        // 359 dots of room, a width of 812 and a medium code, the side is 287; at 25 modules that
        // makes 11 dots each and 275 drawn. The share of the width leaves more than half of it to
        // the text.
        const int side = qMin(int(room * share), int(w * 0.45));
        const int magnification = qMax(1, side / modules);
        const int drawn = magnification * modules;
        label.hasQr = true;
        label.magnification = magnification;
        label.qrY = top + qMax(0, (room - drawn) / 2);
        if (!seenText) {
            label.qrX = margin;
            textLeft = margin + drawn + margin;
        } else {
            label.qrX = w - margin - drawn;
            textRight = w - margin - drawn - margin;
        }
        // One code is drawn at most; a further QR field would change nothing.
        break;
    }

    // The text fields in their order, as large as the room lets them, centred in it.
    QList<LabelText> lines;
    // Runs parallel to `lines`: both get an entry only for a field with text, so an empty value
    // takes no room and the others can grow.
    QList<double> weights;
    double weight = 0;
    for (const Choice &choice : fields) {
        const QString text = shortText(valueOf(choice.field, values));
        if (choice.field == Field::QrCode || text.isEmpty())
            continue;
        weights.append(weightOf(choice.size));
        weight += weights.last() * LineSpacing;
        lines.append({ textLeft, 0, 0, 0, text });
    }
    // The height of a large line in dots, at most 0.42 inch; without lines the weight is 0 and
    // must not divide. One large, one medium and one small line weigh 2.07 * 1.22 = 2.53. In 359
    // dots they could have 142, but the cap at 203 dots per inch is 85.26, so they become 85, 52
    // and 38 high.
    const double unit = weight > 0 ? qMin(0.42 * dotsPerInch, room / weight) : 0;
    double total = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        lines[i].height = qMax(8, int(weights.at(i) * unit));
        lines[i].width = qMax(6, qRound(lines[i].height * 0.8));
        total += lines[i].height * LineSpacing;
    }
    // Those three lines take 213.5 dots with their spacing, so they start 72 below `top`. A stack
    // taller than the room starts at `top` and not above it.
    int y = top + qMax(0, int((room - total) / 2));
    for (LabelText &line : lines) {
        line.y = y;
        line.block = qMax(1, textRight - textLeft);
        line.align = align;
        y += qRound(line.height * LineSpacing);
    }
    // The band's words go last, as the printer draws them over its box.
    lines.append(label.texts);
    label.texts = lines;
    label.textFloor = bottom;
    return label;
}

QByteArray BadgeDesign::toJson() const
{
    QJsonObject labelSize { { WidthKey, width }, { LengthKey, length },
        { UnitKey, UnitNames.at(int(unit)) }, { DpiKey, dotsPerInch } };
    QJsonArray bandList;
    for (const Band &band : bands) {
        // Written as # and six digits, the one form that `fromJson` accepts; transparency is not
        // stored.
        bandList.append(QJsonObject { { TicketTypeKey, band.ticketType }, { TextKey, band.text },
            { ColorKey, band.color.name(QColor::HexRgb) } });
    }
    QJsonArray fieldList;
    for (const Choice &choice : fields) {
        fieldList.append(QJsonObject { { FieldKey, FieldNames.at(int(choice.field)) },
            { SizeKey, SizeNames.at(int(choice.size)) } });
    }
    QJsonObject json { { FormatKey, FormatName }, { VersionKey, Version }, { LabelKey, labelSize },
        { BandsKey, bandList }, { FieldsKey, fieldList }, { AlignKey, AlignNames.at(int(align)) },
        { EventKey, eventId }, { DeskIdKey, deskId }, { DeskNameKey, deskName } };
    // An unset time and an empty logo are left out rather than written empty, since `fromJson`
    // would refuse either of them when the key is present.
    if (savedAt.isValid())
        json.insert(SavedKey, savedAt.toUTC().toString(Qt::ISODateWithMs));
    if (!logoPng.isEmpty())
        json.insert(LogoKey, QString::fromLatin1(logoPng.toBase64()));
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

// Each early return leaves `read.design` unset, as the design is built in a local and handed over
// at the very end. Only a newer version and a bad logo set an error of their own.
BadgeDesignRead BadgeDesign::fromJson(const QByteArray &bytes)
{
    BadgeDesignRead read;
    if (bytes.size() > MostBytes)
        return read;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return read;
    const QJsonObject json = document.object();
    if (json.value(FormatKey) != QJsonValue(FormatName))
        return read;
    const QJsonValue version = json.value(VersionKey);
    // JSON numbers are doubles, so a whole number has to be tested for: 1.5 and 0 are refused.
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble())
        || version.toDouble() < 1)
        return read;
    // Comes before the check of the keys, so that a newer file with keys unknown here is reported
    // as newer and not as broken.
    if (version.toDouble() > Version) {
        read.error = ReadError::NewerVersion;
        return read;
    }
    if (!onlyKeys(json,
            { FormatKey, VersionKey, LabelKey, LogoKey, BandsKey, FieldsKey, AlignKey, EventKey,
                DeskIdKey, DeskNameKey, SavedKey }))
        return read;

    BadgeDesign design;
    // A value of another type turns into an empty object, so the type is checked separately below.
    const QJsonObject labelSize = json.value(LabelKey).toObject();
    if (!json.value(LabelKey).isObject()
        || !onlyKeys(labelSize, { WidthKey, LengthKey, UnitKey, DpiKey }))
        return read;
    const std::optional<int> unit = nameIndex(labelSize.value(UnitKey), UnitNames);
    const QJsonValue dpi = labelSize.value(DpiKey);
    if (!unit || !labelSize.value(WidthKey).isDouble() || !labelSize.value(LengthKey).isDouble()
        || !dpi.isDouble() || (dpi.toDouble() != 203 && dpi.toDouble() != 300))
        return read;
    design.unit = Unit(*unit);
    design.width = labelSize.value(WidthKey).toDouble();
    design.length = labelSize.value(LengthKey).toDouble();
    design.dotsPerInch = dpi.toInt();
    // Both sides are checked in inches: 101.6 mm is 4 inches and passes, 5 mm is about 0.2 and
    // does not.
    for (const double side : { design.width, design.length }) {
        const double inches = inchesOf(side, design.unit);
        if (!(inches >= LeastInches && inches <= MostInches))
            return read;
    }

    const QJsonValue bandList = json.value(BandsKey);
    if (!bandList.isArray() || bandList.toArray().size() > MostBands)
        return read;
    for (const QJsonValue &entry : bandList.toArray()) {
        const QJsonObject band = entry.toObject();
        if (!entry.isObject() || !onlyKeys(band, { TicketTypeKey, TextKey, ColorKey }))
            return read;
        const auto type = textOf(band.value(TicketTypeKey));
        const auto text = textOf(band.value(TextKey));
        // Qt also knows colour names such as "red" and hex forms of other lengths. Demanding seven
        // characters and a leading # leaves only the form that `toJson` writes.
        const auto colorName = textOf(band.value(ColorKey), 7);
        if (!type || !text || !colorName || colorName->size() != 7
            || !colorName->startsWith(QLatin1Char('#')) || !QColor::isValidColorName(*colorName))
            return read;
        if (design.bandFor(*type))
            return read;
        design.bands.append({ *type, *text, QColor::fromString(*colorName) });
    }

    const QJsonValue fieldList = json.value(FieldsKey);
    // With repeated fields refused below, a valid list can name each field once and so cannot be
    // longer than this.
    if (!fieldList.isArray() || fieldList.toArray().size() > FieldNames.size())
        return read;
    for (const QJsonValue &entry : fieldList.toArray()) {
        const QJsonObject choice = entry.toObject();
        if (!entry.isObject() || !onlyKeys(choice, { FieldKey, SizeKey }))
            return read;
        const auto field = nameIndex(choice.value(FieldKey), FieldNames);
        const auto size = nameIndex(choice.value(SizeKey), SizeNames);
        if (!field || !size)
            return read;
        for (const Choice &before : std::as_const(design.fields)) {
            if (before.field == Field(*field))
                return read;
        }
        design.fields.append({ Field(*field), Size(*size) });
    }
    const auto align = nameIndex(json.value(AlignKey), AlignNames);
    if (!align)
        return read;
    design.align = LabelText::Align(*align);

    // These three may be absent and then stay empty, unlike the alignment above, but a value that
    // is present must be a text of allowed length.
    for (const auto &[key, target] :
        { std::pair { EventKey, &design.eventId }, std::pair { DeskIdKey, &design.deskId },
            std::pair { DeskNameKey, &design.deskName } }) {
        if (!json.contains(key))
            continue;
        const auto text = textOf(json.value(key));
        if (!text)
            return read;
        *target = *text;
    }
    if (json.contains(SavedKey)) {
        // A missing or overlong text becomes an invalid time and is refused by the same test as
        // one that does not parse.
        const auto text = textOf(json.value(SavedKey), 40);
        const QDateTime saved
            = text ? QDateTime::fromString(*text, Qt::ISODateWithMs) : QDateTime();
        if (!saved.isValid())
            return read;
        design.savedAt = saved.toUTC();
    }

    if (json.contains(LogoKey)) {
        const QJsonValue logo = json.value(LogoKey);
        // A stray character fails the decoding instead of being skipped. That, and a value that is
        // no string, end as empty bytes and are refused as a bad logo.
        const auto decoded = logo.isString()
            ? QByteArray::fromBase64Encoding(
                logo.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors)
            : QByteArray::FromBase64Result {};
        QByteArray png = decoded ? *decoded : QByteArray();
        QBuffer buffer(&png);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "PNG");
        // Taken from the picture's header. The pixels are read last in the condition below, after
        // the size has passed, so an oversized picture is refused without being decoded.
        const QSize size = reader.size();
        QImage image;
        // Read whole, here: a logo whose pixels are broken is no logo, and no badge decodes
        // it again.
        if (png.isEmpty() || !size.isValid() || size.width() > LogoSide || size.height() > LogoSide
            || size.isEmpty() || !reader.read(&image)) {
            read.error = ReadError::BadLogo;
            return read;
        }
        design.setLogo(png, image);
    }
    read.design = design;
    return read;
}

// Leaves out the event, the desk and the time, which do not change what is printed. Logos are
// compared by their bytes, so two designs can be equal while holding different caches.
bool BadgeDesign::sameLook(const BadgeDesign &other) const
{
    return width == other.width && length == other.length && unit == other.unit
        && dotsPerInch == other.dotsPerInch && logoPng == other.logoPng && bands == other.bands
        && fields == other.fields && align == other.align;
}

bool BadgeDesign::operator==(const BadgeDesign &other) const
{
    return sameLook(other) && eventId == other.eventId && deskId == other.deskId
        && deskName == other.deskName && savedAt == other.savedAt;
}

} // namespace kavrin::app
