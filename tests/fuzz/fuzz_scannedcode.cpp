// What a camera or a handheld scanner reads off a ticket is anyone's text. The id it yields is
// what the desk looks up: never empty, never longer than the code it came from.

#include "tests/fuzz/fuzzcheck.h"

#include "app/models/qrscannermodel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString code = fuzzsupport::text(data, size);
    const std::optional<QString> id = kavrin::app::QRScannerModel::extractTicketId(code);
    if (id) {
        FUZZ_CHECK(!id->isEmpty());
        FUZZ_CHECK(id->size() <= code.size());
    }
    return 0;
}
