#pragma once

#include "app/app_export.h"
#include "app/core/printing/labellayout.h"

#include <QImage>
#include <QRectF>

class QPainter;

namespace kavrin::app {

// Draws a label from its layout on any paint device, as the label printer prints its ZPL: white
// ground, the QR code with error correction Q at its place and module size, each line of text
// in its box, cut at the right margin.
class KAVRIN_APP_EXPORT LabelPainter
{
public:
    // The label scaled into `target`, keeping its proportions, at its top left.
    static void paint(QPainter &painter, const LabelLayout &label, const QRectF &target);
    // The label at `dotsPerInch`; 203 draws one pixel per printer dot.
    static QImage render(const LabelLayout &label, qreal dotsPerInch = LabelLayout::DotsPerInch);
    // Where `text` is drawn, in dots.
    static QRectF textBox(const LabelLayout &label, const LabelText &text);
};

} // namespace kavrin::app
