#pragma once

#include <QString>

// The printer channel between the app and the host: its name, methods, argument and status keys
// and error codes. Both sides, and the tests' stand-in for the host, speak it from here.
namespace kavrin::app::printerchannel {

inline const QString Name = QStringLiteral("zebra_printer_channel");

namespace method {
inline const QString Initialize = QStringLiteral("initialize");
inline const QString GetAvailablePrinters = QStringLiteral("getAvailablePrinters");
// A map from each queue's name to its kind, "raw" or "driver".
inline const QString GetQueueKinds = QStringLiteral("getQueueKinds");
inline const QString GetDefaultPrinter = QStringLiteral("getDefaultPrinter");
inline const QString ConnectToDefaultPrinter = QStringLiteral("connectToDefaultPrinter");
inline const QString ConnectToPrinter = QStringLiteral("connectToPrinter");
// Prints "zplCommands" on "printerName" when the call names a queue, else on the connected one.
// A driver queue takes the same label drawn as a page from "label", the layout as plain values.
inline const QString PrintZpl = QStringLiteral("printZPL");
inline const QString GetPrinterStatus = QStringLiteral("getPrinterStatus");
inline const QString Disconnect = QStringLiteral("disconnect");
} // namespace method

namespace key {
inline const QString PrinterName = QStringLiteral("printerName");
inline const QString ZplCommands = QStringLiteral("zplCommands");
inline const QString Label = QStringLiteral("label");
// Of the status map, beside PrinterName.
inline const QString Connected = QStringLiteral("connected");
inline const QString Error = QStringLiteral("error");
} // namespace key

// How a queue takes a job: a raw queue passes ZPL to a label printer as it is; a driver queue has
// CUPS convert a document for its printer.
enum class QueueKind
{
    Raw,
    Driver
};

namespace kind {
inline const QString Raw = QStringLiteral("raw");
inline const QString Driver = QStringLiteral("driver");
} // namespace kind

inline QString kindName(QueueKind kind)
{
    return kind == QueueKind::Raw ? kind::Raw : kind::Driver;
}

namespace error {
inline const QString NoPrinter = QStringLiteral("NO_PRINTER");
inline const QString InvalidArguments = QStringLiteral("INVALID_ARGUMENTS");
} // namespace error

} // namespace kavrin::app::printerchannel
