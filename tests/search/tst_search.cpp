/*
 * Checks the ticket search on two levels. TicketSearchIndex turns a query into positions in a
 * registration list, and TicketSearchModel takes a text with its list and later offers the
 * matching records as rows. The index tests compare its answers with hand-written positions, with
 * a plain scan, or with an index built anew after changes to the list. The model tests call
 * setText, let the event loop run until isSearching turns false or the rows appear, and then read
 * the rows. Each test builds its own lists, index and model, so the tests share no state and can
 * run in any order.
 */
#include "app/core/utils/ticketsearchindex.h"
#include "app/model/registrationlist.h"
#include "app/models/ticketsearchmodel.h"
#include "tools/demobackend/demobackend.h"

#include <QJsonArray>
#include <QJsonObject>

#include <QSignalSpy>
#include <QTest>

// Makes the record type storable in a QVariant, which QTest needs to carry it in a table column,
// as model_cardTexts_data does. The macro has to stand outside any namespace, so the type names
// are written in full here, ahead of the using directive.
Q_DECLARE_METATYPE(kavrin::app::TicketRegistrationList)
Q_DECLARE_METATYPE(QList<kavrin::app::TicketRegistrationList>)

using namespace kavrin::app;
using kavrin::tools::DemoBackend;
using namespace std::chrono_literals;

namespace {

// The phone goes into authenticationId and the ticket number into formattedTicketNumber, the two
// fields that are searched beside the name. The e-mail address comes last and is optional because
// search never matches it; only the card texts show it.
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
RegistrationList desk()
{
    // Expected results refer to these records by position, so inserting or reordering one shifts
    // the numbers in the tables below. The overlaps are deliberate: 0 and 1 share "anna", 0 and 4
    // share "4567", and 5 holds its ticket number in lower case to meet "TK-45" from the other
    // side.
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

// QTest runs each private slot as a test. A slot whose name ends in _data is not a test itself: it
// fills the table for the slot of the same name, which then runs once per row. QFETCH reads by
// column name and type, so both must agree between the two slots.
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
        // Position 0 matches twice, in "+4915123456789" and in "TK-4567", yet is expected once: a
        // record is a hit however many of its fields match.
        QTest::newRow("digits inside a phone and a ticket number")
            << QStringLiteral("4567") << QList<qsizetype> { 0, 4 };
        QTest::newRow("ticket number, lower")
            << QStringLiteral("tk-45") << QList<qsizetype> { 0, 5 };
        QTest::newRow("ticket number, upper")
            << QStringLiteral("TK-45") << QList<qsizetype> { 0, 5 };
        QTest::newRow("non-ASCII name") << QStringLiteral("ñú") << QList<qsizetype> { 2 };
        QTest::newRow("non-ASCII, upper") << QStringLiteral("ÑÚ") << QList<qsizetype> { 2 };
        // Case is ignored but accents are not: "ñú" finds "José Ñúñez", while "nunez" finds
        // nothing.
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
        // Comparing whole lists checks the order as well as the content, so find has to return
        // ascending positions without repeats.
        QCOMPARE(TicketSearchIndex(desk()).find(query), found);
    }

    // The index answers from the runs of characters it keeps; these are the cases where those
    // runs say a record may match and only its text can tell.
    void find_checksWhatTheRunsCannotTell_data()
    {
        QTest::addColumn<RegistrationList>("records");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<qsizetype>>("found");
        const auto named = [](const QString &name) { return record(name, {}, {}); };
        // The first name contains both "abc" and "bcd" but nowhere "abcd", so having every run of
        // the query is not enough. Only the second name, at position 1, holds them joined.
        QTest::newRow("both runs, apart") << RegistrationList { named(QStringLiteral("abc xbcd")),
            named(QStringLiteral("xabcd")) }
                                          << QStringLiteral("abcd") << QList<qsizetype> { 1 };
        // Name and phone written one after the other would read "annabert" and contain "annab". A
        // match must lie within a single field, so nothing is found.
        QTest::newRow("runs in two fields")
            << RegistrationList { record(QStringLiteral("Anna"), QStringLiteral("bert"), {}) }
            << QStringLiteral("annab") << QList<qsizetype> {};
        QTest::newRow("a short run in two fields")
            << RegistrationList { record(QStringLiteral("xa"), QStringLiteral("bx"), {}) }
            << QStringLiteral("ab") << QList<qsizetype> {};
        // Its lower case is two characters: "i" and a combining dot.
        QTest::newRow("dotted capital I") << RegistrationList {
            named(QStringLiteral("\u0130stanbul")), named(QStringLiteral("Istanbul"))
        } << QStringLiteral("i\u0307stan") << QList<qsizetype> { 0 };
        // This character takes two UTF-16 units in a QString, so a run of characters can begin or
        // end in the middle of it. The match must still be found, and "Ana Kim" must not be.
        QTest::newRow("beyond the first plane") << RegistrationList {
            named(QStringLiteral("Ana \U0001F600 Kim")), named(QStringLiteral("Ana Kim"))
        } << QStringLiteral("a \U0001F600 k") << QList<qsizetype> { 0 };
        // The lower-cased text is 200 times "a" and then "zed", so the only match begins at offset
        // 197, after a long stretch of identical runs.
        QTest::newRow("a long name")
            << RegistrationList { named(QStringLiteral("A").repeated(200) + QStringLiteral("Zed")) }
            << QStringLiteral("aaazed") << QList<qsizetype> { 0 };
        // The query's runs are "ana", "nan" and "ana" again, the repeated one overlapping itself.
        // "banana" holds "anana" from its second letter on, while "bana" has "ana" but no "nan".
        QTest::newRow("the query twice over")
            << RegistrationList { named(QStringLiteral("banana")), named(QStringLiteral("bana")) }
            << QStringLiteral("anana") << QList<qsizetype> { 0 };
        // The name does contain U+001F, so a plain scan would report it. The index is expected to
        // return nothing for this character.
        QTest::newRow("separator") << RegistrationList { named(QStringLiteral("a\u001Fb")) }
                                   << QStringLiteral("\u001F") << QList<qsizetype> {};
        QTest::newRow("empty list")
            << RegistrationList {} << QStringLiteral("anna") << QList<qsizetype> {};
    }

    void find_checksWhatTheRunsCannotTell()
    {
        QFETCH(RegistrationList, records);
        QFETCH(QString, query);
        QFETCH(QList<qsizetype>, found);
        QCOMPARE(TicketSearchIndex(records).find(query), found);
    }

    // A crowd big enough to be indexed in two halves, against a scan of the same texts.
    void find_agreesWithAScan()
    {
        RegistrationList crowd;
        for (const QJsonValue &value : DemoBackend::generateCrowd(60'000))
            crowd.append(TicketRegistrationList::fromJson(value.toObject()));
        // These two edits sit on either side of the middle of 60,000 records, where a slip in
        // joining the halves would show: 30,000 gets a name found nowhere else, and 29,999 loses
        // its name altogether. Both must happen before the index is built.
        crowd.edit(30'000).fullName = QStringLiteral("Zoë Middle");
        crowd.edit(29'999).fullName.reset();
        const TicketSearchIndex index(crowd);
        const QStringList queries { QStringLiteral("a"), QStringLiteral("zoë"),
            QStringLiteral("zoë middle"), QStringLiteral("ив"), QStringLiteral("ün"),
            QStringLiteral("müller"), QStringLiteral("Van der"), QStringLiteral("45"),
            QStringLiteral("tkt-0300"), QStringLiteral("TKT-060000"), QStringLiteral("王"),
            QStringLiteral("nobody") };
        // The scan states the rule in its simplest form: both sides in lower case, any of the
        // three fields, each record once because of the break. It visits positions in ascending
        // order, so its list can be compared directly with the one from find.
        for (const QString &query : queries) {
            QList<qsizetype> scanned;
            for (qsizetype i = 0; i < crowd.size(); ++i) {
                const TicketRegistrationList &r = crowd.at(i);
                for (const OptionalText *field :
                    { &r.fullName, &r.authenticationId, &r.formattedTicketNumber }) {
                    if (*field && (*field)->toLower().contains(query.toLower())) {
                        scanned.append(i);
                        break;
                    }
                }
            }
            QCOMPARE(index.find(query), scanned);
        }
        // Agreement alone would also hold if both lists were empty, so one answer is pinned to a
        // known position.
        QCOMPARE(index.find(QStringLiteral("zoë middle")), QList<qsizetype> { 30'000 });
    }

    // After a sync, the index is the earlier one's with the changed records kept apart: it finds
    // what an index built anew finds, and is built anew when too much moved.
    void find_afterASync_agreesWithAnIndexBuiltAnew_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<qsizetype>("loose");
        // The cast is needed because QTest checks the type of each value against its column, and a
        // plain 0 would be an int.
        QTest::newRow("nothing") << 0 << qsizetype(0);
        // The second column is the expected looseCount, the number of records kept apart. Zero has
        // two meanings in this table: nothing changed, or the index was built anew.
        QTest::newRow("renamed, a phone gone, a ticket number new") << 1 << qsizetype(3);
        QTest::newRow("two added at the end") << 2 << qsizetype(2);
        QTest::newRow("the same again, twice over") << 3 << qsizetype(5);
        QTest::newRow("one removed: built anew") << 4 << qsizetype(0);
        QTest::newRow("most renamed: built anew") << 5 << qsizetype(0);
    }

    void find_afterASync_agreesWithAnIndexBuiltAnew()
    {
        QFETCH(int, change);
        QFETCH(qsizetype, loose);
        RegistrationList before;
        for (const QJsonValue &value : DemoBackend::generateCrowd(3000))
            before.append(TicketRegistrationList::fromJson(value.toObject()));
        const TicketSearchIndex earlier(before);
        // A copy, so that before keeps the old phone and ticket number. Their values are used as
        // queries further down, after the edits have removed them from the new list.
        RegistrationList after = before;
        const auto edit = [](RegistrationList &list) {
            list.edit(10).fullName = QStringLiteral("Zoë Middle");
            list.edit(20).authenticationId.reset();
            list.edit(2999).formattedTicketNumber = QStringLiteral("TKT-NEW-1");
        };
        const auto add = [](RegistrationList &list) {
            list.append(record(QStringLiteral("Zoë Newcomer"), QStringLiteral("+4400"), {}));
            list.append(record(QStringLiteral("Ann Late"), {}, QStringLiteral("TKT-NEW-2")));
        };
        // Left empty until after the switch, because only case 3 builds the index itself. The
        // other cases just change the list and share the construction below; change 0 matches no
        // case and passes an unchanged list.
        std::optional<TicketSearchIndex> index;
        switch (change) {
        case 1:
            edit(after);
            break;
        case 2:
            add(after);
            break;
        case 3: {
            edit(after);
            // Two syncs in a row: the first keeps the 3 edited records apart, the second adds 2
            // more, which gives the expected 5. The index in between is destroyed at the end of
            // this block, so the final one must not depend on it staying alive.
            const TicketSearchIndex between(earlier, after);
            add(after);
            index.emplace(between, after);
            break;
        }
        case 4:
            // Removing position 5 moves the 2994 records behind it down by one, so the positions
            // known to the earlier index no longer fit.
            after.removeAt(5);
            break;
        case 5:
            // Renames 2100 of 3000 records, or 70 percent, and leaves the last 900 as they were.
            for (qsizetype i = 0; i < 2100; ++i)
                after.edit(i).fullName = QStringLiteral("Renamed %1").arg(i);
            break;
        }
        if (!index)
            index.emplace(earlier, after);
        // Equal search results cannot show which way the index was made. This count does: it tells
        // records kept apart from an index built anew.
        QCOMPARE(index->looseCount(), loose);
        const TicketSearchIndex anew(after);
        // The queries aim at new and outdated text alike. The old phone of 20 and the old ticket
        // number of 2999 must not bring those records back once edited, "tkt-new" reaches both
        // edited and added records, and "renamed 20" covers the names numbered 20, 200 to 209 and
        // 2000 to 2099 in the last case.
        for (const QString &query : { QStringLiteral("zoë"), QStringLiteral("zoë m"),
                 QStringLiteral("a"), QStringLiteral("tkt-new"), QStringLiteral("+44"),
                 QStringLiteral("renamed 20"), QString(*before[20].authenticationId),
                 QString(*before[2999].formattedTicketNumber), QStringLiteral("nobody") })
            QCOMPARE(index->find(query), anew.find(query));
    }

    void model_searchesTheTrimmedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("spaces around")
            << QStringLiteral("  anna  ") << QStringLiteral("anna")
            << QStringList { QStringLiteral("Anna Berg"), QStringLiteral("Joanna Smith") };
        QTest::newRow("only spaces") << QStringLiteral("   ") << QString() << QStringList();
    }

    void model_searchesTheTrimmedText()
    {
        QFETCH(QString, text);
        QFETCH(QString, query);
        QFETCH(QStringList, names);
        TicketSearchModel model(1ms);
        model.setText(text, desk());
        // The query is already trimmed when setText returns, so it is checked before waiting. The
        // rows come later and need the event loop, which QTRY_VERIFY keeps running.
        QCOMPARE(model.query(), query);
        QTRY_VERIFY(!model.isSearching());
        QStringList found;
        for (int row = 0; row < model.rowCount(); ++row)
            found.append(model.data(model.index(row)).toString());
        QCOMPARE(found, names);
    }

    // The desk's own index of its list is used as it is, one of the list before is where the
    // new list's index starts, and with none yet every record is looked at: either way the
    // results are the list's.
    void model_takesTheDesksIndex_data()
    {
        QTest::addColumn<bool>("ofThisList");
        QTest::addColumn<bool>("none");
        QTest::newRow("of this list") << true << false;
        QTest::newRow("of the list before") << false << false;
        QTest::newRow("none yet") << false << true;
    }

    void model_takesTheDesksIndex()
    {
        QFETCH(bool, ofThisList);
        QFETCH(bool, none);
        const RegistrationList before = desk();
        RegistrationList list = before;
        // Also applies when there is no index yet. The new name at position 4 is unknown to an
        // index of the list before, so the third hit appears only if the search takes the changed
        // record into account.
        if (!ofThisList)
            list.edit(4).fullName = QStringLiteral("Anna Bob");
        const auto ready = none
            ? nullptr
            : std::make_shared<const TicketSearchIndex>(ofThisList ? list : before);
        TicketSearchModel model(1ms);
        model.setText(QStringLiteral("anna"), list, ready);
        QTRY_VERIFY(!model.isSearching());
        QStringList found;
        for (int row = 0; row < model.rowCount(); ++row)
            found.append(model.data(model.index(row)).toString());
        QStringList names { QStringLiteral("Anna Berg"), QStringLiteral("Joanna Smith") };
        if (!ofThisList)
            names.append(QStringLiteral("Anna Bob"));
        QCOMPARE(found, names);
    }

    void model_twoQuickChanges_leaveTheResultsOfTheLast()
    {
        TicketSearchModel model(30ms);
        QList<bool> searching;
        // Notes the state at each change signal, so the end of the test can check that the first
        // one reported a running search and the last one a finished search.
        connect(&model, &TicketSearchModel::changed, this,
            [&] { searching.append(model.isSearching()); });
        model.setText(QStringLiteral("a"), desk());
        QVERIFY(model.isSearching());
        model.setText(QStringLiteral("ann"), desk());
        QTRY_VERIFY(!model.isSearching());
        // The first search shows its results once it ends; the second replaces them.
        QTRY_COMPARE(model.query(), QStringLiteral("ann"));
        QTRY_COMPARE(model.rowCount(), 2);
        // Twice the model's 30 ms, with events still being handled, so a late result has time to
        // arrive before the rows are checked again.
        QTest::qWait(60);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.data(model.index(1)).toString(), QStringLiteral("Joanna Smith"));
        QVERIFY(searching.first());
        QVERIFY(!searching.last());
    }

    void model_clearingTheText_dropsASearchStillWaiting()
    {
        TicketSearchModel model(30ms);
        model.setText(QStringLiteral("anna"), desk());
        model.setText(QString(), desk());
        QVERIFY(!model.isSearching());
        // Longer than the 30 ms given to the model, so the search for "anna" would have shown its
        // rows by now had clearing the text not dropped it.
        QTest::qWait(80);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.query(), QString());
    }

    void model_cardTexts_data()
    {
        QTest::addColumn<TicketRegistrationList>("record");
        QTest::addColumn<QVariant>("secondLine");
        QTest::addColumn<QVariant>("ticketTitle");
        QTest::addColumn<QString>("accessibleName");

        // The accessible name joins name, ticket title and ticket number with commas and leaves
        // out what is missing, without a stray comma: the next record, whose ticket has no title,
        // gives "Ana, TK-1".
        TicketRegistrationList full = record(QStringLiteral("José Núñez"),
            QStringLiteral("+34 600"), QStringLiteral("TK-00012"), QStringLiteral("j@x.org"));
        full.ticket = Ticket { QStringLiteral("t1"), QStringLiteral("VIP Pass"), std::nullopt };
        QTest::newRow("phone, ticket")
            << full << QVariant(QStringLiteral("+34 600")) << QVariant(QStringLiteral("VIP Pass"))
            << QStringLiteral("José Núñez, VIP Pass, TK-00012");
        TicketRegistrationList emptyPhone = record(
            QStringLiteral("Ana"), QString(), QStringLiteral("TK-1"), QStringLiteral("ana@x.org"));
        emptyPhone.authenticationId = QStringLiteral("");
        emptyPhone.ticket = Ticket { QStringLiteral("t1"), std::nullopt, std::nullopt };
        QTest::newRow("empty phone: e-mail; untitled ticket: no label")
            << emptyPhone << QVariant(QStringLiteral("ana@x.org")) << QVariant()
            << QStringLiteral("Ana, TK-1");
        // An empty e-mail address still yields a line, an empty string, whereas the last row has
        // neither phone nor e-mail and expects an invalid QVariant. The two compare as different,
        // so the distinction is part of what is tested.
        TicketRegistrationList emptyEmail
            = record(QStringLiteral("Cy"), std::nullopt, std::nullopt);
        emptyEmail.emailId = QStringLiteral("");
        QTest::newRow("no phone, empty e-mail: an empty line")
            << emptyEmail << QVariant(QStringLiteral("")) << QVariant() << QStringLiteral("Cy");
        QTest::newRow("nothing: no line")
            << record(QStringLiteral("Bo"), std::nullopt, std::nullopt) << QVariant() << QVariant()
            << QStringLiteral("Bo");
    }

    void model_cardTexts()
    {
        QFETCH(TicketRegistrationList, record);
        QFETCH(QVariant, secondLine);
        QFETCH(QVariant, ticketTitle);
        QFETCH(QString, accessibleName);
        TicketSearchModel model(0ms);
        // Searching for the record's own full name makes it the single hit, so each row of the
        // table needs a name. Here record is the fetched column, which hides the helper function
        // of the same name.
        model.setText(*record.fullName, { record });
        QTRY_COMPARE(model.rowCount(), 1);
        const QModelIndex index = model.index(0);
        QCOMPARE(index.data(TicketSearchModel::SecondLineRole), secondLine);
        QCOMPARE(index.data(TicketSearchModel::TicketTitleRole), ticketTitle);
        QCOMPARE(index.data(Qt::AccessibleTextRole).toString(), accessibleName);
    }
};

// Runs the tests with a QCoreApplication, which provides the event loop the model needs without
// requiring a display. The moc include has to follow the class, since a Q_OBJECT class defined in
// a source file gets its meta-object code from there.
QTEST_GUILESS_MAIN(SearchTest)
#include "tst_search.moc"
