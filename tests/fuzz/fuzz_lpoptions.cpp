// What lpoptions says of a queue chooses how a label is sent, and on which page. Any answer
// gives a kind, and a page that is a real size: the label's own, or a valid page of the queue.

#include "tests/fuzz/fuzzcheck.h"

#include "host/cupstools.h"
#include "host/labeldocument.h"

using namespace kavrin::host;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString output = fuzzsupport::text(data, size);
    const auto kind = PrinterQueues::parseQueueKind(output);
    FUZZ_CHECK(kind == PrinterQueues::QueueKind::Raw || kind == PrinterQueues::QueueKind::Driver);
    for (const QSizeF label : { QSizeF(4, 3), QSizeF(2, 1), QSizeF(9, 4), QSizeF(2, 2) }) {
        const LabelPage page = LabelDocument::pageFor(label, output);
        FUZZ_CHECK(page.size.isValid());
        // The option goes to lp as one argument: a page name, never a second option.
        FUZZ_CHECK(!page.pageSizeOption.contains(QLatin1Char(' ')));
        FUZZ_CHECK(!page.pageSizeOption.contains(QLatin1Char('\n')));
    }
    return 0;
}
