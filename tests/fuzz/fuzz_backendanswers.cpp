// Every reader of the backend's answers gets the same bytes: the sign-in's access-code answer,
// a page of the registration list (as text and as the raw bytes a sync reads), the participant
// list and the ticket types. A reader may refuse the input with JsonReadError, nothing else.

#include "tests/fuzz/fuzzcheck.h"

#include "app/model/jsonreader.h"
#include "app/model/responsemodels.h"

using namespace kavrin::app;

namespace {

template<class Read> void readOrRefuse(Read read)
{
    try {
        read();
    } catch (const JsonReadError &) { }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray raw = fuzzsupport::bytes(data, size);
    const QString text = QString::fromUtf8(raw);
    readOrRefuse([&] { getAccessCodeResponseModelFromJson(text); });
    readOrRefuse([&] {
        const RegistrationListModel fromBytes = registrationListModelFromJson(raw);
        // The sync reads bytes, the tests read text: both readings agree.
        const RegistrationListModel fromText = registrationListModelFromJson(text);
        FUZZ_CHECK(fromBytes.response.size() == fromText.response.size());
        FUZZ_CHECK(fromBytes.totalCount == fromText.totalCount);
    });
    readOrRefuse([&] { participantRegistrationListModelFromJson(text); });
    readOrRefuse([&] { getTicketListResponseModelFromJson(text); });
    return 0;
}
