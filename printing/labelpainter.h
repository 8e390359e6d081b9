#pragma once

#include "printing/labellayout.h"
#include "printing/printing_export.h"

#include <QFont>
#include <QImage>
#include <QRectF>

class QPainter;

namespace kavrin::app {

// Draws a label from its layout on any paint device, as the label printer prints its ZPL: white
// ground, the QR code with error correction Q at its place and module size, each line of text
// in its box, fitted to it as LabelFit decides with the font it is drawn in.
class KAVRIN_PRINTING_EXPORT LabelPainter
{
public:
    // The label scaled into `target`, keeping its proportions, at its top left.
    static void paint(QPainter &painter, const LabelLayout &label, const QRectF &target);
    // The label at `dotsPerInch`; the label's own draws one pixel per printer dot.
    static QImage render(const LabelLayout &label, qreal dotsPerInch);
    static QImage render(const LabelLayout &label) { return render(label, label.dotsPerInch); }
    // Where `text` is drawn, in dots, all its lines.
    static QRectF textBox(const LabelLayout &label, const LabelText &text);
    // The label as it is drawn: each line fitted to its block in the font it is drawn in.
    static LabelLayout fitted(const LabelLayout &label);
    // The font of a line `height` dots tall whose characters are about `width` dots wide.
    static QFont font(int height, int width);
    // How wide `text` is drawn in that font, in dots.
    static qreal advance(const QString &text, int height, int width);
};

} // namespace kavrin::app
