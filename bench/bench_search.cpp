// One search at the desk over a big event's registrations (the demo backend's crowd, names of
// fifteen scripts) against a bare loop of substring tests over the same texts lower-cased
// beforehand, alternating, in one run. Prints per query the median and the worst time, the
// bare loop's median and their ratio, how long building the index takes and what it holds.
// Run the release build.
//
//   bench_search [COUNT]          (default: 100000)

#include "benchsupport.h"

#include "app/core/utils/ticketsearchindex.h"
#include "app/model/registrationlist.h"
#include "tools/demobackend/demobackend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>

using kavrin::tools::DemoBackend;
using namespace kavrin::app;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100'000;
    if (count < 1000) {
        out << "usage: bench_search [COUNT >= 1000]\n";
        return 2;
    }
    RegistrationList list;
    {
        const QJsonArray crowd = DemoBackend::generateCrowd(count);
        list.reserve(crowd.size());
        for (const QJsonValue &record : crowd)
            list.append(TicketRegistrationList::fromJson(record.toObject()));
    }

    QList<double> builds;
    std::optional<TicketSearchIndex> index;
    for (int round = 0; round < 3; ++round) {
        index.reset();
        QElapsedTimer clock;
        clock.start();
        index.emplace(list);
        builds.append(clock.nsecsElapsed() / 1e6);
    }

    // The reference: the same three texts per record, lower-cased beforehand, and a plain loop.
    QList<QString> bare;
    bare.reserve(list.size() * 3);
    for (const TicketRegistrationList &r : std::as_const(list)) {
        bare.append(r.fullName ? r.fullName->toLower() : QString());
        bare.append(r.authenticationId ? r.authenticationId->toLower() : QString());
        bare.append(r.formattedTicketNumber ? r.formattedTicketNumber->toLower() : QString());
    }

    // What the lower-cased texts of a scan hold: each string's object, its block's header and
    // its characters, in blocks of 16 bytes as malloc hands them out.
    qint64 scanBytes = 0;
    for (const QString &text : std::as_const(bare))
        scanBytes += qint64(sizeof(QString)) + (16 + 2 * (text.size() + 1) + 15) / 16 * 16;
    out << "index of " << list.size() << " registrations built in " << benchsupport::median(builds)
        << " ms (median of 3, goal <= 3000 ms), holding " << index->bytes() / (1024 * 1024)
        << " MB (the texts of a scan: " << scanBytes / (1024 * 1024) << " MB)\n";
    const QString ticket = *list.at(list.size() / 2).formattedTicketNumber;
    const QList<std::pair<QString, QString>> queries {
        { QStringLiteral("one letter"), QStringLiteral("a") },
        { QStringLiteral("one letter, another script"), QStringLiteral("и") },
        { QStringLiteral("two letters"), QStringLiteral("ma") },
        { QStringLiteral("a name part"), QStringLiteral("müll") },
        { QStringLiteral("a name part, another script"), QStringLiteral("Иван") },
        { QStringLiteral("a full name"), QStringLiteral("josé van der berg") },
        { QStringLiteral("a phone fragment"), QStringLiteral("4567") },
        { QStringLiteral("a ticket number"), ticket },
        { QStringLiteral("no match"), QStringLiteral("nobody") },
    };
    bool met = true;
    for (const auto &[what, query] : queries) {
        QList<double> searchMs;
        QList<double> bareMs;
        qsizetype found = 0;
        QElapsedTimer clock;
        for (int round = 0; round < 11; ++round) {
            clock.restart();
            found = index->find(query).size();
            searchMs.append(clock.nsecsElapsed() / 1e6);

            clock.restart();
            const QString q = query.toLower();
            QList<qsizetype> hits;
            for (qsizetype i = 0; i < bare.size(); i += 3) {
                if (bare[i].contains(q) || bare[i + 1].contains(q) || bare[i + 2].contains(q))
                    hits.append(i / 3);
            }
            bareMs.append(clock.nsecsElapsed() / 1e6);
            if (hits.size() != found)
                out << "MISMATCH for " << query << '\n';
        }
        const double s = benchsupport::median(searchMs);
        const double worst = *std::ranges::max_element(searchMs);
        const double b = benchsupport::median(bareMs);
        met = met && worst <= 10;
        out << QStringLiteral("%1, \"%2\" (%3 found): search %4 ms (worst %5, goal <= 10), bare "
                              "loop %6 ms, ratio %7\n")
                   .arg(what, query)
                   .arg(found)
                   .arg(s, 0, 'f', 2)
                   .arg(worst, 0, 'f', 2)
                   .arg(b, 0, 'f', 2)
                   .arg(s / b, 0, 'f', 3);
    }
    // A sync: 500 records spread over the list changed, 100 added at its end. The index of the
    // new list is made from the one before.
    {
        RegistrationList synced = list;
        for (qsizetype k = 0; k < 500; ++k)
            synced.edit(k * synced.size() / 500).fullName
                = QStringLiteral("Renamed Attendee %1").arg(k);
        for (int k = 0; k < 100; ++k) {
            TicketRegistrationList walkIn;
            walkIn.id = QStringLiteral("walk-in-%1").arg(k);
            walkIn.fullName = QStringLiteral("Walk-in Attendee %1").arg(k);
            synced.append(walkIn);
        }
        QElapsedTimer clock;
        clock.start();
        const TicketSearchIndex updated(*index, synced);
        const double updateMs = clock.nsecsElapsed() / 1e6;
        QList<double> searchMs;
        for (int round = 0; round < 11; ++round) {
            clock.restart();
            updated.find(QStringLiteral("müll"));
            searchMs.append(clock.nsecsElapsed() / 1e6);
        }
        const double worst = *std::ranges::max_element(searchMs);
        met = met && worst <= 10;
        out << "after a sync that changed 500 and added 100: index in " << updateMs << " ms ("
            << updated.looseCount() << " checked one by one), \"müll\" "
            << benchsupport::median(searchMs) << " ms (worst " << worst << ", goal <= 10)\n";
    }
    // Before the desk's first index of a list is made, a search looks at every record (off the UI
    // thread).
    {
        QList<double> scanMs;
        QElapsedTimer clock;
        for (int round = 0; round < 5; ++round) {
            clock.restart();
            TicketSearchIndex::scan(list, QStringLiteral("müll"));
            scanMs.append(clock.nsecsElapsed() / 1e6);
        }
        out << "before the first index, \"müll\" by a look at every record: "
            << benchsupport::median(scanMs) << " ms (off the UI thread)\n";
    }
    met = met && benchsupport::median(builds) <= 3000;
    out << (met ? "goals met\n" : "GOALS MISSED\n");
    return 0;
}
