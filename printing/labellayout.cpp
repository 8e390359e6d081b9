#include "printing/labellayout.h"

namespace kavrin::app {
namespace {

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

// The whole number under `key`, when there is one between 0 and `most`.
std::optional<int> dots(const QVariantMap &map, const QString &key, int most = 100000)
{
    const QVariant value = map.value(key);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        break;
    default:
        return std::nullopt;
    }
    const qlonglong number = value.toLongLong();
    if (number < 0 || number > most)
        return std::nullopt;
    return static_cast<int>(number);
}

} // namespace

QVariantMap LabelLayout::toVariant() const
{
    QVariantList lines;
    lines.reserve(texts.size());
    for (const LabelText &line : texts) {
        lines.append(QVariantMap { { X, line.x }, { Y, line.y }, { Height, line.height },
            { Width, line.width }, { Text, line.text } });
    }
    return { { PrintWidth, printWidth }, { LabelLength, labelLength }, { QrX, qrX }, { QrY, qrY },
        { Magnification, magnification }, { QrData, qrData }, { Texts, lines } };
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
    if (!width || !length || *width == 0 || *length == 0 || !x || !y || !magnification
        || *magnification == 0 || data.typeId() != QMetaType::QString
        || lines.typeId() != QMetaType::QVariantList)
        return std::nullopt;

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
        layout.texts.append({ *lineX, *lineY, *height, *charWidth, text.toString() });
    }
    return layout;
}

LabelLayout LabelLayout::badge3x1_5(const QString &formattedTicketNumber, const QString &name,
    const QString &qrData, const QString &subtitle)
{
    return { 812, 609, 140, 40, 6, qrData,
        { { 330, 60, 40, 32, name }, { 330, 110, 28, 22, formattedTicketNumber },
            { 330, 155, 26, 20, subtitle } } };
}

LabelLayout LabelLayout::badge2x1(const QString &formattedTicketNumber, const QString &name,
    const QString &qrData, const QString &subtitle)
{
    return { 406, 203, 25, 5, 5, qrData,
        { { 185, 25, 32, 24, name }, { 185, 60, 24, 18, formattedTicketNumber },
            { 185, 95, 24, 18, subtitle } } };
}

LabelLayout LabelLayout::badge9x4(const QString &formattedTicketNumber, const QString &name,
    const QString &idText, const QString &qrData, const QString &company)
{
    return { 1827, 812, 50, 30, 8, qrData,
        { { 310, 60, 60, 48, name }, { 310, 120, 40, 32, formattedTicketNumber },
            { 310, 170, 36, 28, company },
            { 310, 220, 32, 24, QStringLiteral("ID: ") + idText } } };
}

LabelLayout LabelLayout::qrOnly(const QString &qrData)
{
    return { 406, 406, 128, 20, 5, qrData, {} };
}

} // namespace kavrin::app
