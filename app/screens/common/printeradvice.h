#pragma once

#include <QCoreApplication>
#include <QString>

namespace kavrin::app {

// What staff are told to do when the desk finds no printer, in the words of the system it runs
// on.
class PrinterAdvice
{
    Q_DECLARE_TR_FUNCTIONS(PrinterAdvice)

public:
    static QString noPrinters()
    {
#ifdef Q_OS_MACOS
        return tr("Ensure your printer is added in System Settings > Printers & Scanners.");
#else
        return tr("Ensure your printer is added as a CUPS queue: on its web page "
                  "(http://localhost:631) or with lpadmin.");
#endif
    }
};

} // namespace kavrin::app
