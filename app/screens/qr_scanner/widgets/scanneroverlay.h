#pragma once

#include "app/app_export.h"

#include <QRectF>

class QPainter;

namespace kavrin::app {

// The frame over the camera picture: the view dimmed but for a rounded square, outlined, with
// marks at its corners.
class KAVRIN_APP_EXPORT ScannerOverlay
{
public:
    // A square 0.8 of the view's width wide, centred; the height plays no part, so in a wide,
    // low view the square reaches beyond the top and bottom.
    static QRectF cutOut(const QSizeF &view);
    static void paint(QPainter &painter, const QSizeF &view);
};

} // namespace kavrin::app
