// A desk joining a venue hub that holds 100,000 retained prints of its event (25,000 from each
// of four desks, published beforehand by a child process): how long until its print log has
// merged them all, the longest UI-thread gap meanwhile, and how much more memory it held at
// its peak than at rest. Then a print at desk A until desk B's guard knows it, on loopback:
// the median of 30; and the same through a bridge to a second hall's hub. Needs mosquitto
// (scripts/setup-deps installs it).
//
//   bench_hub [records]
//   bench_hub join URL records   (only the merge, from a hub that "bench_hub seed URL records"
//   filled)

#include "benchsupport.h"

#include "app/clients/hub/hubclient.h"
#include "app/clients/printer/zebraprinterservice.h"
#include "app/database/databaseservice.h"
#include "app/desk/printlogprovider.h"
#include "app/desk/venuehub.h"
#include "app/state/sessionprovider.h"

#include "support/awaittask.h"
#include "support/mosquittofixture.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kavrin::app;
using namespace std::chrono_literals;

namespace {

const QString Event = QStringLiteral("evt-bench-hub");

// The child: four desks' worth of retained prints, each acknowledged by the broker.
int seed(const QString &url, int records)
{
    const int desks = 4;
    int acknowledged = 0;
    const HubLibrary library;
    std::vector<std::unique_ptr<HubClient>> clients;
    for (int d = 0; d < desks; ++d) {
        HubSettings settings;
        settings.url = QUrl(url);
        settings.deskId = QStringLiteral("seed-%1").arg(d);
        settings.deskName = QStringLiteral("Desk %1").arg(QChar(u'A' + d));
        clients.push_back(std::make_unique<HubClient>(library, settings, Event));
        QObject::connect(
            clients.back().get(), &HubClient::acknowledged, [&acknowledged] { ++acknowledged; });
    }
    for (const auto &client : clients) {
        if (!QTest::qWaitFor([&] { return client->state() == HubClient::State::Connected; }, 10000))
            return 1;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < records; ++i) {
        const int d = i % desks;
        HubPrint print { Event, QString::number(i, 16), QStringLiteral("seed-%1").arg(d),
            QStringLiteral("Desk %1").arg(QChar(u'A' + d)), QStringLiteral("badge-3x1.5"),
            PrintRecord::State::Printed, now.addMSecs(-i) };
        while (!clients[d]->publish(print))
            QTest::qWait(1);
        if (i % 1000 == 999)
            QCoreApplication::processEvents();
    }
    return QTest::qWaitFor([&] { return acknowledged == records; }, 120000) ? 0 : 1;
}

struct Desk
{
    explicit Desk(const QString &path)
        : database([path] { return path; })
    {
        testsupport::awaitTask(database.initialize());
        session.setEventId(Event);
    }
    void join(const QString &url, const QString &name)
    {
        HubSettings settings;
        settings.url = QUrl(url);
        settings.deskId = QStringLiteral("bench-") + name;
        settings.deskName = name;
        hub = std::make_unique<VenueHub>(database, session, log, library, settings);
    }
    HubLibrary library;
    DatabaseService database;
    SessionProvider session;
    ZebraPrinterService hostless { nullptr };
    PrintLogProvider log { database, hostless, session, QStringLiteral("Bench") };
    std::unique_ptr<VenueHub> hub;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QStandardPaths::setTestModeEnabled(true);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 4 && arguments[1] == QLatin1String("seed"))
        return seed(arguments[2], arguments[3].toInt());
    // "join URL records": only the merge, from a hub a "seed" run filled, for a profiler.
    const bool joinOnly = arguments.size() == 4 && arguments[1] == QLatin1String("join");
    const int records
        = joinOnly ? arguments[3].toInt() : (arguments.size() > 1 ? arguments[1].toInt() : 100000);
    QTextStream out(stdout);

    std::optional<testsupport::MosquittoFixture> broker;
    QString url = joinOnly ? arguments[2] : QString();
    QElapsedTimer clock;
    if (!joinOnly) {
        broker.emplace();
        if (!broker->reason().isEmpty()) {
            out << "skipped: " << broker->reason() << Qt::endl;
            return 0;
        }
        url = broker->url();
        clock.start();
        if (QProcess::execute(application.applicationFilePath(),
                { QStringLiteral("seed"), url, QString::number(records) })
            != 0) {
            out << "seeding the hub failed" << Qt::endl;
            return 1;
        }
        out << "seeded " << records << " retained prints in " << clock.elapsed() << " ms"
            << Qt::endl;
    }

    QTemporaryDir dir;
    auto b = std::make_unique<Desk>(dir.filePath(QStringLiteral("b.db")));
    if (!QTest::qWaitFor([&] { return b->log.isLoaded(); }, 10000))
        return 1;
    const qint64 atRest = benchsupport::residentKb();
    const QDate today = QDate::currentDate();
    double gap = 0;
    {
        const benchsupport::GapWatch watch;
        clock.restart();
        b->join(url, QStringLiteral("B"));
        // An event loop that runs on, as a desk's does: qWaitFor would nap 10 ms a round, and
        // the watch would measure its naps.
        while (b->log.badgesPrintedAtAllDesksOn(today) < records && clock.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (b->log.badgesPrintedAtAllDesksOn(today) < records)
            out << "not all prints arrived" << Qt::endl;
        gap = watch.longestMs();
    }
    const double merged = clock.nsecsElapsed() / 1e6;
    const qint64 peak = benchsupport::peakResidentKb();
    // A fair's million: at most 15 s.
    const bool fair = records > 100000;
    out << "merged " << b->log.badgesPrintedAtAllDesksOn(today) << " of " << records << " in "
        << merged << " ms (goal: at most " << (fair ? 15000 : 3000) << ")" << Qt::endl;
    out << "longest UI-thread gap while merging: " << gap << " ms (goal: under 16)" << Qt::endl;
    out << "memory above the desk at rest: " << (peak - atRest) / 1024.0 << " MB at the peak"
        << (fair ? "" : " (goal: at most 40)") << Qt::endl;
    if (joinOnly)
        return 0;

    Desk a(dir.filePath(QStringLiteral("a.db")));
    a.join(url, QStringLiteral("A"));
    if (!QTest::qWaitFor([&] { return a.hub->state() == HubClient::State::Connected; }, 10000))
        return 1;
    // Wakes the waits below should a print never arrive.
    QTimer tick;
    tick.start(50);
    // 30 prints at desk A, each until `to`'s guard knows it: the median, in ms.
    const auto reach = [&a, &clock](Desk &to, const QString &prefix) {
        QList<double> latencies;
        for (int i = 0; i < 30; ++i) {
            const QString id = prefix + QString::number(i);
            PrintRecord print;
            print.registrationId = id;
            print.eventId = Event;
            print.kind = QStringLiteral("badge-3x1.5");
            print.printer = QStringLiteral("Q");
            print.printedAt = QDateTime::currentDateTimeUtc();
            clock.restart();
            a.log.record(print);
            // Woken by the hub's queued call itself: qWaitFor would add its own 10 ms naps.
            while (!to.log.summaryOf(id) && clock.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            latencies.append(clock.nsecsElapsed() / 1e6);
            QTest::qWait(5);
        }
        return benchsupport::median(latencies);
    };
    const double nearby = reach(*b, QStringLiteral("latency-"));
    out << "a print at desk A known to desk B's guard, median of 30: " << nearby
        << " ms (goal: at most 50)" << Qt::endl;

    // A second hall: its own hub, joined to the first by a mosquitto bridge, and desk C on it.
    testsupport::MosquittoOptions bridged;
    bridged.bridgeTo = broker->port();
    testsupport::MosquittoFixture hallB(bridged);
    if (!hallB.reason().isEmpty()) {
        out << "second hall skipped: " << hallB.reason() << Qt::endl;
        return 0;
    }
    Desk c(dir.filePath(QStringLiteral("c.db")));
    if (!QTest::qWaitFor([&] { return c.log.isLoaded(); }, 10000))
        return 1;
    clock.restart();
    c.join(hallB.url(), QStringLiteral("C"));
    // Every retained print of hall A comes over the bridge first.
    while (c.log.badgesPrintedAtAllDesksOn(today) < records + 30 && clock.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    out << "desk C in the second hall knew hall A's " << c.log.badgesPrintedAtAllDesksOn(today)
        << " prints in " << clock.elapsed() << " ms" << Qt::endl;
    const double bridgedMs = reach(c, QStringLiteral("bridged-"));
    out << "a print in hall A known to hall B's guard through the bridge, median of 30: "
        << bridgedMs << " ms (goal: at most 100)" << Qt::endl;
    return 0;
}
