#pragma once

#include "app/app_export.h"

#include <QColor>
#include <QPalette>
#include <QString>

namespace kavrin::app {

// The application's look, generated from one seed colour.
class KAVRIN_APP_EXPORT Theme
{
public:
    static QPalette paletteFromSeed(const QColor &seed);
    static void apply();
    // A thin vertical scroll bar for style sheets: a rounded handle on no track.
    static QString scrollBarStyle();
    // A drop-down of a form: a rounded white box, its focus in primaryBase, the chevron arrow.
    static QString comboBoxStyle();
};

} // namespace kavrin::app
