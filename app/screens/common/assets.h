#pragma once

#include "app/app_export.h"

#include <QColor>
#include <QPixmap>
#include <QString>

namespace kavrin::app {

// Files shipped beside the program, such as "assets/images/morvane_logo.svg". They live in
// share/kavrin below the program's prefix, in the build tree as once installed.
class KAVRIN_APP_EXPORT Assets
{
public:
    static QString path(const QString &relative);
    // The SVG drawn `height` pixels high, its width in proportion, painted in one colour.
    static QPixmap tintedSvg(
        const QString &relative, int height, const QColor &color, qreal devicePixelRatio = 1.0);
    // `content` centred on a filled circle, shrunk to fit 80 % of its width when it is wider.
    static QPixmap circleBadge(
        int diameter, const QColor &fill, const QPixmap &content, qreal devicePixelRatio = 1.0);
};

} // namespace kavrin::app
