#pragma once

#include "printing/printing_export.h"

#include <QList>
#include <QString>

#include <optional>

namespace kavrin::app {

// The modules of a QR code as libqrencode lays them out: the smallest version that holds the
// payload byte for byte in 8-bit mode, without the quiet zone.
class KAVRIN_PRINTING_EXPORT QrMatrix
{
public:
    enum class Correction
    {
        M,
        Q
    };

    // Nothing when the payload cannot be encoded.
    static std::optional<QrMatrix> encode(const QString &payload, Correction correction);

    int width() const { return m_width; }
    bool isDark(int x, int y) const { return m_dark.at(y * m_width + x); }

private:
    int m_width = 0;
    QList<bool> m_dark;
};

} // namespace kavrin::app
