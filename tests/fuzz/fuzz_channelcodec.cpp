// The bytes that cross the channel between the app and the host. A decoder gives a value or
// nothing; a value it gives encodes back to bytes that decode to the same value. A label
// carried as plain values is read as a layout or refused.

#include "tests/fuzz/fuzzcheck.h"

#include "engine/standardcodec.h"
#include "printing/labellayout.h"

using kavrin::engine::StandardCodec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzsupport::bytes(data, size);
    if (const std::optional<QVariant> value = StandardCodec::decode(bytes)) {
        FUZZ_CHECK(StandardCodec::isEncodable(*value));
        const QByteArray again = StandardCodec::encode(*value);
        const std::optional<QVariant> back = StandardCodec::decode(again);
        FUZZ_CHECK(back.has_value());
        FUZZ_CHECK(StandardCodec::encode(*back) == again);
        kavrin::app::LabelLayout::fromVariant(*value);
    }
    if (const auto call = StandardCodec::decodeMethodCall(bytes)) {
        const auto back = StandardCodec::decodeMethodCall(StandardCodec::encodeMethodCall(*call));
        FUZZ_CHECK(back.has_value() && back->method == call->method);
    }
    StandardCodec::decodeEnvelope(bytes);
    return 0;
}
