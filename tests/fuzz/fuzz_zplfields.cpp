// The attendee's fields go into ZPL that a printer runs. Whatever they hold, the label is the
// layout's commands alone: one ^XA, one ^XZ, no ~ host command, each field one line that the
// printer reads as data up to its ^FS.

#include "tests/fuzz/fuzzcheck.h"

#include "printing/labellayout.h"
#include "printing/zplgenerator.h"

#include <QRegularExpression>

#include <fuzzer/FuzzedDataProvider.h>

using namespace kavrin::app;

namespace {

QString field(FuzzedDataProvider &input)
{
    const std::string bytes = input.ConsumeRandomLengthString(4096);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

void checkLabel(const LabelLayout &layout)
{
    const QString zpl = ZPLGenerator::zpl(layout);
    FUZZ_CHECK(zpl.count(QLatin1String("^XA")) == 1 && zpl.startsWith(QLatin1String("^XA")));
    FUZZ_CHECK(zpl.count(QLatin1String("^XZ")) == 1 && zpl.endsWith(QLatin1String("^XZ\r\n")));
    FUZZ_CHECK(!zpl.contains(QLatin1Char('~')));
    // The generator's own lines, and nothing else: every line starts a command of the layout,
    // and a field's data holds no caret. A field made to fit its block may take two lines.
    static const QRegularExpression command(
        QStringLiteral("^\\^(XA|CI28|PW\\d+|LL\\d+|LH0,0|XZ|FO\\d+,\\d+\\^(BQN,2,\\d+|A0N,\\d+,\\d+"
                       "\\^FB\\d+,[12],0,L,0)"
                       "(\\^FH)?\\^FD[^^]*\\^FS)$"));
    const QStringList lines = zpl.split(QStringLiteral("\r\n"));
    FUZZ_CHECK(lines.last().isEmpty());
    // ^XA, ^CI28, ^PW, ^LL, ^LH, the QR code, the texts, ^XZ, and nothing after the last CR LF.
    FUZZ_CHECK(lines.size() == 8 + layout.texts.size());
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        FUZZ_CHECK(
            !lines.at(i).contains(QLatin1Char('\r')) && !lines.at(i).contains(QLatin1Char('\n')));
        FUZZ_CHECK(command.match(lines.at(i)).hasMatch());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString number = field(input);
    const QString name = field(input);
    const QString qr = field(input);
    const QString subtitle = field(input);
    checkLabel(LabelLayout::badge3x1_5(number, name, qr, subtitle));
    checkLabel(LabelLayout::badge2x1(number, name, qr, subtitle));
    checkLabel(LabelLayout::badge9x4(number, name, subtitle, qr, field(input)));
    checkLabel(LabelLayout::qrOnly(qr));
    return 0;
}
