#pragma once

#include <QColor>
#include <QString>

namespace kavrin::app {

// The named colours of the product. The three primaries are the brand's; the rest are the
// neutrals and signal colours every screen draws with.
struct ColorClass
{
    static constexpr QRgb primaryBase = 0xFF375DFB;
    static constexpr QRgb primaryDark = 0xFF253EA7;
    static constexpr QRgb primaryLight = 0xFFC2D6FF;
    static constexpr QRgb primaryHover = 0xFF2547D0;
    static constexpr QRgb primaryTint = 0xFFEBF1FF;

    static constexpr QRgb textMain = 0xFF0A0D14;
    static constexpr QRgb textSub = 0xFF525866;
    static constexpr QRgb textMuted = 0xFF6B7280;
    static constexpr QRgb textSoft = 0xFF868C98;
    static constexpr QRgb strokeMain = 0xFFCDD0D5;
    static constexpr QRgb strokeSoft = 0xFFE2E4E9;
    static constexpr QRgb surfaceSoft = 0xFFF6F8FA;
    static constexpr QRgb surfaceHover = 0xFFEEF0F3;

    static constexpr QRgb success = 0xFF38C793;
    // Text that says something went well, on white or on the tint below.
    static constexpr QRgb successText = 0xFF176448;
    static constexpr QRgb successTint = 0xFFE0FAEC;
    static constexpr QRgb error = 0xFFDF1C41;
    static constexpr QRgb errorDark = 0xFFC01837;
    static constexpr QRgb warning = 0xFFE97A0C;
    static constexpr QRgb attention = 0xFFF17B2C;
    // The attention orange deep enough to carry white text (5.5:1).
    static constexpr QRgb attentionDeep = 0xFFB4441B;
    static constexpr QRgb warningText = 0xFF8A4B0B;
    static constexpr QRgb warningStroke = 0xFFF6B51E;
    static constexpr QRgb warningSurface = 0xFFFFF4EB;

    // The "#rrggbb" form that style sheets take.
    static QString css(QRgb rgb) { return QColor::fromRgba(rgb).name(); }
};

} // namespace kavrin::app
