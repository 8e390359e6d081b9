#include "app/model/batchselection.h"

#include <QSet>
#include <QTest>

using namespace kavrin::app;
using Which = BatchSelection::Which;
using Order = BatchSelection::Order;

Q_DECLARE_METATYPE(BatchSelection::Which)
Q_DECLARE_METATYPE(BatchSelection::Order)

namespace {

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
const QList<TicketRegistrationList> &fixture()
{
    static const QList<TicketRegistrationList> all {
        registration("a", QStringLiteral("Zoë Berg"), 4, "vip"),
        registration("b", QStringLiteral("Álvarez, José"), 2, "day"),
        registration("c", QStringLiteral("alvarez, Ana"), 6, "day"),
        registration("d", QStringLiteral("Ørsted Lund"), 1, "vip"),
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
        QTest::addColumn<QString>("ids");

        // German sorts an accent beside its letter, case aside, and numbers as numbers.
        QTest::newRow("everyone by name") << Which::Everyone << QString() << Order::ByName
                                          << QStringLiteral("de") << QStringLiteral("cbfeda");
        QTest::newRow("everyone by ticket number")
            << Which::Everyone << QString() << Order::ByTicketNumber << QStringLiteral("de")
            << QStringLiteral("dbfaec");
        QTest::newRow("not yet printed by name")
            << Which::NotYetPrinted << QString() << Order::ByName << QStringLiteral("de")
            << QStringLiteral("cfda");
        QTest::newRow("one ticket type by ticket number")
            << Which::TicketType << QStringLiteral("vip") << Order::ByTicketNumber
            << QStringLiteral("de") << QStringLiteral("da");
        QTest::newRow("an unknown ticket type")
            << Which::TicketType << QStringLiteral("none") << Order::ByName << QStringLiteral("de")
            << QString();
        // Danish sorts Ø after Z.
        QTest::newRow("everyone by name in Danish")
            << Which::Everyone << QString() << Order::ByName << QStringLiteral("da")
            << QStringLiteral("cbfead");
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
        const QList<TicketRegistrationList> picked = selection.pick(
            fixture(), [&printed](const QString &id) { return printed.contains(id); },
            QLocale(language));
        QString got;
        for (const TicketRegistrationList &r : picked)
            got += *r.id;
        QCOMPARE(got, ids);
    }

    // A registration without an id cannot be logged, so it is not printed in a batch either.
    void registrationWithoutId_isLeftOut()
    {
        TicketRegistrationList nameless;
        nameless.fullName = QStringLiteral("No Id");
        const QList<TicketRegistrationList> picked = BatchSelection().pick(
            { nameless, fixture().first() }, [](const QString &) { return false; },
            QLocale(QLocale::English));
        QCOMPARE(picked.size(), 1);
        QCOMPARE(*picked.first().id, QStringLiteral("a"));
    }
};

QTEST_GUILESS_MAIN(BatchSelectionTest)
#include "tst_batchselection.moc"
