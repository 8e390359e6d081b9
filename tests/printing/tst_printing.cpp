/*
 * Checks the printing path from a guest's registration to what the printer receives. Three kinds
 * of tests work together: some compare label text and geometry straight from the generator and
 * painter, some run the print flow against a fake host that records what it is sent, and some send
 * jobs through CUPS and read back what arrived. The fake host shares its messenger with the
 * service under test, so a call made by the flow lands in the recording members, which the test
 * then compares. Tests using the fake host must call startFakeHost first, while init clears the
 * recordings before each test. The CUPS tests skip themselves when their queue can't be set up.
 */
#include "app/clients/printer/zebraprinterservice.h"
#include "app/desk/kavrinservice.h"
#include "app/state/printerprovider.h"
#include "printing/badgedesign.h"
#include "printing/labellayout.h"
#include "printing/labelpainter.h"
#include "printing/printerchannel.h"
#include "printing/zplgenerator.h"

#include "engine/binarymessenger.h"
#include "engine/methodchannel.h"
#include "engine/pluginregistry.h"
#include "host/labeldocument.h"
#include "host/zebraprinterplugin.h"

#include "support/awaittask.h"
#include "support/cupsfixture.h"
#include "support/hostprinter.h"
#include "support/pdfqueue.h"
#include "support/printlog.h"
#include "support/qrdecode.h"
#include "support/recordingcontext.h"

#include <QHostInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

using namespace kavrin;
using namespace kavrin::app;
using testsupport::awaitTask;
using testsupport::RecordingContext;

namespace {

// Ends each line once, the last included, because the goldens are compared as whole text: leaving
// out the final CRLF would fail each row.
QString crlf(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// A registration with all the values a badge can show. The accented name makes the tests cover
// non-ASCII text, the id is what the QR code must carry, and the company is needed by layout 3
// alone.
TicketRegistrationList guest()
{
    TicketRegistrationList registration;
    registration.id = QStringLiteral("65f1c0de");
    registration.fullName = QStringLiteral("José Zoë");
    registration.formattedTicketNumber = QStringLiteral("TKT-0012");
    registration.ticket = Ticket { QStringLiteral("t1"), QStringLiteral("VIP Pass"), std::nullopt };
    FormData form;
    form.company = QStringLiteral("Acme");
    registration.formData = form;
    return registration;
}

} // namespace

// Qt Test runs the private slots, feeding each one the rows of its "_data" twin. The messenger is
// declared before the service and the host channel, so it is destroyed after both, which were
// given its raw pointer.
class PrintingTest : public QObject
{
    Q_OBJECT

    // Plays the host's printer plug-in: records each ZPL and answers as told.
    std::unique_ptr<engine::BinaryMessenger> m_messenger;
    std::unique_ptr<engine::MethodChannel> m_host;
    std::unique_ptr<ZebraPrinterService> m_printer;
    // Grows in step with m_printedOn: entry i of one is the label sent to the queue at entry i of
    // the other.
    QStringList m_printed;
    // A QVariant and not a bool, so a test can also answer with a value of the wrong type.
    QVariant m_printAnswer = true;
    // The queue the host prints to, and each queue it was told to connect to.
    std::optional<QString> m_connected;
    QStringList m_connects;
    // The queue each label went to, and how many calls the host took.
    QStringList m_printedOn;
    // Counts calls of any method, also ones the fake does not implement, so a test can prove that
    // nothing but the print was sent.
    int m_calls = 0;
    // Built anew by init, so a test that expects one record, or none, does not see those of the
    // test before it.
    std::unique_ptr<testsupport::PrintLogFixture> m_log;

    // Sets up a new messenger with the service on one side and the fake host on the other. It does
    // not clear the recordings, which is left to init.
    void startFakeHost()
    {
        // Both hold a pointer to the old messenger, and the assignment to m_messenger destroys
        // that one, so they have to go first.
        m_host.reset();
        m_printer.reset();
        m_messenger = std::make_unique<engine::BinaryMessenger>();
        m_printer = std::make_unique<ZebraPrinterService>(m_messenger.get());
        m_host = std::make_unique<engine::MethodChannel>(printerchannel::Name, m_messenger.get());
        // The handler captures this and reads the members when a call comes in, so a test may
        // change m_printAnswer or m_connected after startFakeHost and still get the new value.
        m_host->setMethodCallHandler(
            [this](const engine::MethodCall &call, const engine::MethodResult &result) {
                namespace channel = printerchannel;
                // Counted before the method is looked at, so status queries and connects show up
                // in the total as well.
                ++m_calls;
                const QVariantMap arguments = call.arguments.toMap();
                // Both print methods are recorded alike and differ in the shape of their answer:
                // the first gets the bare value, the other a map with the value under Accepted and
                // a job id. Printing leaves m_connected as it was.
                if (call.method == channel::method::PrintZpl
                    || call.method == channel::method::PrintJob) {
                    m_printed.append(arguments.value(channel::key::ZplCommands).toString());
                    m_printedOn.append(arguments.value(channel::key::PrinterName).toString());
                    if (call.method == channel::method::PrintZpl)
                        result.success(m_printAnswer);
                    else
                        result.success(QVariantMap { { channel::key::Accepted, m_printAnswer },
                            { channel::key::JobId, 0 } });
                } else if (call.method == channel::method::ConnectToPrinter) {
                    // The last connect wins here, while m_connects keeps the whole sequence.
                    m_connected = arguments.value(channel::key::PrinterName).toString();
                    m_connects.append(*m_connected);
                    result.success(true);
                } else if (call.method == channel::method::GetPrinterStatus) {
                    // The printer's name is put in only while a queue is held, so "not connected"
                    // comes as a map without that key and not as an empty name.
                    QVariantMap status { { channel::key::Connected, m_connected.has_value() } };
                    if (m_connected)
                        status.insert(channel::key::PrinterName, *m_connected);
                    result.success(status);
                } else {
                    // Anything else, such as asking for the list of printers, gets the channel's
                    // "not implemented" answer, so a test needing more methods has to add them
                    // here.
                    result.notImplemented();
                }
            });
    }

private Q_SLOTS:
    // Runs before each test and before each data row, so rows do not see each other's prints. The
    // messenger, service and host channel of an earlier test stay until startFakeHost replaces
    // them.
    void init()
    {
        m_printed.clear();
        m_printAnswer = true;
        m_connected.reset();
        m_connects.clear();
        m_printedOn.clear();
        m_calls = 0;
        m_log = std::make_unique<testsupport::PrintLogFixture>();
        // The host's lines of each print would drown the test's.
        QLoggingCategory::setFilterRules(QStringLiteral("kavrin.host.info=false"));
    }

    // Whole labels as text, so a change to any position, size or order shows up. Sizes are in dots
    // at 203 to the inch: 812 x 609 is 4 x 3 inches. In the three badge layouts the text block
    // ends as far from the right edge as the QR code starts from the left: in layout 1, 330 + 342
    // = 672 = 812 - 140.
    void layouts_matchTheirGoldenText_data()
    {
        QTest::addColumn<QString>("zpl");
        QTest::addColumn<QString>("expected");
        // The arguments go ticket number, name, code, ticket name, but the label shows the name
        // above the ticket number. Swapping the first two would still build, and this row would
        // catch it.
        QTest::newRow("layout 1")
            << ZPLGenerator::badgeLayout_1(QStringLiteral("TKT-12"), QStringLiteral("Guest 12"),
                   QStringLiteral("abc"), QStringLiteral("VIP"))
            << crlf({ QStringLiteral("^XA"), QStringLiteral("^CI28"), QStringLiteral("^PW812"),
                   QStringLiteral("^LL609"), QStringLiteral("^LH0,0"),
                   QStringLiteral("^FO140,40^BQN,2,6^FDQA,abc^FS"),
                   QStringLiteral("^FO330,60^A0N,40,32^FB342,1,0,L,0^FDGuest 12^FS"),
                   QStringLiteral("^FO330,110^A0N,28,22^FB342,1,0,L,0^FDTKT-12^FS"),
                   QStringLiteral("^FO330,155^A0N,26,20^FB342,1,0,L,0^FDVIP^FS"),
                   QStringLiteral("^XZ") });
        // The same values on 406 x 203 dots, with smaller type and tighter lines: the name ends at
        // 25 + 32 = 57, just above the next line at 60.
        QTest::newRow("layout 2")
            << ZPLGenerator::badgeLayout_2(QStringLiteral("TKT-12"), QStringLiteral("Guest 12"),
                   QStringLiteral("abc"), QStringLiteral("VIP"))
            << crlf({ QStringLiteral("^XA"), QStringLiteral("^CI28"), QStringLiteral("^PW406"),
                   QStringLiteral("^LL203"), QStringLiteral("^LH0,0"),
                   QStringLiteral("^FO25,5^BQN,2,5^FDQA,abc^FS"),
                   QStringLiteral("^FO185,25^A0N,32,24^FB196,1,0,L,0^FDGuest 12^FS"),
                   QStringLiteral("^FO185,60^A0N,24,18^FB196,1,0,L,0^FDTKT-12^FS"),
                   QStringLiteral("^FO185,95^A0N,24,18^FB196,1,0,L,0^FDVIP^FS"),
                   QStringLiteral("^XZ") });
        // The id shows twice, in the QR code and in the "ID:" line. The company takes the place
        // that the ticket name has on the other two layouts.
        QTest::newRow("layout 3")
            << ZPLGenerator::badgeLayout_3(QStringLiteral("TKT-12"), QStringLiteral("Guest 12"),
                   QStringLiteral("id9"), QStringLiteral("id9"), QStringLiteral("Acme"))
            << crlf({ QStringLiteral("^XA"), QStringLiteral("^CI28"), QStringLiteral("^PW1827"),
                   QStringLiteral("^LL812"), QStringLiteral("^LH0,0"),
                   QStringLiteral("^FO50,30^BQN,2,8^FDQA,id9^FS"),
                   QStringLiteral("^FO310,60^A0N,60,48^FB1467,1,0,L,0^FDGuest 12^FS"),
                   QStringLiteral("^FO310,120^A0N,40,32^FB1467,1,0,L,0^FDTKT-12^FS"),
                   QStringLiteral("^FO310,170^A0N,36,28^FB1467,1,0,L,0^FDAcme^FS"),
                   QStringLiteral("^FO310,220^A0N,32,24^FB1467,1,0,L,0^FDID: id9^FS"),
                   QStringLiteral("^XZ") });
        // A square label of 406 x 406 dots, 2 x 2 inches, with the code as its one field.
        QTest::newRow("QR only") << ZPLGenerator::generateQROnlyZPL(QStringLiteral("abc"))
                                 << crlf({ QStringLiteral("^XA"), QStringLiteral("^CI28"),
                                        QStringLiteral("^PW406"), QStringLiteral("^LL406"),
                                        QStringLiteral("^LH0,0"),
                                        QStringLiteral("^FO128,20^BQN,2,5^FDQA,abc^FS"),
                                        QStringLiteral("^XZ") });
    }

    void layouts_matchTheirGoldenText()
    {
        QFETCH(QString, zpl);
        QFETCH(QString, expected);
        QCOMPARE(zpl, expected);
    }

    // Every name fits its block on every label, drawn and printed: it keeps its size when it
    // fits, shrinks, takes two lines where there is room, or is cut with "…"; no line runs past
    // the label or over the next.
    void names_fitTheirBlock_data()
    {
        // Makes 15 rows, five names on three labels. wholeInZpl says whether the ZPL must keep the
        // name uncut, on one line and at the layout's full height; it holds for nine rows: all
        // five names on 9 x 4, and the two shortest on each of the other labels.
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("wholeInZpl");
        // The last name must stay 40 characters long, and the others must not be: the test finds
        // the row whose name gets cut by that length.
        const QList<std::pair<const char *, QString>> names {
            { "short", QStringLiteral("Ana Li") },
            { "16 characters", QStringLiteral("José Álvarez 120") },
            { "33 characters", QStringLiteral("Alexandra Konstantinopoulou-Smith") },
            { "CJK", QStringLiteral("欧阳娜娜 李雷和韩梅梅 42") },
            { "one 40-character word", QStringLiteral("Wolfeschlegelsteinhausenbergerdorffvoral") },
        };
        const QList<std::pair<const char *, BadgeLayout>> layouts {
            { "3 x 1.5", BadgeLayout::size3x1_5 },
            { "2 x 1", BadgeLayout::size2x1 },
            { "9 x 4", BadgeLayout::size9x4 },
        };
        // The row names are C strings, so they are wrapped in QByteArray to compare their
        // characters; == on the pointers would compare addresses.
        for (const auto &[layoutName, layout] : layouts) {
            for (const auto &[nameName, name] : names) {
                // What fits prints exactly as it always did; the longest word never whole.
                const bool whole = QByteArray(nameName) == "short"
                    || QByteArray(nameName) == "16 characters" || layout == BadgeLayout::size9x4;
                QTest::addRow("%s, %s", layoutName, nameName) << int(layout) << name << whole;
            }
        }
    }

    // Takes one unfitted label down both routes, the painter and the ZPL generator. Each fits the
    // text by its own font measure, so the same name may shrink or break differently, and each
    // result is checked with the measure that belongs to it.
    void names_fitTheirBlock()
    {
        QFETCH(int, layout);
        QFETCH(QString, name);
        QFETCH(bool, wholeInZpl);
        TicketRegistrationList guest;
        guest.id = QStringLiteral("65f1c0de");
        guest.fullName = name;
        guest.formattedTicketNumber = QStringLiteral("TKT-0012");
        const LabelLayout label = KavrinService::badgeLabel(guest, BadgeLayout(layout));

        // The drawn label: each line within its block in the font it is drawn in.
        const LabelLayout drawn = LabelPainter::fitted(label);
        // A text of one line is measured as it stands. One with more lines is wrapped again with
        // the measure used for drawing, and has to break into exactly the number of lines the
        // fitting settled on, or the space reserved for it would be wrong.
        for (qsizetype i = 0; i < drawn.texts.size(); ++i) {
            const LabelText &text = drawn.texts.at(i);
            const QStringList lines = text.lines == 1
                ? QStringList { text.text }
                : LabelFit::wrapped(text.text, drawn.blockWidth(text), text.height, text.width,
                    &LabelPainter::advance);
            QCOMPARE(lines.size(), text.lines);
            for (const QString &line : lines)
                QVERIFY2(
                    LabelPainter::advance(line, text.height, text.width) <= drawn.blockWidth(text),
                    qPrintable(line));
            // The space a text takes is its line height times its lines. On layout 1 the name
            // starts at 60 and the next line at 110, so two lines may be at most 25 dots high
            // each: at 24 they end at 108.
            const int bottom = text.y + text.height * text.lines;
            QVERIFY(bottom <= drawn.labelLength);
            if (i + 1 < drawn.texts.size())
                QVERIFY2(bottom <= drawn.texts.at(i + 1).y, qPrintable(text.text));
        }
        // Shrinking, wrapping and cutting must all keep the start of the name. This also pins the
        // name as the first text of the label, which the ZPL part below relies on too.
        QVERIFY(LabelFit::printable(drawn.texts.first().text).startsWith(name.left(2)));

        // The ZPL: each field inside the label and above the next, as wide as the printer's font
        // makes it at most.
        static const QRegularExpression field(QStringLiteral(
            R"(\^FO(\d+),(\d+)\^A0N,(\d+),(\d+)\^FB(\d+),(\d+),0,L,0\^FD([^^]*)\^FS)"));
        // The pattern's groups are x, y, height, width, block width, lines allowed and text. It
        // needs a font and a block command, so the QR field is not matched. Nor would a field with
        // the ^FH escape be, so the names used here must have no caret, tilde or underscore.
        const QString zpl = ZPLGenerator::zpl(label);
        QList<QRegularExpressionMatch> fields;
        for (auto it = field.globalMatch(zpl); it.hasNext();)
            fields.append(it.next());
        // Without this count, a field the pattern fails to match would be left out of the checks
        // below unnoticed.
        QCOMPARE(fields.size(), label.texts.size());
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const QRegularExpressionMatch &f = fields.at(i);
            const int x = f.captured(1).toInt();
            const int y = f.captured(2).toInt();
            const int height = f.captured(3).toInt();
            const int width = f.captured(4).toInt();
            const int block = f.captured(5).toInt();
            const int lines = f.captured(6).toInt();
            const QString text = f.captured(7);
            // The block itself must end on the label, whatever its text: on layout 1 that is 330 +
            // 342 = 672 of 812 dots.
            QVERIFY(x + block <= label.printWidth);
            const QStringList wrapped = lines == 1
                ? QStringList { text }
                : LabelFit::wrapped(text, block, height, width, &LabelFit::zplAdvance);
            // Here fewer lines than the field allows are fine, unlike in the drawn label, but more
            // would be printed over each other or lost.
            QVERIFY2(!wrapped.isEmpty() && wrapped.size() <= lines, qPrintable(text));
            for (const QString &line : wrapped)
                QVERIFY2(LabelFit::zplAdvance(line, height, width) <= block, qPrintable(line));
            // Reckoned with the lines the field allows and not those the text takes, so the next
            // field is clear of the block even when it is full.
            const int bottom = y + height * lines;
            QVERIFY(bottom <= label.labelLength);
            if (i + 1 < fields.size())
                QVERIFY2(bottom <= fields.at(i + 1).captured(2).toInt(), qPrintable(text));
        }
        // Compared as a bool with the expected one, so it works both ways: a name shrunk or cut
        // without need fails, and so does one reported whole where it can't fit.
        const QRegularExpressionMatch first = fields.first();
        QCOMPARE(first.captured(7) == name && first.captured(6) == QLatin1String("1")
                && first.captured(3).toInt() == label.texts.first().height,
            wholeInZpl);
        // A single word has no space to break at, so on the two smaller labels it ends in an
        // ellipsis (U+2026). On 9 x 4 it fits and this is passed over.
        if (name.size() == 40 && !wholeInZpl)
            QVERIFY(first.captured(7).endsWith(QChar(0x2026)));
    }

    // A Chinese name on a driver queue's page is its characters, not boxes: the drawn label
    // falls back to a font that has them.
    void drawnLabel_cjkName_isItsCharacters()
    {
        // pdftotext is what reads the page back, so without it there is nothing to compare and the
        // test is skipped.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is missing (poppler-utils)");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("label.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Builds the layout directly, without a registration or a queue, so the test covers
        // drawing alone.
        const LabelLayout label = LabelLayout::badge3x1_5(QStringLiteral("TKT-0042"),
            QStringLiteral("李雷 42"), QStringLiteral("r-42"), QStringLiteral("VIP"));
        QVERIFY(host::LabelDocument::writePdf(
            label, host::LabelDocument::pageFor(label.inches(), QString()), path));
        const QString text = testsupport::PdfQueueFixture::text(path);
        // Reading the characters back shows that the page holds them as text in a font that knows
        // them. The result therefore depends on the fonts installed on the machine.
        QVERIFY2(text.contains(QStringLiteral("李雷")), qPrintable(text));
    }

    // Each value is printed both as the name and in the QR code, and the two treat it differently:
    // a control character becomes a space in the text but keeps its exact byte in the code. A text
    // column that does not end in ^FS gives only the start of a field whose value is cut.
    void fieldValues_printExactlyAndStartNoCommand_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("qr");
        const QString w300(300, QLatin1Char('W'));
        QTest::newRow("empty") << QString() << QStringLiteral("^FD^FS")
                               << QStringLiteral("^FDQA,^FS");
        // Caret and tilde start ZPL commands, so they are written as an underscore and their hex
        // code, 5E and 7E. ^FH turns this reading on and appears only in fields that need it.
        QTest::newRow("caret and tilde")
            << QStringLiteral("A^B~C") << QStringLiteral("^FH^FDA_5EB_7EC^FS")
            << QStringLiteral("^FH^FDQA,A_5EB_7EC^FS");
        // Once ^FH is on, an underscore begins a hex code, so the value's own underscore has to be
        // written as _5F or the characters after it would be misread.
        QTest::newRow("the escape itself")
            << QStringLiteral("a_b~") << QStringLiteral("^FH^FDa_5Fb_7E^FS")
            << QStringLiteral("^FH^FDQA,a_5Fb_7E^FS");
        QTest::newRow("underscore only")
            << QStringLiteral("a_b") << QStringLiteral("^FH^FDa_5Fb^FS")
            << QStringLiteral("^FH^FDQA,a_5Fb^FS");
        QTest::newRow("line feed") << QStringLiteral("A\nB") << QStringLiteral("^FDA B^FS")
                                   << QStringLiteral("^FH^FDQA,A_0AB^FS");
        QTest::newRow("carriage return") << QStringLiteral("A\rB") << QStringLiteral("^FDA B^FS")
                                         << QStringLiteral("^FH^FDQA,A_0DB^FS");
        // Together the pair makes one space in the text, not two, while the code keeps both bytes,
        // 0D and 0A.
        QTest::newRow("pair") << QStringLiteral("A\r\nB") << QStringLiteral("^FDA B^FS")
                              << QStringLiteral("^FH^FDQA,A_0D_0AB^FS");
        // The literal is split because the C after \x1b would be read as one more hex digit. The
        // length of 7 is given because the string has a NUL in it, where it would otherwise end.
        QTest::newRow("tab, escape, nul") << QString::fromUtf8("A\tB\x1b"
                                                               "C\0D",
            7) << QStringLiteral("^FDA B C D^FS")
                                          << QStringLiteral("^FH^FDQA,A_09B_1BC_00D^FS");
        // ^CI28 sets the label to UTF-8, so accented letters go out as they are and call for no
        // ^FH.
        QTest::newRow("non-ASCII as is")
            << QStringLiteral("José Ñúñez") << QStringLiteral("^FDJosé Ñúñez^FS")
            << QStringLiteral("^FDQA,José Ñúñez^FS");
        // A name too long for its block is cut with "…" at its least size; the code keeps all.
        QTest::newRow("long name whole in the code")
            << w300 << QStringLiteral("^FDWWWWW")
            << QStringLiteral("^FDQA,") + w300 + QStringLiteral("^FS");
        // Of 4000 characters the code keeps the first 3072, and this cut has no ellipsis, unlike
        // the one in the name.
        QTest::newRow("beyond what a field takes")
            << QString(4000, QLatin1Char('W')) << QStringLiteral("^FDWWWWW")
            << QStringLiteral("^FDQA,") + QString(3072, QLatin1Char('W')) + QStringLiteral("^FS");
    }

    // The ticket number and ticket name are left empty, so the value under test appears in just
    // two fields, the name and the code.
    void fieldValues_printExactlyAndStartNoCommand()
    {
        QFETCH(QString, value);
        QFETCH(QString, text);
        QFETCH(QString, qr);
        const QString zpl = ZPLGenerator::badgeLayout_1(QString(), value, value, QString());
        // A full field is expected at the layout's own size, 40 by 32. A cut one is expected at 24
        // by 19, which shows that the name is shrunk as far as it goes before anything is dropped.
        if (text.endsWith(QLatin1String("^FS"))) {
            QVERIFY(zpl.contains(QStringLiteral("^FO330,60^A0N,40,32^FB342,1,0,L,0") + text));
        } else {
            QVERIFY2(zpl.contains(QStringLiteral("^FO330,60^A0N,24,19^FB342,1,0,L,0") + text),
                qPrintable(zpl));
            // The ellipsis has to be the last character inside the field, straight after a letter
            // of the name.
            QVERIFY(zpl.contains(QStringLiteral("W\u2026^FS")));
        }
        QVERIFY(zpl.contains(QStringLiteral("^BQN,2,6") + qr));
        QVERIFY(zpl.startsWith(QLatin1String("^XA\r\n")));
        QVERIFY(zpl.endsWith(QLatin1String("^XZ\r\n")));
        // Ten lines, each ended once: no value broke a line or brought a byte of its own.
        QCOMPARE(zpl.count(QStringLiteral("\r\n")), 10);
        // The same count as for CRLF, so there is no line feed without its carriage return, as a
        // raw "A\nB" would leave.
        QCOMPARE(zpl.count(QLatin1Char('\n')), 10);
        QVERIFY(std::none_of(zpl.cbegin(), zpl.cend(), [](QChar c) {
            return c.unicode() < 0x20 && c != QLatin1Char('\r') && c != QLatin1Char('\n');
        }));
    }

    // With no messenger there is nobody to answer, and the service must still finish each call
    // with a plain value and not hang or throw. Qt Test fails a test whose ignored message never
    // comes, so the ignoreMessage lines also check the logging, and they have to stand before the
    // call that logs.
    void service_withoutHost_givesItsFallbacks()
    {
        ZebraPrinterService hostless(nullptr);
        QCOMPARE(awaitTask(hostless.initialize()), true);
        QCOMPARE(awaitTask(hostless.getAvailablePrinters()), QStringList());
        QVERIFY(!awaitTask(hostless.getDefaultPrinter()));
        QTest::ignoreMessage(
            QtDebugMsg, QRegularExpression(QStringLiteral("^Error connecting to printer: .+")));
        QCOMPARE(awaitTask(hostless.connectToPrinter(QStringLiteral("Q"))), false);
        const QVariantMap status = awaitTask(hostless.getPrinterStatus());
        QCOMPARE(status.value(QStringLiteral("connected")), QVariant(false));
        // The status map also carries a reason, so a caller can tell a missing host from a printer
        // that is merely not connected.
        QVERIFY(!status.value(QStringLiteral("error")).toString().isEmpty());

        QTest::ignoreMessage(
            QtDebugMsg, QRegularExpression(QStringLiteral("^Error printing ZPL: .+")));
        // The log gives the label's size in place of its text, so no guest data gets into it:
        // "^XA^XZ" is 6 bytes.
        QTest::ignoreMessage(QtDebugMsg, "ZPL Commands to print:");
        QTest::ignoreMessage(QtDebugMsg, "(a label of 6 bytes)");
        QCOMPARE(awaitTask(hostless.printZPL(QStringLiteral("^XA^XZ"))), false);
    }

    // Here a host does answer, but with the error NO_PRINTER, since no queue was connected. The
    // code shows in the log line alone; the caller gets false.
    void service_printWithoutConnectedPrinter_answersFalse()
    {
        const testsupport::HostPrinter host;
        QTest::ignoreMessage(
            QtDebugMsg, QRegularExpression(QStringLiteral("^Error printing ZPL: .*NO_PRINTER.*")));
        QTest::ignoreMessage(QtDebugMsg, "ZPL Commands to print:");
        QTest::ignoreMessage(QtDebugMsg, "(a label of 6 bytes)");
        QCOMPARE(awaitTask(host.printer().printZPL(QStringLiteral("^XA^XZ"))), false);
    }

    // The -1 row stands for no layout chosen and expects the same text as 3 x 1.5, which makes
    // that the default.
    void printFlow_choosesTheSavedLayout_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("expected");
        const TicketRegistrationList g = guest();
        QTest::newRow("none") << -1
                              << ZPLGenerator::badgeLayout_1(QStringLiteral("TKT-0012"),
                                     QStringLiteral("José Zoë"), QStringLiteral("65f1c0de"),
                                     QStringLiteral("VIP Pass"));
        QTest::newRow("3 x 1.5") << int(BadgeLayout::size3x1_5)
                                 << ZPLGenerator::badgeLayout_1(QStringLiteral("TKT-0012"),
                                        QStringLiteral("José Zoë"), QStringLiteral("65f1c0de"),
                                        QStringLiteral("VIP Pass"));
        QTest::newRow("2 x 1") << int(BadgeLayout::size2x1)
                               << ZPLGenerator::badgeLayout_2(QStringLiteral("TKT-0012"),
                                      QStringLiteral("José Zoë"), QStringLiteral("65f1c0de"),
                                      QStringLiteral("VIP Pass"));
        // This layout takes the company from the form data where the others take the ticket name,
        // and is given the id twice.
        QTest::newRow("9 x 4") << int(BadgeLayout::size9x4)
                               << ZPLGenerator::badgeLayout_3(QStringLiteral("TKT-0012"),
                                      QStringLiteral("José Zoë"), QStringLiteral("65f1c0de"),
                                      QStringLiteral("65f1c0de"), QStringLiteral("Acme"));
    }

    void printFlow_choosesTheSavedLayout()
    {
        QFETCH(int, layout);
        QFETCH(QString, expected);
        startFakeHost();
        PrinterProvider printers(*m_printer);
        // For -1 the setter is not called at all, so the provider's own starting layout is what
        // gets tested.
        if (layout >= 0)
            printers.setPrinterSetup(BadgeLayout(layout));
        printers.setDefaultPrinterName(QStringLiteral("Desk"));
        printers.setPrinterSetupSaved(true);
        auto context = std::make_shared<RecordingContext>();
        QCOMPARE(
            awaitTask(KavrinService::instantBadgePrinter(guest(), printers, m_log->log, context)),
            true);
        // Comparing the whole list also proves that the label was sent once and not repeated.
        QCOMPARE(m_printed, QStringList { expected });
        QCOMPARE(context->messages, QStringList { QStringLiteral("Badge printed successfully!") });
    }

    // What an empty registration prints. On layout 3 the company line falls back to "Event Ticket"
    // when there is no form data at all; form data without a company gives an empty line instead,
    // as the next test shows.
    void printFlow_fillsMissingValues_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("layout 1") << int(BadgeLayout::size3x1_5)
                                  << QStringList { QStringLiteral("^FDQA,N/A^FS"),
                                         QStringLiteral("^FDN/A^FS"),
                                         QStringLiteral("^FDEvent Ticket^FS") };
        QTest::newRow("layout 3") << int(BadgeLayout::size9x4)
                                  << QStringList { QStringLiteral("^FDQA,N/A^FS"),
                                         QStringLiteral("^FDEvent Ticket^FS"),
                                         QStringLiteral("^FDID: N/A^FS") };
    }

    void printFlow_fillsMissingValues()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, fields);
        startFakeHost();
        PrinterProvider printers(*m_printer);
        printers.setPrinterSetup(BadgeLayout(layout));
        printers.setDefaultPrinterName(QStringLiteral("Desk"));
        printers.setPrinterSetupSaved(true);
        awaitTask(KavrinService::instantBadgePrinter(
            TicketRegistrationList {}, printers, m_log->log, std::make_shared<RecordingContext>()));
        QCOMPARE(m_printed.size(), 1);
        for (const QString &field : fields)
            QVERIFY2(m_printed.first().contains(field), qPrintable(field));
        // The two are the name and the ticket number. The code and the ID line have "QA," or "ID:
        // " before their N/A, so they do not match this text.
        QCOMPARE(m_printed.first().count(QStringLiteral("^FDN/A^FS")), 2);
    }

    void printFlow_layout3WithoutCompanyKey_printsAnEmptyLine()
    {
        startFakeHost();
        PrinterProvider printers(*m_printer);
        printers.setPrinterSetup(BadgeLayout::size9x4);
        printers.setDefaultPrinterName(QStringLiteral("Desk"));
        printers.setPrinterSetupSaved(true);
        TicketRegistrationList registration = guest();
        // The form data is there but has no company, which is not the same as no form data: the
        // field is still sent, at its usual place, with nothing in it.
        registration.formData = FormData {};
        awaitTask(KavrinService::instantBadgePrinter(
            registration, printers, m_log->log, std::make_shared<RecordingContext>()));
        QVERIFY(m_printed.first().contains(
            QStringLiteral("^FO310,170^A0N,36,28^FB1467,1,0,L,0^FD^FS")));
    }

    // A layout alone is not a setup: without a saved queue the flow stops before it calls the
    // host, tells the user why and logs no print.
    void printFlow_withoutSavedSetup_sendsNothing()
    {
        startFakeHost();
        PrinterProvider printers(*m_printer);
        printers.setPrinterSetup(BadgeLayout::size2x1);
        auto context = std::make_shared<RecordingContext>();
        QTest::ignoreMessage(QtDebugMsg, "isPrinterSetup: false");
        QTest::ignoreMessage(QtDebugMsg, "defaultPrinterName: null");
        QTest::ignoreMessage(
            QtDebugMsg, "Error: No printer setup. Please setup a default printer first.");
        QCOMPARE(
            awaitTask(KavrinService::instantBadgePrinter(guest(), printers, m_log->log, context)),
            false);
        QVERIFY(m_printed.isEmpty());
        QCOMPARE(context->messages,
            QStringList {
                QStringLiteral("No printer setup. Please setup a default printer first.") });
        QVERIFY(m_log->log.records().isEmpty());
    }

    // The text "yes" would turn into true if converted to a bool, yet the flow must report
    // failure: only a real bool true counts as printed.
    void printFlow_hostAnswersFalseOrError_reportsFailure_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::newRow("all tools failed") << QVariant(false);
        QTest::newRow("malformed answer") << QVariant(QStringLiteral("yes"));
    }

    void printFlow_hostAnswersFalseOrError_reportsFailure()
    {
        QFETCH(QVariant, answer);
        startFakeHost();
        m_printAnswer = answer;
        PrinterProvider printers(*m_printer);
        printers.setDefaultPrinterName(QStringLiteral("Desk"));
        printers.setPrinterSetupSaved(true);
        auto context = std::make_shared<RecordingContext>();
        QCOMPARE(
            awaitTask(KavrinService::instantBadgePrinter(guest(), printers, m_log->log, context)),
            false);
        QCOMPARE(context->messages, QStringList { QStringLiteral("Failed to print badge") });
        // A failed print must leave no record, or the desk's log would show a badge nobody got.
        QVERIFY(m_log->log.records().isEmpty());
    }

    // The badge names the saved queue: one call, whatever queue the host holds, which stays.
    void printFlow_printsOnTheSavedQueue_data()
    {
        QTest::addColumn<QString>("hostQueue");
        QTest::newRow("host on no queue") << QString();
        QTest::newRow("host on another queue") << QStringLiteral("A");
        QTest::newRow("host on the saved queue") << QStringLiteral("B");
    }

    void printFlow_printsOnTheSavedQueue()
    {
        QFETCH(QString, hostQueue);
        startFakeHost();
        // Set directly and not through a connect call, so m_calls and m_connects stay at zero and
        // count only what the flow does.
        if (!hostQueue.isEmpty())
            m_connected = hostQueue;
        PrinterProvider printers(*m_printer);
        // Stores layout and queue in one step, and this alone is enough for the flow to print,
        // with no separate calls to set the name and the saved flag.
        printers.saveSetup(BadgeLayout::size2x1, QStringLiteral("B"));
        auto context = std::make_shared<RecordingContext>();
        QVERIFY(
            awaitTask(KavrinService::instantBadgePrinter(guest(), printers, m_log->log, context)));
        // One call in total means the flow neither asked for the status nor connected first; the
        // queue's name travels with the print itself.
        QCOMPARE(m_calls, 1);
        QCOMPARE(m_connects, QStringList());
        QCOMPARE(m_printedOn, QStringList { QStringLiteral("B") });
        QCOMPARE(m_connected.value_or(QString()), hostQueue);
    }

    // The same rule with a real host and two CUPS queues: the host is connected to A, the saved
    // setup names B, and the label must come out on B.
    void endToEnd_connectAThenSaveB_printsOnB()
    {
        testsupport::CupsFixture a;
        testsupport::CupsFixture b;
        // A fixture that could not start gives its reason as text, and that becomes the skip
        // message, so a machine without CUPS skips and does not fail.
        if (!a.reason().isEmpty() || !b.reason().isEmpty())
            QSKIP(qPrintable(a.reason() + b.reason()));
        const testsupport::HostPrinter host;

        QVERIFY(awaitTask(host.printer().connectToPrinter(a.queue())));
        PrinterProvider printers(host.printer());
        printers.saveSetup(BadgeLayout::size3x1_5, b.queue());
        auto context = std::make_shared<RecordingContext>();
        QVERIFY(
            awaitTask(KavrinService::instantBadgePrinter(guest(), printers, m_log->log, context)));
        // CUPS hands jobs on in its own time, after the print call has returned, so the test polls
        // for up to 30 seconds. Looking at A only afterwards gives a stray job time to show up.
        QTRY_COMPARE_WITH_TIMEOUT(b.jobs().size(), 1, 30000);
        QCOMPARE(
            b.jobs().first(), KavrinService::badgeZpl(guest(), BadgeLayout::size3x1_5).toUtf8());
        QVERIFY(a.jobs().isEmpty());
    }

    void endToEnd_badgeReachesThePrinterThroughCups()
    {
        testsupport::CupsFixture cups;
        if (!cups.reason().isEmpty())
            QSKIP(qPrintable(cups.reason()));
        const testsupport::HostPrinter host;

        QVERIFY(awaitTask(host.printer().getAvailablePrinters()).contains(cups.queue()));
        QVERIFY(awaitTask(host.printer().connectToPrinter(cups.queue())));
        PrinterProvider printers(host.printer());
        printers.setPrinterSetup(BadgeLayout::size2x1);
        printers.setDefaultPrinterName(cups.queue());
        printers.setPrinterSetupSaved(true);
        auto context = std::make_shared<RecordingContext>();
        QVERIFY(
            awaitTask(KavrinService::instantBadgePrinter(guest(), printers, m_log->log, context)));
        QTRY_COMPARE_WITH_TIMEOUT(cups.jobs().size(), 1, 30000);
        // Compared as UTF-8 bytes, so the accented name shows that nothing on the way re-encoded
        // or filtered the label.
        QCOMPARE(
            cups.jobs().first(), KavrinService::badgeZpl(guest(), BadgeLayout::size2x1).toUtf8());

        // What CUPS accepted is in the desk's log, in the cache as well as in memory.
        const QDateTime after = QDateTime::currentDateTimeUtc();
        QCOMPARE(m_log->log.records().size(), 1);
        // The record is in memory at once but may reach the database later, so the database is
        // polled while the line before checks directly.
        QTRY_COMPARE(awaitTask(m_log->database.getPrintLog(m_log->session.eventId())).size(), 1);
        const PrintRecord logged
            = awaitTask(m_log->database.getPrintLog(m_log->session.eventId())).first();
        QCOMPARE(logged.registrationId, guest().id.value());
        QCOMPARE(logged.kind, QStringLiteral("badge-2x1"));
        QCOMPARE(logged.printer, cups.queue());
        QCOMPARE(logged.desk, testsupport::testDeskName());
        // The time must come back from the database still marked as UTC, or comparing it with the
        // current time would be off by the local offset.
        QCOMPARE(logged.printedAt.timeSpec(), Qt::UTC);
        // The wait for the job above can take 30 seconds of its own, so a limit much below 60
        // would fail on a slow machine.
        QVERIFY(qAbs(logged.printedAt.secsTo(after)) < 60);
    }

    // A driver queue gets each label as a page of its own size, drawn from the same layout as
    // the ZPL: its text can be read and its QR code scanned.
    // A badge in the event's design reaches a driver queue in colour: the band in its colour,
    // its words and the QR code as the design lays them out.
    void endToEnd_designedBadge_onADriverQueue_isInColour()
    {
        testsupport::PdfQueueFixture pdf;
        if (!pdf.reason().isEmpty())
            QSKIP(qPrintable(pdf.reason()));
        const testsupport::HostPrinter host;
        TicketRegistrationList speaker = guest();
        // The ticket's name has to match the one the design is started with, since the band and
        // its word are looked for under "Speaker".
        speaker.ticket = Ticket { QStringLiteral("t1"), QStringLiteral("Speaker"), std::nullopt };
        BadgeDesign design = BadgeDesign::starting({ QStringLiteral("Speaker") });
        design.bands.first().color = QColor(0xC62828);
        const PrinterSetup setup { BadgeLayout::size3x1_5, pdf.queue(), design };
        QCOMPARE(awaitTask(KavrinService::printBadgeWith(
                     host.printer(), speaker, setup, m_log->log, PrintRecord::Source::Search)),
            PrintOutcome::Printed);
        QTRY_COMPARE_WITH_TIMEOUT(pdf.pdfs().size(), 1, 30000);
        // At 203 dots to the inch one pixel is one dot of the layout, so the band's position can
        // be used as pixel coordinates without scaling.
        const QImage image = testsupport::PdfQueueFixture::image(pdf.pdfs().first(), 203);
        QVERIFY(!image.isNull());
        QCOMPARE(testsupport::decodeQr(image).value_or(QString()), guest().id.value());
        const LabelLayout label = KavrinService::badgeLabel(speaker, setup);
        const LabelBox &band = label.boxes.first();
        // Four pixels in from the left edge and from the band's top, away from the blended pixels
        // at its border.
        const QColor drawn = image.pixelColor(4, band.y + 4);
        // Rendering may shift colours a little, so each channel may be up to 23 off: red, 198 in
        // the design, passes from 175 to 221.
        QVERIFY2(qAbs(drawn.red() - 0xC6) < 24 && qAbs(drawn.green() - 0x28) < 24
                && qAbs(drawn.blue() - 0x28) < 24,
            qPrintable(drawn.name()));
        QVERIFY(testsupport::PdfQueueFixture::text(pdf.pdfs().first())
                    .contains(QStringLiteral("Speaker")));
    }

    // The pages follow the layouts' dots and not the rows' names: "3 x 1.5" is 812 x 609 dots,
    // which at 203 to the inch is a page of 4 x 3. The -1 row is the label with the code alone.
    void endToEnd_driverQueue_printsTheLabelAsAPage_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QSizeF>("inches");
        QTest::addColumn<QString>("kind");
        QTest::newRow("3 x 1.5") << int(BadgeLayout::size3x1_5) << QSizeF(4, 3)
                                 << QStringLiteral("badge-3x1.5");
        QTest::newRow("2 x 1") << int(BadgeLayout::size2x1) << QSizeF(2, 1)
                               << QStringLiteral("badge-2x1");
        QTest::newRow("9 x 4") << int(BadgeLayout::size9x4) << QSizeF(9, 4)
                               << QStringLiteral("badge-9x4");
        QTest::newRow("QR only") << -1 << QSizeF(2, 2) << QStringLiteral("qr-only");
    }

    void endToEnd_driverQueue_printsTheLabelAsAPage()
    {
        QFETCH(int, layout);
        QFETCH(QSizeF, inches);
        QFETCH(QString, kind);
        testsupport::PdfQueueFixture pdf;
        if (!pdf.reason().isEmpty())
            QSKIP(qPrintable(pdf.reason()));
        const testsupport::HostPrinter host;

        const auto kinds = awaitTask(host.printer().getQueueKinds());
        // A queue missing from the answer counts as Raw here, so the comparison fails for it and
        // can't pass by accident.
        QCOMPARE(kinds.value(pdf.queue(), printerchannel::QueueKind::Raw),
            printerchannel::QueueKind::Driver);
        // The two kinds of label go in through different functions, but from the outcome on the
        // checks are the same, with the log's kind telling them apart.
        const PrintOutcome outcome = layout < 0
            ? awaitTask(KavrinService::printQrOnly(host.printer(), guest().id.value(),
                KavrinService::qrOnlyLabel(guest()), pdf.queue(), m_log->log))
            : awaitTask(KavrinService::printBadgeWith(host.printer(), guest(),
                PrinterSetup { BadgeLayout(layout), pdf.queue() }, m_log->log,
                PrintRecord::Source::Search));
        QCOMPARE(outcome, PrintOutcome::Printed);
        QCOMPARE(m_log->log.records().size(), 1);
        QCOMPARE(m_log->log.records().first().kind, kind);

        QTRY_COMPARE_WITH_TIMEOUT(pdf.pdfs().size(), 1, 30000);
        const QString written = pdf.pdfs().first();
        const QSizeF page = testsupport::PdfQueueFixture::pageSize(written);
        // PDF sizes are in points, 72 to the inch, so 2 x 1 inches must give 144 x 72. One point
        // of slack allows for rounding.
        QVERIFY2(qAbs(page.width() - inches.width() * 72) <= 1
                && qAbs(page.height() - inches.height() * 72) <= 1,
            qPrintable(QStringLiteral("%1 x %2 pt").arg(page.width()).arg(page.height())));
        // The QR-only row is judged by its page size and its code; the name and ticket number are
        // looked for on badges alone.
        if (layout >= 0) {
            const QString text = testsupport::PdfQueueFixture::text(written);
            QVERIFY2(text.contains(QStringLiteral("José Zoë")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("TKT-0012")), qPrintable(text));
        }
        const QImage image = testsupport::PdfQueueFixture::image(written, 203);
        QVERIFY(!image.isNull());
        // A code that can't be read becomes an empty string, which never equals the guest's id, so
        // it fails as a plain mismatch.
        QCOMPARE(testsupport::decodeQr(image).value_or(QString()), guest().id.value());
    }
};

// Supplies main and runs the slots above. The moc output is included below because the Q_OBJECT
// class is defined in a .cpp file and not in a header.
QTEST_MAIN(PrintingTest)
#include "tst_printing.moc"
