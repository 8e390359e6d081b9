#pragma once

#include "printing/printing_export.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kavrin::app {

// A logo staff chose, made ready for a design: read within bounds, laid out as a PNG at most
// `BadgeDesign::LogoSide` pixels a side. Every call blocks while it decodes: run it off the UI
// thread.
class KAVRIN_PRINTING_EXPORT LogoImport
{
public:
    enum class Problem
    {
        None,
        // Not a PNG, JPEG or SVG image (an animated GIF, a document, a damaged file).
        NotAnImage,
        // More bytes than a logo needs.
        TooLarge,
        // More pixels than a desk decodes for a logo.
        TooManyPixels,
    };

    struct Prepared
    {
        QByteArray png;
        Problem problem = Problem::None;
        // The PNG decoded, for `BadgeDesign::setLogo`: the desk need not decode it again.
        QImage image = {};
    };

    static constexpr qint64 MostFileBytes = 20 * 1024 * 1024;
    static constexpr qint64 MostPixels = 50'000'000;
    static constexpr int MostSide = 16384;

    // The file at `path`; its size is checked before it is read.
    static Prepared fromFile(const QString &path);
    static Prepared fromBytes(const QByteArray &bytes);
};

} // namespace kavrin::app
