#pragma once

#include "app/app_export.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace kavrin::app {

// Files that come with the program, such as "assets/images/morvane_logo.svg". They are compiled
// into the library, so a build folder, an installed tree and a macOS bundle find them alike.
class KAVRIN_APP_EXPORT Assets
{
public:
    // The files the screens use.
    static inline const QString logo = QStringLiteral("assets/images/morvane_logo.svg");
    static inline const QString chevronDown = QStringLiteral("assets/images/chevron_down.svg");
    static inline const QString successSound = QStringLiteral("assets/sounds/success.mp3");
    static inline const QString errorSound = QStringLiteral("assets/sounds/error.mp3");

    // Where Qt reads the file (":/kavrin/..."), empty when there is no such file.
    static QString path(const QString &relative);
    // Of the files the screens use, those that are not there: empty unless the build went wrong.
    static QStringList missing();
    // The same as a "qrc:" address, for readers that take a URL, such as a media player.
    static QUrl url(const QString &relative);
    // The SVG drawn `height` pixels high, its width in proportion, painted in one colour.
    static QPixmap tintedSvg(
        const QString &relative, int height, const QColor &color, qreal devicePixelRatio = 1.0);
    // `content` centred on a filled circle, shrunk to fit 80 % of its width when it is wider.
    static QPixmap circleBadge(
        int diameter, const QColor &fill, const QPixmap &content, qreal devicePixelRatio = 1.0);
};

} // namespace kavrin::app
