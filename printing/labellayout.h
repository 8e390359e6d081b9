#pragma once

#include "printing/printing_export.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include <optional>

namespace kavrin::app {

// One line of text on a label, in printer dots (203 per inch) from the top left: where it
// starts, the font's height and character width, and what it says. It runs to the label's right
// margin, which is as wide as the QR code's left margin, on one line; a text made to fit its
// block may take two.
struct LabelText
{
    int x = 0;
    int y = 0;
    int height = 0;
    int width = 0;
    QString text;
    int lines = 1;
};

// A label described once, for every way it is drawn: its size, the QR code's place, module size
// and payload, and its lines of text.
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

    // The width of `text`'s box: from its start to the right margin.
    int blockWidth(const LabelText &text) const { return printWidth - text.x - qrX; }
    // The label's size in inches.
    QSizeF inches() const
    {
        return QSizeF(printWidth, labelLength) / static_cast<qreal>(DotsPerInch);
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

} // namespace kavrin::app
