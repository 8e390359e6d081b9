#include "app/core/utils/ticketsearchindex.h"

#include <QTest>

using namespace kavrin::app;

namespace {

TicketRegistrationList record(std::optional<QString> name, std::optional<QString> phone,
    std::optional<QString> ticketNumber, std::optional<QString> email = std::nullopt)
{
    TicketRegistrationList r;
    r.fullName = std::move(name);
    r.authenticationId = std::move(phone);
    r.formattedTicketNumber = std::move(ticketNumber);
    r.emailId = std::move(email);
    return r;
}

// Positions 0..5, in the backend's order.
QList<TicketRegistrationList> desk()
{
    return {
        record(QStringLiteral("Anna Berg"), QStringLiteral("+4915123456789"),
            QStringLiteral("TK-4567")),
        record(QStringLiteral("Joanna Smith"), QString(), QStringLiteral("TK-0012")),
        record(QStringLiteral("José Ñúñez"), QStringLiteral("0044 20 7946"), std::nullopt),
        record(std::nullopt, std::nullopt, std::nullopt, QStringLiteral("ghost@anna.org")),
        record(QStringLiteral("Bob"), QStringLiteral("555-4567"), QStringLiteral("TK-9000")),
        record(QStringLiteral("Zoë"), std::nullopt, QStringLiteral("tk-45")),
    };
}

} // namespace

class SearchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void find_matchesNamePhoneOrTicketNumber_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<qsizetype>>("found");
        QTest::newRow("lower case finds both names")
            << QStringLiteral("anna") << QList<qsizetype> { 0, 1 };
        QTest::newRow("upper case too") << QStringLiteral("ANNA") << QList<qsizetype> { 0, 1 };
        QTest::newRow("digits inside a phone and a ticket number")
            << QStringLiteral("4567") << QList<qsizetype> { 0, 4 };
        QTest::newRow("ticket number, lower")
            << QStringLiteral("tk-45") << QList<qsizetype> { 0, 5 };
        QTest::newRow("ticket number, upper")
            << QStringLiteral("TK-45") << QList<qsizetype> { 0, 5 };
        QTest::newRow("non-ASCII name") << QStringLiteral("ñú") << QList<qsizetype> { 2 };
        QTest::newRow("non-ASCII, upper") << QStringLiteral("ÑÚ") << QList<qsizetype> { 2 };
        QTest::newRow("no accent folding") << QStringLiteral("nunez") << QList<qsizetype> {};
        QTest::newRow("spaces inside stay") << QStringLiteral("20 79") << QList<qsizetype> { 2 };
        QTest::newRow("no removal of signs") << QStringLiteral("4915") << QList<qsizetype> { 0 };
        QTest::newRow("plus sign kept") << QStringLiteral("+49") << QList<qsizetype> { 0 };
        // The record at 3 has an e-mail address and nothing else.
        QTest::newRow("missing fields and e-mail never match")
            << QStringLiteral("ghost") << QList<qsizetype> {};
        QTest::newRow("nothing") << QStringLiteral("xyz") << QList<qsizetype> {};
    }

    void find_matchesNamePhoneOrTicketNumber()
    {
        QFETCH(QString, query);
        QFETCH(QList<qsizetype>, found);
        QCOMPARE(TicketSearchIndex(desk()).find(query), found);
    }
};

QTEST_GUILESS_MAIN(SearchTest)
#include "tst_search.moc"
