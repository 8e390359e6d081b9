/*
 * Runs BatchSelection over small fixed lists and checks which registrations it picks and in what
 * order. The data-driven test fills a selection from its row, passes pick() a callback that says
 * whether an id is printed, and compares the picked ids joined into one string. Further tests
 * cover ticket types known by title, the split of a name into its sort keys, and records without
 * an id. The fixture's names and numbers are chosen so that each ordering gives a different
 * string; changing one attendee means working out the expected strings again.
 */
#include "app/model/batchselection.h"
#include "app/model/registrationlist.h"

#include <QSet>
#include <QTest>

using namespace kavrin::app;
using Which = BatchSelection::Which;
using Order = BatchSelection::Order;

// QTest::addColumn and QFETCH carry values through QVariant, so both enums need a metatype. The
// macro has to stand outside the anonymous namespace and ahead of the first use.
Q_DECLARE_METATYPE(BatchSelection::Which)
Q_DECLARE_METATYPE(BatchSelection::Order)

namespace {

// Sets just the fields that picking and sorting look at. The type goes into the ticket's id and
// the title stays unset, so in the fixture a type is matched by its id.
TicketRegistrationList registration(
    const char *id, const QString &name, qint64 number, const char *ticketType)
{
    TicketRegistrationList r;
    r.id = QString::fromLatin1(id);
    r.fullName = name;
    r.ticketNumber = number;
    Ticket ticket;
    ticket.id = QString::fromLatin1(ticketType);
    r.ticket = ticket;
    return r;
}

// Six attendees of two ticket types; "b" and "e" have their badges already.
const RegistrationList &fixture()
{
    // Built on first use and kept for the whole run, so the returned reference stays valid between
    // tests.
    static const RegistrationList all {
        registration("a", QStringLiteral("Zoë Zimmer"), 4, "vip"),
        registration("b", QStringLiteral("Álvarez, José"), 2, "day"),
        registration("c", QStringLiteral("alvarez, Ana"), 6, "day"),
        registration("d", QStringLiteral("Lars Ørsted"), 1, "vip"),
        registration("e", QStringLiteral("Bernd 10"), 5, "day"),
        registration("f", QStringLiteral("Bernd 9"), 3, "day"),
    };
    return all;
}

} // namespace

// Which badges a batch prints, and in which order, against a small fixture.
class BatchSelectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pick_data()
    {
        QTest::addColumn<Which>("which");
        QTest::addColumn<QString>("ticketType");
        QTest::addColumn<Order>("order");
        QTest::addColumn<QString>("language");
        // Each fixture id is one letter, so a single string states both who is picked and in which
        // order; "da" means d, then a.
        QTest::addColumn<QString>("ids");

        // By surname, then first name. German sorts an accent beside its letter, case aside,
        // and numbers as numbers.
        QTest::newRow("everyone by name") << Which::Everyone << QString() << Order::ByName
                                          << QStringLiteral("de") << QStringLiteral("fecbda");
        // The numbers are d 1, b 2, f 3, a 4, e 5 and c 6, which read in rising order give
        // "dbfaec".
        QTest::newRow("everyone by ticket number")
            << Which::Everyone << QString() << Order::ByTicketNumber << QStringLiteral("de")
            << QStringLiteral("dbfaec");
        // The name order "fecbda" without e and b, the two that the callback in pick() reports as
        // printed.
        QTest::newRow("not yet printed by name")
            << Which::NotYetPrinted << QString() << Order::ByName << QStringLiteral("de")
            << QStringLiteral("fcda");
        QTest::newRow("one ticket type by ticket number")
            << Which::TicketType << QStringLiteral("vip") << Order::ByTicketNumber
            << QStringLiteral("de") << QStringLiteral("da");
        // A type that nobody holds gives an empty batch, not everyone.
        QTest::newRow("an unknown ticket type")
            << Which::TicketType << QStringLiteral("none") << Order::ByName << QStringLiteral("de")
            << QString();
        // Danish sorts Ø after Z.
        QTest::newRow("everyone by name in Danish")
            << Which::Everyone << QString() << Order::ByName << QStringLiteral("da")
            << QStringLiteral("fecbad");
        // A desk without a language sorts as English does, not by code point (which would put
        // "alvarez" after "Zimmer" and "Ørsted" last).
        QTest::newRow("everyone by name, no language")
            << Which::Everyone << QString() << Order::ByName << QStringLiteral("C")
            << QStringLiteral("fecbda");
    }

    // A list read from the cache holds each ticket's number where the backend's holds the
    // type's id: a type is known by its title either way.
    void ticketType_isKnownByItsTitle()
    {
        RegistrationList cached;
        for (const auto &[id, title] : { std::pair("a", "VIP"), std::pair("b", "Day"),
                 std::pair("c", "VIP"), std::pair("d", "") }) {
            TicketRegistrationList r = registration(id, QString::fromLatin1(id), 1, "");
            // Replaces the ticket that registration() made. The id now differs for each record, so
            // a and c can be matched only through their shared title.
            r.ticket = Ticket { QStringLiteral("TK-") + QString::fromLatin1(id),
                QString::fromLatin1(title), std::nullopt };
            cached.append(r);
        }
        QCOMPARE(BatchSelection::ticketTypeOf(cached.at(0)), QStringLiteral("VIP"));
        // With an empty title the ticket's id is the type instead.
        QCOMPARE(BatchSelection::ticketTypeOf(cached.at(3)), QStringLiteral("TK-d"));
        BatchSelection vip;
        vip.which = Which::TicketType;
        vip.ticketTypeId = QStringLiteral("VIP");
        const RegistrationList picked = vip.pick(
            cached, [](const QString &) { return false; }, QLocale::c());
        // Checked before the elements: a failed QCOMPARE leaves the test, so at() is not reached
        // with an index out of range.
        QCOMPARE(picked.size(), 2);
        QCOMPARE(picked.at(0).id, QStringLiteral("a"));
        QCOMPARE(picked.at(1).id, QStringLiteral("c"));
    }

    void pick()
    {
        QFETCH(Which, which);
        QFETCH(QString, ticketType);
        QFETCH(Order, order);
        QFETCH(QString, language);
        QFETCH(QString, ids);
        BatchSelection selection;
        selection.which = which;
        selection.ticketTypeId = ticketType;
        selection.order = order;
        const QSet<QString> printed { QStringLiteral("b"), QStringLiteral("e") };
        const RegistrationList picked = selection.pick(
            fixture(), [&printed](const QString &id) { return printed.contains(id); },
            QLocale(language));
        QString got;
        for (const TicketRegistrationList &r : picked)
            got += *r.id;
        QCOMPARE(got, ids);
    }

    void sortName_data()
    {
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("first");
        QTest::newRow("first and last") << QStringLiteral("Łukasz Nowak") << QString()
                                        << QStringLiteral("Nowak") << QStringLiteral("Łukasz");
        QTest::newRow("surname first, with a comma")
            << QStringLiteral("Álvarez, José") << QString() << QStringLiteral("Álvarez")
            << QStringLiteral("José");
        // The given first name decides the split here: what follows "María José" is the surname,
        // both words of it. "Łukasz Nowak" has no first name set, and there the last word is the
        // surname.
        QTest::newRow("a two-word surname after the first name")
            << QStringLiteral("María José García López") << QStringLiteral("María José")
            << QStringLiteral("García López") << QStringLiteral("María José");
        QTest::newRow("one word") << QStringLiteral("Madonna") << QString()
                                  << QStringLiteral("Madonna") << QString();
        QTest::newRow("no name") << QString() << QString() << QString() << QString();
    }

    void sortName()
    {
        QFETCH(QString, fullName);
        QFETCH(QString, firstName);
        QFETCH(QString, surname);
        QFETCH(QString, first);
        TicketRegistrationList r;
        // A null string in the row means the field is left unset, so sortName() meets a missing
        // name and not an empty one.
        if (!fullName.isNull())
            r.fullName = fullName;
        if (!firstName.isNull())
            r.firstName = firstName;
        const auto [gotSurname, gotFirst] = BatchSelection::sortName(r);
        QCOMPARE(gotSurname, surname);
        QCOMPARE(gotFirst, first);
    }

    // A registration without an id cannot be logged, so it is not printed in a batch either.
    void registrationWithoutId_isLeftOut()
    {
        TicketRegistrationList nameless;
        nameless.fullName = QStringLiteral("No Id");
        const RegistrationList picked = BatchSelection().pick(
            { nameless, fixture().first() }, [](const QString &) { return false; },
            QLocale(QLocale::English));
        // One of the two records handed in remains, and it is the one with an id.
        QCOMPARE(picked.size(), 1);
        QCOMPARE(*picked.first().id, QStringLiteral("a"));
    }
};

QTEST_GUILESS_MAIN(BatchSelectionTest)
#include "tst_batchselection.moc"
