// One search at the desk over 100,000 registrations against a bare loop of substring tests over
// the same texts lower-cased beforehand, alternating, in one run. Prints the medians per query,
// their ratio, and how long building the index takes. Run the release build.

#include "benchsupport.h"

#include "app/core/utils/ticketsearchindex.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

using namespace kavrin::app;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const QList<TicketRegistrationList> list = benchsupport::registrations(100'000);

    QElapsedTimer clock;
    clock.start();
    const TicketSearchIndex index(list);
    const double buildMs = clock.nsecsElapsed() / 1e6;

    // The reference: the same three texts per record, lower-cased beforehand, and a plain loop.
    QList<QString> bare;
    bare.reserve(list.size() * 3);
    for (const TicketRegistrationList &r : list) {
        bare.append(r.fullName ? r.fullName->toLower() : QString());
        bare.append(r.authenticationId ? r.authenticationId->toLower() : QString());
        bare.append(r.formattedTicketNumber ? r.formattedTicketNumber->toLower() : QString());
    }

    out << "index of " << list.size() << " registrations built in " << buildMs << " ms\n";
    const QStringList queries { QStringLiteral("a"), QStringLiteral("anna"),
        QStringLiteral("núñez"), QStringLiteral("4567"), QStringLiteral("TK-0999"),
        QStringLiteral("nobody") };
    for (const QString &query : queries) {
        QList<double> searchMs;
        QList<double> bareMs;
        qsizetype found = 0;
        for (int round = 0; round < 21; ++round) {
            clock.restart();
            found = index.find(query).size();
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
        const double b = benchsupport::median(bareMs);
        out << QStringLiteral("%1 (%2 found): search %3 ms, bare loop %4 ms, ratio %5\n")
                   .arg(query)
                   .arg(found)
                   .arg(s, 0, 'f', 2)
                   .arg(b, 0, 'f', 2)
                   .arg(s / b, 0, 'f', 2);
    }
    return 0;
}
