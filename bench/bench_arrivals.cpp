// The Arrivals page at a large venue: the event's registrations (100,000 by default) and as many
// prints from 20 desks, nineteen of them told of by the hub. Reports the memory the other desks'
// prints add, the time from opening the page to its first figures on screen, and the longest time
// the UI thread went without a turn while the page was opened and redrawn as prints came in.
//
// bench_arrivals [registrations]

#include "benchsupport.h"

#include "app/desk/printlogprovider.h"
#include "app/model/arrivals.h"
#include "app/screens/arrivals/arrivalsscreen.h"
#include "app/screens/common/navigator.h"
#include "app/state/stateregistry.h"

#include "support/signedindesk.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>

using namespace kavrin;

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("kavrin.*=false"));
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    constexpr int Desks = 20;
    QTextStream out(stdout);

    QTemporaryDir settings;
    testsupport::setUpDesk(settings);
    testsupport::SignedInDesk desk;
    if (!desk.start())
        return 1;
    desk.backend().setRegistrations(tools::DemoBackend::generateRegistrations(count));
    if (!desk.open(QSize(1280, 800))) {
        out << "the desk did not sign in\n";
        return 1;
    }
    auto &log = desk.registry().get<app::PrintLogProvider>();
    const app::RegistrationList list = *desk.registrations().registrationList();

    // A day of arrivals from eight to six, at twenty desks: this desk prints one in twenty.
    const QDateTime opened = QDateTime(QDate::currentDate(), QTime(8, 0)).toUTC();
    const qint64 before = benchsupport::residentKb();
    QList<app::PrintRecord> here;
    QList<app::HubPrint> others;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QDateTime at = opened.addSecs((i * 7919) % (10 * 3600));
        const int deskNumber = int(i % Desks);
        if (deskNumber == 0)
            here.append({ *list.at(i).id, log.eventId(), QStringLiteral("badge-3x1.5"),
                QStringLiteral("Zebra"), log.deskName(), at, app::PrintRecord::State::Printed, 0,
                {}, 0, app::PrintRecord::Source::Scan });
        else
            others.append(
                { log.eventId(), *list.at(i).id, QStringLiteral("desk-%1").arg(deskNumber),
                    QStringLiteral("Desk %1").arg(deskNumber), QStringLiteral("badge-3x1.5"),
                    app::PrintRecord::State::Printed, at, {}, app::PrintRecord::Source::Scan });
    }
    log.merge(others);
    others.clear();
    others.squeeze();
    // The cache's copy is written on the database's thread: let it finish.
    QTest::qWait(2000);
    const double addedMb = (benchsupport::residentKb() - before) / 1024.0;
    log.recordAll(here);
    QTest::qWait(500);

    // The figures alone, as the page's pool thread makes them.
    QElapsedTimer figuring;
    figuring.start();
    const app::Arrivals alone = app::Arrivals::of({ log.records(), log.otherDesks(), list,
        QDate::currentDate(), QDateTime::currentDateTimeUtc() });
    const double figuresMs = double(figuring.nsecsElapsed()) / 1e6;

    auto openGaps = std::make_unique<benchsupport::GapWatch>();
    QElapsedTimer clock;
    clock.start();
    auto *page = new app::ArrivalsScreen(desk.registry());
    QSignalSpy shown(page, &app::ArrivalsScreen::shownChanged);
    desk.navigator().push(page);
    shown.wait(30000);
    const double openMs = double(clock.nsecsElapsed()) / 1e6;
    const int arrived = page->shown() ? page->shown()->arrived(app::Arrivals::AllTypes) : 0;

    // The page drawn once more before the watch goes: its first paint is part of opening.
    QTest::qWait(200);
    const double openGapMs = openGaps->longestMs();
    openGaps.reset();

    // Prints as they come at a busy venue: each is drawn within the second.
    const benchsupport::GapWatch gaps;
    QList<double> redraws;
    QList<double> paints;
    for (int i = 0; i < 10; ++i) {
        const app::TicketRegistrationList &guest = list.at(i * 20);
        log.record({ *guest.id, log.eventId(), QStringLiteral("badge-3x1.5"),
            QStringLiteral("Zebra"), log.deskName(), QDateTime::currentDateTimeUtc(),
            app::PrintRecord::State::Printed, 0, {}, 0, app::PrintRecord::Source::Search });
        clock.restart();
        page->refreshNow();
        shown.wait(30000);
        redraws.append(double(clock.nsecsElapsed()) / 1e6);
        clock.restart();
        page->repaint();
        paints.append(double(clock.nsecsElapsed()) / 1e6);
        QTest::qWait(50);
    }
    const double gapMs = gaps.longestMs();

    out << QStringLiteral("%1 registrations, %2 arrived at %3 desks\n")
               .arg(count)
               .arg(arrived)
               .arg(Desks);
    out << QStringLiteral("other desks' prints held: %1 MB (goal <= 30)\n").arg(addedMb, 0, 'f', 1);
    out << QStringLiteral("the figures alone: %1 ms\n").arg(figuresMs, 0, 'f', 1);
    out << QStringLiteral("page open to figures: %1 ms (goal <= 300)\n").arg(openMs, 0, 'f', 1);
    out << QStringLiteral("new figures after a print: median %1 ms, made off the UI thread\n")
               .arg(benchsupport::median(redraws), 0, 'f', 1);
    out << QStringLiteral("one paint of the page: median %1 ms\n")
               .arg(benchsupport::median(paints), 0, 'f', 1);
    out << QStringLiteral("longest UI-thread gap while the page opened: %1 ms\n")
               .arg(openGapMs, 0, 'f', 1);
    out << QStringLiteral("longest UI-thread gap while it was redrawn: %1 ms (goal <= 16)\n")
               .arg(gapMs, 0, 'f', 1);
    return 0;
}
