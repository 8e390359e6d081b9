// A designed badge: one layout for the ZPL and the page, the design file read strictly, and the
// logo made ready from whatever staff choose.

#include "printing/badgedesign.h"
#include "printing/labellayout.h"
#include "printing/labelpainter.h"
#include "printing/logoimport.h"
#include "printing/pngreader.h"
#include "printing/zplgenerator.h"
#include "printing/zplgraphic.h"

#include "support/qrdecode.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace kavrin::app;

namespace {

// The ticket type here is "Speaker", which decides the band: a design with a Speaker band prints
// it, and one with just a Staff band prints none. The last value is the registration that the QR
// code carries.
const BadgeFields Fields { QStringLiteral("Mariana"), QStringLiteral("Mariana Fernández-Oyelaran"),
    QStringLiteral("Head of Research"), QStringLiteral("Nordlicht Analytics GmbH"),
    QStringLiteral("Speaker"), QStringLiteral("TKT-000042"), QStringLiteral("reg-8f3a2c") };

// Encodes in memory, with no file involved. The buffer must be open for writing before the save,
// and it writes straight into bytes.
QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A logo as events have them: a coloured mark, a gradient and a word, on a clear ground.
QImage sampleLogo(QSize size = QSize(600, 300))
{
    // The format needs an alpha channel for the clear ground, and a new QImage holds undefined
    // pixels until it is filled.
    QImage logo(size, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient spans the whole width but the circle is as wide as the logo is high. At 600 x
    // 300 the circle covers the left 300 pixels and so shows the first half of the gradient.
    QLinearGradient gradient(0, 0, size.width(), 0);
    gradient.setColorAt(0, QColor(0x1565C0));
    gradient.setColorAt(1, QColor(0x80DEEA));
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(0, 0, size.height(), size.height()));
    // Text is drawn with the pen, which was switched off for the circle.
    painter.setPen(Qt::black);
    QFont font;
    font.setPixelSize(size.height() / 3);
    painter.setFont(font);
    // The word starts a little right of the circle: at 600 x 300 that is x = 330, with letters 100
    // pixels high. What runs past the right edge is cut off by the image.
    painter.drawText(QRectF(size.height() * 1.1, 0, size.width(), size.height()), Qt::AlignVCenter,
        QStringLiteral("NORDCONF"));
    return logo;
}

// One field of the ZPL. The text is what follows the origin, so a test can tell a graphic from
// words by how it starts.
struct Command
{
    QString text;
    int x = 0;
    int y = 0;
};

// The ZPL's fields with where each starts.
QList<Command> commandsOf(const QString &zpl)
{
    QList<Command> commands;
    // Expects one field to a line with its origin in front: "^FO20,35^A0N..." gives x 20, y 35 and
    // the text "^A0N...". Lines that do not start with an origin, such as ^XA, are passed over.
    static const QRegularExpression origin(QStringLiteral("^\\^FO(\\d+),(\\d+)(.*)$"));
    for (const QString &line : zpl.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = origin.match(line);
        if (match.hasMatch())
            commands.append(
                { match.captured(3), match.captured(1).toInt(), match.captured(2).toInt() });
    }
    return commands;
}

} // namespace

// There is no shared fixture: a test builds its own design, so the tests can run alone or in
// another order. Slots ending in _data fill the rows for the slot of the same name.
class BadgeDesignTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each design prints every field inside its label; its logo goes as a graphic that reads back
    // to the dithered logo bit for bit; the band's words are reversed inside the band; the page
    // shows the band's colour and a QR code that reads as the registration.
    void designs_printTheirFieldsOnTheLabelAndThePage_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("length");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("logo");
        QTest::addColumn<bool>("band");
        QTest::addColumn<int>("align");

        // The unit is passed as a number, 0 for inches and 1 for millimetres, and so is the
        // alignment, where 1 is centred. Both are cast to their enums in the test.
        QTest::newRow("4x3 in, logo, band") << 4.0 << 3.0 << 0 << 203 << true << true << 0;
        QTest::newRow("4x3 in at 300, logo, band, centred")
            << 4.0 << 3.0 << 0 << 300 << true << true << 1;
        QTest::newRow("2x1 in, band") << 2.0 << 1.0 << 0 << 203 << false << true << 0;
        QTest::newRow("2x1 in at 300, logo") << 2.0 << 1.0 << 0 << 300 << true << false << 2;
        QTest::newRow("9x4 in, logo, band") << 9.0 << 4.0 << 0 << 203 << true << true << 0;
        QTest::newRow("9x4 in at 300, plain") << 9.0 << 4.0 << 0 << 300 << false << false << 1;
        QTest::newRow("89x54 mm, logo, band") << 89.0 << 54.0 << 1 << 300 << true << true << 0;
        QTest::newRow("100x150 mm, band") << 100.0 << 150.0 << 1 << 203 << false << true << 1;
    }

    // Builds one layout from the row and checks it twice, first as ZPL text taken apart field by
    // field, then as a rendered page, so the two outputs are held to the same positions.
    void designs_printTheirFieldsOnTheLabelAndThePage()
    {
        QFETCH(double, width);
        QFETCH(double, length);
        QFETCH(int, unit);
        QFETCH(int, dpi);
        QFETCH(bool, logo);
        QFETCH(bool, band);
        QFETCH(int, align);

        // A design starts with a band for each ticket type given. Without a band the first is
        // removed again, leaving the Staff band, which does not match the Speaker in Fields, so
        // the layout must have no box.
        BadgeDesign design = BadgeDesign::starting(
            { band ? QStringLiteral("Speaker") : QString(), QStringLiteral("Staff") });
        if (!band)
            design.bands.removeFirst();
        design.width = width;
        design.length = length;
        design.unit = BadgeDesign::Unit(unit);
        design.dotsPerInch = dpi;
        design.align = LabelText::Align(align);
        // Asks for the ticket type as an ordinary field too. Words on the band are therefore told
        // apart by ^FR below and not by their text.
        design.fields.append({ BadgeDesign::Field::TicketType, BadgeDesign::Size::Small });
        if (logo) {
            // This logo hides the bool of the same name inside the block. After the block the name
            // means the row's flag again.
            const LogoImport::Prepared logo = LogoImport::fromBytes(pngOf(sampleLogo()));
            design.setLogo(logo.png, logo.image);
        }

        const LabelLayout label = design.layout(Fields);
        const QSize dots = design.dots();
        QCOMPARE(QSize(label.printWidth, label.labelLength), dots);
        QCOMPARE(label.images.size(), logo ? 1 : 0);
        QCOMPARE(label.boxes.size(), band ? 1 : 0);

        const QString zpl = ZPLGenerator::zpl(label);
        QVERIFY(zpl.startsWith(QStringLiteral("^XA\r\n")));
        QVERIFY(zpl.endsWith(QStringLiteral("^XZ\r\n")));
        QVERIFY(zpl.contains(
            QStringLiteral("^PW%1\r\n^LL%2\r\n").arg(dots.width()).arg(dots.height())));
        const QList<Command> commands = commandsOf(zpl);
        int graphics = 0;
        int reversed = 0;
        // An origin must lie on the label, with the far edges excluded: on a label 812 dots wide,
        // x may be 811 but not 812.
        for (const Command &command : commands) {
            QVERIFY2(command.x >= 0 && command.x < dots.width() && command.y >= 0
                    && command.y < dots.height(),
                qPrintable(command.text.left(60)));
            if (command.text.startsWith(QStringLiteral("^GFA"))) {
                ++graphics;
                const LabelImage &image = label.images.first();
                QCOMPARE(command.x, image.x);
                QVERIFY(image.x + image.width <= dots.width());
                // The reader wants the graphic command alone, so the three characters of the
                // closing ^FS are cut off. The width is passed in because it is needed to read the
                // rows.
                const std::optional<ZplGraphic::Bits> bits
                    = ZplGraphic::read(QStringView(command.text).chopped(3), image.width);
                QVERIFY(bits);
                // The expected bits come from dithering the layout's own image to its printed
                // size, so a change of either size or dithering on one side shows up here.
                QCOMPARE(*bits, ZplGraphic::dither(image.image, QSize(image.width, image.height)));
                // Not a blank box: the logo's mark is there.
                QVERIFY(bits->rows.count('\0') < bits->rows.size());
            }
            if (command.text.contains(QStringLiteral("^FR"))) {
                ++reversed;
                // The words must start inside the band, or reversing them would leave them on bare
                // paper. Its bottom edge is excluded, so a band at y 500 and 100 high takes 500 to
                // 599.
                const LabelBox &box = label.boxes.first();
                QVERIFY(command.y >= box.y && command.y < box.y + box.height);
                QVERIFY(command.text.endsWith(QStringLiteral("^FDSpeaker^FS")));
            }
            if (command.text.startsWith(QStringLiteral("^A0N"))) {
                static const QRegularExpression block(QStringLiteral("\\^FB(\\d+),"));
                // The block width tells how far the text may reach: x 20 with ^FB300 ends at 320.
                // Text without a block gives an empty capture, which reads as 0, and then just its
                // origin is tested.
                const int blockWidth = block.match(command.text).captured(1).toInt();
                QVERIFY(command.x + blockWidth <= dots.width());
            }
        }
        // The checks in the loop run for fields that were found. These counts make sure that the
        // graphic and the band's words were there at all, and just once.
        QCOMPARE(graphics, logo ? 1 : 0);
        QCOMPARE(reversed, band ? 1 : 0);
        // QA, is ZPL's prefix for the error correction level and the input mode. The scanned code
        // does not contain it, as the decoded page below shows.
        QVERIFY(zpl.contains(QStringLiteral("^FDQA,reg-8f3a2c^FS")));

        const QImage page = LabelPainter::render(label);
        QCOMPARE(page.size(), dots);
        QCOMPARE(testsupport::decodeQr(page), QStringLiteral("reg-8f3a2c"));
        if (band) {
            const LabelBox &box = label.boxes.first();
            // Two dots in from the band's top left corner is clear of the words and of the band's
            // edge. The first band of a new design takes the first colour of the palette.
            QCOMPARE(page.pixelColor(2, box.y + 2), BadgeDesign::palette().first());
        }
    }

    // A plain design keeps its QR code's place and the text beside it; the text takes two lines
    // or shrinks, never running past its block or into the band.
    void longNames_fitBesideTheCodeAndAboveTheBand()
    {
        BadgeDesign design = BadgeDesign::starting({ QStringLiteral("Speaker") });
        BadgeFields fields = Fields;
        fields.fullName = QStringLiteral("Maximiliane Alexandra Konstantinopoulou-Vandenberghe");
        // The layout alone does not settle how the name is broken or shrunk. Fitting does that, so
        // the sizes and line counts below are read from the fitted label.
        const LabelLayout drawn = LabelPainter::fitted(design.layout(fields));
        const LabelBox &band = drawn.boxes.first();
        for (const LabelText &text : drawn.texts) {
            // The band's own words lie within the band on purpose, so the limits for the other
            // text do not apply to them.
            if (text.reversed)
                continue;
            QVERIFY(text.x + drawn.blockWidth(text) <= drawn.qrX);
            QVERIFY(text.y + text.height * text.lines <= band.y);
        }
    }

    // The band's words are whichever of white and black reads better on it, and they reach
    // 4.5 to 1 on every colour of the palette.
    void bandText_standsOutOnItsBand()
    {
        for (const QColor &color : BadgeDesign::palette())
            QVERIFY2(BadgeDesign::contrast(BadgeDesign::textColorOn(color), color) >= 4.5,
                qPrintable(color.name()));
        // A light yellow takes black words and a dark blue takes white ones, which pins down both
        // outcomes of the choice.
        QCOMPARE(BadgeDesign::textColorOn(QColor(0xFFEB3B)), QColor(Qt::black));
        QCOMPARE(BadgeDesign::textColorOn(QColor(0x0D47A1)), QColor(Qt::white));
    }

    // A badge with a one-inch logo stays a small job.
    void oneInchLogo_staysASmallJob()
    {
        BadgeDesign design = BadgeDesign::starting({ QStringLiteral("Speaker") });
        {
            const LogoImport::Prepared logo
                = LogoImport::fromBytes(pngOf(sampleLogo(QSize(400, 400))));
            design.setLogo(logo.png, logo.image);
        }
        LabelLayout label = design.layout(Fields);
        // The size is set on the finished layout, so the logo is exactly an inch each way whatever
        // room the design would have given it. The sample is square and keeps its shape.
        label.images.first().width = LabelLayout::DotsPerInch;
        label.images.first().height = LabelLayout::DotsPerInch;
        // The limit of 16,384 is on bytes as sent, not on characters: the accented letter in the
        // name takes two bytes in UTF-8.
        QVERIFY(ZPLGenerator::zpl(label).toUtf8().size() <= 16 * 1024);
    }

    // What crosses the printer channel reads back as the same label, logo and all.
    void designedLabel_crossesTheChannelWhole()
    {
        BadgeDesign design = BadgeDesign::starting({ QStringLiteral("Speaker") });
        {
            const LogoImport::Prepared logo = LogoImport::fromBytes(pngOf(sampleLogo()));
            design.setLogo(logo.png, logo.image);
        }
        design.dotsPerInch = 300;
        const LabelLayout label = design.layout(Fields);
        // Reading the map back can fail and then gives no label, so the result is checked before
        // it is used.
        const std::optional<LabelLayout> back = LabelLayout::fromVariant(label.toVariant());
        QVERIFY(back);
        QCOMPARE(back->texts, label.texts);
        QCOMPARE(back->boxes, label.boxes);
        QCOMPARE(back->dotsPerInch, 300);
        QCOMPARE(back->textFloor, label.textFloor);
        QCOMPARE(back->images.size(), 1);
        // QImage compares the format as well as the pixels. Both pictures are brought to one
        // format so that just the pixels decide.
        QCOMPARE(back->images.first().picture().convertToFormat(QImage::Format_ARGB32),
            label.images.first().image.convertToFormat(QImage::Format_ARGB32));
        // A plain badge's map is the one older hosts read.
        const QVariantMap plain = LabelLayout::badge3x1_5(
            QStringLiteral("TKT-1"), QStringLiteral("A"), QStringLiteral("q"), QStringLiteral("s"))
                                      .toVariant();
        // QVariantMap gives its keys in sorted order, hence the alphabetical list. The match is
        // exact, so writing a further key for a plain badge, even an empty one, fails here.
        QCOMPARE(plain.keys(),
            QStringList({ QStringLiteral("labelLength"), QStringLiteral("magnification"),
                QStringLiteral("printWidth"), QStringLiteral("qrData"), QStringLiteral("qrX"),
                QStringLiteral("qrY"), QStringLiteral("texts") }));
    }

    // A design file reads back as the design it was, logo included.
    void designFile_roundTrips()
    {
        BadgeDesign design = BadgeDesign::starting(
            { QStringLiteral("Speaker"), QStringLiteral("Staff"), QStringLiteral("VIP") });
        {
            const LogoImport::Prepared logo = LogoImport::fromBytes(pngOf(sampleLogo()));
            design.setLogo(logo.png, logo.image);
        }
        design.width = 89;
        design.length = 54;
        design.unit = BadgeDesign::Unit::Millimetres;
        design.dotsPerInch = 300;
        design.align = LabelText::Align::Center;
        // The band made for Staff gets other words and another colour, so the file has to carry
        // both and cannot rebuild them from the ticket type.
        design.bands[1].text = QStringLiteral("CREW");
        design.bands[1].color = QColor(0xFFEB3B);
        design.eventId = QStringLiteral("evt-1");
        design.deskId = QStringLiteral("desk-a");
        design.deskName = QStringLiteral("Desk A");
        // A fixed UTC time in whole seconds keeps the comparison free of the clock and the local
        // time zone.
        design.savedAt = QDateTime(QDate(2027, 1, 3), QTime(10, 32), Qt::UTC);
        const BadgeDesignRead read = BadgeDesign::fromJson(design.toJson());
        QVERIFY(read.design);
        QCOMPARE(*read.design, design);
        // The texts are laid out again from the design that was read, to show that it also prints
        // the same words in the same places.
        QCOMPARE(read.design->layout(Fields).texts, design.layout(Fields).texts);
    }

    // Anything but a whole design is refused, and says why.
    void designFile_readStrictly_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("error");
        // Starts from the file of a valid design and makes one change, so a refusal can be put
        // down to that change.
        const auto with = [](const std::function<void(QJsonObject &)> &change) {
            QJsonObject json = QJsonDocument::fromJson(
                BadgeDesign::starting({ QStringLiteral("Speaker") }).toJson())
                                   .object();
            change(json);
            return QJsonDocument(json).toJson();
        };
        const int notADesign = int(BadgeDesign::ReadError::NotADesign);
        QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n") << notADesign;
        QTest::newRow("an array") << QByteArray("[]") << notADesign;
        QTest::newRow("another format") << with([](QJsonObject &json) {
            json[QStringLiteral("format")] = QStringLiteral("badge");
        }) << notADesign;
        // A higher version number has an error of its own, apart from files that are no design.
        // The version must be a number: the text "1" in the next row is refused as no design.
        QTest::newRow("a newer version")
            << with([](QJsonObject &json) { json[QStringLiteral("version")] = 2; })
            << int(BadgeDesign::ReadError::NewerVersion);
        QTest::newRow("a version in words") << with([](QJsonObject &json) {
            json[QStringLiteral("version")] = QStringLiteral("1");
        }) << notADesign;
        // Unknown keys are refused, not skipped, so a new key in the format also needs a change in
        // the reader.
        QTest::newRow("a key it does not know") << with([](QJsonObject &json) {
            json[QStringLiteral("script")] = QStringLiteral("rm -rf");
        }) << notADesign;
        QTest::newRow("a label of 100 inches") << with([](QJsonObject &json) {
            // Taking an object out of the JSON gives a copy. The changed label has to be put back,
            // or the file would stay valid.
            QJsonObject label = json[QStringLiteral("label")].toObject();
            label[QStringLiteral("width")] = 100;
            json[QStringLiteral("label")] = label;
        }) << notADesign;
        QTest::newRow("600 dpi") << with([](QJsonObject &json) {
            QJsonObject label = json[QStringLiteral("label")].toObject();
            label[QStringLiteral("dpi")] = 600;
            json[QStringLiteral("label")] = label;
        }) << notADesign;
        QTest::newRow("a colour by name") << with([](QJsonObject &json) {
            QJsonArray bands = json[QStringLiteral("bands")].toArray();
            QJsonObject band = bands.first().toObject();
            band[QStringLiteral("color")] = QStringLiteral("red");
            // There are two copies to put back here, the band into its array and then the array
            // into the file.
            bands[0] = band;
            json[QStringLiteral("bands")] = bands;
        }) << notADesign;
        QTest::newRow("a field twice") << with([](QJsonObject &json) {
            QJsonArray fields = json[QStringLiteral("fields")].toArray();
            // The added field is a copy of one that was accepted, so the repeat is what gets
            // refused.
            fields.append(fields.first());
            json[QStringLiteral("fields")] = fields;
        }) << notADesign;
        QTest::newRow("a field it does not know") << with([](QJsonObject &json) {
            QJsonArray fields = json[QStringLiteral("fields")].toArray();
            fields.append(QJsonObject { { QStringLiteral("field"), QStringLiteral("email") },
                { QStringLiteral("size"), QStringLiteral("small") } });
            json[QStringLiteral("fields")] = fields;
        }) << notADesign;
        QTest::newRow("a logo that is no PNG") << with([](QJsonObject &json) {
            // The text is proper base64, but the bytes in it start as a GIF. Faults of the logo
            // give BadLogo, apart from faults of the design around it.
            json[QStringLiteral("logo")] = QString::fromLatin1(QByteArray("GIF89a").toBase64());
        }) << int(BadgeDesign::ReadError::BadLogo);
        QTest::newRow("a logo larger than kept") << with([](QJsonObject &json) {
            // A sound PNG of few pixels, but 2000 wide where logos are kept at 800 at most. The
            // file reader refuses it and does not scale it down.
            QImage big(2000, 10, QImage::Format_RGB32);
            big.fill(Qt::red);
            json[QStringLiteral("logo")] = QString::fromLatin1(pngOf(big).toBase64());
        }) << int(BadgeDesign::ReadError::BadLogo);
        QTest::newRow("too many bytes")
            << QByteArray(BadgeDesign::MostBytes + 1, ' ') << notADesign;
    }

    void designFile_readStrictly()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, error);
        const BadgeDesignRead read = BadgeDesign::fromJson(json);
        QVERIFY(!read.design);
        // Errors are compared as numbers because the data column holds an int.
        QCOMPARE(int(read.error), error);
    }

    // Whatever staff choose as a logo gives a logo or a clear reason, and never more pixels
    // than a logo is kept at.
    void logoFiles_giveALogoOrAReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QSize>("kept");

        const int none = int(LogoImport::Problem::None);
        QTest::newRow("a PNG") << pngOf(sampleLogo()) << none << QSize(600, 300);
        QImage big(4000, 4000, QImage::Format_RGB32);
        big.fill(QColor(0x1565C0));
        // The longer side is brought down to 800 with the shape kept. The 600 x 300 logo above
        // already fits and is not enlarged.
        QTest::newRow("a 4000 x 4000 PNG") << pngOf(big) << none << QSize(800, 800);
        QByteArray jpeg;
        {
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            // JPEG has no transparency, so the clear ground is dropped before saving. At 1600 x
            // 800 the logo is halved to 800 x 400.
            sampleLogo(QSize(1600, 800))
                .convertToFormat(QImage::Format_RGB32)
                .save(&buffer, "JPEG");
        }
        QTest::newRow("a JPEG") << jpeg << none << QSize(800, 400);
        // An SVG has no pixels of its own, so it is drawn at the full kept size: its 200 x 100
        // view box becomes 800 x 400.
        QTest::newRow("an SVG") << QByteArray(
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 100'>"
            "<circle cx='50' cy='50' r='40' fill='#c62828'/></svg>")
                                << none << QSize(800, 400);
        // This is 80,000 pixels in all, far fewer than the 16 million of the 4000 x 4000 logo that
        // is accepted. The length of a side is therefore limited too, not just the area.
        QImage wide(20000, 4, QImage::Format_RGB32);
        wide.fill(Qt::black);
        QTest::newRow("20,000 pixels wide")
            << pngOf(wide) << int(LogoImport::Problem::TooManyPixels) << QSize();
        QTest::newRow("text") << QByteArray("Name,Company\nAda,Acme\n")
                              << int(LogoImport::Problem::NotAnImage) << QSize();
        // GIF89a, 1 x 1, with the looping extension of an animation.
        const QByteArray gif = QByteArray::fromHex(
            "4749463839610100010080000000000000ffffff21ff0b4e45545343415045322e30030100000021f90404"
            "0a000000002c00000000010001000002024401003b");
        QTest::newRow("an animated GIF") << gif << int(LogoImport::Problem::NotAnImage) << QSize();
        // The first 200 bytes hold the whole PNG header, size included, but not all of the
        // picture. A readable header must not be enough.
        QTest::newRow("a damaged PNG")
            << pngOf(sampleLogo()).left(200) << int(LogoImport::Problem::NotAnImage) << QSize();
    }

    void logoFiles_giveALogoOrAReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, problem);
        QFETCH(QSize, kept);
        const LogoImport::Prepared prepared = LogoImport::fromBytes(bytes);
        QCOMPARE(int(prepared.problem), problem);
        // A default QSize is not valid, which marks the rows that expect a refusal. A refused file
        // must leave no PNG bytes behind.
        if (!kept.isValid()) {
            QVERIFY(prepared.png.isEmpty());
            return;
        }
        // The size is taken from the stored PNG, decoded again, so the bytes that go into a design
        // are what is measured.
        QCOMPARE(QImage::fromData(prepared.png, "PNG").size(), kept);
    }

    void logoFiles_aFileOf50MB_isRefusedBeforeItIsRead()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("huge.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngOf(sampleLogo()));
        // The file begins as a real PNG and is then stretched to 52,428,800 bytes. The expected
        // TooLarge rests on its length, not on its contents.
        QVERIFY(file.resize(50LL * 1024 * 1024));
        // Closing writes out what is still buffered before the importer opens the file by name.
        file.close();
        QCOMPARE(LogoImport::fromFile(file.fileName()).problem, LogoImport::Problem::TooLarge);
    }

    // A large logo is read straight down to its kept size: the same picture as Qt's reader
    // gives, at full size exactly, scaled within a few levels; kinds it does not read go to Qt.
    void pngReader_readsAsQtDoes_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("taken");
        // Makes six rows, three kinds at two sizes. 300 x 200 fits within 800 x 800 and is
        // compared exactly; 2400 x 1000 has to be scaled down.
        for (const auto &[name, format] : { std::pair { "RGBA", QImage::Format_ARGB32 },
                 std::pair { "RGB", QImage::Format_RGB32 },
                 std::pair { "grey", QImage::Format_Grayscale8 } }) {
            QTest::addRow("%s at full size", name) << int(format) << QSize(300, 200) << true;
            QTest::addRow("%s scaled", name) << int(format) << QSize(2400, 1000) << true;
        }
        QTest::newRow("a palette") << int(QImage::Format_Indexed8) << QSize(300, 200) << false;
        QTest::newRow("16 bits") << int(QImage::Format_RGBA64) << QSize(300, 200) << false;
    }

    // Saves one picture as a PNG and reads it with both readers. Which comparison follows depends
    // on whether the kind is taken and whether it had to shrink.
    void pngReader_readsAsQtDoes()
    {
        QFETCH(int, format);
        QFETCH(QSize, size);
        QFETCH(bool, taken);
        QImage source = sampleLogo(size);
        // Threshold dithering takes the nearest palette colour and does not spread the error over
        // neighbouring pixels.
        source = QImage::Format(format) == QImage::Format_Indexed8
            ? source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither)
            : source.convertToFormat(QImage::Format(format));
        const QByteArray png = pngOf(source);
        const std::optional<QImage> read = PngReader::read(png, QSize(800, 800));
        QCOMPARE(read.has_value(), taken);
        const QImage byQt = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32);
        if (!taken) {
            // A kind that PngReader turns down must still come through the importer, here at its
            // own 300 x 200.
            QCOMPARE(QImage::fromData(LogoImport::fromBytes(png).png).size(), size);
            return;
        }
        const QImage ours = read->convertToFormat(QImage::Format_ARGB32);
        if (size.width() <= 800) {
            QCOMPARE(ours, byQt);
            return;
        }
        // 2400 x 1000 fitted into 800 x 800 gives 800 x 333, the height cut to a whole number.
        QCOMPARE(ours.size(), size.scaled(800, 800, Qt::KeepAspectRatio));
        const QImage scaled
            = byQt.scaled(ours.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        qint64 difference = 0;
        for (int y = 0; y < ours.height(); ++y) {
            for (int x = 0; x < ours.width(); ++x) {
                const QRgb a = ours.pixel(x, y);
                const QRgb b = scaled.pixel(x, y);
                difference += std::abs(qAlpha(a) - qAlpha(b));
                // The colour of a nearly clear pixel hardly shows and can differ widely between
                // two ways of scaling. Colours therefore count where both pixels are more than
                // half opaque, while alpha counts everywhere.
                if (qAlpha(a) > 128 && qAlpha(b) > 128)
                    difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                        + std::abs(qBlue(a) - qBlue(b));
            }
        }
        // The average is per pixel over the four channels together, in whole numbers. With 800 x
        // 333 = 266,400 pixels, the sum must stay below 1,598,400.
        QVERIFY2(difference / (ours.width() * ours.height()) < 6,
            qPrintable(QString::number(difference / (ours.width() * ours.height()))));
    }

    // A transparent logo's clear parts are the label's paper: nothing black is printed there.
    void transparentLogo_printsNothingWhereItIsClear()
    {
        QImage logo(100, 100, QImage::Format_ARGB32);
        // A clear pixel is stored as black with no alpha. Dithering by colour alone would print
        // the clear half solid black.
        logo.fill(Qt::transparent);
        // The painter is a temporary that ends with this statement, so the painting is finished
        // before the image is dithered.
        QPainter(&logo).fillRect(QRect(0, 0, 50, 100), Qt::black);
        // The target size equals the logo's, so columns stay in place: 10 lies in the black left
        // half and 80 in the clear right half.
        const ZplGraphic::Bits bits = ZplGraphic::dither(logo, QSize(100, 100));
        for (int y = 0; y < 100; ++y) {
            QVERIFY(bits.isBlack(10, y));
            QVERIFY(!bits.isBlack(80, y));
        }
    }
};

// Drawing text on images needs fonts, and so a full GUI application.
QTEST_MAIN(BadgeDesignTest)
#include "tst_badgedesign.moc"
