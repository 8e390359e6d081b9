#pragma once

#include "app/app_export.h"

#include <QColor>
#include <QPalette>

namespace kavrin::app {

// The application's look, generated from one seed colour.
class KAVRIN_APP_EXPORT Theme
{
public:
    static QPalette paletteFromSeed(const QColor &seed);
    static void apply();
};

} // namespace kavrin::app
