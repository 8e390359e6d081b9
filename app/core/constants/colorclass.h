#pragma once

#include <QColor>

namespace kavrin::app {

// The named colours of the product.
struct ColorClass
{
    static constexpr QRgb primaryBase = 0xFF375DFB;
    static constexpr QRgb primaryDark = 0xFF253EA7;
    static constexpr QRgb primaryLight = 0xFFC2D6FF;
};

} // namespace kavrin::app
