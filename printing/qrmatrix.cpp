#include "printing/qrmatrix.h"

#include <qrencode.h>

#include <memory>

namespace kavrin::app {

std::optional<QrMatrix> QrMatrix::encode(const QString &payload, Correction correction)
{
    const QByteArray bytes = payload.toUtf8();
    // Version 0 lets the library choose the smallest version that fits.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char *>(bytes.data()),
            0, correction == Correction::Q ? QR_ECLEVEL_Q : QR_ECLEVEL_M),
        &QRcode_free);
    if (!code)
        return std::nullopt;
    QrMatrix matrix;
    matrix.m_width = code->width;
    matrix.m_dark.resize(qsizetype(code->width) * code->width);
    // The lowest bit of each byte says whether that module is dark.
    for (qsizetype i = 0; i < matrix.m_dark.size(); ++i)
        matrix.m_dark[i] = code->data[i] & 1;
    return matrix;
}

} // namespace kavrin::app
