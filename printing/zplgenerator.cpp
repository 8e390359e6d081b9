#include "printing/zplgenerator.h"

#include "printing/labellayout.h"
#include "printing/zplgraphic.h"

#include <algorithm>

namespace kavrin::app {
namespace {

// What a printer takes in one ^FD.
constexpr qsizetype FieldDataLimit = 3072;

bool needsHex(QChar c)
{
    return c == QLatin1Char('^') || c == QLatin1Char('~') || c == QLatin1Char('_')
        || c.unicode() < 0x20 || c.unicode() == 0x7F;
}

QString hexOf(QChar c)
{
    return QStringLiteral("_%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
}

// "^FD" and the field's data, so that the printer prints it exactly as stored. Carets and tildes
// would start commands inside the field, so a field that holds one is written with ^FH, whose
// "_" escape then stands for itself as "_5F". Text fields show control characters and line
// breaks as a space; the QR field keeps them, hex-escaped, so it still names the record.
QString fieldData(QString value, bool text)
{
    if (text) {
        value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        for (QChar &c : value) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                c = QLatin1Char(' ');
        }
    }
    const bool hex = std::any_of(value.cbegin(), value.cend(), needsHex);
    QString data;
    for (const QChar c : std::as_const(value)) {
        const QString piece = hex && needsHex(c) ? hexOf(c) : QString(c);
        // Whole characters only, within what the printer takes.
        if ((data + piece).toUtf8().size() > FieldDataLimit)
            break;
        data += piece;
    }
    return (hex ? QStringLiteral("^FH^FD") : QStringLiteral("^FD")) + data;
}

} // namespace

QString ZPLGenerator::zpl(const LabelLayout &label)
{
    QString zpl;
    const auto line = [&zpl](const QString &text) {
        zpl += text;
        zpl += QLatin1Char('\n');
    };
    line(QStringLiteral("^XA"));
    // UTF-8 field data: without it the printer reads "José" byte by byte.
    line(QStringLiteral("^CI28"));
    line(QStringLiteral("^PW%1").arg(label.printWidth));
    line(QStringLiteral("^LL%1").arg(label.labelLength));
    line(QStringLiteral("^LH0,0"));
    // A designed badge's bands and logo lie under its text: reversed text over a band is white.
    for (const LabelBox &box : label.boxes) {
        line(QStringLiteral("^FO%1,%2^GB%3,%4,%5,B,0^FS")
                 .arg(box.x)
                 .arg(box.y)
                 .arg(box.width)
                 .arg(box.height)
                 .arg(qMax(1, qMin(box.width, box.height))));
    }
    for (const LabelImage &image : label.images) {
        QString graphic = image.graphic;
        if (graphic.isEmpty()) {
            const ZplGraphic::Bits bits
                = ZplGraphic::dither(image.picture(), QSize(image.width, image.height));
            if (bits.rows.isEmpty())
                continue;
            graphic = ZplGraphic::field(bits);
        }
        line(
            QStringLiteral("^FO%1,%2").arg(image.x).arg(image.y) + graphic + QStringLiteral("^FS"));
    }
    if (label.hasQr) {
        QString qr = fieldData(label.qrData, false);
        // "QA," selects the error correction and input mode; it stands before the data itself.
        qr.insert(qr.indexOf(QLatin1String("^FD")) + 3, QStringLiteral("QA,"));
        line(QStringLiteral("^FO%1,%2^BQN,2,%3")
                 .arg(label.qrX)
                 .arg(label.qrY)
                 .arg(label.magnification)
            + qr + QStringLiteral("^FS"));
    }
    // A field that takes two lines is wrapped by the printer at its spaces: its font is narrower
    // than the estimate, so it needs no more lines than the estimate gave.
    const LabelLayout printed = LabelFit::fit(label, &LabelFit::zplAdvance);
    for (const LabelText &field : printed.texts) {
        const QChar justified = field.align == LabelText::Align::Center ? QLatin1Char('C')
            : field.align == LabelText::Align::Right                    ? QLatin1Char('R')
                                                                        : QLatin1Char('L');
        line(QStringLiteral("^FO%1,%2^A0N,%3,%4%5^FB%6,%7,0,%8,0")
                 .arg(field.x)
                 .arg(field.y)
                 .arg(field.height)
                 .arg(field.width)
                 .arg(field.reversed ? QStringLiteral("^FR") : QString())
                 .arg(printed.blockWidth(field))
                 .arg(field.lines)
                 .arg(justified)
            + fieldData(field.text, true) + QStringLiteral("^FS"));
    }
    line(QStringLiteral("^XZ"));
    return normalizeZplLineEndings(zpl);
}

QString ZPLGenerator::badgeLayout_1(const QString &formattedTicketNumber, const QString &name,
    const QString &qrData, const QString &subtitle)
{
    return zpl(LabelLayout::badge3x1_5(formattedTicketNumber, name, qrData, subtitle));
}

QString ZPLGenerator::badgeLayout_2(const QString &formattedTicketNumber, const QString &name,
    const QString &qrData, const QString &subtitle)
{
    return zpl(LabelLayout::badge2x1(formattedTicketNumber, name, qrData, subtitle));
}

QString ZPLGenerator::badgeLayout_3(const QString &formattedTicketNumber, const QString &name,
    const QString &idText, const QString &qrData, const QString &company)
{
    return zpl(LabelLayout::badge9x4(formattedTicketNumber, name, idText, qrData, company));
}

QString ZPLGenerator::generateQROnlyZPL(const QString &qrData)
{
    return zpl(LabelLayout::qrOnly(qrData));
}

QString normalizeZplLineEndings(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

} // namespace kavrin::app
