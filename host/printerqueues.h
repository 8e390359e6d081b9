#pragma once

#include "host/labeldocument.h"
#include "host/printertools.h"

#include "printing/printerchannel.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace kavrin::host {

// What the CUPS tools say of the queues: their names, the default one, how each takes a job and
// how labels go on a driver queue's pages.
class PrinterQueues
{
public:
    using QueueKind = app::printerchannel::QueueKind;

    // What CUPS told of a queue: its kind, and for a driver queue its page sizes.
    struct QueueInfo
    {
        QueueKind kind = QueueKind::Raw;
        QString options;
    };

    static QCoro::Task<QStringList> names(PrinterTools tools);
    static QCoro::Task<std::optional<QString>> defaultName(PrinterTools tools);
    // Nothing when CUPS could not tell of `queue`.
    static QCoro::Task<std::optional<QueueInfo>> ask(PrinterTools tools, QString queue);
    // How labels of `labelInches` go on the driver queue's pages: sheets of its default paper
    // inside the margins it reports, or one on each page.
    static QCoro::Task<SheetLayout> sheetLayout(
        QString queue, QSizeF labelInches, bool onePerPage, QString options);

    // The parsing of lpstat's output, on its own so it can be checked against captured output.
    static QStringList parseQueueList(const QString &lpstatAccepting);
    // Gives nothing when the output names no default queue.
    static std::optional<QString> parseDefaultQueue(const QString &lpstatDefault);
    static QStringList cleanNames(const QStringList &names);
    // How a queue takes a job, from `lpoptions -p QUEUE`.
    static QueueKind parseQueueKind(const QString &lpoptions);
};

} // namespace kavrin::host
