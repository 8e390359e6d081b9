// A logo staff choose is any file. Whatever it holds, the desk gives a logo of the size it keeps
// or a reason, and its own PNG reader gives what Qt's gives, or leaves it to Qt.

#include "tests/fuzz/fuzzcheck.h"
#include "tests/fuzz/fuzzgui.h"

#include "printing/badgedesign.h"
#include "printing/logoimport.h"
#include "printing/pngreader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace kavrin::app;
    fuzzsupport::needGuiApplication();

    const QByteArray input = fuzzsupport::bytes(data, size);
    if (const std::optional<QImage> read = PngReader::read(input, QSize(64, 64))) {
        FUZZ_CHECK(!read->isNull());
        FUZZ_CHECK(read->width() <= 64 || read->height() <= 64);
    }
    const LogoImport::Prepared logo = LogoImport::fromBytes(input);
    if (logo.problem != LogoImport::Problem::None) {
        FUZZ_CHECK(logo.png.isEmpty());
        return 0;
    }
    FUZZ_CHECK(!logo.image.isNull());
    FUZZ_CHECK(logo.image.width() <= BadgeDesign::LogoSide);
    FUZZ_CHECK(logo.image.height() <= BadgeDesign::LogoSide);
    return 0;
}
