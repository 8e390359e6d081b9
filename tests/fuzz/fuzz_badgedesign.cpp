// A ".kavrinbadge" file, or a design another desk published on the hub, is anyone's bytes. A
// design the reader takes reads back the same when the desk writes it again, and its badge of
// any registration keeps every field on the label.

#include "tests/fuzz/fuzzcheck.h"
#include "tests/fuzz/fuzzgui.h"

#include "app/clients/hub/hubmessage.h"
#include "printing/badgedesign.h"
#include "printing/zplgenerator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace kavrin::app;
    fuzzsupport::needGuiApplication();

    const QByteArray input = fuzzsupport::bytes(data, size);
    const BadgeDesignRead read = BadgeDesign::fromJson(input);
    const HubMessage::DesignRead published = HubMessage::readDesign(
        HubMessage::designTopicOf(QStringLiteral("evt-fuzz"), QStringLiteral("desk-b")), input,
        QStringLiteral("evt-fuzz"));
    if (published.design) {
        FUZZ_CHECK(published.design->eventId == QStringLiteral("evt-fuzz"));
        FUZZ_CHECK(published.design->deskId == QStringLiteral("desk-b"));
    }
    if (!read.design)
        return 0;
    const BadgeDesign &design = *read.design;
    const BadgeDesignRead again = BadgeDesign::fromJson(design.toJson());
    FUZZ_CHECK(again.design);
    FUZZ_CHECK(*again.design == design);

    const BadgeFields fields { QStringLiteral("Maximiliane"),
        QStringLiteral("Maximiliane Konstantinopoulou-Vandenberghe"), QStringLiteral("Chief"),
        QStringLiteral("Nordlicht Analytics GmbH"),
        design.bands.isEmpty() ? QStringLiteral("Speaker") : design.bands.first().ticketType,
        QStringLiteral("TKT-000042"), QStringLiteral("reg-1") };
    const LabelLayout label = design.layout(fields);
    FUZZ_CHECK(label.printWidth == design.dots().width());
    FUZZ_CHECK(label.labelLength == design.dots().height());
    for (const LabelText &text : label.texts) {
        FUZZ_CHECK(text.x >= 0 && text.y >= 0);
        FUZZ_CHECK(text.x + label.blockWidth(text) <= label.printWidth);
    }
    for (const LabelImage &image : label.images)
        FUZZ_CHECK(image.x >= 0 && image.x + image.width <= label.printWidth);
    const QString zpl = ZPLGenerator::zpl(label);
    FUZZ_CHECK(zpl.startsWith(QStringLiteral("^XA")) && zpl.endsWith(QStringLiteral("^XZ\r\n")));
    return 0;
}
