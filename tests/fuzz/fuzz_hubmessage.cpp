// What the venue hub hands a desk is any client's message. The first line is the topic, the
// rest the body. A print the reader takes is of the desk's event, fits the size limit, and
// reads back the same when the desk writes it again; and whatever the reader takes straight from
// the bytes, or drops, it takes or drops as Qt's JSON parser alone does.

#include "tests/fuzz/fuzzcheck.h"

#include "app/clients/hub/hubmessage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using kavrin::app::HubMessage;
    const QByteArray input = fuzzsupport::bytes(data, size);
    const qsizetype newline = input.indexOf('\n');
    const QByteArray topic = newline < 0 ? input : input.left(newline);
    const QByteArray body = newline < 0 ? QByteArray() : input.mid(newline + 1);
    const QString event = QStringLiteral("evt-fuzz");
    const HubMessage::Read read = HubMessage::read(topic, body, event);
    const HubMessage::Read parsed = HubMessage::readByTheParser(topic, body, event);
    FUZZ_CHECK(read.dropped == parsed.dropped);
    FUZZ_CHECK(read.print.has_value() == parsed.print.has_value());
    if (!read.print)
        return 0;
    FUZZ_CHECK(read.print->registrationId == parsed.print->registrationId);
    FUZZ_CHECK(read.print->deskId == parsed.print->deskId);
    FUZZ_CHECK(read.print->deskName == parsed.print->deskName);
    FUZZ_CHECK(read.print->kind == parsed.print->kind);
    FUZZ_CHECK(read.print->run == parsed.print->run);
    FUZZ_CHECK(read.print->state == parsed.print->state);
    FUZZ_CHECK(read.print->source == parsed.print->source);
    FUZZ_CHECK(read.print->at == parsed.print->at);
    FUZZ_CHECK(read.dropped.isEmpty());
    FUZZ_CHECK(body.size() <= HubMessage::MaxSize);
    FUZZ_CHECK(read.print->eventId == event);
    const HubMessage::Read again = HubMessage::read(
        HubMessage::topicOf(*read.print), HubMessage::bodyOf(*read.print), event);
    FUZZ_CHECK(again.print);
    FUZZ_CHECK(again.print->registrationId == read.print->registrationId);
    FUZZ_CHECK(again.print->deskId == read.print->deskId);
    FUZZ_CHECK(again.print->deskName == read.print->deskName);
    FUZZ_CHECK(again.print->state == read.print->state);
    FUZZ_CHECK(again.print->at == read.print->at);
    FUZZ_CHECK(again.print->source == read.print->source);
    return 0;
}
