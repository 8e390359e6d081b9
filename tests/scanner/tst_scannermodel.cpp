/*
 * Sends codes through a QRScannerModel and checks what comes out: badges at a fake printer host,
 * records in a print log, signals caught by QSignalSpy and messages in a recording context. init()
 * builds this set afresh, and a test then saves a printer setup if its scan is meant to print.
 * processScannedData() runs a scan without leaving a lock behind, while onDetection() also locks
 * the scanner against further codes until a pause ends or staff answer. The last two tests feed a
 * HandheldScanBuffer key times directly and need none of the fixtures.
 */
#include "app/core/utils/handheldscanbuffer.h"
#include "app/model/badgelayout.h"
#include "app/model/registrationlist.h"
#include "app/models/qrscannermodel.h"
#include "app/state/printerprovider.h"

#include "support/awaittask.h"
#include "support/fakeprinterhost.h"
#include "support/printlog.h"
#include "support/recordingcontext.h"

#include <QSignalSpy>
#include <QTest>

using namespace kavrin::app;
using namespace std::chrono_literals;
using testsupport::awaitTask;

namespace {

// Sets nothing but id and name. Ticket numbers stay at their defaults, so a test of lookup by
// number has to fill them in itself, as init() does for the third entry.
TicketRegistrationList registration(const QString &id, const QString &name)
{
    TicketRegistrationList r;
    r.id = id;
    r.fullName = name;
    return r;
}

// The longest text still accepted as an id: 49 characters pass and 50 are refused, so tests on
// both sides of the limit start from here.
const QString FortyNine = QString(49, QLatin1Char('x'));

} // namespace

// What a scanned code does, without a camera or a widget.
class ScannerModelTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::FakePrinterHost> m_host;
    // An unset optional means that no data is loaded, which the model reports differently from a
    // list that is loaded but empty.
    std::optional<RegistrationList> m_list;
    std::unique_ptr<PrinterProvider> m_printers;
    std::unique_ptr<testsupport::PrintLogFixture> m_log;
    std::unique_ptr<QRScannerModel> m_model;
    std::shared_ptr<testsupport::RecordingContext> m_context;

    // The dialog signal carries the title as its first argument and the message as its second;
    // this gathers the titles in the order they were emitted.
    QStringList titles(const QSignalSpy &dialogs) const
    {
        QStringList all;
        for (const QList<QVariant> &dialog : dialogs)
            all.append(dialog.first().toString());
        return all;
    }

private Q_SLOTS:
    // Qt Test calls this before every test function and again before every data row, so prints,
    // log records and locks from one row do not reach the next.
    void init()
    {
        m_host = std::make_unique<testsupport::FakePrinterHost>();
        m_list = RegistrationList { registration(QStringLiteral("r1"), QStringLiteral("Ana")),
            registration(FortyNine, QStringLiteral("Long")),
            registration(QStringLiteral("65f1c0de0000002a"), QStringLiteral("Bo")) };
        // Both forms of the number are set on the third registration, so that typing either
        // TKT-000014 or 14 can find it by something other than its id.
        m_list->edit(2).formattedTicketNumber = QStringLiteral("TKT-000014");
        m_list->edit(2).ticketNumber = 14;
        m_printers = std::make_unique<PrinterProvider>(m_host->printer());
        m_log = std::make_unique<testsupport::PrintLogFixture>(m_host->printer());
        // The list is passed as a function, so a test can reset or replace m_list after this and
        // the next scan sees the change. The 40ms is the pause after a code during which the
        // scanner stays locked, kept short because some tests wait it out.
        m_model = std::make_unique<QRScannerModel>(
            [this] { return m_list; }, *m_printers, m_log->log, 40ms);
        m_context = std::make_shared<testsupport::RecordingContext>();
        m_model->setContext(m_context);
    }

    // An unset optional in the id column means that the text yields no id at all. That differs
    // from a text returned unchanged, which is still looked up as an id.
    void extractTicketId_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QString>>("id");
        const auto some = [](const QString &id) { return std::optional<QString>(id); };
        QTest::newRow("json id") << QStringLiteral(R"({"id":"r1","_id":"r2"})")
                                 << some(QStringLiteral("r1"));
        QTest::newRow("json _id") << QStringLiteral(R"({"_id":"r2"})")
                                  << some(QStringLiteral("r2"));
        // A null id counts as absent, so _id gets its turn.
        QTest::newRow("json id null, _id")
            << QStringLiteral(R"({"id":null,"_id":"r2"})") << some(QStringLiteral("r2"));
        // With no other key to fall back on, a null id gives nothing; the JSON text itself is not
        // used as the id.
        QTest::newRow("json id null only")
            << QStringLiteral(R"({"id":null})") << std::optional<QString>();
        // Unlike null, a number makes the whole text count as plain text, braces included.
        QTest::newRow("json id a number: plain text")
            << QStringLiteral(R"({"id":12})") << some(QStringLiteral(R"({"id":12})"));
        // ticketId is a key in links but not in JSON, so this too stays plain text.
        QTest::newRow("json ticketId is no key") << QStringLiteral(R"({"ticketId":"r1"})")
                                                 << some(QStringLiteral(R"({"ticketId":"r1"})"));
        QTest::newRow("link id") << QStringLiteral("https://tickets.example/t?id=r1")
                                 << some(QStringLiteral("r1"));
        QTest::newRow("link ticketId") << QStringLiteral("https://tickets.example/t?ticketId=r2")
                                       << some(QStringLiteral("r2"));
        // id wins over ticketId even when it comes second in the link.
        QTest::newRow("link both") << QStringLiteral("https://tickets.example/t?ticketId=r2&id=r1")
                                   << some(QStringLiteral("r1"));
        // An empty id names nobody, even a registration whose id came empty.
        QTest::newRow("json id empty")
            << QStringLiteral(R"({"id":""})") << std::optional<QString>();
        // Five characters would fit as plain text, but the ?id= part makes this a link, and its id
        // is empty.
        QTest::newRow("link id empty") << QStringLiteral("[?id=") << std::optional<QString>();
        // An empty id is passed over like a missing one, so ticketId is used.
        QTest::newRow("link id empty, ticketId")
            << QStringLiteral("https://tickets.example/t?id=&ticketId=r2")
            << some(QStringLiteral("r2"));
        // At 29 characters this is under the length limit, yet a link without a known key is not
        // taken as plain text.
        QTest::newRow("link neither")
            << QStringLiteral("https://tickets.example/t?x=1") << std::optional<QString>();
        QTest::newRow("question mark, no link")
            << QStringLiteral("who am i ?") << some(QStringLiteral("who am i ?"));
        QTest::newRow("49 characters") << FortyNine << some(FortyNine);
        QTest::newRow("50 characters") << QString(50, QLatin1Char('x')) << std::optional<QString>();
        // Spaces are not trimmed here, which is why " r1" finds nobody in the lookup test below.
        QTest::newRow("spaces kept") << QStringLiteral(" r1 ") << some(QStringLiteral(" r1 "));
        QTest::newRow("empty") << QString() << std::optional<QString>();
    }

    void extractTicketId()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QString>, id);
        QCOMPARE(QRScannerModel::extractTicketId(text), id);
    }

    // An empty dialog column means that the code must find somebody and print. Otherwise the
    // column holds the title of the one error dialog expected, and nothing may be printed.
    void lookup_byIdExactly_orByTicketNumber_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("exact") << QStringLiteral("65f1c0de0000002a") << QString();
        QTest::newRow("49 characters") << FortyNine << QString();
        // Ids are compared with case, while the formatted ticket number further down is found in
        // lower case too.
        QTest::newRow("other case")
            << QStringLiteral("65F1C0DE0000002A") << QStringLiteral("Ticket Not Found");
        QTest::newRow("space around")
            << QStringLiteral(" r1") << QStringLiteral("Ticket Not Found");
        // Refused for its length before any lookup, hence a different title from that of an
        // unknown id.
        QTest::newRow("50 characters")
            << QString(50, QLatin1Char('x')) << QStringLiteral("Invalid QR Code");
        // Typed from the ticket: the number the desk shows everywhere, or the plain number.
        QTest::newRow("formatted ticket number") << QStringLiteral("TKT-000014") << QString();
        QTest::newRow("formatted, other case") << QStringLiteral("tkt-000014") << QString();
        QTest::newRow("ticket number") << QStringLiteral("14") << QString();
        QTest::newRow("a number no ticket has")
            << QStringLiteral("15") << QStringLiteral("Ticket Not Found");
    }

    void lookup_byIdExactly_orByTicketNumber()
    {
        QFETCH(QString, code);
        QFETCH(QString, dialog);
        m_host->connected = QStringLiteral("Desk");
        // Without a saved setup even a known code prints nothing, so the rows that expect a badge
        // depend on this.
        m_printers->saveSetup(BadgeLayout::size3x1_5, QStringLiteral("Desk"));
        QSignalSpy dialogs(m_model.get(), &QRScannerModel::errorDialogRequested);
        QSignalSpy sounds(m_model.get(), &QRScannerModel::soundRequested);
        // The result is true when a badge was printed, so it must agree with the dialog column in
        // every row.
        const bool printed = awaitTask(m_model->processScannedData(code));
        QCOMPARE(printed, dialog.isEmpty());
        QCOMPARE(titles(dialogs), dialog.isEmpty() ? QStringList() : QStringList { dialog });
        // One scan makes one sound, whether it succeeds or fails.
        QCOMPARE(sounds.size(), 1);
        QCOMPARE(sounds.first().first().value<QRScannerModel::Sound>(),
            dialog.isEmpty() ? QRScannerModel::Sound::Success : QRScannerModel::Sound::Error);
        QCOMPARE(m_host->printed.size(), dialog.isEmpty() ? 1 : 0);
        // The log knows the badge by its registration's id, whatever was typed.
        if (dialog.isEmpty()) {
            const QString logged = m_log->log.records().last().registrationId;
            QVERIFY2(std::any_of(m_list->cbegin(), m_list->cend(),
                         [&logged](const TicketRegistrationList &r) { return r.id == logged; }),
                qPrintable(logged));
        }
        // The badge names its queue: the host is asked nothing else.
        QCOMPARE(m_host->calls, dialog.isEmpty() ? 1 : 0);
    }

    // The same code is scanned twice. With no list the model says there is no data; with an empty
    // list it looks the id up, fails and names it in the message. No printer is set up, which
    // shows that a failed lookup is reported before the setup matters.
    void lookup_withoutData_orAnEmptyList()
    {
        QSignalSpy dialogs(m_model.get(), &QRScannerModel::errorDialogRequested);
        m_list.reset();
        awaitTask(m_model->processScannedData(QStringLiteral("r1")));
        m_list = RegistrationList();
        awaitTask(m_model->processScannedData(QStringLiteral("r1")));
        QCOMPARE(titles(dialogs),
            (QStringList {
                QStringLiteral("No Data Available"), QStringLiteral("Ticket Not Found") }));
        QCOMPARE(dialogs.at(1).at(1).toString(),
            QStringLiteral("No registration found for ticket ID: r1"));
    }

    // The code r1 is known, so the scan gets past the lookup and stops at the missing setup. That
    // is reported as a message through the context, with no sound.
    void withoutSetup_printsNothingAndPlaysNothing()
    {
        QSignalSpy sounds(m_model.get(), &QRScannerModel::soundRequested);
        QVERIFY(!awaitTask(m_model->processScannedData(QStringLiteral("r1"))));
        QVERIFY(sounds.isEmpty());
        QVERIFY(m_host->printed.isEmpty());
        QCOMPARE(m_context->messages,
            QStringList {
                QStringLiteral("No printer setup. Please setup a default printer first.") });
    }

    void lock_dropsCodesUntilThePauseEnds()
    {
        m_host->connected = QStringLiteral("Desk");
        m_printers->saveSetup(BadgeLayout::size3x1_5, QStringLiteral("Desk"));
        // The task is kept without being awaited. The scan has already begun when onDetection()
        // returns, so the lock can be checked at once.
        auto first = m_model->onDetection(QStringLiteral("r1"));
        QVERIFY(m_model->isProcessing());
        QVERIFY(!m_model->isScanningEnabled());
        // The same code, still in front of the camera.
        for (int i = 0; i < 5; ++i)
            awaitTask(m_model->onDetection(QStringLiteral("r1")));
        // The task finishes after the pause, so the lock is open again here. One badge in total
        // means that all five repeats were dropped.
        awaitTask(std::move(first));
        QVERIFY(!m_model->isProcessing());
        QCOMPARE(m_host->printed.size(), 1);
        awaitTask(m_model->onDetection(QStringLiteral("65f1c0de0000002a")));
        QCOMPARE(m_host->printed.size(), 2);
    }

    // A badge printed before is printed again only when staff say so.
    void reprintGuard_asksBeforeASecondBadge_data()
    {
        QTest::addColumn<bool>("again");
        QTest::newRow("Print Again") << true;
        QTest::newRow("Cancel") << false;
    }

    // The first badge goes through processScannedData(), so no lock is left and the onDetection()
    // after it is accepted. That second scan finds the badge in the log and asks instead of
    // printing.
    void reprintGuard_asksBeforeASecondBadge()
    {
        QFETCH(bool, again);
        m_host->connected = QStringLiteral("Desk");
        m_printers->saveSetup(BadgeLayout::size3x1_5, QStringLiteral("Desk"));
        // Letters outside ASCII check that the name reaches the question unharmed.
        m_list->edit(0).fullName = QStringLiteral("José Álvarez");
        QVERIFY(awaitTask(m_model->processScannedData(QStringLiteral("r1"))));
        QCOMPARE(m_log->log.summaryOf(QStringLiteral("r1"))->count, 1);

        QSignalSpy asks(m_model.get(), &QRScannerModel::reprintRequested);
        QSignalSpy sounds(m_model.get(), &QRScannerModel::soundRequested);
        auto scan = m_model->onDetection(QStringLiteral("r1"));
        QCOMPARE(asks.size(), 1);
        QCOMPARE(asks.first().at(0).toString(), QStringLiteral("Badge Already Printed"));
        // The question shows local time to the minute, so the logged time is converted in the same
        // way before comparing.
        const QString time = m_log->log.summaryOf(QStringLiteral("r1"))
                                 ->last.toLocalTime()
                                 .toString(QStringLiteral("HH:mm"));
        QCOMPARE(asks.first().at(1).toString(),
            QStringLiteral("José Álvarez's badge was printed at %1.").arg(time));
        // The question comes with the error sound, and the scanner stays locked while it is open.
        QCOMPARE(sounds.size(), 1);
        QCOMPARE(
            sounds.first().first().value<QRScannerModel::Sound>(), QRScannerModel::Sound::Error);
        QCOMPARE(m_host->printed.size(), 1);
        QVERIFY(m_model->isProcessing());

        if (again) {
            QVERIFY(awaitTask(m_model->printAgain()));
            QCOMPARE(m_host->printed.size(), 2);
            QCOMPARE(sounds.last().first().value<QRScannerModel::Sound>(),
                QRScannerModel::Sound::Success);
            QCOMPARE(m_log->log.summaryOf(QStringLiteral("r1"))->count, 2);
        } else {
            // tryAgain() drops the waiting badge, so a later printAgain() has nothing to print and
            // returns false.
            m_model->tryAgain();
            QVERIFY(!awaitTask(m_model->printAgain()));
            QCOMPARE(m_host->printed.size(), 1);
            QCOMPARE(m_log->log.summaryOf(QStringLiteral("r1"))->count, 1);
        }
        // Either answer ends the lock: the next code is read at once.
        QVERIFY(!m_model->isProcessing());
        QVERIFY(m_model->isScanningEnabled());
        // Waits for the scan's own task, so that none of it is left running when init() replaces
        // the model for the next row.
        awaitTask(std::move(scan));
    }

    // A QR-only label is no badge: the attendee's badge still prints without asking.
    void reprintGuard_aQrOnlyLabelIsNoBadge()
    {
        m_host->connected = QStringLiteral("Desk");
        m_printers->saveSetup(BadgeLayout::size3x1_5, QStringLiteral("Desk"));
        // The label is in records() but not in summaryOf(), so the scan prints without asking.
        // Afterwards the count is 1, not 2, because the label is still left out.
        m_log->log.record(PrintRecord { QStringLiteral("r1"), m_log->session.eventId(), QrOnlyKind,
            QStringLiteral("Desk"), QStringLiteral("desk"), QDateTime::currentDateTimeUtc() });
        QCOMPARE(m_log->log.records().size(), 1);
        QVERIFY(!m_log->log.summaryOf(QStringLiteral("r1")));
        QSignalSpy asks(m_model.get(), &QRScannerModel::reprintRequested);
        QVERIFY(awaitTask(m_model->processScannedData(QStringLiteral("r1"))));
        QVERIFY(asks.isEmpty());
        QCOMPARE(m_host->printed.size(), 1);
        QCOMPARE(m_log->log.summaryOf(QStringLiteral("r1"))->count, 1);
    }

    // A badge printed in advance waits at the desk: the attendee's scan hands it over and is
    // their arrival, once. At the kiosk, where nobody can hand it over, nothing is recorded.
    void preprint_isHandedOverOnceAtTheDesk_data()
    {
        QTest::addColumn<bool>("kiosk");
        QTest::newRow("desk") << false;
        QTest::newRow("kiosk") << true;
    }

    void preprint_isHandedOverOnceAtTheDesk()
    {
        QFETCH(bool, kiosk);
        m_host->connected = QStringLiteral("Desk");
        m_printers->saveSetup(BadgeLayout::size3x1_5, QStringLiteral("Desk"));
        if (kiosk)
            m_model->setSource(PrintRecord::Source::Kiosk);
        const QDateTime printedAt = QDateTime::currentDateTimeUtc().addSecs(-1);
        const QDate today = printedAt.toLocalTime().date();
        // The printer is named Sheets while the setup says Desk, so the check on the arrival
        // record shows that the name was taken from the earlier print and not from the current
        // setup. Source::Batch marks the badge as printed in advance.
        m_log->log.record(PrintRecord { QStringLiteral("r1"), m_log->session.eventId(),
            badgeKind(BadgeLayout::size3x1_5), QStringLiteral("Sheets"), m_log->log.deskName(),
            printedAt, PrintRecord::State::Printed, 0, {}, 0, PrintRecord::Source::Batch });
        // A pre-print is no arrival.
        QCOMPARE(m_log->log.badgesPrintedOn(today), 0);

        QSignalSpy results(m_model.get(), &QRScannerModel::scanned);
        QSignalSpy asks(m_model.get(), &QRScannerModel::reprintRequested);
        QSignalSpy sounds(m_model.get(), &QRScannerModel::soundRequested);
        // False even though the desk scan succeeds: the result tells whether something was
        // printed, and a hand-over prints nothing. The outcome is read from the scanned signal
        // instead.
        QVERIFY(!awaitTask(m_model->processScannedData(QStringLiteral("r1"))));
        QVERIFY(asks.isEmpty());
        QVERIFY(m_host->printed.isEmpty());
        const ScanResult result = results.last().first().value<ScanResult>();
        if (kiosk) {
            QCOMPARE(result.outcome, ScanResult::Outcome::PrintedInAdvance);
            QCOMPARE(m_log->log.records().size(), 1);
            QCOMPARE(m_log->log.badgesPrintedOn(today), 0);
            return;
        }
        QCOMPARE(result.outcome, ScanResult::Outcome::HandedOver);
        QCOMPARE(result.outcomeText(), QStringLiteral("Badge printed in advance · hand it over"));
        QVERIFY(result.hasBadge());
        QCOMPARE(
            sounds.last().first().value<QRScannerModel::Sound>(), QRScannerModel::Sound::Success);
        // The hand-over is added as a second record beside the batch one. It repeats the kind and
        // printer, and its job id is 0 because no job was sent. The day's count goes from 0 to 1,
        // since the batch record itself is not counted.
        QCOMPARE(m_log->log.records().size(), 2);
        const PrintRecord arrival = m_log->log.records().last();
        QCOMPARE(arrival.source, PrintRecord::Source::HandOver);
        QCOMPARE(arrival.kind, badgeKind(BadgeLayout::size3x1_5));
        QCOMPARE(arrival.printer, QStringLiteral("Sheets"));
        QCOMPARE(arrival.state, PrintRecord::State::Printed);
        QCOMPARE(arrival.jobId, 0);
        QCOMPARE(m_log->log.badgesPrintedOn(today), 1);
        // The record may reach the database later than the log in memory, so it is polled for.
        QTRY_COMPARE(awaitTask(m_log->database.getPrintLog(m_log->session.eventId())).size(), 2);
        QCOMPARE(awaitTask(m_log->database.getPrintLog(m_log->session.eventId())).last().source,
            PrintRecord::Source::HandOver);

        // Handed over once: the next scan is a second badge's, and staff decide.
        QVERIFY(!awaitTask(m_model->processScannedData(QStringLiteral("r1"))));
        QCOMPARE(asks.size(), 1);
        QCOMPARE(asks.first().at(0).toString(), QStringLiteral("Badge Already Printed"));
        QVERIFY(m_host->printed.isEmpty());
    }

    // The log decides whether a scan asks first. If a refused print were recorded, the attendee
    // would have no badge and the retry would still stop at the question.
    void reprintGuard_aFailedPrintIsNotRecorded()
    {
        m_host->connected = QStringLiteral("Desk");
        m_host->printAnswer = false;
        m_printers->saveSetup(BadgeLayout::size3x1_5, QStringLiteral("Desk"));
        QVERIFY(!awaitTask(m_model->processScannedData(QStringLiteral("r1"))));
        QVERIFY(m_log->log.records().isEmpty());
        QVERIFY(!m_log->log.summaryOf(QStringLiteral("r1")));

        // So the next scan prints without asking.
        m_host->printAnswer = true;
        QSignalSpy asks(m_model.get(), &QRScannerModel::reprintRequested);
        QVERIFY(awaitTask(m_model->processScannedData(QStringLiteral("r1"))));
        QVERIFY(asks.isEmpty());
        QCOMPARE(m_log->log.records().size(), 1);
    }

    // Another event's prints are never shown or counted; its log comes back with it.
    void printLog_belongsToItsEvent()
    {
        m_host->connected = QStringLiteral("Desk");
        m_printers->saveSetup(BadgeLayout::size2x1, QStringLiteral("Desk"));
        QVERIFY(awaitTask(m_model->processScannedData(QStringLiteral("r1"))));
        const QString eventA = m_log->session.eventId();
        // The print must be stored before the event changes, because the log in memory is emptied
        // then and has to be filled again on return.
        QTRY_COMPARE(awaitTask(m_log->database.getPrintLog(eventA)).size(), 1);

        m_log->session.setEventId(QStringLiteral("evt-B"));
        QVERIFY(m_log->log.records().isEmpty());
        QVERIFY(!m_log->log.summaryOf(QStringLiteral("r1")));
        QCOMPARE(m_log->log.badgesPrintedOn(QDate::currentDate()), 0);
        QSignalSpy asks(m_model.get(), &QRScannerModel::reprintRequested);
        // The same id prints without a question, because the guard sees only the current event's
        // records.
        QVERIFY(awaitTask(m_model->processScannedData(QStringLiteral("r1"))));
        QVERIFY(asks.isEmpty());

        // A sign-out keeps the log: back in event A, its print is known again.
        m_log->session.setEventId(QString());
        QVERIFY(m_log->log.records().isEmpty());
        m_log->session.setEventId(eventA);
        // The records do not have to be back as soon as the event id is set, so this polls for
        // them.
        QTRY_COMPARE(m_log->log.records().size(), 1);
        QCOMPARE(m_log->log.summaryOf(QStringLiteral("r1"))->count, 1);
        QCOMPARE(m_log->log.records().first().kind, QStringLiteral("badge-2x1"));
        QCOMPARE(m_log->log.records().first().source, PrintRecord::Source::Scan);
        QCOMPARE(m_log->log.badgesPrintedOn(QDate::currentDate()), 1);
        // The print made in between stays under evt-B and was not mixed into event A's log, which
        // still holds one record.
        QCOMPARE(awaitTask(m_log->database.getPrintLog(QStringLiteral("evt-B"))).size(), 1);
    }

    void tryAgain_endsTheLockAtOnce()
    {
        QSignalSpy dialogs(m_model.get(), &QRScannerModel::errorDialogRequested);
        auto scan = m_model->onDetection(QStringLiteral("nobody"));
        QTRY_COMPARE(dialogs.size(), 1);
        QVERIFY(m_model->isProcessing());
        m_model->tryAgain();
        QVERIFY(!m_model->isProcessing());
        QVERIFY(m_model->isScanningEnabled());
        // A second dialog proves that this code was read; a lock still in force would have dropped
        // it and left the count at 1.
        awaitTask(m_model->onDetection(QStringLiteral("nobody either")));
        QCOMPARE(dialogs.size(), 2);
        awaitTask(std::move(scan));
    }

    // "Try Again" ends a lock whose pause still runs; that pause must not end the next code's lock.
    void tryAgain_anEarlierPauseDoesNotEndALaterLock()
    {
        m_host->connected = QStringLiteral("Desk");
        m_printers->saveSetup(BadgeLayout::size3x1_5, QStringLiteral("Desk"));
        // A model of its own with a 500ms pause leaves room to overlap two locks. The unknown code
        // locks at about 0ms and its pause ends near 500. The known one starts near 200, so its
        // pause runs until about 700. After the second wait the clock is near 550: the first pause
        // is over and the second lock must still hold.
        QRScannerModel model([this] { return m_list; }, *m_printers, m_log->log, 500ms);
        model.setContext(m_context);
        QSignalSpy dialogs(&model, &QRScannerModel::errorDialogRequested);
        auto unknown = model.onDetection(QStringLiteral("nobody"));
        QTRY_COMPARE(dialogs.size(), 1);
        model.tryAgain();
        QTest::qWait(200);
        auto known = model.onDetection(QStringLiteral("r1"));
        QTRY_COMPARE(m_host->printed.size(), 1);
        // The unknown code's pause ends now; the same ticket is still in front of the camera.
        QTest::qWait(350);
        awaitTask(model.onDetection(QStringLiteral("r1")));
        QCOMPARE(m_host->printed.size(), 1);
        QVERIFY(model.isProcessing());
        awaitTask(std::move(unknown));
        awaitTask(std::move(known));
        QVERIFY(!model.isProcessing());
    }

    // Each row gives the time of every key and then of Return, all on one clock. In the burst the
    // gaps are 7 or 8 and Return follows 8 after the last key; the typist's gaps are 170 or more.
    void handheldBuffer_tellsAScannerFromAPerson_data()
    {
        QTest::addColumn<QList<qint64>>("times");
        QTest::addColumn<qint64>("returnAt");
        QTest::addColumn<bool>("scanned");
        QTest::newRow("burst") << QList<qint64> { 0, 8, 15, 22, 30 } << qint64(38) << true;
        QTest::newRow("slow typist")
            << QList<qint64> { 0, 180, 350, 520, 700 } << qint64(850) << false;
        // The keys are as quick as a scanner's, but Return comes 385 after the last one, so the
        // text is not taken as a scan.
        QTest::newRow("burst, late Return") << QList<qint64> { 0, 8, 15 } << qint64(400) << false;
        // A single key is not a scan, however soon Return follows.
        QTest::newRow("one key") << QList<qint64> { 0 } << qint64(5) << false;
    }

    void handheldBuffer_tellsAScannerFromAPerson()
    {
        QFETCH(QList<qint64>, times);
        QFETCH(qint64, returnAt);
        QFETCH(bool, scanned);
        HandheldScanBuffer buffer;
        QString typed;
        for (int i = 0; i < times.size(); ++i) {
            // Keys run from a upwards, so five times give "abcde", and a lost or reordered key
            // would show in the comparison.
            const QString key = QString(QLatin1Char(char('a' + i)));
            typed += key;
            buffer.type(key, times[i]);
        }
        QCOMPARE(buffer.finish(returnAt), scanned ? std::optional<QString>(typed) : std::nullopt);
    }

    // The gap of 500 before r discards the x. The r and 1 are 10 apart and Return comes 10 later,
    // so "r1" remains, which also shows that two quick keys are enough.
    void handheldBuffer_aPauseStartsANewBurst()
    {
        HandheldScanBuffer buffer;
        buffer.type(QStringLiteral("x"), 0);
        buffer.type(QStringLiteral("r"), 500);
        buffer.type(QStringLiteral("1"), 510);
        QCOMPARE(buffer.finish(520), QStringLiteral("r1"));
    }
};

// Runs without a GUI but with an event loop, which the timed waits rely on. The moc file has to be
// included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(ScannerModelTest)
#include "tst_scannermodel.moc"
