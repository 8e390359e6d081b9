#pragma once

#include "printing/labellayout.h"
#include "printing/printing_export.h"

#include <QString>

namespace kavrin::app {

// Writes the ZPL of one label. Every line ends in CR LF, "^XZ" included.
class KAVRIN_PRINTING_EXPORT ZPLGenerator
{
public:
    // The label as the printer's commands: one ^XA, one ^XZ, the field data escaped.
    static QString zpl(const LabelLayout &label);

    // 812 x 609 dots: QR code on the left, name, ticket number and subtitle beside it.
    static QString badgeLayout_1(const QString &formattedTicketNumber, const QString &name,
        const QString &qrData, const QString &subtitle);
    // 406 x 203 dots, the same fields smaller.
    static QString badgeLayout_2(const QString &formattedTicketNumber, const QString &name,
        const QString &qrData, const QString &subtitle);
    // 1827 x 812 dots: adds the company and an "ID: " line.
    static QString badgeLayout_3(const QString &formattedTicketNumber, const QString &name,
        const QString &idText, const QString &qrData, const QString &company);
    // A 2 x 2 inch label with the QR code alone.
    static QString generateQROnlyZPL(const QString &qrData);
};

// ZPL travels between the app and the host with CR LF line endings: CR LF pairs and lone CRs
// become LF, then every LF becomes CR LF. The writer writes it so and the host makes sure of it
// again before a job goes to a printer.
KAVRIN_PRINTING_EXPORT QString normalizeZplLineEndings(QString text);

} // namespace kavrin::app
