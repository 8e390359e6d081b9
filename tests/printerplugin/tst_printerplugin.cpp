/*
 * Tests the printer plugin from the outside: calls go over a method channel, and the plugin runs
 * small shell scripts in place of lpstat, lp, lpr and lpoptions. The scripts write their arguments
 * or input to files in a temporary folder, which the tests read back to see what would have
 * reached CUPS. init() gives every test function and data row a new plugin, and a test that needs
 * other tools builds them with fakeTools() and calls startPlugin() again. The parsers for the
 * tools' output are also called directly, and the last test prints through a real CUPS when its
 * fixture can run.
 */
#include "host/hostlog.h"
#include "host/zebraprinterplugin.h"
#include "printing/printrequest.h"

#include "printing/labellayout.h"
#include "printing/zplgenerator.h"

#include "engine/binarymessenger.h"
#include "engine/methodchannel.h"
#include "engine/pluginregistry.h"

#include "support/awaittask.h"
#include "support/cupsfixture.h"
#include "support/recordingcontext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kavrin;
using engine::MethodCallError;

namespace {

// The outcome of one call: a value, an error reply with its code and message, or not implemented.
// After a failure value stays an invalid QVariant, which differs from QVariant(false), the
// plugin's own "no".
struct Answer
{
    QVariant value;
    QString errorCode;
    QString errorMessage;
    bool notImplemented = false;
};

// A fake tool: a shell script that does what the test says.
QString writeScript(const QString &dir, const QString &name, const QString &body)
{
    // Opening for writing truncates, so a second script of the same name replaces the first. Tests
    // rely on this to put their own lpoptions over the one from fakeTools().
    const QString path = dir + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("#!/bin/sh\n" + body.toUtf8() + "\n");
    // The owner's execute bit is needed for the plugin to start the script as a program.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

} // namespace

class PrinterPluginTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The host's lines, as its logging category writes them.
    std::unique_ptr<testsupport::LogCapture> m_capture;
    // The registry and the channel hold a plain pointer to this messenger. It is declared before
    // them so that it is destroyed after them.
    std::unique_ptr<engine::BinaryMessenger> m_messenger;
    std::unique_ptr<engine::PluginRegistry> m_registry;
    std::unique_ptr<engine::MethodChannel> m_channel;
    // Never deleted here, and replaced by every startPlugin(), so a copy must not be kept across
    // such a call.
    host::ZebraPrinterPlugin *m_plugin = nullptr;

    void startPlugin(host::PrinterTools tools)
    {
        // The channel and the registry go first, because the next line destroys the messenger they
        // point at.
        m_channel.reset();
        m_registry.reset();
        m_messenger = std::make_unique<engine::BinaryMessenger>();
        m_registry = std::make_unique<engine::PluginRegistry>(m_messenger.get());
        // Job files land in the test's own folder unless a test names another, which lets tests
        // look for leftover badge_* files there. A test that wants a folder that cannot be written
        // sets jobDirectory itself.
        if (tools.jobDirectory.isEmpty())
            tools.jobDirectory = m_dir.path();
        m_plugin = host::ZebraPrinterPlugin::registerWithRegistrar(
            m_registry->registrarForPlugin(QStringLiteral("ZebraPrinterPlugin")), tools);
        m_channel = std::make_unique<engine::MethodChannel>(
            QStringLiteral("zebra_printer_channel"), m_messenger.get());
    }

    // Builds a full set of tools in the temporary folder. An empty body for lp or lpr means a tool
    // that accepts everything silently. A caller may change single paths in the result before it
    // passes them to startPlugin().
    host::PrinterTools fakeTools(
        const QString &lpstatBody, const QString &lpBody = {}, const QString &lprBody = {})
    {
        host::PrinterTools tools;
        // An empty list keeps the printers of the machine that runs the tests out of the results.
        tools.systemPrinterNames = [] { return QStringList(); };
        tools.lpstat = writeScript(m_dir.path(), QStringLiteral("lpstat"), lpstatBody);
        tools.lp = writeScript(m_dir.path(), QStringLiteral("lp"),
            lpBody.isEmpty() ? QStringLiteral("exit 0") : lpBody);
        tools.lpr = writeScript(m_dir.path(), QStringLiteral("lpr"),
            lprBody.isEmpty() ? QStringLiteral("exit 0") : lprBody);
        // CUPS knows none of these queues: each is taken for a raw one.
        tools.lpoptions = writeScript(m_dir.path(), QStringLiteral("lpoptions"), QString());
        return tools;
    }

    // Waits for the reply and turns exceptions into fields, so a test can compare refusals like
    // values. Every kind of failure other than an error reply is counted as not implemented.
    Answer call(const QString &method, const QVariant &arguments = {})
    {
        Answer answer;
        try {
            answer.value = testsupport::awaitTask(m_channel->invokeMethod(method, arguments));
        } catch (const MethodCallError &error) {
            if (error.kind() == MethodCallError::Kind::ErrorReply) {
                answer.errorCode = error.code();
                answer.errorMessage = error.message();
            } else {
                answer.notImplemented = true;
            }
        }
        return answer;
    }

    static QVariantMap map(const QString &key, const QVariant &value)
    {
        return QVariantMap { { key, value } };
    }

private Q_SLOTS:
    // All scripts, records and job files live in this folder, so nothing below can work without
    // it.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init()
    {
        // The last test's capture goes first: it puts back the handler it found.
        m_capture.reset();
        m_capture = std::make_unique<testsupport::LogCapture>();
        // The script ignores its arguments and gives this line to every lpstat call. A test that
        // cares about queues starts the plugin again with its own script.
        startPlugin(fakeTools(QStringLiteral("echo 'system default destination: Zebra_1'")));
    }

    void protocol_answersAsTheTableSays()
    {
        QCOMPARE(call(QStringLiteral("initialize")).value, QVariant(true));

        // No printer is tested before the arguments.
        Answer answer = call(QStringLiteral("printZPL"));
        // The call has no arguments either, so NO_PRINTER and not INVALID_ARGUMENTS shows which
        // check comes first.
        QCOMPARE(answer.errorCode, QStringLiteral("NO_PRINTER"));
        QCOMPARE(answer.errorMessage, QStringLiteral("No printer connected"));

        QCOMPARE(call(QStringLiteral("getPrinterStatus")).value.toMap(),
            map(QStringLiteral("connected"), false));

        QCOMPARE(call(QStringLiteral("connectToPrinter"),
                     map(QStringLiteral("printerName"), QStringLiteral(" Zebra 2 ")))
                     .value,
            QVariant(true));
        // The name is kept exactly as given, with its outer spaces; only the default queue read
        // from lpstat is trimmed.
        QCOMPARE(m_plugin->currentPrinterName(), QStringLiteral(" Zebra 2 "));
        const QVariantMap connected { { QStringLiteral("connected"), true },
            { QStringLiteral("printerName"), QStringLiteral(" Zebra 2 ") } };
        QCOMPARE(call(QStringLiteral("getPrinterStatus")).value.toMap(), connected);

        // With a printer connected the same method now gets as far as its arguments, and a map
        // without zplCommands is refused.
        answer = call(QStringLiteral("printZPL"), map(QStringLiteral("other"), 1));
        QCOMPARE(answer.errorCode, QStringLiteral("INVALID_ARGUMENTS"));
        QCOMPARE(answer.errorMessage, QStringLiteral("zplCommands is required"));

        QCOMPARE(call(QStringLiteral("disconnect")).value, QVariant(true));
        QCOMPARE(call(QStringLiteral("getPrinterStatus")).value.toMap(),
            map(QStringLiteral("connected"), false));
        QVERIFY(call(QStringLiteral("print")).notImplemented);
        // Method names are matched by case: printZPL exists, PRINTZPL does not.
        QVERIFY(call(QStringLiteral("PRINTZPL")).notImplemented);
    }

    void connectToPrinter_refusesMalformedArguments_data()
    {
        QTest::addColumn<QVariant>("arguments");
        QTest::newRow("none") << QVariant();
        QTest::newRow("not a map") << QVariant(QStringLiteral("Zebra"));
        QTest::newRow("empty map") << QVariant(QVariantMap());
        QTest::newRow("key missing") << QVariant(map(QStringLiteral("name"), QStringLiteral("Z")));
        // A number is refused and not converted to the text "5".
        QTest::newRow("not a text") << QVariant(map(QStringLiteral("printerName"), 5));
    }

    void connectToPrinter_refusesMalformedArguments()
    {
        QFETCH(QVariant, arguments);
        const Answer answer = call(QStringLiteral("connectToPrinter"), arguments);
        QCOMPARE(answer.errorCode, QStringLiteral("INVALID_ARGUMENTS"));
        QCOMPARE(answer.errorMessage, QStringLiteral("printerName is required"));
        // A refused call leaves no printer set. The plugin is new for each row, so no earlier
        // connection can show here.
        QVERIFY(!m_plugin->currentPrinterName());
    }

    void connectToEmptyName_isAcceptedButCannotPrint()
    {
        QCOMPARE(
            call(QStringLiteral("connectToPrinter"), map(QStringLiteral("printerName"), QString()))
                .value,
            QVariant(true));
        // An empty name still counts as connected in the status, though a print then answers
        // NO_PRINTER. Being connected is therefore not enough to be able to print.
        const QVariantMap status { { QStringLiteral("connected"), true },
            { QStringLiteral("printerName"), QString() } };
        QCOMPARE(call(QStringLiteral("getPrinterStatus")).value.toMap(), status);
        QCOMPARE(call(QStringLiteral("printZPL"),
                     map(QStringLiteral("zplCommands"), QStringLiteral("^XA^XZ")))
                     .errorCode,
            QStringLiteral("NO_PRINTER"));
    }

    void connectToDefaultPrinter_storesTheTrimmedDefault()
    {
        // The spaces on both sides of the name are part of the test: the answer and the stored
        // name are both plain "Zebra_1".
        startPlugin(fakeTools(QStringLiteral("echo 'system default destination:   Zebra_1  '")));
        QCOMPARE(
            call(QStringLiteral("getDefaultPrinter")).value, QVariant(QStringLiteral("Zebra_1")));
        QCOMPARE(call(QStringLiteral("connectToDefaultPrinter")).value, QVariant(true));
        QCOMPARE(m_plugin->currentPrinterName(), QStringLiteral("Zebra_1"));
    }

    void connectToDefaultPrinter_withoutAnyQueue_answersFalse()
    {
        // Only a call whose first argument is -d gets the "no default" line. Any other call prints
        // nothing and still exits with 0, which reads as a system without queues.
        startPlugin(fakeTools(QStringLiteral("[ \"$1\" = -d ] && echo 'no system default "
                                             "destination'; exit 0")));
        // Having no default is answered with an empty text, not with an error; only the attempt to
        // connect says false.
        QCOMPARE(call(QStringLiteral("getDefaultPrinter")).value, QVariant(QString()));
        QCOMPARE(call(QStringLiteral("connectToDefaultPrinter")).value, QVariant(false));
        QVERIFY(!m_plugin->currentPrinterName());
    }

    void getAvailablePrinters_listsEachAcceptingQueueOnce()
    {
        // The shell's printf turns the escapes into line breaks and a tab. Zebra_B is listed
        // although it rejects jobs, the indented reason below it does not become a queue called
        // "Paused", and the second Zebra_A is dropped.
        startPlugin(fakeTools(QStringLiteral(
            "printf 'Zebra_A accepting requests since Mon\\n\\nZebra_B not accepting requests "
            "since Mon -\\n\\tPaused by admin\\n  Zebra_A accepting requests\\nZebra_C x\\n'")));
        QCOMPARE(call(QStringLiteral("getAvailablePrinters")).value.toStringList(),
            (QStringList {
                QStringLiteral("Zebra_A"), QStringLiteral("Zebra_B"), QStringLiteral("Zebra_C") }));
    }

    void parseQueueList_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("queues");
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("blank lines and repeats")
            << QStringLiteral("\n\nA accepting\n\nB accepting\nA accepting\n\n")
            << QStringList { QStringLiteral("A"), QStringLiteral("B") };
        QTest::newRow("surrounding spaces keep the first word") << QStringLiteral(
            "A    accepting   \nB\n") << QStringList { QStringLiteral("A"), QStringLiteral("B") };
        // Both a tab and spaces mark a continuation line, so neither "Rejecting" nor "disabled" is
        // taken for a queue name.
        QTest::newRow("reason line under a rejecting queue") << QStringLiteral(
            "Zebra not accepting requests since Tue -\n\tRejecting Jobs\n"
            "        disabled by admin\n") << QStringList { QStringLiteral("Zebra") };
        QTest::newRow("only spaces") << QStringLiteral("   \n \n") << QStringList();
    }

    void parseQueueList()
    {
        QFETCH(QString, output);
        QFETCH(QStringList, queues);
        QCOMPARE(host::PrinterQueues::parseQueueList(output), queues);
    }

    // What CUPS says of a queue tells a label printer's raw queue from a driver queue.
    void parseQueueKind_data()
    {
        using Kind = host::PrinterQueues::QueueKind;
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("kind");
        QTest::newRow("raw queue")
            << QStringLiteral("copies=1 device-uri=socket://127.0.0.1:9100 printer-info=Zebra "
                              "printer-make-and-model='Local Raw Printer' printer-state=3")
            << int(Kind::Raw);
        QTest::newRow("driver queue") << QStringLiteral(
            "copies=1 device-uri=cups-pdf:/ printer-make-and-model='Generic CUPS-PDF Printer "
            "(w/ options)' printer-state=3")
                                      << int(Kind::Driver);
        QTest::newRow("driver, one word")
            << QStringLiteral("printer-make-and-model=DYMO printer-state=3") << int(Kind::Driver);
        // A queue that states no make and model is taken for a raw one, and an empty value in
        // quotes, as in the next row, counts the same.
        QTest::newRow("no make and model")
            << QStringLiteral("copies=1 printer-state=3") << int(Kind::Raw);
        QTest::newRow("empty make and model")
            << QStringLiteral("printer-make-and-model='' printer-state=3") << int(Kind::Raw);
        // A description that names the option is the description's, not the queue's kind.
        QTest::newRow("raw, described as a driver")
            << QStringLiteral("copies=1 printer-info='printer-make-and-model=Generic PostScript' "
                              "printer-make-and-model='Local Raw Printer' printer-state=3")
            << int(Kind::Raw);
        QTest::newRow("raw, no make and model, described as a driver") << QStringLiteral(
            "printer-info=\"printer-make-and-model=Generic PostScript\" "
            "printer-state=3") << int(Kind::Raw);
        // A plain search for the option would stop inside the description, find an empty value and
        // answer Raw. The parser has to step over quoted values to reach the real one, Brother.
        QTest::newRow("driver, described with an empty option")
            << QStringLiteral("printer-info='see printer-make-and-model= on the sticker' "
                              "printer-make-and-model='Brother QL-820NWB' printer-state=3")
            << int(Kind::Driver);
        // The script of backslash and quote does not end the description, so the option named
        // after it still belongs to the text. The real value then has no quotes and escapes its
        // space instead.
        QTest::newRow("driver, escaped quote in its description") << QStringLiteral(
            "printer-info='Desk 2\\'s printer-make-and-model=' "
            "printer-make-and-model=Brother\\ QL-820NWB") << int(Kind::Driver);
    }

    void parseQueueKind()
    {
        QFETCH(QString, output);
        QFETCH(int, kind);
        QCOMPARE(int(host::PrinterQueues::parseQueueKind(output)), kind);
    }

    // A driver queue gets the label as a PDF page: the label's own size where the queue takes
    // it, else the queue's default page with the label at its real size in the top left.
    void driverQueue_printsAPageOfTheRightSize_data()
    {
        // choices is the line lpoptions gives for the page sizes, with a star at the default. An
        // empty pageSizeOption means that lp must get no -o at all, and points is the page size
        // expected in the PDF.
        QTest::addColumn<QString>("choices");
        QTest::addColumn<QString>("pageSizeOption");
        QTest::addColumn<QSizeF>("points");
        // A 2 x 1 inch label: 144 x 72 points.
        QTest::newRow("custom sizes")
            << QStringLiteral("PageSize/Page Size: Custom.WIDTHxHEIGHT Letter *A4 A5")
            << QStringLiteral("PageSize=Custom.2x1in") << QSizeF(144, 72);
        // The listed size that fits the label wins over both the starred default, w162h90, and the
        // custom size.
        QTest::newRow("a listed label size")
            << QStringLiteral("PageSize/Media Size: *w162h90 w144h72 Custom.WIDTHxHEIGHT")
            << QStringLiteral("PageSize=w144h72") << QSizeF(144, 72);
        // A size of 72 by 144 is accepted for a label of 144 by 72. The option names the queue's
        // size, while the PDF page keeps the label's own orientation.
        QTest::newRow("the label turned") << QStringLiteral("PageSize/Media Size: *w72h144")
                                          << QStringLiteral("PageSize=w72h144") << QSizeF(144, 72);
        // No listed size fits and custom sizes are not offered, so the starred Letter is used: 8.5
        // by 11 inches at 72 points an inch is 612 by 792.
        QTest::newRow("sheets only: the default page")
            << QStringLiteral("PageSize/Media Size: *Letter A4 Legal")
            << QStringLiteral("PageSize=Letter") << QSizeF(612, 792);
        QTest::newRow("no sizes named") << QString() << QString() << QSizeF(144, 72);
        // Sizes no page has are passed over, never printed on.
        QTest::newRow("a lone star, an empty size")
            << QStringLiteral("PageSize/Media Size: * *w0h0 w0h72") << QString() << QSizeF(144, 72);
        // Both starred sizes are impossible, and Letter has no star, so it is not taken as the
        // default. The page falls back to the label's size and no option is sent.
        QTest::newRow("a size no paper has")
            << QStringLiteral("PageSize/Media Size: *w99999999h90 *w0.4h90 Letter") << QString()
            << QSizeF(144, 72);
    }

    void driverQueue_printsAPageOfTheRightSize()
    {
        QFETCH(QString, choices);
        QFETCH(QString, pageSizeOption);
        QFETCH(QSizeF, points);
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("pdfinfo is missing (poppler-utils)");
        const QString kept = m_dir.filePath(QStringLiteral("kept.pdf"));
        const QString arguments = m_dir.filePath(QStringLiteral("arguments"));
        QFile::remove(kept);
        // The plugin deletes its job file after lp returns, so the script keeps a copy. The loop
        // leaves the last argument, the path of the file, in $last.
        auto tools = fakeTools(QStringLiteral("exit 0"),
            QStringLiteral("echo \"$*\" > '%1'; for a; do last=$a; done; cp \"$last\" '%2'")
                .arg(arguments, kept));
        // The script stands for two questions: with -l as third argument it lists the page sizes,
        // otherwise it describes the queue. The make and model 'Label Maker' is what makes this a
        // driver queue.
        tools.lpoptions = writeScript(m_dir.path(), QStringLiteral("lpoptions"),
            QStringLiteral("if [ \"$3\" = -l ]; then printf '%s\\n' '%1'; else echo "
                           "\"printer-make-and-model='Label Maker' printer-state=3\"; fi")
                .arg(choices));
        startPlugin(tools);

        const app::LabelLayout label = app::LabelLayout::badge2x1(QStringLiteral("TK-1"),
            QStringLiteral("Ana"), QStringLiteral("r-1"), QStringLiteral("VIP"));
        // The printer is named in the call itself, so no connectToPrinter is needed before it.
        QVariantMap print { { QStringLiteral("printerName"), QStringLiteral("Labels") },
            { QStringLiteral("zplCommands"), app::ZPLGenerator::zpl(label) },
            { QStringLiteral("label"), label.toVariant() } };
        QCOMPARE(call(QStringLiteral("printZPL"), print).value, QVariant(true));

        QFile sent(arguments);
        QVERIFY(sent.open(QIODevice::ReadOnly));
        const QString line = QString::fromUtf8(sent.readAll()).trimmed();
        QVERIFY2(line.startsWith(QStringLiteral("-d Labels ")), qPrintable(line));
        // This line checks the rows without an option. The next check cannot, since every text
        // contains the empty text.
        QCOMPARE(line.contains(QStringLiteral("-o ")), !pageSizeOption.isEmpty());
        QVERIFY2(line.contains(pageSizeOption), qPrintable(line));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), { kept });
        QVERIFY(info.waitForFinished(10000));
        const QString pdf = QString::fromUtf8(info.readAllStandardOutput());
        // The run of spaces after the colon is part of pdfinfo's output and has to match exactly.
        QVERIFY2(pdf.contains(QStringLiteral("Page size:       %1 x %2 pts")
                                  .arg(points.width())
                                  .arg(points.height())),
            qPrintable(pdf));
        // The job file has gone once lp took it.
        QCOMPARE(QDir(m_dir.path()).entryList({ QStringLiteral("badge_*") }), QStringList());
    }

    // ZPL sent to a driver queue comes out as a page of code: a print without its label fails
    // there, and so does one whose label is not a layout.
    void driverQueue_withoutALabel_failsAndSendsNothing()
    {
        // Both lp and lpr would create this file, so its absence at the end proves that neither
        // was started by either call.
        const QString record = m_dir.filePath(QStringLiteral("lp-called"));
        QFile::remove(record);
        auto tools = fakeTools(QStringLiteral("exit 0"), QStringLiteral("touch '%1'").arg(record),
            QStringLiteral("touch '%1'").arg(record));
        tools.lpoptions = writeScript(m_dir.path(), QStringLiteral("lpoptions"),
            QStringLiteral("echo \"printer-make-and-model='Office Laser'\""));
        startPlugin(tools);
        QVariantMap print { { QStringLiteral("printerName"), QStringLiteral("Office") },
            { QStringLiteral("zplCommands"), QStringLiteral("^XA^XZ") } };
        // A missing label is a failed print and answers false, with the reason in the log only. A
        // label that is present but malformed, as further down, is an error reply instead.
        QCOMPARE(call(QStringLiteral("printZPL"), print).value, QVariant(false));
        QVERIFY(m_capture->lines()
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral("without its label")));

        // A map with nothing but printWidth is not enough to be read as a layout.
        print.insert(QStringLiteral("label"), QVariantMap { { QStringLiteral("printWidth"), 1 } });
        QCOMPARE(
            call(QStringLiteral("printZPL"), print).errorCode, QStringLiteral("INVALID_ARGUMENTS"));
        QVERIFY(!QFile::exists(record));
    }

    void parseDefaultQueue_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("queue");
        QTest::newRow("colon form")
            << QStringLiteral("system default destination: Zebra_1\n") << QStringLiteral("Zebra_1");
        // Must not fall under the rule of the next row, or the last word, "destination", would be
        // taken for a queue.
        QTest::newRow("no default")
            << QStringLiteral("no system default destination\n") << QString();
        QTest::newRow("no colon gives the last word")
            << QStringLiteral("default is  Zebra_2 \n") << QStringLiteral("Zebra_2");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("only spaces") << QStringLiteral("  \n") << QString();
    }

    void parseDefaultQueue()
    {
        QFETCH(QString, output);
        QFETCH(QString, queue);
        // value_or lets the table write "no queue" as an empty text.
        QCOMPARE(host::PrinterQueues::parseDefaultQueue(output).value_or(QString()), queue);
    }

    // A tool that ran may have queued the label before it failed, so the next way is tried only
    // when the one before could not start at all; standard input carries a label whose file
    // could not be written.
    void print_fallsBackOnlyWhenAToolCannotStart_data()
    {
        // calls and logged hold only the beginnings of the expected lines, because a call ends
        // with a job file whose name is not known beforehand. calls is in order and complete;
        // logged may be a part of what was written.
        QTest::addColumn<bool>("lpStarts");
        QTest::addColumn<bool>("lprStarts");
        QTest::addColumn<bool>("fileWritten");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("logged");
        // Status 1 is the script's own exit code: lp did run, so lpr is not asked although it
        // would have accepted the file.
        QTest::newRow("lp refuses: nothing else is tried")
            << true << true << true << false
            << QStringList { QStringLiteral("lp -d Desk 1 -o raw") }
            << QStringList { QStringLiteral("lp(file) failed (status 1): lp: refused") };
        // Status -1 stands for a tool that could not be started, and it is the case that lets the
        // next tool try.
        QTest::newRow("lp cannot start: lpr takes the file")
            << false << true << true << true
            << QStringList { QStringLiteral("lpr -P Desk 1 -o raw") }
            << QStringList { QStringLiteral("lp(file) failed (status -1): ") };
        // Shows the whole chain in order: the file through lp, the file through lpr, then standard
        // input. Each way leaves a log line of its own.
        QTest::newRow("no tool starts")
            << false << false << true << false << QStringList()
            << QStringList { QStringLiteral("lp(file) failed (status -1): "),
                   QStringLiteral("lpr(file) failed (status -1): "),
                   QStringLiteral("runShellStatusWithInput error: ") };
        // The label does reach lp here, yet the result is false, because the script exits with 1
        // after it has stored its input.
        QTest::newRow("no file: lp takes standard input")
            << true << true << false << false
            << QStringList { QStringLiteral("lp -d Desk 1 -o raw -") }
            << QStringList { QStringLiteral("ZPL write failed: ") };
    }

    void print_fallsBackOnlyWhenAToolCannotStart()
    {
        QFETCH(bool, lpStarts);
        QFETCH(bool, lprStarts);
        QFETCH(bool, fileWritten);
        QFETCH(bool, accepted);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, logged);
        // Both scripts append one line per call, so the file gives the order in which the tools
        // ran. The lp script looks at its fifth argument: after -d, the queue, -o and raw comes
        // either a file or a dash, and the dash means standard input.
        const QString record = m_dir.filePath(QStringLiteral("calls"));
        QFile::remove(record);
        // The two records outlive a row because the folder is shared, so old ones are removed
        // before each run.
        QFile::remove(record + QStringLiteral(".stdin"));
        // lp refuses a file and keeps what comes on standard input; lpr takes anything.
        const QString lp = QStringLiteral("echo \"lp $*\" >> '%1'; [ \"$5\" = - ] && "
                                          "{ cat > '%1.stdin'; exit 1; }; echo 'lp: refused' >&2; "
                                          "exit 1")
                               .arg(record);
        const QString lpr = QStringLiteral("echo \"lpr $*\" >> '%1'; exit 0").arg(record);
        auto tools = fakeTools(QStringLiteral("exit 0"), lp, lpr);
        // Nothing creates a file at this path, so starting it fails, unlike a script that runs and
        // exits with an error.
        if (!lpStarts)
            tools.lp = m_dir.filePath(QStringLiteral("missing-lp"));
        if (!lprStarts)
            tools.lpr = m_dir.filePath(QStringLiteral("missing-lpr"));
        // The parent folders do not exist either, so the job file cannot be opened for writing.
        if (!fileWritten)
            tools.jobDirectory = m_dir.filePath(QStringLiteral("no/such/folder"));
        startPlugin(tools);
        call(QStringLiteral("connectToPrinter"),
            map(QStringLiteral("printerName"), QStringLiteral("Desk 1")));
        const Answer answer = call(QStringLiteral("printZPL"),
            map(QStringLiteral("zplCommands"), QStringLiteral("^XA\n^FDJosé^FS")));
        QCOMPARE(answer.value, QVariant(accepted));

        QFile made(record);
        // A record that cannot be opened means no tool ran, which is the expected result when
        // neither can start.
        const QStringList lines = made.open(QIODevice::ReadOnly)
            ? QString::fromUtf8(made.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            : QStringList();
        // Has to come before the loop, which indexes lines by the positions of calls: a failed
        // comparison leaves the test here.
        QCOMPARE(lines.size(), calls.size());
        for (qsizetype i = 0; i < calls.size(); ++i)
            QVERIFY2(lines[i].startsWith(calls[i]), qPrintable(lines[i]));
        const QStringList written = m_capture->lines();
        for (const QString &line : logged)
            QVERIFY2(std::any_of(written.cbegin(), written.cend(),
                         [&line](const QString &l) { return l.startsWith(line); }),
                qPrintable(written.join(QLatin1Char('|'))));
        // What came on standard input is the same mended label a file would hold: the line feed
        // became CR LF, the missing ^XZ was added at the end, and the name is in UTF-8.
        if (!fileWritten) {
            QFile input(record + QStringLiteral(".stdin"));
            QVERIFY(input.open(QIODevice::ReadOnly));
            QCOMPARE(input.readAll(), QStringLiteral("^XA\r\n^FDJosé^FS^XZ").toUtf8());
        }
    }

    // The answer of lp names the job, which the desk follows from then on.
    void printJob_answersTheJobThatLpQueued()
    {
        // The queue's name has a digit of its own, so the id must come from the part after the
        // dash: "Desk_1-4711" gives 4711, not 1.
        auto tools = fakeTools(QStringLiteral("exit 0"),
            QStringLiteral("echo 'request id is Desk_1-4711 (1 file(s))'"));
        startPlugin(tools);
        const Answer answer = call(QStringLiteral("printJob"),
            QVariantMap { { QStringLiteral("printerName"), QStringLiteral("Desk_1") },
                { QStringLiteral("zplCommands"), QStringLiteral("^XA^XZ") } });
        const QVariantMap job = answer.value.toMap();
        QCOMPARE(job.value(QStringLiteral("accepted")), QVariant(true));
        QCOMPARE(job.value(QStringLiteral("jobId")).toInt(), 4711);
        QCOMPARE(job.value(QStringLiteral("printerName")).toString(), QStringLiteral("Desk_1"));
    }

    // A label no tool took comes back as a failed job with the tool's words, which the desk
    // logs: the app reads the answer as the host wrote it.
    void printJob_thatNoToolTook_saysWhy()
    {
        // The tool's words go to standard error, and the plugin puts them after its own "failed
        // (status 1)" text.
        startPlugin(
            fakeTools(QStringLiteral("exit 0"), QStringLiteral("echo 'lp: refused' >&2; exit 1")));
        // Arguments and answer both pass through the app's own types, so the test also fails if
        // app and plugin stop agreeing on the keys of the channel.
        const app::PrintRequest request { QStringLiteral("Desk_1"), QStringLiteral("^XA^XZ"),
            std::nullopt, QStringLiteral("Ana · TK-1") };
        const std::optional<app::PrintResult> result = app::PrintResult::fromAnswer(
            call(QStringLiteral("printJob"), request.toArguments()).value);
        QVERIFY(result);
        QVERIFY(!result->accepted());
        QCOMPARE(result->state, app::printerchannel::JobState::Aborted);
        // Nothing was queued, so there is no job number to follow, and 0 stands for that.
        QCOMPARE(result->jobId, 0);
        QCOMPARE(result->reason, QStringLiteral("lp(file) failed (status 1): lp: refused"));
    }

    // A job carries the name the app gives it, as one line CUPS takes: staff who look at the
    // queue see whose badge each job is. lpr, when lp cannot start, gets it too.
    void printJob_namesTheJob_data()
    {
        // arguments holds the first arguments the tool must get, one entry each. The rest of the
        // command line is not compared.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("lpStarts");
        QTest::addColumn<QStringList>("arguments");
        const QString named = QStringLiteral("José Álvarez · TKT-000014");
        QTest::newRow("a name and a ticket number")
            << named << true
            << QStringList { QStringLiteral("-d"), QStringLiteral("Desk_1"), QStringLiteral("-t"),
                   named };
        // lpr takes the queue with -P and the title with -T, where lp uses -d and -t.
        QTest::newRow("lpr, when lp cannot start")
            << named << false
            << QStringList { QStringLiteral("-P"), QStringLiteral("Desk_1"), QStringLiteral("-T"),
                   named };
        // A line feed, the Unicode line separator with a tab, and a bell with a trailing space are
        // mixed in. Each run between words becomes one space, and nothing is left at the end.
        QTest::newRow("breaks and controls are spaces")
            << QStringLiteral("Ana\nMaría\u2028\tLópez\u0007 ") << true
            << QStringList { QStringLiteral("-d"), QStringLiteral("Desk_1"), QStringLiteral("-t"),
                   QStringLiteral("Ana María López") };
        // 127 two-byte letters and a four-byte emoji that would pass 255 bytes.
        const QString longName = QString(127, QChar(0x00E9)) + QStringLiteral("🎪");
        // The letters take 127 times 2, or 254 bytes, and the emoji would bring them to 258. It is
        // dropped whole, and the one byte left over stays unused.
        QTest::newRow("at most 255 bytes, never half a character")
            << longName << true
            << QStringList { QStringLiteral("-d"), QStringLiteral("Desk_1"), QStringLiteral("-t"),
                   QString(127, QChar(0x00E9)) };
        // The third argument is already -o, which shows that the title option is left out and not
        // sent with an empty value.
        QTest::newRow("no name: CUPS names it")
            << QString() << true
            << QStringList { QStringLiteral("-d"), QStringLiteral("Desk_1"), QStringLiteral("-o") };
    }

    void printJob_namesTheJob()
    {
        QFETCH(QString, name);
        QFETCH(bool, lpStarts);
        QFETCH(QStringList, arguments);
        const QString record = m_dir.filePath(QStringLiteral("arguments"));
        QFile::remove(record);
        // Writes each argument on its own line, so a name with spaces stays one entry. A line
        // break left in a name would split it and shift the lines that follow.
        const QString keep
            = QStringLiteral("for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'").arg(record);
        auto tools = fakeTools(QStringLiteral("exit 0"), keep, keep);
        if (!lpStarts)
            tools.lp = m_dir.filePath(QStringLiteral("missing-lp"));
        startPlugin(tools);
        QVariantMap job { { QStringLiteral("printerName"), QStringLiteral("Desk_1") },
            { QStringLiteral("zplCommands"), QStringLiteral("^XA^XZ") } };
        // For the row without a name the key is absent from the call altogether.
        if (!name.isEmpty())
            job.insert(QStringLiteral("jobName"), name);
        QCOMPARE(
            call(QStringLiteral("printJob"), job).value.toMap().value(QStringLiteral("accepted")),
            QVariant(true));
        QFile made(record);
        QVERIFY(made.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(made.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(lines.mid(0, arguments.size()), arguments);
        // Checks the app's own function as well, since the rows above only see what arrived at the
        // tool.
        QVERIFY(app::printerchannel::jobTitle(name).toUtf8().size() <= 255);
    }

    // Builds the plugin directly, since startPlugin() would fill in jobDirectory and the plugin
    // would then not be left to make a folder under jobBase.
    void jobFolder_isTheRunsOwnAndGoesWithIt()
    {
        QTemporaryDir base;
        // What a run that was killed mid-print left: a process id that runs no more.
        QDir(base.path()).mkpath(QStringLiteral("kavrin-jobs-999999999/x"));
        // With a file beside the subfolder, the old folder is not empty, so it only goes if it is
        // removed with its contents.
        QFile leftover(base.filePath(QStringLiteral("kavrin-jobs-999999999/badge_x.zpl")));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        QString own;
        {
            // The inner block ends the plugin's life before the last check, which expects its
            // folder to be gone.
            host::PrinterTools tools;
            tools.jobBase = base.path();
            host::ZebraPrinterPlugin plugin(tools);
            // Nothing has been printed yet, so the old folder must have been removed while the
            // plugin was being constructed.
            QVERIFY(!QFileInfo::exists(base.filePath(QStringLiteral("kavrin-jobs-999999999"))));
            // The folder's name carries the process id followed by a further part. Exactly one may
            // exist for this process.
            const QStringList runs
                = QDir(base.path())
                      .entryList({ QStringLiteral("kavrin-jobs-%1-*")
                                         .arg(QCoreApplication::applicationPid()) },
                          QDir::Dirs);
            QCOMPARE(runs.size(), 1);
            own = base.filePath(runs.first());
            // Masks out everything but the group and other bits and expects none of them: only the
            // owner may enter the folder that holds attendees' labels.
            QCOMPARE(QFile::permissions(own)
                    & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                        | QFile::WriteOther | QFile::ExeOther),
                QFile::Permissions());
        }
        QVERIFY(!QFileInfo::exists(own));
    }

    void print_jobFileIsNewAndPrivate()
    {
        // The script notes the file's mode, its name and then its content, because the file is
        // gone when the call returns. With a one-word queue the fifth argument, after -d, Q, -o
        // and raw, is the file.
        const QString seen = m_dir.filePath(QStringLiteral("seen"));
        startPlugin(fakeTools(QStringLiteral("exit 0"),
            QStringLiteral("stat -c '%a' \"$5\" > '%1'; basename \"$5\" >> '%1';"
                           " cat \"$5\" >> '%1'")
                .arg(seen)));
        call(QStringLiteral("connectToPrinter"),
            map(QStringLiteral("printerName"), QStringLiteral("Q")));
        QCOMPARE(call(QStringLiteral("printZPL"),
                     map(QStringLiteral("zplCommands"), QStringLiteral("^XA\r^FDA^FS\r\n^XZ")))
                     .value,
            QVariant(true));
        QFile file(seen);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Mode 600 lets only the owner read and write the file.
        QCOMPARE(lines[0], QByteArray("600"));
        // The 36 characters are the length of a UUID without braces, 32 hex digits and 4 dashes,
        // here in capitals.
        QVERIFY(QRegularExpression(QStringLiteral("^badge_[0-9A-F-]{36}\\.zpl$"))
                    .match(QString::fromLatin1(lines[1]))
                    .hasMatch());
        // Joining from the third line on restores the content. The lone CR became CR LF, the CR LF
        // that was already there was not doubled, and the ^XZ at the end was not added a second
        // time.
        QCOMPARE(lines.mid(2).join('\n'), QByteArray("^XA\r\n^FDA^FS\r\n^XZ"));
        // Attendee names do not stay behind in the temporary folder.
        QCOMPARE(QDir(m_dir.path()).entryList({ QStringLiteral("badge_*") }), QStringList());
    }

    void endToEnd_throughRealCups_data()
    {
        QTest::addColumn<QString>("zpl");
        QTest::addColumn<QByteArray>("received");
        // Correct line endings, a closing ^XZ and even the line break after it must arrive byte
        // for byte.
        QTest::newRow("as sent") << QStringLiteral("^XA\r\n^CI28\r\n^FDZoë^FS\r\n^XZ\r\n")
                                 << QStringLiteral("^XA\r\n^CI28\r\n^FDZoë^FS\r\n^XZ\r\n").toUtf8();
        // Mixes a lone line feed and a lone CR; both become CR LF, and ^XZ follows the last field
        // without a line break of its own.
        QTest::newRow("end added, line endings mended") << QStringLiteral(
            "^XA\n^FDA^FS\r^FDB^FS") << QByteArray("^XA\r\n^FDA^FS\r\n^FDB^FS^XZ");
    }

    void endToEnd_throughRealCups()
    {
        QFETCH(QString, zpl);
        QFETCH(QByteArray, received);
        // Has to live to the end of the test, since the queue and the received jobs are read from
        // it. A reason that is not empty means that it could not be set up, and the test is
        // skipped.
        testsupport::CupsFixture cups;
        if (!cups.reason().isEmpty())
            QSKIP(qPrintable(cups.reason()));
        // Default tools replace the scripts from init(), so the calls reach real commands. Only
        // the job folder is still filled in by startPlugin().
        startPlugin(host::PrinterTools {});
        QCOMPARE(call(QStringLiteral("connectToPrinter"),
                     map(QStringLiteral("printerName"), cups.queue()))
                     .value,
            QVariant(true));
        QVERIFY(call(QStringLiteral("getAvailablePrinters"))
                    .value.toStringList()
                    .contains(cups.queue()));
        QCOMPARE(call(QStringLiteral("printZPL"), map(QStringLiteral("zplCommands"), zpl)).value,
            QVariant(true));
        // The answer true only means that the job was accepted. It is delivered later, so the test
        // polls for up to 30 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(cups.jobs().size(), 1, 30000);
        QCOMPARE(cups.jobs().first(), received);
    }
};

QTEST_MAIN(PrinterPluginTest)
#include "tst_printerplugin.moc"
