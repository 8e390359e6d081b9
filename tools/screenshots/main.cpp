/*
 * Takes pictures of the program's pages and dialogs by driving the real widgets through a timed
 * script and writing PNG files into one folder. main builds two windows: the host window with a
 * printer setup dialog, and a desk that talks to a demo backend. A handler on a shared messenger
 * answers the printer calls of both, from variables the steps change. The script is a list of
 * pauses and functions: most pictures come from one step that changes the state and a later one
 * that grabs the result. runSteps works through the list in the event loop and quits after the
 * last step, so the order of the list is the order of the program. Later steps rely on earlier
 * ones for the loaded registrations, the page on show and the saved printer setup.
 */
#include "host/mainwindow.h"

#include "app/core/settings/appsettings.h"
#include "app/core/utils/desklanguage.h"
#include "app/database/databaseservice.h"
#include "app/desk/desk.h"
#include "app/desk/printlogprovider.h"
#include "app/main.h"
#include "app/model/badgelayout.h"
#include "app/myapp.h"
#include "app/screens/add_ticket/addmemberdialog.h"
#include "app/screens/add_ticket/countrypickersheet.h"
#include "app/screens/arrivals/arrivalsscreen.h"
#include "app/screens/badge_design/badgedesignscreen.h"
#include "app/screens/badge_display/badgedisplayscreen.h"
#include "app/screens/common/apputils.h"
#include "app/screens/common/navigator.h"
#include "app/screens/home_screen/homescreen.h"
#include "app/screens/home_screen/printersetupdialog.h"
#include "app/screens/login/loginscreen.h"
#include "app/screens/qr_scanner/qrscannerscreen.h"
#include "app/screens/ticket_search/ticketsearchscreen.h"
#include "app/state/addticketregistrationprovider.h"
#include "app/state/authprovider.h"
#include "app/state/printerprovider.h"
#include "app/state/sessionprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"
#include "engine/binarymessenger.h"
#include "engine/engine.h"
#include "engine/methodchannel.h"
#include "printing/labelpainter.h"
#include "printing/zplgraphic.h"
#include "tools/demobackend/demobackend.h"

#include "support/stillcamera.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace kavrin;

namespace {

// The output folder. main sets it before the first step runs, since the helpers that write files
// have no other way to learn it.
QString g_out;

// Names come without an extension and are relative to g_out. Two steps that use one name overwrite
// each other, which is why steps run at several sizes add a suffix.
void save(const QPixmap &pixmap, const QString &name)
{
    pixmap.save(QDir(g_out).filePath(name + QStringLiteral(".png")));
}

// A dialog is its own window: it is drawn over a picture of the window below it.
void grabDialog(QWidget *window, QWidget *dialog, const QString &name,
    const QString &cardName = QStringLiteral("printerSetupCard"))
{
    // grab() paints one window and its child widgets, not other windows, so the picture is put
    // together in three layers: the window, a dark veil, then the card cut out of the dialog.
    QPixmap picture = window->grab();
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), QColor(14, 18, 27, 110));
    // cardName must name a widget inside the dialog, as the card's geometry and picture are both
    // taken from it.
    const QWidget *card = dialog->findChild<QWidget *>(cardName);
    // grab() is not a const method, hence the cast.
    const QPixmap cardPicture = const_cast<QWidget *>(card)->grab();
    // The card's geometry is relative to its parent but is used as a position in the window's
    // picture. The two agree as long as the card's parent starts at the window's top left corner.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(card->geometry()), 20, 20);
    painter.setRenderHint(QPainter::Antialiasing);
    // White goes under the card so that see-through parts of its picture do not show the veil. The
    // clip set next keeps the square corners of the grab from covering the veil around the rounded
    // shape.
    painter.fillPath(shape, Qt::white);
    painter.setClipPath(shape);
    painter.drawPixmap(card->geometry().topLeft(), cardPicture);
    // The painter has to let go of the pixmap before it is saved.
    painter.end();
    save(picture, name);
}

// A morning at a venue with three desks: most of the event's registrations arrive over the last
// hours, in a wave that peaks late in the morning, at this desk and two others the hub told of.
void simulateArrivals(app::PrintLogProvider &log, const app::RegistrationList &list)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The wave starts five hours ago but not before local midnight. At 11:00 it starts at 06:00
    // and span is 18000 seconds; at 03:00 it starts at midnight and span is 10800. The two times
    // compare correctly although one is in UTC and the other in local time.
    const QDateTime opened = std::max(now.addSecs(-5 * 3600), QDate::currentDate().startOfDay());
    const qint64 span = opened.secsTo(now);
    QList<app::PrintRecord> here;
    QList<app::HubPrint> others;
    // Entry 0 gives 0 and is kept; entry 1 gives 20737779, which leaves 3 when divided by 4, and
    // is skipped. An entry without an id is skipped too, because the records below read the id.
    for (qsizetype i = 0; i < list.size(); ++i) {
        // Three in four have come; a fixed pattern, so that each run draws the same picture.
        if ((i * 2654435761u >> 7) % 4 == 3 || !list.at(i).id)
            continue;
        // Both draws lie from 0 to 0.999, so the time falls between the opening and now and not in
        // the future. For entry 2, u is 0.838 and v is 0.458: (0.838 + 0.916) / 3 is about 0.585,
        // some 10524 seconds into a span of 18000.
        const qreal u = qreal((i * 7919) % 1000) / 1000.0;
        const qreal v = qreal((i * 104729) % 1000) / 1000.0;
        // A mean of two even draws, the later one weighed twice: the wave peaks late in the
        // morning and is still coming in now.
        const QDateTime at = opened.addSecs(qint64(span * (u + 2 * v) / 3.0));
        const QString kind = app::badgeKind(app::BadgeLayout::size3x1_5);
        // The index shared out by three picks the desk: remainder 0 is this desk, 1 is Desk B and
        // 2 is Desk C. This desk's prints are full print records, while the others take the form
        // in which the hub reports them.
        if (i % 3 == 0) {
            here.append({ *list.at(i).id, log.eventId(), kind,
                QStringLiteral("Kavrin_Virtual_Zebra"), log.deskName(), at,
                app::PrintRecord::State::Printed, 0, {}, 0, app::PrintRecord::Source::Scan });
        } else {
            const bool b = i % 3 == 1;
            others.append({ log.eventId(), *list.at(i).id,
                b ? QStringLiteral("desk-b") : QStringLiteral("desk-c"),
                b ? QStringLiteral("Desk B") : QStringLiteral("Desk C"), kind,
                app::PrintRecord::State::Printed, at, {}, app::PrintRecord::Source::Scan });
        }
    }
    // Two ways in: prints made here are recorded, those of other desks are merged. Each list goes
    // over in one call rather than print by print.
    log.recordAll(here);
    log.merge(others);
}

// An event's logo: a mark in two blues and its name.
QImage sampleLogo()
{
    // The alpha channel keeps the ground transparent, so the badge shows through around the mark
    // and the letters.
    QImage logo(720, 240, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient runs corner to corner over the left 240 by 240 square, which is where the mark
    // sits.
    QLinearGradient blue(0, 0, 240, 240);
    blue.setColorAt(0, QColor(0x1E88E5));
    blue.setColorAt(1, QColor(0x0D47A1));
    painter.setBrush(blue);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(10, 10, 220, 220), 48, 48);
    painter.setBrush(Qt::white);
    // The circle is centred on (120, 120), the middle of the rounded square that spans 10 to 230.
    painter.drawEllipse(QRectF(70, 70, 100, 100));
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(80);
    font.setWeight(QFont::Black);
    painter.setFont(font);
    painter.setPen(QColor(0x0D47A1));
    // The mark ends at 230, so starting at 260 leaves a gap of 30 pixels. With only the vertical
    // alignment given, the text starts at the left edge of its box.
    painter.drawText(QRectF(260, 0, 460, 240), Qt::AlignVCenter, QStringLiteral("NORDCON"));
    return logo;
}

// `label` as a label printer prints its ZPL: black and white, bands black under white words,
// the logo in the dots the printer is sent.
QImage asLabelPrinterPrints(app::LabelLayout label)
{
    // The label came in by value, so the recolouring below leaves the caller's layout as it was.
    for (app::LabelBox &box : label.boxes)
        box.color = qRgb(0, 0, 0);
    for (app::LabelText &text : label.texts)
        text.color = text.reversed ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    for (app::LabelImage &image : label.images) {
        // Dithering to the image's width and height on the label gives one bit per dot. Those bits
        // are painted back into a picture that takes the place of the original, so the render
        // below shows the dither pattern and not the smooth logo.
        const app::ZplGraphic::Bits bits
            = app::ZplGraphic::dither(image.image, QSize(image.width, image.height));
        QImage dots(bits.width, bits.height, QImage::Format_RGB32);
        for (int y = 0; y < bits.height; ++y)
            for (int x = 0; x < bits.width; ++x)
                dots.setPixel(x, y, bits.isBlack(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        image.image = dots;
    }
    QImage printed = app::LabelPainter::render(label);
    // The printer's dots are black or white: so are the text's edges.
    return printed.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

// Loads the demo event's registrations into the desk through its sync, without waiting.
void startLoad(app::MyApp &desk)
{
    // Whatever the two calls return is dropped, so nothing here tells when the data is in. The
    // step after the one that calls this waits 800 ms before it takes its picture.
    desk.registry().get<app::TicketRegistrationProvider>().fetchTicketRegistrationData({});
    desk.registry().get<app::TicketRegistrationProvider>().fetchParticipantList({});
}

// The suffix that keeps pictures of one page at several sizes apart: 1280 by 800 gives
// "-1280x800".
QString sizeName(const QSize &size)
{
    return QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
}

// Steps run one after another, each after the given pause.
void runSteps(QList<std::pair<int, std::function<void()>>> steps)
{
    // The end of the chain: with no steps left the event loop is told to stop, which lets exec()
    // in main return.
    if (steps.isEmpty()) {
        QApplication::quit();
        return;
    }
    // The list is a copy of its own in each call, so the first step can be taken off and the rest
    // handed on.
    auto [delay, step] = steps.takeFirst();
    // The next timer starts only after this step has returned, so pauses count from the end of the
    // step before and not from the start of the program. With pauses 0 and 300, the second step
    // runs 300 ms after the first has finished. Even a pause of 0 goes back through the event
    // loop.
    QTimer::singleShot(delay, qApp, [step, steps] {
        step();
        runSteps(steps);
    });
}

} // namespace

// kavrin-screenshots OUTPUT_DIR: the main window on the splash and on the page it routes to,
// then the printer setup dialog, against a stand-in printer host, loading, without printers
// and ready with a status.
int main(int argc, char *argv[])
{
    // Qt picks its platform plugin while the application object is built, so this has to come
    // first. With the offscreen plugin no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Qt derives settings and data paths from these two names, so they are set before anything
    // below asks for a path.
    QApplication::setOrganizationName(QStringLiteral("Kavrin"));
    QApplication::setApplicationName(QStringLiteral("kavrin"));
    // KAVRIN_LANGUAGE=de takes the screens in German, as the app would show them.
    kavrin::app::DeskLanguage language;
    // Installed before the first widget is built, so that texts translated once, in a constructor,
    // already come out in the chosen language. The object lives until main returns.
    language.install(
        kavrin::app::DeskLanguage::chosen(kavrin::app::AppSettings::fromEnvironment().language));
    // Without an argument the pictures go to the current folder. mkpath also creates missing
    // parent folders and is content if the folder exists.
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(g_out);
    QTemporaryDir settings;
    // The path applies only to QSettings objects created afterwards, so it is set before the
    // windows exist. Where native settings are files, they land in a temporary folder that is
    // deleted when main returns, so a run does not touch the user's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    host::MainWindow window;
    window.show();

    engine::BinaryMessenger messenger;
    // This plays the native side of the printer channel. The service behind the setup dialog and
    // the desk further down are given the same messenger, so one handler serves both.
    engine::MethodChannel printerHost(QStringLiteral("zebra_printer_channel"), &messenger);
    // The handler reads these two variables by reference at the time of each call. A step
    // therefore changes what the printer host answers simply by assigning to them.
    QStringList printers;
    bool answerInitialize = true;
    printerHost.setMethodCallHandler(
        [&](const engine::MethodCall &call, const engine::MethodResult &result) {
            if (call.method == QLatin1String("initialize")) {
                // When the flag is off, the answer is held back for 60 seconds, far beyond the 300
                // ms after which the picture is taken, so the dialog is caught while it still
                // waits.
                if (answerInitialize)
                    result.success(true);
                else
                    QTimer::singleShot(60'000, &printerHost, [result] { result.success(true); });
            } else if (call.method == QLatin1String("getAvailablePrinters")) {
                result.success(printers);
            } else if (call.method == QLatin1String("getQueueKinds")) {
                QVariantMap kinds;
                // The kind follows from the name alone: "Kavrin_Virtual_Zebra" is reported as raw
                // and "Kavrin_PDF" as driver.
                for (const QString &name : printers) {
                    kinds.insert(name,
                        name.contains(QLatin1String("Zebra")) ? QStringLiteral("raw")
                                                              : QStringLiteral("driver"));
                }
                result.success(kinds);
            } else if (call.method == QLatin1String("getDefaultPrinter")) {
                result.success(printers.isEmpty() ? QString() : printers.first());
            } else if (call.method == QLatin1String("getPrinterStatus")) {
                // The status agrees with the list: connected as soon as there is a printer, and a
                // printer name only in that case. The name is the first in the list, the same one
                // given as the default.
                QVariantMap status { { QStringLiteral("connected"), !printers.isEmpty() } };
                if (!printers.isEmpty())
                    status.insert(QStringLiteral("printerName"), printers.first());
                result.success(status);
            } else if (call.method == QLatin1String("printJob")) {
                // A test label that comes out at once.
                result.success(QVariantMap {
                    { QStringLiteral("accepted"), true }, { QStringLiteral("jobId"), 7 } });
            } else if (call.method == QLatin1String("followJobs")) {
                // Job 7 is the id that printJob hands out above, and it is reported as completed
                // the first time it is asked about. The two numbers have to stay the same.
                result.success(QVariantMap { { QStringLiteral("known"), true },
                    { QStringLiteral("state"), QStringLiteral("idle") },
                    { QStringLiteral("jobs"),
                        QVariantMap { { QStringLiteral("7"), QStringLiteral("completed") } } } });
            } else {
                // Methods not named above are answered with success too, so that no caller is left
                // waiting for a reply.
                result.success(true);
            }
        });

    app::ZebraPrinterService printer(&messenger);
    // A small registry for the setup dialog alone, apart from the desk's own. The service is
    // declared before it and so outlives it, which the factory's reference needs.
    app::StateRegistry registry;
    registry.add<app::PrinterProvider>([&printer] { return new app::PrinterProvider(printer); });
    app::PrinterSetupDialog *dialog = nullptr;
    // A new dialog for each picture, so that it asks the host again under the answers in force
    // now. Deleting the null pointer the first time does nothing.
    const auto openDialog = [&] {
        delete dialog;
        dialog = new app::PrinterSetupDialog(registry, &window);
        dialog->open();
    };

    // The desk's own pages, in a window of the program's size, against the demo backend.
    tools::DemoBackend backend;
    // The backend listens before its address is read, and the address is in the environment before
    // the desk is built.
    backend.listen();
    qputenv("KAVRIN_BACKEND_URL", backend.baseUrl().toUtf8());
    // The cache goes to the test-mode data folder, away from a real desk's.
    QStandardPaths::setTestModeEnabled(true);
    // The order matters: with test mode already on, the file removed is not a real desk's, and
    // with the removal ahead of initialize() the run starts without rows from an earlier one.
    QFile::remove(app::DatabaseService::defaultPath());
    app::Desk::Options options;
    options.printerHost = &messenger;
    // The database is initialised while the desk is still held here, because the next statement
    // moves it into the app.
    auto owner = std::make_unique<app::Desk>(std::move(options));
    owner->database().initialize();
    app::MyApp desk(
        std::move(owner), app::MyApp::Options { { std::chrono::hours(1), std::chrono::hours(1) } });
    // The script never logs in for real: it only shows the login page's states. The session is
    // pointed at the demo event by hand, and the later fetches depend on it.
    desk.registry().get<app::SessionProvider>().setEventId(backend.event().id);
    // The program's size on a screen with room for it, whatever screen this runs on.
    desk.resize(QSize(1280, 800));
    desk.show();
    app::LoginScreen *login = nullptr;
    app::HomeScreen *home = nullptr;
    // Finds an open dialog by its object name among the application's windows. Hidden ones are
    // passed over, since a closed dialog may still exist. The result is null when none is open,
    // and callers then skip their picture.
    const auto deskDialog = [&desk](const QString &name) {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == name && w->isVisible())
                return w;
        }
        Q_UNUSED(desk);
        // The cast gives both returns the same type, which the deduced return type of the lambda
        // requires.
        return static_cast<QWidget *>(nullptr);
    };

    // The steps capture main's variables by reference. That holds because main stays in exec()
    // until the last step has run, and it lets one step use a page that an earlier one created.
    QList<std::pair<int, std::function<void()>>> steps {
        { 0,
            [&] {
                login = new app::LoginScreen(desk.registry());
                desk.navigator().replace(login);
            } },
        { 300, [&] { save(desk.grab(), QStringLiteral("login-empty")); } },
        { 0, [&] { login->findChild<QPushButton *>(QStringLiteral("loginButton"))->click(); } },
        { 100, [&] { save(desk.grab(), QStringLiteral("login-validation")); } },
        { 0,
            [&] {
                login->findChild<QLineEdit *>(QStringLiteral("accessCodeLineEdit"))
                    ->setText(QStringLiteral("DEMO-2026"));
                // The loading state is switched on by hand and no login is sent, so the page stays
                // in it until the picture is taken.
                desk.registry().get<app::AuthProvider>().setLoading(true);
            } },
        { 200, [&] { save(desk.grab(), QStringLiteral("login-loading")); } },
        { 0,
            [&] {
                // The flag is switched back before the page is replaced, so that the loading state
                // does not carry over into the later pictures.
                desk.registry().get<app::AuthProvider>().setLoading(false);
                home = new app::HomeScreen(desk.registry());
                desk.navigator().replace(home);
            } },
        { 300, [&] { save(desk.grab(), QStringLiteral("home-no-data")); } },
        { 0, [&] { desk.registry().get<app::TicketRegistrationProvider>().setDataLoading(true); } },
        { 200, [&] { save(desk.grab(), QStringLiteral("home-loading")); } },
        { 0,
            [&] {
                // The registrations of the demo event, through the real sync.
                startLoad(desk);
            } },
        { 800, [&] { save(desk.grab(), QStringLiteral("home-loaded")); } },
        { 0,
            [&] {
                QWidget *card = home->findChild<QWidget *>(QStringLiteral("searchTicketsButton"));
                // No pointer moves on the offscreen platform, so the hover is sent as an event.
                // sendEvent delivers it before returning, so the event can live on the stack.
                QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
                QApplication::sendEvent(card, &enter);
            } },
        { 400, [&] { save(desk.grab(), QStringLiteral("home-card-hovered")); } },
        { 0, [&] { home->findChild<QAbstractButton *>(QStringLiteral("logoutButton"))->click(); } },
        { 300,
            [&] {
                if (QWidget *dialog = deskDialog(QStringLiteral("logoutDialog"))) {
                    QPixmap picture = desk.grab();
                    QPainter painter(&picture);
                    painter.fillRect(picture.rect(), QColor(14, 18, 27, 110));
                    const QPixmap box = dialog->grab();
                    // The whole dialog is drawn in the middle here, not a named card inside it: a
                    // box 400 wide on a desk 1280 wide starts at 440.
                    painter.drawPixmap((picture.width() - box.width()) / 2,
                        (picture.height() - box.height()) / 2, box);
                    painter.end();
                    save(picture, QStringLiteral("logout-dialog"));
                    dialog->close();
                }
            } },
        { 500, [&] { save(window.grab(), QStringLiteral("splash")); } },
        { 2100, [&] { save(window.grab(), QStringLiteral("login")); } },
        { 0,
            [&] {
                // The flag is set before the dialog opens, as the handler looks at it when the
                // call arrives.
                answerInitialize = false;
                openDialog();
            } },
        { 300, [&] { grabDialog(&window, dialog, QStringLiteral("printer-setup-loading")); } },
        { 0,
            [&] {
                // Now the host answers at once, but the list of printers is still empty, which
                // gives the dialog without printers.
                answerInitialize = true;
                openDialog();
            } },
        { 300, [&] { grabDialog(&window, dialog, QStringLiteral("printer-setup-no-printers")); } },
        { 0,
            [&] {
                // The list covers two raw queues, one of them with a name long enough to strain
                // the layout, and one driver queue. The first entry also serves as the default
                // printer.
                printers = { QStringLiteral("Kavrin_Virtual_Zebra"),
                    QStringLiteral("Registration_Desk_2_Zebra_ZD421_With_A_Long_Name"),
                    QStringLiteral("Kavrin_PDF") };
                openDialog();
            } },
        { 300, [&] { grabDialog(&window, dialog, QStringLiteral("printer-setup-ready")); } },
        { 0,
            [&] {
                // The click leads to the handler's printJob and followJobs answers; the next step
                // allows 800 ms for both.
                if (auto *test
                    = dialog->findChild<QPushButton *>(QStringLiteral("testLabelButton")))
                    test->click();
            } },
        { 800, [&] { grabDialog(&window, dialog, QStringLiteral("printer-setup-test-label")); } },
        { 0,
            [&] {
                if (auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("printerComboBox")))
                    combo->showPopup();
            } },
        { 300,
            [&] {
                // The open list is a window of its own.
                if (auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("printerComboBox")))
                    save(combo->view()->window()->grab(), QStringLiteral("printer-setup-list"));
            } },
    };

    // The search, the badge and the QR-only dialog at the program's size and at a small one.
    const QList<QSize> sizes { QSize(1280, 800), QSize(1024, 640) };
    // Fetched once and used by the steps below. The helpers read its list when a step calls them
    // and not while the script is put together, because the list is empty until the load step has
    // run.
    auto &registrations = desk.registry().get<app::TicketRegistrationProvider>();
    app::TicketSearchScreen *search = nullptr;
    const auto typeInSearch = [&](const QString &text) {
        search->findChild<QLineEdit *>(QStringLiteral("searchLineEdit"))->setText(text);
    };
    // Gives a search text that belongs to a participant: the first one with a name, by
    // authentication id or, without one, by that name. If there is none it falls back to "a".
    const auto participantPhone = [&] {
        for (const app::TicketRegistrationList &r : registrations.registrationList().value())
            if (r.isParticipant && r.fullName)
                return r.authenticationId.value_or(*r.fullName);
        return QStringLiteral("a");
    };
    // Picks the first record with all five optional fields set, so the pictures before and after
    // the setup show the same guest. Without such a record it takes the first, so the list must
    // not be empty.
    const auto fullRecord = [&] {
        for (const app::TicketRegistrationList &r : registrations.registrationList().value())
            if (r.emailId && r.authenticationId && r.formData && r.ticket && r.createdAt)
                return r;
        return registrations.registrationList()->first();
    };
    // Only an id and a name are set, to show how the badge page copes with a record that has
    // little else.
    app::TicketRegistrationList sparse;
    sparse.id = QStringLiteral("r0a1b2c3");
    sparse.fullName = QStringLiteral("Ana Lima");
    const auto showBadge = [&](const app::TicketRegistrationList &record) {
        // Goes back to the bottom page, the home screen, before pushing, so that badge pages do
        // not pile up on one another.
        while (desk.navigator().depth() > 1)
            desk.navigator().pop();
        desk.navigator().push(new app::BadgeDisplayScreen(desk.registry(), record));
    };
    engine::Engine failedStart;
    // The start function passed in fails on purpose, which brings up the page shown when the
    // program cannot start. It has an engine of its own and leaves the running desk alone.
    steps.append({ 0, [&] {
                      app::startApp(
                          failedStart,
                          []() -> QCoro::Task<> {
                              throw std::runtime_error(
                                  "unable to open database file: the data folder is read-only");
                              // Never reached, but it makes the lambda a coroutine. The exception
                              // is then kept in the task for whoever awaits it; without this line
                              // it would leave the call itself.
                              co_return;
                          },
                          std::make_unique<app::Desk>());
                  } });
    steps.append({ 100, [&] {
                      QWidget *view = failedStart.view();
                      // The view stands in no window that would size it, so it is given the desk's
                      // size before the grab.
                      view->resize(desk.size());
                      save(view->grab(), QStringLiteral("start-failed"));
                  } });
    steps.append({ 0, [&] {
                      // The host window's pictures are all taken by now. The new home screen
                      // becomes the bottom page to which the later steps return.
                      window.hide();
                      home = new app::HomeScreen(desk.registry());
                      desk.navigator().replace(home);
                  } });
    // This loop runs while the list is built, long before the steps do. size and suffix are
    // therefore captured by value, as the loop's variables are gone by then; the rest is captured
    // by reference so that steps see the current pages.
    for (const QSize &size : sizes) {
        const QString suffix = sizeName(size);
        steps.append({ 0, [&, size] {
                          desk.resize(size);
                          while (desk.navigator().depth() > 1)
                              desk.navigator().pop();
                          search = new app::TicketSearchScreen(desk.registry());
                          desk.navigator().push(search);
                      } });
        steps.append(
            { 300, [&, suffix] { save(desk.grab(), QStringLiteral("search-empty") + suffix); } });
        steps.append({ 0, [&] { typeInSearch(QStringLiteral("a")); } });
        steps.append(
            { 700, [&, suffix] { save(desk.grab(), QStringLiteral("search-results") + suffix); } });
        steps.append({ 0, [&] { typeInSearch(participantPhone()); } });
        steps.append({ 700,
            [&, suffix] { save(desk.grab(), QStringLiteral("search-participant") + suffix); } });
        steps.append({ 0, [&] { typeInSearch(QStringLiteral("zzqx")); } });
        steps.append({ 700,
            [&, suffix] { save(desk.grab(), QStringLiteral("search-no-results") + suffix); } });
        steps.append({ 0, [&] { typeInSearch(QStringLiteral("an")); } });
        // 100 ms after the typing, against 700 for the results, so that the page is caught while
        // it is still searching.
        steps.append({ 100,
            [&, suffix] { save(desk.grab(), QStringLiteral("search-searching") + suffix); } });
        steps.append({ 0, [&] { registrations.setDataLoading(true); } });
        steps.append({ 100, [&, suffix] {
                          save(desk.grab(), QStringLiteral("search-loading") + suffix);
                          // Switched off again so that the badge pages and the next size do not
                          // start out as loading.
                          registrations.setDataLoading(false);
                      } });
        steps.append({ 0, [&] { showBadge(fullRecord()); } });
        steps.append({ 300, [&, suffix] {
                          save(desk.grab(), QStringLiteral("badge-full-before-setup") + suffix);
                      } });
        steps.append({ 0, [&] { showBadge(sparse); } });
        steps.append({ 300, [&, suffix] {
                          save(desk.grab(), QStringLiteral("badge-sparse-before-setup") + suffix);
                      } });
        // The button is looked up on the page on top, the sparse badge pushed by the step before.
        // The list is cut to one printer before the click, so that the dialog finds just that one.
        steps.append({ 0, [&] {
                          printers = { QStringLiteral("Kavrin_Virtual_Zebra") };
                          desk.navigator()
                              .top()
                              ->findChild<QAbstractButton *>(QStringLiteral("printQrOnlyButton"))
                              ->click();
                      } });
        steps.append({ 400, [&, suffix] {
                          if (QWidget *qr = deskDialog(QStringLiteral("qrOnlyPrinterDialog"))) {
                              grabDialog(&desk, qr, QStringLiteral("qr-only-dialog") + suffix,
                                  QStringLiteral("qrOnlyCard"));
                              // Closed so that the dialog is gone before the next size resizes the
                              // desk and changes pages.
                              qr->close();
                          }
                      } });
    }
    // This comes after the loop, so both sizes have their pictures without a setup first. The
    // badge pages opened from here on find a saved size and printer.
    steps.append({ 0, [&] {
                      desk.registry().get<app::PrinterProvider>().saveSetup(
                          app::BadgeLayout::size3x1_5, QStringLiteral("Kavrin_Virtual_Zebra"));
                  } });
    for (const QSize &size : sizes) {
        const QString suffix = sizeName(size);
        steps.append({ 0, [&, size] {
                          desk.resize(size);
                          showBadge(fullRecord());
                      } });
        steps.append({ 300, [&, suffix] {
                          save(desk.grab(), QStringLiteral("badge-full-after-setup") + suffix);
                      } });
        steps.append({ 0, [&] { showBadge(sparse); } });
        steps.append({ 300, [&, suffix] {
                          save(desk.grab(), QStringLiteral("badge-sparse-after-setup") + suffix);
                      } });
    }
    // The scanner without a camera, its dialogs, and with a camera showing a ticket.
    app::QRScannerScreen *scanner = nullptr;
    // Points at the camera that the scanner page was last given. The page's side owns it, so the
    // pointer is good only while that page lives.
    testsupport::StillCamera *camera = nullptr;
    // With a message the camera reports that failure; with nullopt it works and can be sent
    // frames.
    const auto openScanner = [&](std::optional<QString> failure) {
        while (desk.navigator().depth() > 1)
            desk.navigator().pop();
        app::QRScannerScreen::Options options;
        // Chosen to fit the pauses below: the processing picture is taken 500 ms after the frame
        // and the ready picture 1800 ms later, 2300 in all and well past 1500.
        options.pause = std::chrono::milliseconds(1500);
        // The page may call this factory after openScanner has returned, so failure is copied into
        // it, while camera refers to main's variable. The raw pointer is kept before ownership is
        // handed over.
        options.camera = [&camera, failure] {
            auto still = std::make_unique<testsupport::StillCamera>(failure);
            camera = still.get();
            return still;
        };
        scanner = new app::QRScannerScreen(desk.registry(), options);
        desk.navigator().push(scanner);
    };
    const auto grabOverlayDialog = [&](const char *name, const QString &file) {
        if (QWidget *shown = deskDialog(QString::fromLatin1(name))) {
            grabDialog(&desk, shown, file, QStringLiteral("overlayCard"));
            shown->close();
        }
    };
    steps.append({ 0, [&] {
                      desk.resize(QSize(1280, 800));
                      openScanner(QStringLiteral("No camera was found on this computer."));
                  } });
    steps.append({ 300, [&] { save(desk.grab(), QStringLiteral("scanner-no-camera")); } });
    // This page has no working camera, so the code goes straight to the model.
    steps.append({ 0, [&] { scanner->model().processScannedData(QStringLiteral("TKT-404")); } });
    steps.append({ 300,
        [&] { grabOverlayDialog("scanErrorDialog", QStringLiteral("scanner-error-dialog")); } });
    steps.append({ 0,
        [&] { scanner->findChild<QPushButton *>(QStringLiteral("manualEntryButton"))->click(); } });
    steps.append({ 300,
        [&] { grabOverlayDialog("manualEntryDialog", QStringLiteral("scanner-manual-entry")); } });
    // The next step sends its frame through camera, so the page must have asked the factory for
    // one by then. The 100 ms pause allows for that.
    steps.append({ 0, [&] { openScanner(std::nullopt); } });
    steps.append(
        { 100, [&] { Q_EMIT camera->frameArrived(testsupport::frameShowing(*fullRecord().id)); } });
    steps.append({ 500, [&] { save(desk.grab(), QStringLiteral("scanner-processing")); } });
    steps.append({ 1800, [&] {
                      for (QWidget *w : QApplication::topLevelWidgets())
                          if (w->objectName() == QLatin1String("scanErrorDialog"))
                              w->close();
                      save(desk.grab(), QStringLiteral("scanner-ready"));
                  } });
    // A badge printed in advance: the scan hands it over, at the smallest window staff use.
    steps.append({ 0,
        [&] {
            desk.resize(QSize(1280, 720));
            auto &log = desk.registry().get<app::PrintLogProvider>();
            // The eighth entry of the list, so at least eight registrations must have been loaded,
            // and this one needs an id.
            const app::TicketRegistrationList guest = registrations.registrationList()->at(7);
            // The print is recorded before the scan, dated 1200 seconds back, so 20 minutes ago,
            // and marked as part of a batch. The scan of the same id then meets a badge that has
            // already been printed.
            log.record(app::PrintRecord { *guest.id, log.eventId(),
                app::badgeKind(app::BadgeLayout::size3x1_5), QStringLiteral("Kavrin_Virtual_Zebra"),
                log.deskName(), QDateTime::currentDateTimeUtc().addSecs(-1200),
                app::PrintRecord::State::Printed, 0, {}, 0, app::PrintRecord::Source::Batch });
            scanner->model().processScannedData(*guest.id);
        } });
    steps.append({ 400, [&] { save(desk.grab(), QStringLiteral("scanner-handed-over")); } });
    // The organiser's picture, after a morning of arrivals at three desks.
    app::ArrivalsScreen *arrivals = nullptr;
    steps.append({ 0, [&] {
                      while (desk.navigator().depth() > 1)
                          desk.navigator().pop();
                      // The log is filled before the page is created, so its first look already
                      // finds the whole morning.
                      simulateArrivals(desk.registry().get<app::PrintLogProvider>(),
                          *registrations.registrationList());
                      arrivals = new app::ArrivalsScreen(desk.registry());
                      desk.navigator().push(arrivals);
                  } });
    steps.append({ 600, [&] { arrivals->refreshNow(); } });
    steps.append({ 600, [&] { save(desk.grab(), QStringLiteral("arrivals")); } });
    // The badge designer: the standard badge, then a design of the event's own with a logo and
    // a band per ticket type, at both window sizes; and two badges of it as they print.
    app::BadgeDesignScreen *designer = nullptr;
    // Declared in main and not in the step, so that the logo file stays on disk while the designer
    // is in use.
    QTemporaryDir logoDir;
    steps.append({ 0, [&] {
                      while (desk.navigator().depth() > 1)
                          desk.navigator().pop();
                      desk.resize(QSize(1280, 800));
                      designer = new app::BadgeDesignScreen(desk.registry());
                      desk.navigator().push(designer);
                  } });
    steps.append({ 400, [&] { save(desk.grab(), QStringLiteral("badge-design-standard")); } });
    steps.append({ 0, [&] {
                      // The design is made the event's own before the logo is chosen. The model
                      // takes a path, so the drawn logo is first written to a file.
                      designer->model().setCustom(true);
                      const QString path = logoDir.filePath(QStringLiteral("logo.png"));
                      sampleLogo().save(path);
                      designer->model().chooseLogo(path);
                  } });
    // Sets the preview back to the first type at each size. The 600 ms pause ahead of the first
    // round also gives the logo time to be taken in.
    for (const QSize size : { QSize(1280, 800), QSize(1280, 720) }) {
        steps.append({ 600, [&, size] {
                          desk.resize(size);
                          designer->model().setPreviewType(0);
                      } });
        steps.append({ 400,
            [&, size] { save(desk.grab(), QStringLiteral("badge-design") + sizeName(size)); } });
    }
    steps.append({ 0, [&] { designer->model().setPreviewType(1); } });
    steps.append({ 300, [&] {
                      save(desk.grab(), QStringLiteral("badge-design-second-type"));
                      // One layout is rendered twice: in its own colours with a resolution of 300,
                      // then in black and white dots. It is the second ticket type's badge, chosen
                      // by the step before.
                      const app::LabelLayout label = designer->model().preview();
                      app::LabelPainter::render(label, 300)
                          .save(QDir(g_out).filePath(QStringLiteral("badge-printed-page.png")));
                      asLabelPrinterPrints(label).save(
                          QDir(g_out).filePath(QStringLiteral("badge-printed-label.png")));
                      // The second round of the loop left the desk 720 high; the form's pictures
                      // are taken at 800 again.
                      desk.resize(QSize(1280, 800));
                  } });
    // The walk-in form: loading tickets, the three messages, filled, submitting; the countries.
    app::AddMemberDialog *member = nullptr;
    // Opens a fresh form over the home screen, so that nothing typed or shown in an earlier one
    // remains.
    const auto openMember = [&] {
        while (desk.navigator().depth() > 1)
            desk.navigator().pop();
        member = new app::AddMemberDialog(
            desk.registry(), app::AppUtils::contextOf(desk.navigator().top()), &desk);
        desk.navigator().open(member);
    };
    // The sheet is a window of its own over the whole desk: drawn over a picture of it.
    const auto grabSheet = [&](QWidget *sheet, const QString &file) {
        QPixmap picture = desk.grab();
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, sheet->grab());
        painter.end();
        save(picture, file);
    };
    const auto grabMember = [&](const QString &file) {
        grabDialog(&desk, member, file, QStringLiteral("overlayCard"));
    };
    steps.append({ 0, [&] {
                      // The ticket answer is held back by 700 ms and the picture is taken after
                      // 300, while the form still waits. The fault has to be set before the form
                      // opens.
                      backend.setFault(tools::DemoBackend::Fault::delayed(
                          QStringLiteral("/api/v1/ticket"), 700));
                      openMember();
                  } });
    steps.append({ 300, [&] { grabMember(QStringLiteral("add-member-loading")); } });
    // By now 1100 ms have passed since the form opened, so the delayed answer is over. The fault
    // is cleared before the form opens again, so that its tickets come without the delay.
    steps.append({ 800, [&] {
                      member->close();
                      backend.clearFaults();
                      openMember();
                  } });
    // The pause leaves time for the tickets; then the button is pressed on an empty form to bring
    // up its messages.
    steps.append({ 500,
        [&] { member->findChild<QPushButton *>(QStringLiteral("primaryButton"))->click(); } });
    steps.append({ 200, [&] { grabMember(QStringLiteral("add-member-messages")); } });
    steps.append({ 0, [&] {
                      // Each part is a widget with the line edit somewhere inside it, so the
                      // search takes two steps: the part by name, then its first line edit.
                      const auto edit = [&](const char *part, const QString &text) {
                          member->findChild<QWidget *>(QString::fromLatin1(part))
                              ->findChild<QLineEdit *>()
                              ->setText(text);
                      };
                      edit("nameField", QStringLiteral("Ana Lima"));
                      edit("emailField", QStringLiteral("ana.lima@example.org"));
                      edit("phoneRow", QStringLiteral("9876543210"));
                      // The empty form's messages go once the fields are filled and checked.
                      for (const char *part : { "nameField", "emailField", "phoneRow" })
                          member->findChild<QWidget *>(QString::fromLatin1(part))
                              ->findChild<QLabel *>(QStringLiteral("messageLabel"))
                              ->hide();
                  } });
    steps.append({ 100, [&] { grabMember(QStringLiteral("add-member-filled")); } });
    // Only the state is switched on; the button is not pressed, so the sample guest is not sent to
    // the backend.
    steps.append({ 0,
        [&] { desk.registry().get<app::AddTicketRegistrationProvider>().setSubmitting(true); } });
    steps.append({ 100, [&] {
                      grabMember(QStringLiteral("add-member-submitting"));
                      desk.registry().get<app::AddTicketRegistrationProvider>().setSubmitting(
                          false);
                      member->close();
                  } });
    steps.append({ 300, [&] {
                      auto *sheet = new app::CountryPickerSheet(&desk);
                      // The sheet deletes itself once closed, so the next steps look it up under
                      // the desk each time and keep no pointer to it.
                      sheet->setAttribute(Qt::WA_DeleteOnClose);
                      sheet->open();
                  } });
    steps.append({ 300, [&] {
                      if (auto *sheet = desk.findChild<app::CountryPickerSheet *>()) {
                          grabSheet(sheet, QStringLiteral("country-sheet"));
                          // Typed only after the full list has been pictured; the next step then
                          // shows what the search leaves of it.
                          sheet->findChild<QLineEdit *>()->setText(QStringLiteral("united"));
                      }
                  } });
    steps.append({ 300, [&] {
                      if (auto *sheet = desk.findChild<app::CountryPickerSheet *>()) {
                          grabSheet(sheet, QStringLiteral("country-sheet-search"));
                          sheet->close();
                      }
                  } });
    // This only starts the first timer. The steps run inside exec(), which returns once the list
    // is used up.
    runSteps(steps);
    return QApplication::exec();
}
