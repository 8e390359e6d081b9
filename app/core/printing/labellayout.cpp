/*
 * Lays out each badge from fixed positions in printer dots, with only the strings coming from the
 * caller. Nothing is measured or shortened here; LabelPainter cuts a line that is too long when it
 * draws it.
 */
#include "app/core/printing/labellayout.h"

namespace kavrin::app {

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
    // At 203 dots per inch, 2 x 1 inches is 406 x 203 dots.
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
    // With no text lines, the painter draws just the code.
    return { 406, 406, 128, 20, 5, qrData, {} };
}

} // namespace kavrin::app
