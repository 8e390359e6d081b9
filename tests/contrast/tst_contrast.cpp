/*
 * Computes the contrast ratio of text and background colour pairs and fails a pair that is too
 * faint. The data table names each pair by where it appears and takes its colours from ColorClass,
 * the theme's palette or a blended tint. The test body then turns each pair into luminances, a
 * ratio and a pass mark. A colour changed in ColorClass is thus checked in each row that uses it,
 * but a new pairing on a screen needs a row of its own.
 */
#include "app/screens/common/colorclass.h"
#include "app/screens/common/theme.h"

#include <QColor>
#include <QPalette>
#include <QTest>

#include <cmath>

using namespace kavrin::app;
using C = ColorClass;

namespace {

// The relative luminance of the accessibility guidelines, from sRGB.
double luminance(const QColor &color)
{
    // Undoes the sRGB curve for one channel from 0 to 1. Dark values lie on the straight part, so
    // 0.03 gives about 0.0023; above the threshold the power applies, and 1 stays 1.
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white has luminance 1 and black 0.
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF())
        + 0.0722 * channel(color.blueF());
}

// The lighter colour goes on top, so the order of the arguments does not matter. Black and white
// give 1.05 / 0.05 = 21, and two equal colours give 1.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `over` drawn at `alpha` on `under`, as a translucent tint is seen.
QColor blend(QRgb over, double alpha, QRgb under)
{
    // Only red, green and blue are read below, so the strength of the tint comes from `alpha` and
    // not from the colour's own alpha byte.
    const QColor o = QColor::fromRgba(over);
    const QColor u = QColor::fromRgba(under);
    // The result is opaque, as luminance() ignores transparency. Black at 0.1 on white gives 0.9
    // in each channel.
    return QColor::fromRgbF(float(o.redF() * alpha + u.redF() * (1 - alpha)),
        float(o.greenF() * alpha + u.greenF() * (1 - alpha)),
        float(o.blueF() * alpha + u.blueF() * (1 - alpha)));
}

constexpr QRgb White = 0xFFFFFFFF;

} // namespace

// Every colour the screens draw text in, on each background it is drawn on: at least 4.5:1, or
// 3:1 for large text (24 px, or 18.66 px bold).
class ContrastTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textStandsOut_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("large");
        // `large` defaults to false, so a row gets the stricter limit unless it asks for the other
        // one.
        const auto row
            = [](const char *where, const QColor &text, const QColor &background,
                  bool large = false) { QTest::newRow(where) << text << background << large; };
        const auto rgb = [](QRgb value) { return QColor::fromRgba(value); };

        // Light pages, cards and dialogs.
        row("text on white", rgb(C::textMain), rgb(White));
        row("text on the soft surface (kiosk, home row)", rgb(C::textMain), rgb(C::surfaceSoft));
        row("secondary text on white", rgb(C::textSub), rgb(White));
        row("secondary text on the soft surface", rgb(C::textSub), rgb(C::surfaceSoft));
        row("ticket number on a participant's card", rgb(C::textSub), rgb(C::primaryTint));
        row("headers' subtitles on white", rgb(C::textMuted), rgb(White));
        row("hints on white", rgb(C::textSoft), rgb(White));
        row("hints on the soft surface (printer status)", rgb(C::textSoft), rgb(C::surfaceSoft));
        // Taken from the palette the theme derives from its seed colour, so a change in that
        // derivation is tested too.
        row("placeholders in fields",
            Theme::paletteFromSeed(rgb(C::primaryBase)).color(QPalette::PlaceholderText),
            rgb(White));
        row("links and the ticket chip on white", rgb(C::primaryBase), rgb(White));
        row("the ticket chip on its tint", rgb(C::primaryBase), rgb(C::primaryTint));
        row("errors under fields", rgb(C::error), rgb(White));
        row("a printed badge and a connected printer", rgb(C::successText), rgb(White));
        row("the printed mark on its tint", rgb(C::successText), rgb(C::successTint));
        row("registrations loaded", rgb(C::successText), rgb(C::successTint));
        row("no registrations, no printers", rgb(C::warningText), rgb(C::warningSurface));
        // The boxes are translucent, so the text is measured against the tint as it looks on a
        // white page.
        row("printer ready box", rgb(C::textSub), blend(C::success, 0.1, White));
        row("printer not ready box", rgb(C::textSub), blend(C::attention, 0.1, White));

        // White text on colour.
        row("buttons, snack bars, the scan card", rgb(White), rgb(C::primaryBase));
        row("hovered buttons, the scan card's far corner", rgb(White), rgb(C::primaryHover));
        row("pressed buttons", rgb(White), rgb(C::primaryDark));
        row("guard messages", rgb(White), rgb(C::attentionDeep));
        // Passes with 3:1 because it is large; the smaller lines on the kiosk's problem page are
        // tested separately below without that allowance.
        row("the kiosk's welcome", rgb(White), rgb(C::successText), true);
        row("the kiosk's problems", rgb(White), rgb(C::attentionDeep), true);
        row("the kiosk's lines under the title", rgb(White), rgb(C::attentionDeep));
        row("scanner result: printed", rgb(White), rgb(C::successText));
        row("scanner result: not printed", rgb(White), rgb(C::errorDark));
        row("scanner result: waiting", rgb(White), rgb(C::scannerWaiting));

        // The scanner's dark page.
        row("the scanner page", rgb(White), rgb(C::textMain));
        row("the scanner's quiet lines", rgb(C::strokeMain), rgb(C::textMain));
    }

    void textStandsOut()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(bool, large);
        const double ratio = contrast(text, background);
        const double least = large ? 3.0 : 4.5;
        // The ratio is compared unrounded and only printed with two decimals: 4.496 fails although
        // the message shows 4.50.
        QVERIFY2(ratio >= least,
            qPrintable(QStringLiteral("%1 on %2: %3:1, below %4:1")
                           .arg(text.name(), background.name())
                           .arg(ratio, 0, 'f', 2)
                           .arg(least)));
    }
};

// Runs without an application object, so whatever the rows call has to work without one.
QTEST_APPLESS_MAIN(ContrastTest)
#include "tst_contrast.moc"
