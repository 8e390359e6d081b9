// Every reader of the backend's answers gets the same bytes: the sign-in's access-code answer,
// a page of the registration list (as text and as the raw bytes a sync reads), the participant
// list and the ticket types. A reader may refuse the input with JsonReadError, nothing else.
// The lists' direct reading is held to the reading through the JSON tree, and a reading that takes
// known records from an earlier one to a reading anew.

#include "tests/fuzz/fuzzcheck.h"

#include "app/model/jsonreader.h"
#include "app/model/registrationlist.h"
#include "app/model/registrationreader.h"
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
    // The direct reading takes an answer only where the tree takes it, and reads the same.
    const auto direct = readRegistrationList(raw);
    try {
        const RegistrationListModel tree = RegistrationListModel::fromJson(json::parseObject(raw));
        if (direct) {
            FUZZ_CHECK(direct->success == tree.success && direct->message == tree.message);
            FUZZ_CHECK(direct->totalCount == tree.totalCount);
            FUZZ_CHECK(direct->response == tree.response);
            for (qsizetype i = 0; i < tree.response.size(); ++i) {
                const auto &a = direct->response[i].createdAt;
                const auto &b = tree.response[i].createdAt;
                FUZZ_CHECK(!a || a->timeSpec() == b->timeSpec());
            }
        }
    } catch (const JsonReadError &) {
        FUZZ_CHECK(!direct);
    }
    // A second reading of the same bytes takes each record from the first; it reads the same,
    // and as a sync reads it once the participants' marks are gone.
    if (direct) {
        std::vector<quint64> hashes;
        const auto first = readRegistrationList(raw, nullptr, hashes);
        FUZZ_CHECK(first && first->response == direct->response);
        FUZZ_CHECK(hashes.size() == std::size_t(first->response.size()));
        RegistrationList marked = first->response;
        for (qsizetype i = 0; i < marked.size(); ++i)
            marked.edit(i).isParticipant = true;
        const KnownRecords known(marked, std::make_shared<const std::vector<quint64>>(hashes));
        std::vector<quint64> again;
        const auto second = readRegistrationList(raw, &known, again);
        FUZZ_CHECK(second && second->response == direct->response);
        FUZZ_CHECK(again == hashes);
    }
    const auto directParticipants = readParticipantList(raw);
    try {
        const auto tree = ParticipantRegistrationListModel::fromJson(json::parseObject(raw));
        FUZZ_CHECK(!directParticipants
            || (directParticipants->success == tree.success
                && directParticipants->data == tree.data));
    } catch (const JsonReadError &) {
        FUZZ_CHECK(!directParticipants);
    }
    readOrRefuse([&] { participantRegistrationListModelFromJson(text); });
    readOrRefuse([&] { getTicketListResponseModelFromJson(text); });
    return 0;
}
