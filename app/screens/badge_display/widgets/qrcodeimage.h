#pragma once

#include "app/app_export.h"

#include <QImage>
#include <QString>

namespace kavrin::app {

// A QR code drawn by libqrencode: error correction M, the smallest version that holds the
// payload, black modules on white with a two-module margin.
class KAVRIN_APP_EXPORT QrCodeImage
{
public:
    // `side` pixels square, or a null image when the payload cannot be encoded.
    static QImage render(const QString &payload, int side);
};

} // namespace kavrin::app
