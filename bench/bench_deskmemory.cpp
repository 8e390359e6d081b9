// The memory of a desk driven as staff drive it: the program's window signs in to an event of
// 100,000 registrations through the login screen, then "Sync" is pressed twice. Each desk is a
// process of its own, run twice: as usual, and with Qt's accessibility bridge on
// (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, as for a desk that uses a screen reader). Reports the
// peak resident memory through the sign-in and through the two syncs.
//
// The bridge needs a display and a session bus with the accessibility bus (at-spi2-core); without
// a display the desks run offscreen and the bridge is not there to measure. Each desk says
// whether the bridge was active:
//   dbus-run-session -- xvfb-run -a build/release/bin/bench_deskmemory [COUNT]

#include "benchsupport.h"

#include "app/core/utils/processsetup.h"
#include "app/database/databaseservice.h"
#include "app/desk/desk.h"
#include "app/myapp.h"
#include "app/screens/common/navigator.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"
#include "tools/demobackend/demobackend.h"

#include "support/awaittask.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace kavrin;
using namespace kavrin::app;
using namespace std::chrono_literals;

namespace {

// The desk, in the child: sign-in through the login screen, then two presses of "Sync".
int runDesk()
{
    QTextStream out(stdout);
    // As the program starts: the cache opened before the window.
    QCoreApplication::setOrganizationName(QStringLiteral("Kavrin"));
    QCoreApplication::setApplicationName(QStringLiteral("kavrin"));
    auto desk = std::make_unique<Desk>();
    testsupport::awaitTask(desk->database().initialize());
    MyApp window(std::move(desk), MyApp::Options { { 10ms, 10ms } });
    window.resize(1280, 800);
    window.show();
    const auto top = [&window] { return window.navigator().top()->objectName(); };
    if (!QTest::qWaitFor([&] { return top() == QLatin1String("loginScreen"); }, 30000)) {
        QTextStream(stderr) << "no login screen: " << top() << Qt::endl;
        return 1;
    }
    auto *code = window.findChild<QLineEdit *>(QStringLiteral("accessCodeLineEdit"));
    code->setText(QStringLiteral("DEMO-2026"));
    window.findChild<QPushButton *>(QStringLiteral("loginButton"))->click();
    if (!QTest::qWaitFor([&] { return top() == QLatin1String("homeScreen"); }, 600000))
        return 2;
    const qint64 signIn = benchsupport::peakResidentKb();
    auto &registrations = window.registry().get<TicketRegistrationProvider>();
    const qsizetype listed
        = registrations.registrationList() ? registrations.registrationList()->size() : 0;
    for (int round = 0; round < 2; ++round) {
        auto *sync = window.findChild<QAbstractButton *>(QStringLiteral("syncButton"));
        if (!QTest::qWaitFor([&] { return sync->isEnabled(); }, 600000))
            return 3;
        sync->click();
        if (!QTest::qWaitFor(
                [&] {
                    return sync->isEnabled() && !registrations.isRegistrationFetchRunning()
                        && !registrations.isParticipantFetchRunning();
                },
                600000))
            return 4;
    }
    // Whether anything asked for the accessibility tree: without a bus to serve it on, the
    // bridge stays off whatever the environment says, and the figures would not be of a desk
    // with one.
    out << listed << ' ' << signIn << ' ' << benchsupport::peakResidentKb() << ' '
        << (QAccessible::isActive() ? 1 : 0) << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool desk = argc > 1 && qstrcmp(argv[1], "--desk") == 0;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The desk's allocator and zone as the program sets them.
    if (desk)
        setUpProcess();
    QApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\nkavrin.*=false"));
    if (desk)
        return runDesk();

    QTextStream out(stdout);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    QTemporaryDir dir;
    const QString registrations = dir.filePath(QStringLiteral("registrations.json"));
    {
        QFile file(registrations);
        file.open(QIODevice::WriteOnly);
        file.write(QJsonDocument(tools::DemoBackend::generateRegistrations(count))
                       .toJson(QJsonDocument::Compact));
    }
    QProcess backend;
    backend.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kavrin-demo-backend"),
        { QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--registrations"),
            registrations });
    if (!backend.waitForReadyRead(60000) || !backend.canReadLine()) {
        out << "the demo backend did not start" << Qt::endl;
        return 1;
    }
    const QString baseUrl
        = QString::fromUtf8(backend.readLine()).section(QLatin1Char(' '), -1).trimmed();
    out << "== " << count << " registrations, a desk signed in and synced twice ("
        << (qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen: no accessibility bridge to measure"
                                                   : "on the display")
        << ")" << Qt::endl;
    // A desktop session starts the accessibility bus at login; a bare session bus only on
    // demand, and Qt's bridge waits for it to appear rather than asking for it. Asked for here,
    // as a screen reader would.
    QProcess a11yBus;
    a11yBus.setStandardOutputFile(QProcess::nullDevice());
    a11yBus.start(QStringLiteral("dbus-send"),
        { QStringLiteral("--session"), QStringLiteral("--print-reply"),
            QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.a11y.Bus.GetAddress") });
    a11yBus.waitForFinished();
    for (const bool bridge : { false, true }) {
        // Each desk with settings and a cache of its own.
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(
            QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("KAVRIN_BACKEND_URL"), baseUrl);
        if (bridge)
            environment.insert(
                QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        else
            environment.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
        QProcess desk;
        desk.setProcessEnvironment(environment);
        desk.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--desk") });
        desk.waitForFinished(-1);
        const QList<QByteArray> figures = desk.readAllStandardOutput().trimmed().split(' ');
        const QString name = bridge ? QStringLiteral("with the accessibility bridge")
                                    : QStringLiteral("without the bridge          ");
        if (desk.exitCode() != 0 || figures.size() != 4) {
            out << name << ": the desk failed (" << desk.exitCode() << ")" << Qt::endl;
            continue;
        }
        out << name << ": " << figures[0] << " listed; peak " << figures[1].toDouble() / 1024.0
            << " MB through the sign-in (goal <= 200), " << figures[2].toDouble() / 1024.0
            << " MB through the two syncs (goal <= 250); accessibility "
            << (figures[3] == "1" ? "active" : "not active") << Qt::endl;
    }
    backend.kill();
    backend.waitForFinished();
    return 0;
}
