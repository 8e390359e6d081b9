// The desk under bad data from its backend: a body of 200 MB, JSON nested 100,000 deep, a list
// that claims 10 million registrations, and names of 100,000 characters. For each, the app (a
// child process of its own, so its peak memory is its own) signs in against the ordinary demo
// backend, then syncs, as staff pressing "Sync" do, against a demo backend process with the
// fault. It reports the longest UI-thread gap and the peak resident memory through that sync,
// what the desk was told, and whether its cache kept every row. Goals: no gap over 100 ms, a
// message where the answer was refused, the cache whole, under 400 MB.
//
//   bench_baddata [FAULT...]   (default: huge-body deep-json claimed-total long-names)

#include "benchsupport.h"

#include "app//core/utils/processsetup.h"
#include "app/clients/backend/getserviceutils.h"
#include "app/database/databaseservice.h"
#include "app/state/sessionprovider.h"
#include "app/state/ticketregistrationprovider.h"

#include "support/awaittask.h"
#include "support/backendsettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

using namespace kavrin::app;
using testsupport::awaitTask;

namespace {

const QString EventId = QStringLiteral("evt-demo-2026");

// What the desk would show, counted.
class CountingContext final : public UiContext
{
public:
    bool isMounted() const override { return true; }
    void showSnackBar(const QString &message) override { messages.append(message); }
    void replaceWith(Page) override { }
    QStringList messages;
};

// The app side, in the child.
int runApp(const QString &goodUrl, const QString &badUrl, const QString &dbPath)
{
    DatabaseService database([dbPath] { return dbPath; });
    awaitTask(database.initialize());
    SessionProvider session;
    session.setEventId(EventId);
    const auto context = std::make_shared<CountingContext>();
    {
        GetServiceUtils good(testsupport::settingsFor(goodUrl));
        TicketRegistrationProvider provider(database, good, session);
        awaitTask(provider.fetchParticipantList(context), 600000);
        awaitTask(provider.fetchTicketRegistrationData(context), 600000);
    }
    const qsizetype before = awaitTask(database.getTicketRegistrations(EventId)).size();

    // The desk starts again from its cache, and the backend now sends bad data.
    GetServiceUtils bad(testsupport::settingsFor(badUrl));
    TicketRegistrationProvider provider(database, bad, session);
    double gap = 0;
    {
        const benchsupport::GapWatch watch;
        awaitTask(provider.fetchParticipantList(context), 600000);
        awaitTask(provider.fetchTicketRegistrationData(context), 600000);
        gap = watch.longestMs();
    }
    const qint64 peak = benchsupport::peakResidentKb();
    const auto after = awaitTask(database.getTicketRegistrations(EventId));
    QTextStream out(stdout);
    out << gap << '\t' << peak << '\t' << before << '\t' << after.size() << '\t'
        << (context->messages.isEmpty() ? QStringLiteral("(nothing)")
                                        : context->messages.join(QStringLiteral(" | ")))
        << Qt::endl;
    return 0;
}

// A demo backend process, with `fault` when it is not empty; gives its address.
QString startBackend(QProcess &backend, const QString &fault)
{
    QStringList arguments { QStringLiteral("--port"), QStringLiteral("0") };
    if (!fault.isEmpty())
        arguments << QStringLiteral("--fault") << fault;
    backend.start(
        QCoreApplication::applicationDirPath() + QStringLiteral("/kavrin-demo-backend"), arguments);
    if (!backend.waitForReadyRead(60000) || !backend.canReadLine())
        return QString();
    return QString::fromUtf8(backend.readLine()).section(QLatin1Char(' '), -1).trimmed();
}

} // namespace

int main(int argc, char *argv[])
{
    setUpProcess();
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() == 4 && arguments.first() == QLatin1String("--app"))
        return runApp(arguments.at(1), arguments.at(2), arguments.at(3));
    if (arguments.isEmpty())
        arguments = { QStringLiteral("huge-body"), QStringLiteral("deep-json"),
            QStringLiteral("claimed-total"), QStringLiteral("long-names") };

    QTextStream out(stdout);
    QProcess good;
    const QString goodUrl = startBackend(good, QString());
    if (goodUrl.isEmpty()) {
        out << "the demo backend did not start" << Qt::endl;
        return 1;
    }
    QTemporaryDir dir;
    out << "fault\tlongest UI gap (ms)\tpeak memory (MB)\tcache before\tafter\ttold" << Qt::endl;
    for (const QString &fault : std::as_const(arguments)) {
        QProcess bad;
        const QString badUrl = startBackend(bad, fault);
        if (badUrl.isEmpty()) {
            out << fault << "\tthe faulty backend did not start" << Qt::endl;
            continue;
        }
        QProcess app;
        app.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--app"), goodUrl, badUrl,
                dir.filePath(fault + QStringLiteral(".db")) });
        app.waitForFinished(-1);
        const QList<QByteArray> figures = app.readAllStandardOutput().trimmed().split('\t');
        if (figures.size() != 5) {
            out << fault << "\tthe app run failed: " << app.readAllStandardError() << Qt::endl;
        } else {
            out << fault << '\t' << figures[0].toDouble() << '\t' << figures[1].toLongLong() / 1024
                << '\t' << figures[2] << '\t' << figures[3] << '\t' << QString::fromUtf8(figures[4])
                << Qt::endl;
        }
        bad.kill();
        bad.waitForFinished();
    }
    good.kill();
    good.waitForFinished();
    return 0;
}
