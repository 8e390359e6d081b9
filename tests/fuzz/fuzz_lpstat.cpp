// lpstat's output names the queues: whatever it prints, each name is one non-empty word, named
// once.

#include "tests/fuzz/fuzzcheck.h"

#include "host/cupstools.h"

#include <QSet>

using kavrin::host::PrinterQueues;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString output = fuzzsupport::text(data, size);
    const QStringList queues = PrinterQueues::parseQueueList(output);
    FUZZ_CHECK(QSet<QString>(queues.cbegin(), queues.cend()).size() == queues.size());
    for (const QString &queue : queues) {
        FUZZ_CHECK(!queue.isEmpty());
        FUZZ_CHECK(!queue.contains(QLatin1Char(' ')) && !queue.contains(QLatin1Char('\n')));
    }
    if (const std::optional<QString> queue = PrinterQueues::parseDefaultQueue(output))
        FUZZ_CHECK(!queue->isEmpty());
    PrinterQueues::cleanNames(output.split(QLatin1Char('\n')));
    return 0;
}
