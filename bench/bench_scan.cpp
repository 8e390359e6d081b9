// The scanner's two costs, each beside its bare reference in one run (release build):
// - per 1280 x 720 camera frame, reading the code the way the scanner does (luma plane of the
//   mapped frame, then ZXing, every format) against a bare ZXing ReadBarcode of the same grey
//   bytes asked for the same formats, for a QR code and for a Code 128;
// - from a detection to CUPS accepting the job (lookup, print flow, channel, plug-in, lp)
//   against a bare `lp -d QUEUE -o raw FILE` of the same label. Needs a running cupsd.
// Prints the medians and their ratios.

#include "benchsupport.h"

#include "app/clients/printer/zebraprinterservice.h"
#include "app/desk/kavrinservice.h"
#include "app/models/qrscannermodel.h"
#include "app/screens/qr_scanner/framedecoder.h"
#include "app/state/printerprovider.h"

#include "engine/binarymessenger.h"
#include "engine/pluginregistry.h"
#include "host/zebraprinterplugin.h"

#include "support/awaittask.h"
#include "support/barcodeimage.h"
#include "support/cupsfixture.h"
#include "support/hostprinter.h"
#include "support/printlog.h"
#include "support/stillcamera.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryFile>
#include <QTextStream>

#include <ZXing/ReadBarcode.h>

#include <algorithm>

using namespace kavrin;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLoggingCategory::setFilterRules(
        QStringLiteral("kavrin.*.debug=false\nkavrin.host.info=false"));
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 31;
    QTextStream out(stdout);

    const QString id = QStringLiteral("65f1c0de0000002a");
    const std::pair<const char *, QVideoFrame> frames[] = {
        { "QR code", testsupport::frameShowing(id) },
        { "Code 128",
            testsupport::frameShowingImage(
                testsupport::barcodeImage(id, ZXing::BarcodeFormat::Code128, 700, 160)) },
    };
    for (const auto &[name, frame] : frames) {
        QVideoFrame mapped = frame;
        mapped.map(QVideoFrame::ReadOnly);
        const QByteArray luma(reinterpret_cast<const char *>(mapped.bits(0)),
            qsizetype(mapped.bytesPerLine(0)) * mapped.height());
        const int stride = mapped.bytesPerLine(0);
        mapped.unmap();

        QList<double> scanner, bare;
        for (int i = 0; i < rounds; ++i) {
            QElapsedTimer clock;
            clock.start();
            if (app::FrameDecoder::decode(frame) != id) {
                out << "the scanner did not read the " << name << Qt::endl;
                return 1;
            }
            scanner.append(clock.nsecsElapsed() / 1e6);

            clock.restart();
            const ZXing::ImageView view(reinterpret_cast<const uint8_t *>(luma.constData()), 1280,
                720, ZXing::ImageFormat::Lum, stride);
            const ZXing::Result result = ZXing::ReadBarcode(
                view, ZXing::DecodeHints().setFormats(app::FrameDecoder::Formats));
            if (!result.isValid()) {
                out << "bare ZXing did not read the " << name << Qt::endl;
                return 1;
            }
            bare.append(clock.nsecsElapsed() / 1e6);
        }
        out << "frame with a " << name << ", rounds: " << rounds << Qt::endl;
        out << "scanner read median: " << benchsupport::median(scanner) << " ms" << Qt::endl;
        out << "bare ZXing median:   " << benchsupport::median(bare) << " ms" << Qt::endl;
        out << "ratio:               " << benchsupport::median(scanner) / benchsupport::median(bare)
            << Qt::endl;
    }

    testsupport::CupsFixture cups;
    if (!cups.reason().isEmpty()) {
        out << "print part skipped: " << cups.reason() << Qt::endl;
        return 0;
    }
    const testsupport::HostPrinter host;

    app::TicketRegistrationList guest;
    guest.id = id;
    guest.fullName = QStringLiteral("José Zoë");
    guest.formattedTicketNumber = QStringLiteral("TKT-0012");
    app::PrinterProvider printers(host.printer());
    printers.saveSetup(app::BadgeLayout::size3x1_5, cups.queue());
    testsupport::awaitTask(host.printer().connectToPrinter(cups.queue()));
    // Each round scans an attendee of its own: a second scan of one ticket asks before it prints.
    app::RegistrationList attendees;
    for (int i = 0; i < rounds; ++i) {
        app::TicketRegistrationList attendee = guest;
        attendee.id = id + QString::number(i);
        attendees.append(std::move(attendee));
    }
    testsupport::PrintLogFixture log(host.printer());
    app::QRScannerModel model(
        [attendees] { return attendees; }, printers, log.log, std::chrono::milliseconds(0));
    model.setContext(std::make_shared<benchsupport::QuietContext>());

    QTemporaryFile label;
    label.open();
    label.write(app::KavrinService::badgeZpl(guest, app::BadgeLayout::size3x1_5).toUtf8());
    label.flush();

    QList<double> scan, lp;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (!testsupport::awaitTask(model.processScannedData(id + QString::number(i)))) {
            out << "the scan did not print" << Qt::endl;
            return 1;
        }
        scan.append(clock.nsecsElapsed() / 1e6);

        clock.restart();
        QProcess bareLp;
        bareLp.start(QStringLiteral("/usr/bin/lp"),
            { QStringLiteral("-d"), cups.queue(), QStringLiteral("-o"), QStringLiteral("raw"),
                label.fileName() });
        bareLp.waitForFinished();
        if (bareLp.exitCode() != 0) {
            out << "bare lp failed" << Qt::endl;
            return 1;
        }
        lp.append(clock.nsecsElapsed() / 1e6);
    }
    out << "print, rounds: " << rounds << Qt::endl;
    out << "detection to CUPS median: " << benchsupport::median(scan) << " ms" << Qt::endl;
    out << "bare lp median:           " << benchsupport::median(lp) << " ms" << Qt::endl;
    out << "ratio:                    " << benchsupport::median(scan) / benchsupport::median(lp)
        << Qt::endl;
    return 0;
}
