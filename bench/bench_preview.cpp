// How long the label preview takes to draw on the UI thread (release build): each label painted
// into a 320-pixel-wide image as the badge page shows it, and rendered at the printer's 203 dpi.
// Prints the medians per label.

#include "benchsupport.h"

#include "app/desk/kavrinservice.h"
#include "printing/labelpainter.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

using namespace kavrin::app;

// Draws four labels, all made from one guest, 51 times each in two ways on the calling thread,
// timing the two apart and writing one line of medians per label.
int main(int argc, char *argv[])
{
    // Drawing text with QPainter needs a QGuiApplication alive, so it comes before any label is
    // painted.
    QGuiApplication application(argc, argv);
    QTextStream out(stdout);
    TicketRegistrationList guest = benchsupport::registrations(1).first();
    guest.id = QStringLiteral("65f1c0de0000002a");
    guest.ticket = Ticket { QStringLiteral("t1"), QStringLiteral("VIP Pass"), std::nullopt };
    const QList<std::pair<QString, LabelLayout>> labels {
        { QStringLiteral("3 x 1.5"), KavrinService::badgeLabel(guest, BadgeLayout::size3x1_5) },
        { QStringLiteral("2 x 1"), KavrinService::badgeLabel(guest, BadgeLayout::size2x1) },
        { QStringLiteral("9 x 4"), KavrinService::badgeLabel(guest, BadgeLayout::size9x4) },
        { QStringLiteral("QR only"), KavrinService::qrOnlyLabel(guest) },
    };
    for (const auto &[name, label] : labels) {
        QList<double> previewMs, fullMs;
        for (int round = 0; round < 51; ++round) {
            // Multiplied before dividing: a label twice as wide as long gives 320 x 160, where
            // whole-number division first would give 0.
            QImage preview(320, 320 * label.labelLength / label.printWidth,
                QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds uninitialised pixels; clearing them stays outside the timing.
            preview.fill(Qt::transparent);
            QElapsedTimer clock;
            clock.start();
            {
                // The block ends the painter before the clock is read.
                QPainter painter(&preview);
                painter.setRenderHint(QPainter::Antialiasing);
                LabelPainter::paint(painter, label, QRectF(preview.rect()));
            }
            previewMs.append(clock.nsecsElapsed() / 1e6);
            clock.restart();
            // Unlike the preview, this time includes creating the returned image.
            const QImage full = LabelPainter::render(label);
            fullMs.append(clock.nsecsElapsed() / 1e6);
        }
        // Each arg fills the lowest marker left, so a name must not contain one.
        out << QStringLiteral("%1: preview %2 ms, at 203 dpi %3 ms\n")
                   .arg(name)
                   .arg(benchsupport::median(previewMs), 0, 'f', 2)
                   .arg(benchsupport::median(fullMs), 0, 'f', 2);
    }
    return 0;
}
