// A desk's day, compressed: the whole desk (the program's window, offscreen) against the demo
// backend with 10,000 registrations, in a process of its own, and the virtual label printer
// behind CUPS. Over 20 minutes: 2,000 handheld scans that print (every 25th a ticket scanned
// before, whose reprint question is answered), participants fetched every second and the whole
// list every 30 s, 200 searches each opening a badge page and closing it, the kiosk entered and
// left 50 times, and the backend gone for 30 s every 5 minutes. Every 10 s it samples resident
// memory, threads, open file descriptors and live QObjects, prints them, and draws them in
// bench_soak.png beside bench_soak.csv in the output folder.
//
// Goal: from the 2-minute sample on, resident memory grows by at most 10 MB, and threads, file
// descriptors and objects end where they were then.
//
//   bench_soak [MINUTES] [OUTPUT_DIR]        (default: 20 .)
// Shorter runs scale every count down with the time; a desk that falls behind runs longer.

#include "benchsupport.h"

#include "app/core/session/sharedutils.h"
#include "app/core/utils/detachedtask.h"
#include "app/desk/desk.h"
#include "app/myapp.h"
#include "app/screens/badge_display/badgedisplayscreen.h"
#include "app/screens/common/navigator.h"
#include "app/screens/home_screen/homescreen.h"
#include "app/screens/kiosk/kioskscreen.h"
#include "app/screens/qr_scanner/qrscannerscreen.h"
#include "app/screens/ticket_search/ticketsearchscreen.h"
#include "app/state/printerprovider.h"
#include "app/state/sessionprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"
#include "tools/demobackend/demobackend.h"

#include "support/awaittask.h"
#include "support/backendsettings.h"
#include "support/cupsfixture.h"
#include "support/deskenvironment.h"
#include "support/handheldscanner.h"
#include "support/hostprinter.h"
#include "support/stillcamera.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListView>
#include <QLoggingCategory>
#include <QMap>
#include <QMutex>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextStream>

#include <atomic>

#include <malloc.h>

using namespace kavrin;
using namespace kavrin::app;
using namespace std::chrono_literals;

// Qt's hooks for tools that follow objects: each QObject made and gone is told to them.
extern quintptr qtHookData[];

namespace {

std::atomic<qint64> liveObjects { 0 };
// With KAVRIN_SOAK_OBJECTS set, every live object, to tell by class what piles up.
const bool followEach = qEnvironmentVariableIsSet("KAVRIN_SOAK_OBJECTS");
QMutex liveMutex;
QSet<QObject *> *live = new QSet<QObject *>;

void objectAdded(QObject *object)
{
    liveObjects.fetch_add(1, std::memory_order_relaxed);
    if (followEach) {
        QMutexLocker lock(&liveMutex);
        live->insert(object);
    }
}

void objectRemoved(QObject *object)
{
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
    if (followEach) {
        QMutexLocker lock(&liveMutex);
        live->remove(object);
    }
}

// The classes of the live objects made on this thread, with how many of each.
QMap<QString, int> liveByClass()
{
    QMap<QString, int> counts;
    QMutexLocker lock(&liveMutex);
    for (QObject *object : std::as_const(*live)) {
        if (object->thread() == QThread::currentThread())
            ++counts[QString::fromLatin1(object->metaObject()->className())];
    }
    return counts;
}

void countObjects()
{
    constexpr int AddQObject = 3;
    constexpr int RemoveQObject = 4;
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);
}

struct Sample
{
    double minute = 0;
    double residentMb = 0;
    double heapMb = 0; // what the program holds of what it allocated: resident less the
                       // allocator's free pages, the libraries and the code
    qint64 threads = 0;
    qint64 files = 0;
    qint64 objects = 0;
};

double heapInUseMb()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

Sample sampleNow(double minute)
{
    return { minute, double(benchsupport::residentKb()) / 1024.0, heapInUseMb(),
        benchsupport::statusKb("Threads:"),
        qint64(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size()),
        liveObjects.load() };
}

// Memory above, the three counts below, over the run's minutes.
void plot(const QList<Sample> &samples, const QString &path)
{
    const QSize size(1200, 800);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double lastMinute = std::max(1.0, samples.last().minute);
    struct Series
    {
        QString name;
        QColor color;
        std::function<double(const Sample &)> value;
    };
    const auto panel = [&](QRect area, const QString &title, const QList<Series> &series) {
        double top = 1;
        for (const Series &s : series)
            for (const Sample &sample : samples)
                top = std::max(top, s.value(sample));
        top *= 1.15;
        p.setPen(QColor(0xd0, 0xd5, 0xdd));
        p.drawRect(area);
        for (int i = 1; i < 5; ++i) {
            const int y = area.bottom() - area.height() * i / 5;
            p.drawLine(area.left(), y, area.right(), y);
        }
        p.setPen(Qt::black);
        p.drawText(area.left(), area.top() - 8, title);
        for (int i = 0; i <= 5; ++i) {
            const int y = area.bottom() - area.height() * i / 5;
            p.drawText(QRect(area.left() - 70, y - 10, 62, 20), Qt::AlignRight | Qt::AlignVCenter,
                QString::number(top * i / 5, 'f', top < 50 ? 1 : 0));
        }
        for (int m = 0; m <= int(lastMinute); m += std::max(1, int(lastMinute / 10))) {
            const int x = area.left() + int(area.width() * m / lastMinute);
            p.drawText(QRect(x - 30, area.bottom() + 4, 60, 20), Qt::AlignCenter,
                QStringLiteral("%1 min").arg(m));
        }
        int legend = area.left() + 10;
        for (const Series &s : series) {
            QPolygonF line;
            for (const Sample &sample : samples)
                line << QPointF(area.left() + area.width() * sample.minute / lastMinute,
                    area.bottom() - area.height() * s.value(sample) / top);
            p.setPen(QPen(s.color, 2));
            p.drawPolyline(line);
            p.drawText(legend, area.top() + 20, s.name);
            legend += 30 + p.fontMetrics().horizontalAdvance(s.name);
        }
    };
    panel(QRect(90, 40, 1080, 320), QStringLiteral("Resident memory (MB)"),
        { { QStringLiteral("resident MB"), QColor(0x25, 0x63, 0xeb),
              [](const Sample &s) { return s.residentMb; } },
            { QStringLiteral("heap in use MB"), QColor(0xea, 0x58, 0x0c),
                [](const Sample &s) { return s.heapMb; } } });
    panel(QRect(90, 440, 1080, 320), QStringLiteral("Threads, file descriptors, QObjects / 100"),
        { { QStringLiteral("threads"), QColor(0xdc, 0x26, 0x26),
              [](const Sample &s) { return double(s.threads); } },
            { QStringLiteral("file descriptors"), QColor(0x16, 0xa3, 0x4a),
                [](const Sample &s) { return double(s.files); } },
            { QStringLiteral("QObjects / 100"), QColor(0x93, 0x33, 0xea),
                [](const Sample &s) { return double(s.objects) / 100.0; } } });
    p.end();
    image.save(path);
}

// The event backend, in a process of its own on one port for the whole run, so it can go away
// and come back where the desk expects it.
class Backend
{
public:
    Backend(QString registrations, quint16 port)
        : m_registrations(std::move(registrations))
        , m_port(port)
    { }
    ~Backend() { stop(); }

    bool start()
    {
        m_process.start(
            QCoreApplication::applicationDirPath() + QStringLiteral("/kavrin-demo-backend"),
            { QStringLiteral("--port"), QString::number(m_port), QStringLiteral("--registrations"),
                m_registrations });
        return m_process.waitForReadyRead(60000);
    }
    void stop()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    bool running() const { return m_process.state() == QProcess::Running; }

private:
    QString m_registrations;
    quint16 m_port;
    QProcess m_process;
};

QWidget *shownDialog(const char *name)
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name) && widget->isVisible())
            return widget;
    return nullptr;
}

// Runs the event loop until `done`, or `limit` has passed; false then. Objects let go of with
// deleteLater go as they would under the program's event loop (a bare processEvents() outside
// exec() keeps them).
bool waitFor(const std::function<bool()> &done, std::chrono::milliseconds limit = 10s)
{
    return QTest::qWaitFor(done, int(limit.count()));
}

void idle(std::chrono::milliseconds time)
{
    QTest::qWait(int(time.count()));
}

} // namespace

int main(int argc, char *argv[])
{
    countObjects();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\nkavrin.*=false"));
    const double minutes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toDouble() : 20;
    const QDir output(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("."));
    const double scale = minutes / 20.0;
    const int scans = std::max(1, int(2000 * scale));
    const int searches = std::max(1, int(200 * scale));
    const int kiosks = std::max(1, int(50 * scale));
    QTextStream out(stdout);

    testsupport::CupsFixture cups;
    if (!cups.reason().isEmpty()) {
        out << "skipped: " << cups.reason() << Qt::endl;
        return 0;
    }
    const testsupport::HostPrinter host;
    QTemporaryDir settings;
    testsupport::setUpDesk(settings);

    QTemporaryDir data;
    const QString registrationsFile = data.filePath(QStringLiteral("registrations.json"));
    const QJsonArray registrations = tools::DemoBackend::generateRegistrations(10000);
    {
        QFile file(registrationsFile);
        file.open(QIODevice::WriteOnly);
        file.write(QJsonDocument(registrations).toJson(QJsonDocument::Compact));
    }
    quint16 port = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        port = probe.serverPort();
    }
    Backend backend(registrationsFile, port);
    if (!backend.start()) {
        out << "the demo backend did not start" << Qt::endl;
        return 1;
    }
    QStringList ids;
    QStringList names;
    for (const QJsonValue &value : registrations) {
        ids.append(value.toObject().value(QStringLiteral("_id")).toString());
        names.append(value.toObject().value(QStringLiteral("fullName")).toString());
    }

    // The desk as staff leave it running: signed in, the list loaded, the label printer set up,
    // the participants fetched every second in the background.
    MyApp::Options options { { 10ms, 10ms } };
    options.sync = BackgroundSync::Intervals { 1s, 0ms, 5min };
    const AppSettings deskSettings
        = testsupport::settingsFor(QStringLiteral("http://127.0.0.1:%1").arg(port));
    auto window
        = std::make_unique<MyApp>(testsupport::newDesk(deskSettings, &host.messenger()), options);
    window->resize(1280, 800);
    window->show();
    StateRegistry &registry = window->registry();
    Navigator &navigator = window->navigator();
    const QString eventId = QStringLiteral("evt-demo-2026");
    SharedUtils::setString(eventId);
    registry.get<SessionProvider>().setEventId(eventId);
    auto &provider = registry.get<TicketRegistrationProvider>();
    testsupport::awaitTask(provider.fetchTicketRegistrationData({}), 120000);
    registry.get<PrinterProvider>().saveSetup(BadgeLayout::size3x1_5, cups.queue());
    navigator.replaceAll(new HomeScreen(registry));

    const QMap<QString, int> before = followEach ? liveByClass() : QMap<QString, int>();
    const qint64 runMs = qint64(minutes * 60000);
    QElapsedTimer clock;
    clock.start();
    QList<Sample> samples { sampleNow(0) };
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        samples.append(sampleNow(double(clock.elapsed()) / 60000.0));
        const Sample &s = samples.last();
        out << QString::asprintf(
            "%6.2f min  %7.1f MB (heap %6.1f MB)  %3lld threads  %3lld fds  %7lld objects",
            s.minute, s.residentMb, s.heapMb, s.threads, s.files, s.objects);
        if (followEach)
            out << "  " << liveByClass().value(QStringLiteral("QSingleShotTimer"))
                << " single-shot timers";
        out << Qt::endl;
    });
    sampler.start(10s);
    // The whole list every 30 s, quiet, as the background sync fetches it.
    QTimer wholeList;
    QObject::connect(&wholeList, &QTimer::timeout, [&] {
        startDetached(
            provider.fetchTicketRegistrationData({}, TicketRegistrationProvider::Notices::Quiet),
            QStringLiteral("Whole list"));
    });
    wholeList.start(30s);
    // The venue's Wi-Fi: the backend gone for 30 s every 5 minutes.
    QTimer outage;
    QObject::connect(&outage, &QTimer::timeout, [&] {
        backend.stop();
        QTimer::singleShot(30s, [&] { backend.start(); });
    });
    outage.start(5min);

    // A round every 12 s: the scanner opened for its twenty scans, then two searches, and every
    // other round the kiosk.
    const int rounds = std::max(1, int(100 * scale));
    int scanned = 0, searched = 0, kiosked = 0, reprints = 0, failed = 0;
    const auto scanOne = [&](QRScannerScreen *scanner, int n) {
        const bool again = n % 25 == 24;
        const QString code = ids[again ? (n - 10) % ids.size() : n % ids.size()];
        testsupport::typeCode(window.get(), code);
        if (again) {
            QWidget *asked = nullptr;
            if (waitFor([&] { return (asked = shownDialog("scanErrorDialog")) != nullptr; }, 5s)) {
                // Every other reprint question is answered with a reprint.
                auto *button = asked->findChild<QPushButton *>(QStringLiteral("secondaryButton"));
                if (button && reprints % 2 == 0)
                    button->click();
                else
                    asked->close();
                ++reprints;
                QApplication::setActiveWindow(window.get());
            }
        }
        if (!waitFor([&] { return !scanner->model().isProcessing(); }))
            ++failed;
    };
    // Every count is done even when the desk falls behind the clock: the day then runs longer.
    for (int round = 0; round < rounds; ++round) {
        const qint64 roundEnd = runMs * (round + 1) / rounds;
        // This round's scans.
        const int scanTo = scans * (round + 1) / rounds;
        if (scanned < scanTo) {
            QRScannerScreen::Options scanning;
            scanning.pause = 60ms;
            scanning.burstGap = 40;
            scanning.camera = [] {
                return std::make_unique<testsupport::StillCamera>(
                    QStringLiteral("No camera was found on this computer."));
            };
            auto *scanner = new QRScannerScreen(registry, scanning);
            navigator.push(scanner);
            waitFor([&] { return scanner->isVisible(); });
            while (scanned < scanTo)
                scanOne(scanner, scanned++);
            navigator.pop();
        }
        const int searchTo = searches * (round + 1) / rounds;
        while (searched < searchTo) {
            auto *search = new TicketSearchScreen(registry, 0ms);
            navigator.push(search);
            auto *field = search->findChild<QLineEdit *>(QStringLiteral("searchLineEdit"));
            const QString name = names[(searched * 37) % names.size()];
            field->setFocus();
            // Typed as an input method would: names are not all keys of a keyboard.
            field->setText(name.left(5));
            if (!waitFor([&] { return search->model().rowCount() > 0; }))
                out << "no result for " << name.left(5) << Qt::endl;
            auto *list = search->findChild<QListView *>(QStringLiteral("resultsListView"));
            if (list && search->model().rowCount() > 0) {
                list->setFocus();
                list->setCurrentIndex(search->model().index(0));
                QTest::keyClick(list, Qt::Key_Return);
                if (!waitFor([&] { return qobject_cast<BadgeDisplayScreen *>(navigator.top()); }))
                    out << "no badge page for " << name.left(5) << Qt::endl;
                else {
                    // Offscreen, a closed reprint question can stay the active window, which a
                    // window manager would hand back; shortcuts go to the active window.
                    QApplication::setActiveWindow(window.get());
                    waitFor([&] { return QApplication::activeWindow() == window.get(); });
                    idle(50ms);
                    QTest::keyClick(navigator.top(), Qt::Key_Escape);
                    waitFor([&] { return navigator.top() == search; });
                }
            }
            navigator.pop();
            ++searched;
        }
        const int kioskTo = kiosks * (round + 1) / rounds;
        while (kiosked < kioskTo) {
            KioskScreen::Options kiosk;
            kiosk.camera = [] {
                return std::make_unique<testsupport::StillCamera>(
                    QStringLiteral("No camera was found on this computer."));
            };
            navigator.push(new KioskScreen(registry, QStringLiteral("2468"), kiosk));
            idle(200ms);
            navigator.pop();
            ++kiosked;
        }
        if (navigator.depth() != 1) {
            out << "round " << round << " left " << navigator.top()->objectName() << " over "
                << navigator.depth() - 1 << " pages";
            while (navigator.depth() > 1) {
                out << ' ' << navigator.top()->objectName();
                navigator.pop();
            }
            out << Qt::endl;
            while (navigator.depth() > 1)
                navigator.pop();
        }
        idle(std::chrono::milliseconds(std::max<qint64>(0, roundEnd - clock.elapsed())));
    }
    idle(std::chrono::milliseconds(std::max<qint64>(0, runMs - clock.elapsed())));
    sampler.stop();
    wholeList.stop();
    outage.stop();
    samples.append(sampleNow(double(clock.elapsed()) / 60000.0));

    if (followEach) {
        const QMap<QString, int> now = liveByClass();
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            if (it.value() > before.value(it.key()) + 2)
                out << "  " << it.key() << ' ' << before.value(it.key()) << " -> " << it.value()
                    << Qt::endl;
        }
    }
    // The level after the first two minutes, and how far the rest went from it.
    const auto settled = std::find_if(samples.cbegin(), samples.cend(),
        [&](const Sample &s) { return s.minute >= std::min(2.0, minutes / 10); });
    const Sample base = settled != samples.cend() ? *settled : samples.first();
    const auto highestAfter = [&](double Sample::*figure) {
        double highest = base.*figure;
        for (auto it = settled; it != samples.cend(); ++it)
            highest = std::max(highest, (*it).*figure);
        return highest;
    };
    const double highest = highestAfter(&Sample::residentMb);
    const Sample &end = samples.last();
    const double growth = highest - base.residentMb;
    out << "scans " << scanned << " (" << reprints << " reprint questions, " << failed
        << " not finished in 10 s), searches with a badge page " << searched << ", kiosk "
        << kiosked << Qt::endl;
    out << "from " << QString::number(base.minute, 'f', 1) << " min: memory "
        << QString::number(base.residentMb, 'f', 1) << " MB, highest after "
        << QString::number(highest, 'f', 1) << " MB (+" << QString::number(growth, 'f', 1)
        << " MB, goal <= 10), end " << QString::number(end.residentMb, 'f', 1) << " MB" << Qt::endl;
    out << "heap in use " << QString::number(base.heapMb, 'f', 1) << " MB, highest after "
        << QString::number(highestAfter(&Sample::heapMb), 'f', 1) << " MB, end "
        << QString::number(end.heapMb, 'f', 1) << " MB" << Qt::endl;
    // Qt's pixmap cache (icons drawn at their sizes, the style's pieces) fills up to its limit
    // over a day and then stays: told apart from what the desk holds.
    const double beforeClear = heapInUseMb();
    QPixmapCache::clear();
    out << "of the heap in use at the end, Qt's pixmap cache held "
        << QString::number(beforeClear - heapInUseMb(), 'f', 1) << " MB" << Qt::endl;
    out << "threads " << base.threads << " -> " << end.threads << ", file descriptors "
        << base.files << " -> " << end.files << ", QObjects " << base.objects << " -> "
        << end.objects << Qt::endl;
    const bool met = growth <= 10 && end.threads <= base.threads + 1 && end.files <= base.files + 1
        && end.objects <= base.objects + base.objects / 100 && failed == 0;
    out << (met ? "goals met" : "goals NOT met") << Qt::endl;

    QFile csv(output.filePath(QStringLiteral("bench_soak.csv")));
    if (csv.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream table(&csv);
        table << "minute,resident_mb,heap_mb,threads,fds,qobjects\n";
        for (const Sample &s : std::as_const(samples))
            table << s.minute << ',' << s.residentMb << ',' << s.heapMb << ',' << s.threads << ','
                  << s.files << ',' << s.objects << '\n';
    }
    plot(samples, output.filePath(QStringLiteral("bench_soak.png")));
    out << "plot: " << QDir::cleanPath(output.absoluteFilePath(QStringLiteral("bench_soak.png")))
        << Qt::endl;
    navigator.replaceAll(new QWidget);
    window.reset();
    return 0;
}
