// What the print log costs the desk with 100,000 registrations (release build), in one run:
// - a search query, up to the texts of the cards a view paints first, with the signed-in event's
//   log empty and with 100,000 printed labels in it, alternating;
// - a scan lookup (the code's registration found, its printed state looked up, the print flow
//   started without a printer setup) against the same two logs;
// - reading a log of 100,000 labels at sign-in, and the longest the UI thread waited meanwhile;
// - recording a print on the UI thread.
// Prints the medians and the ratios full / empty.

#include "benchsupport.h"

#include "app/database/appdatabase.h"
#include "app/database/databaseservice.h"
#include "app/database/printlogtable.h"
#include "app/desk/printlogprovider.h"
#include "app/model/registrationlist.h"
#include "app/models/qrscannermodel.h"
#include "app/models/ticketsearchmodel.h"
#include "app/state/printerprovider.h"
#include "app/state/sessionprovider.h"

#include "support/awaittask.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

using namespace kavrin::app;

namespace {

constexpr int Registrations = 100'000;
constexpr int CardsPainted = 12;

// The query's results, once its search has ended, with the texts of the first cards.
qsizetype search(TicketSearchModel &model, const QString &query, const RegistrationList &list)
{
    QEventLoop loop;
    const auto done = QObject::connect(&model, &TicketSearchModel::changed, &loop, [&] {
        if (!model.isSearching() && model.query() == query)
            loop.quit();
    });
    model.setText(query, list);
    if (model.isSearching() || model.query() != query)
        loop.exec();
    QObject::disconnect(done);
    qsizetype characters = 0;
    for (int row = 0; row < std::min<int>(CardsPainted, model.rowCount()); ++row) {
        const QModelIndex card = model.index(row);
        characters += card.data(Qt::AccessibleTextRole).toString().size();
        characters += card.data(TicketSearchModel::PrintedRole).toString().size();
    }
    return model.resultCount() + characters;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    const RegistrationList list = benchsupport::registrations(Registrations);

    DatabaseService database([path = dir.filePath(QStringLiteral("kavrin.db"))] { return path; });
    testsupport::awaitTask(database.initialize());
    // The full event's log: two labels for each of the first half of the registrations.
    const QString full = QStringLiteral("evt-full");
    const QString empty = QStringLiteral("evt-empty");
    std::function<void(QSqlDatabase &)> fill = [full](QSqlDatabase &db) {
        db.transaction();
        const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-8 * 3600);
        for (int i = 0; i < Registrations; ++i) {
            writePrints(db,
                QList<PrintRecord> { PrintRecord { QString::number(i % (Registrations / 2), 16),
                    full, QStringLiteral("badge-3x1.5"), QStringLiteral("Zebra_Desk"),
                    QStringLiteral("desk-1"), start.addMSecs(i * 250) } });
        }
        db.commit();
    };
    testsupport::awaitTask(database.database().run(std::move(fill)));

    // No printer host: this measures the log, not a print.
    ZebraPrinterService hostless(nullptr);
    SessionProvider fullSession;
    PrintLogProvider fullLog(database, hostless, fullSession, QStringLiteral("Bench"));
    benchsupport::GapWatch gaps;
    QElapsedTimer clock;
    clock.start();
    fullSession.setEventId(full);
    QEventLoop loaded;
    QObject::connect(&fullLog, &PrintLogProvider::changed, &loaded, [&] {
        if (fullLog.records().size() == Registrations)
            loaded.quit();
    });
    loaded.exec();
    out << "log of " << fullLog.records().size() << " labels read in " << clock.nsecsElapsed() / 1e6
        << " ms, longest UI-thread wait " << gaps.longestMs() << " ms\n";

    SessionProvider emptySession;
    emptySession.setEventId(empty);
    PrintLogProvider emptyLog(database, hostless, emptySession, QStringLiteral("Bench"));

    TicketSearchModel emptySearch(std::chrono::milliseconds(0));
    emptySearch.setPrintLog(&emptyLog);
    TicketSearchModel fullSearch(std::chrono::milliseconds(0));
    fullSearch.setPrintLog(&fullLog);
    // Each model indexes the list once.
    search(emptySearch, QStringLiteral("warm"), list);
    search(fullSearch, QStringLiteral("warm"), list);
    const QStringList queries { QStringLiteral("anna"), QStringLiteral("núñez"),
        QStringLiteral("4567"), QStringLiteral("TK-0999") };
    for (const QString &query : queries) {
        QList<double> emptyMs, fullMs;
        for (int round = 0; round < 21; ++round) {
            // Another text between rounds, so each round searches anew.
            search(emptySearch, QStringLiteral("x"), list);
            search(fullSearch, QStringLiteral("x"), list);
            // Each goes first every other round.
            qsizetype a = 0;
            qsizetype b = 0;
            for (int turn = 0; turn < 2; ++turn) {
                const bool emptyTurn = (turn + round) % 2 == 0;
                clock.restart();
                if (emptyTurn)
                    a = search(emptySearch, query, list);
                else
                    b = search(fullSearch, query, list);
                (emptyTurn ? emptyMs : fullMs).append(clock.nsecsElapsed() / 1e6);
            }
            if (a > b)
                out << "MISMATCH for " << query << '\n';
        }
        const double e = benchsupport::median(emptyMs);
        const double f = benchsupport::median(fullMs);
        out << QStringLiteral("search %1: empty log %2 ms, full log %3 ms, ratio %4\n")
                   .arg(query)
                   .arg(e, 0, 'f', 3)
                   .arg(f, 0, 'f', 3)
                   .arg(f / e, 0, 'f', 2);
    }

    // Scans of registrations the full log has not seen, so both go the same way.
    PrinterProvider printers(hostless);
    const auto source = [&list] { return std::optional(list); };
    QRScannerModel emptyScanner(source, printers, emptyLog, std::chrono::milliseconds(0));
    QRScannerModel fullScanner(source, printers, fullLog, std::chrono::milliseconds(0));
    const auto quiet = std::make_shared<benchsupport::QuietContext>();
    emptyScanner.setContext(quiet);
    fullScanner.setContext(quiet);
    QList<double> emptyMs, fullMs;
    for (int round = 0; round < 101; ++round) {
        const QString id = QString::number(Registrations / 2 + round * 397, 16);
        for (int turn = 0; turn < 2; ++turn) {
            const bool emptyTurn = (turn + round) % 2 == 0;
            clock.restart();
            testsupport::awaitTask((emptyTurn ? emptyScanner : fullScanner).processScannedData(id));
            (emptyTurn ? emptyMs : fullMs).append(clock.nsecsElapsed() / 1e6);
        }
    }
    const double e = benchsupport::median(emptyMs);
    const double f = benchsupport::median(fullMs);
    out << QStringLiteral("scan lookup: empty log %1 ms, full log %2 ms, ratio %3\n")
               .arg(e, 0, 'f', 3)
               .arg(f, 0, 'f', 3)
               .arg(f / e, 0, 'f', 2);

    QList<double> recordUs;
    for (int round = 0; round < 101; ++round) {
        clock.restart();
        fullLog.record(PrintRecord { QString::number(round, 16), full,
            QStringLiteral("badge-3x1.5"), QStringLiteral("Zebra_Desk"), QStringLiteral("desk-1"),
            QDateTime::currentDateTimeUtc() });
        recordUs.append(clock.nsecsElapsed() / 1e3);
    }
    out << "recording a print on the UI thread: " << benchsupport::median(recordUs) << " us\n";
    // The writes finish before the file goes.
    testsupport::awaitTask(database.getPrintLog(empty));
    return 0;
}
