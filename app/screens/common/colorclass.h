#pragma once

#include <QColor>
#include <QString>

namespace kavrin::app {

// The named colours of the product. The three primaries are the brand's; the rest are the
// neutrals and signal colours every screen draws with.
//
// Text stands out from what it is drawn on by at least 4.5:1 (3:1 when large), so volunteers read
// it at a glance in any light: a colour that carries text, or sits behind white text, is a shade
// deep enough for it. The bright signal colours (success, attention, warning) are for icons,
// dots and tints only.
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
    // Hints and placeholders: the grey of the neutrals, deep enough for text (5.3:1 on white).
    static constexpr QRgb textSoft = 0xFF676C78;
    static constexpr QRgb strokeMain = 0xFFCDD0D5;
    static constexpr QRgb strokeSoft = 0xFFE2E4E9;
    static constexpr QRgb surfaceSoft = 0xFFF6F8FA;
    static constexpr QRgb surfaceHover = 0xFFEEF0F3;

    static constexpr QRgb success = 0xFF38C793;
    // The success green deep enough for text on white or the tint below, and to carry white text
    // (7.1:1).
    static constexpr QRgb successText = 0xFF176448;
    static constexpr QRgb successTint = 0xFFE0FAEC;
    static constexpr QRgb error = 0xFFDF1C41;
    static constexpr QRgb errorDark = 0xFFC01837;
    static constexpr QRgb warning = 0xFFE97A0C;
    static constexpr QRgb attention = 0xFFF17B2C;
    // The attention orange deep enough to carry white text (5.5:1): the guard messages and the
    // kiosk's problems.
    static constexpr QRgb attentionDeep = 0xFFB4441B;
    static constexpr QRgb warningText = 0xFF8A4B0B;
    static constexpr QRgb warningStroke = 0xFFF6B51E;
    static constexpr QRgb warningSurface = 0xFFFFF4EB;

    // The scanner's result panel while it waits for a scan, under white text.
    static constexpr QRgb scannerWaiting = 0xFF1E2330;

    // The "#rrggbb" form that style sheets take.
    static QString css(QRgb rgb) { return QColor::fromRgba(rgb).name(); }
};

} // namespace kavrin::app
