// A designed badge at the desk (release build): the preview drawn again after each edit, as
// the Badge Design page does it (the layout of the design, then the label painted into the
// preview's 680 x 510 pixels), and a 4,000 x 4,000 PNG logo made ready for the printer on a pool
// thread (decoded, kept at a logo's size, laid on the badge and dithered into its ^GF graphic),
// with the longest UI-thread gap meanwhile. Prints the medians, the worst and the goals.

#include "benchsupport.h"

#include "app/core/utils/backgroundtask.h"
#include "printing/badgedesign.h"
#include "printing/labelpainter.h"
#include "printing/logoimport.h"
#include "printing/zplgenerator.h"

#include "support/awaittask.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

using namespace kavrin::app;

namespace {

// An event's logo drawn at `side` pixels: a gradient mark and a word on a clear ground.
QByteArray logoPng(int side)
{
    QImage logo(side, side, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient blue(0, 0, side, side);
    blue.setColorAt(0, QColor(0x1E88E5));
    blue.setColorAt(1, QColor(0x0D47A1));
    painter.setBrush(blue);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(
        QRectF(side * 0.05, side * 0.05, side * 0.9, side * 0.6), side / 10.0, side / 10.0);
    QFont font;
    font.setPixelSize(side / 6);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x0D47A1));
    painter.drawText(
        QRectF(0, side * 0.7, side, side * 0.3), Qt::AlignCenter, QStringLiteral("NORDCON"));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QTextStream out(stdout);
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 60;
    const BadgeFields fields { QStringLiteral("Maximiliane"),
        QStringLiteral("Maximiliane Konstantinopoulou-Vandenberghe"),
        QStringLiteral("Head of Research"), QStringLiteral("Nordlicht Analytics GmbH"),
        QStringLiteral("Speaker"), QStringLiteral("TKT-000042"),
        QStringLiteral("65f1c0de0000002a") };

    BadgeDesign design = BadgeDesign::starting(
        { QStringLiteral("Speaker"), QStringLiteral("Staff"), QStringLiteral("VIP") });
    const LogoImport::Prepared logo = LogoImport::fromBytes(logoPng(800));
    design.setLogo(logo.png, logo.image);
    design.fields.append({ BadgeDesign::Field::TicketType, BadgeDesign::Size::Small });

    // Each edit is another look: a colour, a size, an alignment, a resolution.
    QList<double> redraw;
    QImage preview(680, 510, QImage::Format_ARGB32_Premultiplied);
    for (int round = 0; round < rounds; ++round) {
        switch (round % 4) {
        case 0:
            design.bands[0].color = BadgeDesign::palette().at(round % 10);
            break;
        case 1:
            design.fields[1].size = BadgeDesign::Size(round % 3);
            break;
        case 2:
            design.align = LabelText::Align(round % 3);
            break;
        case 3:
            design.dotsPerInch = round % 8 == 3 ? 300 : 203;
            break;
        }
        QElapsedTimer clock;
        clock.start();
        const LabelLayout label = design.layout(fields);
        preview.fill(Qt::transparent);
        {
            QPainter painter(&preview);
            painter.setRenderHint(QPainter::Antialiasing);
            LabelPainter::paint(painter, label, QRectF(preview.rect()));
        }
        redraw.append(clock.nsecsElapsed() / 1e6);
    }
    out << QStringLiteral("preview redrawn after an edit: median %1 ms, worst %2 ms (goal <= 16)\n")
               .arg(benchsupport::median(redraw), 0, 'f', 2)
               .arg(*std::max_element(redraw.cbegin(), redraw.cend()), 0, 'f', 2);

    // What each print of a designed badge costs before it leaves the desk: its label, its ZPL
    // and the map that crosses the printer channel.
    {
        QList<double> layoutMs, zplMs, mapMs;
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer clock;
            clock.start();
            const LabelLayout label = design.layout(fields);
            layoutMs.append(clock.nsecsElapsed() / 1e6);
            clock.restart();
            const QString zpl = ZPLGenerator::zpl(label);
            zplMs.append(clock.nsecsElapsed() / 1e6);
            clock.restart();
            const QVariantMap map = label.toVariant();
            mapMs.append(clock.nsecsElapsed() / 1e6);
        }
        out << QStringLiteral("each print: label %1 ms, ZPL %2 ms, channel map %3 ms (medians)\n")
                   .arg(benchsupport::median(layoutMs), 0, 'f', 2)
                   .arg(benchsupport::median(zplMs), 0, 'f', 2)
                   .arg(benchsupport::median(mapMs), 0, 'f', 2);
    }

    // The large logo, as staff choose it from a file: off the UI thread.
    const QByteArray large = logoPng(4000);
    QList<double> prepared;
    double longestGap = 0;
    for (int round = 0; round < 5; ++round) {
        const benchsupport::GapWatch watch;
        QElapsedTimer clock;
        clock.start();
        std::function<QString()> work = [&large, &fields, design]() mutable {
            const LogoImport::Prepared prepared = LogoImport::fromBytes(large);
            design.setLogo(prepared.png, prepared.image);
            return ZPLGenerator::zpl(design.layout(fields));
        };
        const QString zpl = testsupport::awaitTask(inBackground(std::move(work)));
        prepared.append(clock.nsecsElapsed() / 1e6);
        longestGap = std::max(longestGap, watch.longestMs());
        if (!zpl.contains(QStringLiteral(":Z64:"))) {
            out << "the logo did not reach the label" << Qt::endl;
            return 1;
        }
    }
    out << QStringLiteral("4000 x 4000 PNG logo to the label's ZPL: median %1 ms, worst %2 ms "
                          "(goal <= 150), longest UI-thread gap %3 ms\n")
               .arg(benchsupport::median(prepared), 0, 'f', 1)
               .arg(*std::max_element(prepared.cbegin(), prepared.cend()), 0, 'f', 1)
               .arg(longestGap, 0, 'f', 1);
    const QString zpl = ZPLGenerator::zpl(design.layout(fields));
    out << QStringLiteral("ZPL of a badge with its logo and band: %1 bytes (goal <= 16384)\n")
               .arg(zpl.toUtf8().size());
    return 0;
}
