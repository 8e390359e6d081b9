/*
 * Gives the application its look: a style built on Fusion, a palette whose tints share the hue of
 * one seed, and style sheet texts for scroll bars and combo boxes. apply() installs the style and
 * the palette for the whole application. The two style sheet functions only return text, which has
 * an effect once a widget adds it to its own sheet.
 */
#include "app/screens/common/theme.h"

#include "app/screens/common/assets.h"
#include "app/screens/common/colorclass.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace kavrin::app {
namespace {

// Fusion with two changes: tooltips come after 400 ms, and a combo box opens a plain list that
// respects its visible-item limit rather than a menu that may cover the window.
class KavrinStyle final : public QProxyStyle
{
public:
    // The proxy owns the Fusion style it wraps and passes on to it whatever is not overridden
    // here.
    KavrinStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    { }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
        QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 400;
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

QPalette Theme::paletteFromSeed(const QColor &seed)
{
    // A light scheme: near-white surfaces faintly tinted by the seed, dark text, the seed as the
    // accent.
    const QColor surface = QColor::fromHsl(seed.hslHue(), 40, 250);
    // Hue runs from 0 to 359, saturation and lightness from 0 to 255: lightness 250 is about 98 %,
    // 240 about 94 %, 150 about 59 % and 28 about 11 %. A grey seed has the hue -1, which
    // fromHsl() takes as well, so its scheme comes out in greys.
    const QColor container = QColor::fromHsl(seed.hslHue(), 50, 240);
    const QColor onSurface = QColor::fromHsl(seed.hslHue(), 25, 28);
    const QColor outline = QColor::fromHsl(seed.hslHue(), 20, 150);

    QPalette palette;
    palette.setColor(QPalette::Window, surface);
    palette.setColor(QPalette::WindowText, onSurface);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, container);
    palette.setColor(QPalette::Text, onSurface);
    // Placeholders are hints a person has to read: the hint grey, not the outline's.
    palette.setColor(QPalette::PlaceholderText, QColor::fromRgba(ColorClass::textSoft));
    palette.setColor(QPalette::Button, container);
    palette.setColor(QPalette::ButtonText, onSurface);
    palette.setColor(QPalette::Highlight, seed);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, seed);
    palette.setColor(QPalette::ToolTipBase, onSurface);
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::Mid, outline);
    // setColor() without a group writes the active, inactive and disabled colours alike. The
    // disabled ones must therefore come after the general ones, or they would be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::Text, outline);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, outline);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, outline);
    return palette;
}

void Theme::apply()
{
    // The application takes ownership of the style object.
    QApplication::setStyle(new KavrinStyle);
    QApplication::setPalette(paletteFromSeed(QColor::fromRgba(ColorClass::primaryBase)));
}

QString Theme::scrollBarStyle()
{
    // A height of 0 removes the arrow buttons at both ends, and min-height keeps the handle large
    // enough to grab on a long page.
    return QStringLiteral(
        "QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }"
        "QScrollBar::handle:vertical { background: %1; border-radius: 4px; min-height: 32px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
        .arg(ColorClass::css(ColorClass::strokeMain));
}

QString Theme::comboBoxStyle()
{
    using C = ColorClass;
    // On focus the border grows by 1px and the padding shrinks by 1px (1 + 9 = 2 + 8 and 1 + 12 =
    // 2 + 11), so the text does not move; change them together. One arg() call fills every place
    // in a single pass, so %1 and %2 may repeat and a percent sign in the arrow's path is left
    // alone.
    return QStringLiteral(
        "QComboBox { border: 1px solid %1; border-radius: 10px; padding: 9px 12px; "
        "background: white; color: %2; }"
        "QComboBox:focus { border: 2px solid %3; padding: 8px 11px; }"
        "QComboBox::drop-down { border: none; width: 32px; }"
        "QComboBox::down-arrow { image: url(%4); width: 18px; height: 18px; }"
        "QComboBox QAbstractItemView { border: 1px solid %1; background: white; color: %2; "
        "selection-background-color: %5; selection-color: %2; outline: none; }")
        .arg(C::css(C::strokeSoft), C::css(C::textMain), C::css(C::primaryBase),
            Assets::path(Assets::chevronDown), C::css(C::primaryTint));
}

} // namespace kavrin::app
