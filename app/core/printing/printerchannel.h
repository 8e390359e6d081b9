#pragma once

#include <QString>

// The printer channel between the app and the host: its name, methods, argument and status keys
// and error codes. Both sides, and the tests' stand-in for the host, speak it from here.
namespace kavrin::app::printerchannel {

inline const QString Name = QStringLiteral("zebra_printer_channel");

namespace method {
inline const QString Initialize = QStringLiteral("initialize");
inline const QString GetAvailablePrinters = QStringLiteral("getAvailablePrinters");
inline const QString GetDefaultPrinter = QStringLiteral("getDefaultPrinter");
inline const QString ConnectToDefaultPrinter = QStringLiteral("connectToDefaultPrinter");
inline const QString ConnectToPrinter = QStringLiteral("connectToPrinter");
// Prints "zplCommands" on "printerName" when the call names a queue, else on the connected one.
inline const QString PrintZpl = QStringLiteral("printZPL");
inline const QString GetPrinterStatus = QStringLiteral("getPrinterStatus");
inline const QString Disconnect = QStringLiteral("disconnect");
} // namespace method

namespace key {
inline const QString PrinterName = QStringLiteral("printerName");
inline const QString ZplCommands = QStringLiteral("zplCommands");
// Of the status map, beside PrinterName.
inline const QString Connected = QStringLiteral("connected");
inline const QString Error = QStringLiteral("error");
} // namespace key

namespace error {
inline const QString NoPrinter = QStringLiteral("NO_PRINTER");
inline const QString InvalidArguments = QStringLiteral("INVALID_ARGUMENTS");
} // namespace error

} // namespace kavrin::app::printerchannel
