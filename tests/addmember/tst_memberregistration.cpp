/*
 * Registers a walk-in through AddTicketRegistrationProvider and judges the result by its answer,
 * the body the demo backend received, the messages shown and the refreshed registration list.
 * init() builds the whole chain anew for each test and data row, from the backend over database
 * and client to the two providers. A ticket list has to be loaded before submit(), because that is
 * what selects the ticket to post. The form's validators and the country list are tested here too,
 * by themselves.
 */
#include "app/clients/backend/getserviceutils.h"
#include "app/core/utils/appformhelpers.h"
#include "app/core/utils/countrylist.h"
#include "app/database/databaseservice.h"
#include "app/state/addticketregistrationprovider.h"
#include "app/state/sessionprovider.h"
#include "app/state/ticketregistrationprovider.h"
#include "tools/demobackend/demobackend.h"

#include "support/awaittask.h"
#include "support/backendsettings.h"
#include "support/deskenvironment.h"
#include "support/recordingcontext.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <phonenumbers/phonenumberutil.h>

#include <set>

using namespace kavrin;
using namespace kavrin::app;
using testsupport::awaitTask;
using Fault = tools::DemoBackend::Fault;

// Registering a walk-in with the demo backend, without the dialog.
class MemberRegistrationTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Numbers the database path, run1/kavrin.db, run2/kavrin.db and so on, so that no test or data
    // row finds registrations cached by an earlier one.
    int m_run = 0;
    std::unique_ptr<tools::DemoBackend> m_backend;
    // Lives as long as the test object, unlike the unique_ptr members, so init() has to set the
    // event again after a test that changed it.
    SessionProvider m_session;
    std::unique_ptr<DatabaseService> m_database;
    std::unique_ptr<TicketRegistrationProvider> m_registrations;
    std::unique_ptr<GetServiceUtils> m_client;
    std::unique_ptr<AddTicketRegistrationProvider> m_members;
    std::shared_ptr<testsupport::RecordingContext> m_context;

    // Answers what the provider's task answers. The event is read from the session at the time of
    // the call, so after a change of event the registration is meant for the new one.
    bool submit(const QString &name = QStringLiteral("Walk In"))
    {
        return awaitTask(m_members->submitTicketRegistration(m_context, *m_registrations,
            QStringLiteral("walk.in@example.org"), m_session.eventId(), name,
            QStringLiteral("98765432")));
    }

private Q_SLOTS:
    void init()
    {
        m_backend = testsupport::startDemoBackend();
        QVERIFY(m_backend);
        m_session.setEventId(m_backend->event().id);
        const QString path = m_dir.filePath(QStringLiteral("run%1/kavrin.db").arg(++m_run));
        m_database = std::make_unique<DatabaseService>([path] { return path; });
        awaitTask(m_database->initialize());
        m_client
            = std::make_unique<GetServiceUtils>(testsupport::settingsFor(m_backend->baseUrl()));
        m_registrations
            = std::make_unique<TicketRegistrationProvider>(*m_database, *m_client, m_session);
        // A desk whose locale names no country offers India's code first.
        QLocale::setDefault(QLocale::c());
        // Built after the default locale is set, because the provider takes its first country in
        // the constructor. In the C locale that is +91, which is why the body expected below says
        // 91.
        m_members = std::make_unique<AddTicketRegistrationProvider>(*m_client, m_session);
        m_context = std::make_shared<testsupport::RecordingContext>();
    }

    void cleanup()
    {
        // Taken down in reverse: the providers were given references to the client and the
        // database, so they go first, and the backend goes last.
        m_members.reset();
        m_registrations.reset();
        m_client.reset();
        m_database.reset();
        m_backend.reset();
    }

    void validators_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // The numbers matter: validators() tells the fields apart by 0, 1 and 2, not by these
        // names.
        enum
        {
            Name,
            Email,
            Mobile
        };
        const QString invalidEmail = QStringLiteral("Please enter a valid email address");
        // QString() as a value is null and reaches the validator as nullopt; as a message it means
        // that the value is accepted.
        QTest::newRow("name empty")
            << int(Name) << QString() << QStringLiteral("Please enter full name");
        QTest::newRow("name one letter in spaces")
            << int(Name) << QStringLiteral("  a  ")
            << QStringLiteral("Name must be at least 2 characters");
        // Three spaces get the message about length, not the one for a missing name: a value is
        // there, but nothing is left of it without its spaces.
        QTest::newRow("name spaces") << int(Name) << QStringLiteral("   ")
                                     << QStringLiteral("Name must be at least 2 characters");
        QTest::newRow("name two") << int(Name) << QStringLiteral("Bo") << QString();
        QTest::newRow("email empty")
            << int(Email) << QString() << QStringLiteral("Please enter email address");
        QTest::newRow("email fine")
            << int(Email) << QStringLiteral("a.b-c_d@mail.example.org") << QString();
        QTest::newRow("email upper case")
            << int(Email) << QStringLiteral("ANA@EXAMPLE.COM") << QString();
        // One letter after the last dot is too short and five are too many; the accepted rows have
        // three, as in org and COM.
        QTest::newRow("email last label 1")
            << int(Email) << QStringLiteral("a@b.c") << invalidEmail;
        QTest::newRow("email last label 5")
            << int(Email) << QStringLiteral("a@b.abcde") << invalidEmail;
        QTest::newRow("email no dot")
            << int(Email) << QStringLiteral("a@localhost") << invalidEmail;
        // The space at the end is refused, not trimmed away by the validator.
        QTest::newRow("email trailing space")
            << int(Email) << QStringLiteral("a@b.org ") << invalidEmail;
        QTest::newRow("email plus") << int(Email) << QStringLiteral("a+tag@b.org") << invalidEmail;
        QTest::newRow("email non-ASCII letter")
            << int(Email) << QStringLiteral("jörg@b.org") << invalidEmail;
        // The first line alone would pass, so the check has to cover the whole value and not stop
        // at a line end.
        QTest::newRow("email second line")
            << int(Email) << QStringLiteral("a@b.org\nc@d.org") << invalidEmail;
        QTest::newRow("mobile empty")
            << int(Mobile) << QString() << QStringLiteral("Please enter mobile number");
        QTest::newRow("mobile seven") << int(Mobile) << QStringLiteral("1234567")
                                      << QStringLiteral("Mobile number must be at least 8 digits");
        QTest::newRow("mobile eight in spaces")
            << int(Mobile) << QStringLiteral(" 12345678 ") << QString();
    }

    void validators()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        const std::optional<QString> input = value.isNull() ? std::nullopt : std::optional(value);
        const std::optional<QString> result = field == 0 ? AppFormHelpers::validateName(input)
            : field == 1                                 ? AppFormHelpers::validateEmail(input)
                                                         : AppFormHelpers::validateMobile(input);
        QCOMPARE(result.value_or(QString()), message);
    }

    void countries_everyRegionWithNameFlagAndCode()
    {
        std::set<std::string> regions;
        i18n::phonenumbers::PhoneNumberUtil::GetInstance()->GetSupportedRegions(&regions);
        const QList<Country> &countries = CountryList::all();
        // The phone number library's own set of regions is the measure, so a region it supports
        // but the list leaves out shows up as a difference in size.
        QCOMPARE(size_t(countries.size()), regions.size());
        for (const Country &country : countries) {
            QVERIFY2(!country.name.isEmpty(), qPrintable(country.regionCode));
            QCOMPARE(country.flag.size(), 4); // two regional indicators, two UTF-16 pairs each
            QVERIFY(country.dialCode > 0);
        }
    }

    void countries_searchByNameCodeOrLetters_data()
    {
        QTest::addColumn<QString>("query");
        QTest::newRow("name") << QStringLiteral("kingdom");
        QTest::newRow("code") << QStringLiteral("44");
        QTest::newRow("code with plus") << QStringLiteral("+44");
        QTest::newRow("letters") << QStringLiteral("gb");
    }

    void countries_searchByNameCodeOrLetters()
    {
        QFETCH(QString, query);
        // Other regions share the code 44, Jersey and Guernsey among them, so the test asks only
        // that GB is among the results.
        const QList<Country> found = CountryList::filter(CountryList::all(), query);
        QVERIFY(std::any_of(found.cbegin(), found.cend(), [](const Country &c) {
            return c.regionCode == QLatin1String("GB") && c.dialCode == 44
                && c.flag == QStringLiteral("\U0001F1EC\U0001F1E7");
        }));
    }

    void post_bodyInItsOrder_thenTheMemberIsFound()
    {
        awaitTask(m_members->getTicketsList(m_context, m_session.eventId()));
        QVERIFY(m_members->selectedTicketId());
        const testsupport::LogCapture log;
        QVERIFY(submit());
        // The log keeps ids and outcomes, never the walk-in's name, e-mail address or number.
        const QString logged = log.lines().join(QLatin1Char('\n'));
        for (const QString &personal : { QStringLiteral("Walk In"),
                 QStringLiteral("walk.in@example.org"), QStringLiteral("98765432") })
            QVERIFY2(!logged.contains(personal), qPrintable(logged));
        // Finding the ticket id also proves that the log was captured; on an empty log the checks
        // above would pass for nothing.
        QVERIFY2(logged.contains(*m_members->selectedTicketId()), qPrintable(logged));
        // Compared byte by byte, so the order of the keys counts as well as the values. The
        // country goes out as the number 91, made from the dial code +91.
        QCOMPARE(m_backend->lastPostedBody(),
            QByteArray("{\"PhoneNumberLength\":10,\"authenticationId\":{\"number\":\"98765432\","
                       "\"country\":91,\"numberLength\":10},\"emailId\":\"walk.in@example.org\","
                       "\"event\":\"")
                + m_backend->event().id.toUtf8()
                + "\",\"firstName\":\"Walk In\",\"notifyUser\":false,\"ticket\":\""
                + m_members->selectedTicketId()->toUtf8() + "\"}");
        QVERIFY(!m_members->isSubmitting());
        QVERIFY2(m_context->messages.contains(QStringLiteral("Walk In was added")),
            qPrintable(m_context->messages.join(QLatin1Char('|'))));
        const auto &list = m_registrations->registrationList();
        QVERIFY(list);
        QVERIFY(std::any_of(list->cbegin(), list->cend(), [](const TicketRegistrationList &r) {
            return r.fullName == QStringLiteral("Walk In") && r.isParticipant
                && r.authenticationId == QStringLiteral("98765432");
        }));
    }

    // The picker gives "+44"; the code without its "+" is taken as well.
    void post_afterAPick_sendsThatCountry_data()
    {
        QTest::addColumn<QString>("dialCode");
        QTest::newRow("+44") << QStringLiteral("+44");
        QTest::newRow("44") << QStringLiteral("44");
    }

    void post_afterAPick_sendsThatCountry()
    {
        QFETCH(QString, dialCode);
        awaitTask(m_members->getTicketsList(m_context, m_session.eventId()));
        // The pick replaces the +91 taken from the locale, and both spellings end up as the number
        // 44 in the body.
        m_members->setCountry(CountryList::flagOf(QStringLiteral("GB")), dialCode);
        QVERIFY(submit());
        QVERIFY(m_backend->lastPostedBody().contains("\"country\":44,"));
    }

    // The desk's own country is offered first; India's when its locale names none.
    void deskCountry_isOfferedFirst_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("dialCode");
        QTest::addColumn<QString>("region");
        QTest::newRow("de_DE") << QStringLiteral("de_DE") << QStringLiteral("+49")
                               << QStringLiteral("DE");
        QTest::newRow("en_GB") << QStringLiteral("en_GB") << QStringLiteral("+44")
                               << QStringLiteral("GB");
        QTest::newRow("C") << QStringLiteral("C") << QStringLiteral("+91") << QStringLiteral("IN");
    }

    void deskCountry_isOfferedFirst()
    {
        QFETCH(QString, locale);
        QFETCH(QString, dialCode);
        QFETCH(QString, region);
        QLocale::setDefault(QLocale(locale));
        GetServiceUtils backend(AppSettings::builtIn());
        // A provider of its own, since m_members was built in init() under the C locale.
        const AddTicketRegistrationProvider members(backend, m_session);
        // Put back before the comparisons, since a failing QCOMPARE leaves the function at once.
        // It also shows that the country stays the one read at construction.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(members.countryDialCode(), dialCode);
        QCOMPARE(members.countryFlag(), CountryList::flagOf(region));
    }

    void ticketLoads_keepAChoiceOfTheirOwnListOnly()
    {
        awaitTask(m_members->getTicketsList(m_context, m_session.eventId()));
        const QList<TicketList> tickets = *m_members->tickets();
        QVERIFY(tickets.size() >= 2);
        // The second ticket, not the first: a load selects the first when there is no choice to
        // keep, so a lost choice would go unnoticed. Tickets are chosen by title and compared by
        // id.
        m_members->setSelectedTicket(*tickets.at(1).title);
        awaitTask(m_members->getTicketsList(m_context, m_session.eventId()));
        QCOMPARE(m_members->selectedTicketId(), tickets.at(1).id);

        // Another event's list: the old choice is not in it.
        m_backend->setTickets(
            QJsonArray { QJsonObject { { QStringLiteral("_id"), QStringLiteral("other-1") },
                { QStringLiteral("title"), QStringLiteral("Other Pass") } } });
        awaitTask(m_members->getTicketsList(m_context, m_session.eventId()));
        QCOMPARE(m_members->selectedTicketId(), QStringLiteral("other-1"));
    }

    // The answer for the event signed out comes after the new event's own.
    void ticketLoads_anAnswerForAnEventSignedOutMeanwhile_isDropped()
    {
        const QString first = m_session.eventId();
        Fault slow = Fault::delayed(QStringLiteral("/api/v1/ticket"), 400);
        // Only requests for the first event are held back, so the one for evt-other overtakes it:
        // the new answer comes without the delay, the old one some 400 ms after its request.
        slow.query = QStringLiteral("event=") + first;
        m_backend->setFault(slow);
        auto late = m_members->getTicketsList(m_context, first);
        m_members->endSession();
        m_session.setEventId(QStringLiteral("evt-other"));
        awaitTask(m_members->getTicketsList(m_context, m_session.eventId()));
        // Empty is not the same as not loaded: the list has to be there, with no tickets in it,
        // both now and after the late answer.
        QVERIFY(m_members->tickets() && m_members->tickets()->isEmpty());
        awaitTask(std::move(late));
        QVERIFY(m_members->tickets() && m_members->tickets()->isEmpty());
        QCOMPARE(m_members->selectedTicketId(), std::nullopt);
        QVERIFY(!m_members->isDataLoading());
        // Nothing of the first event's can be posted for this one.
        QVERIFY(!submit());
        QVERIFY(m_backend->lastPostedBody().isEmpty());
    }

    void post_withoutATicket_sendsNothing()
    {
        // No ticket list has been loaded, so no ticket is selected and submit() gives up before
        // any request or message.
        QVERIFY(!submit());
        QVERIFY(!m_members->isSubmitting());
        QVERIFY(m_backend->lastPostedBody().isEmpty());
        QVERIFY(m_context->messages.isEmpty());
    }

    void post_rejected_answersFalse_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("400") << 400;
        QTest::newRow("500") << 500;
    }

    void post_rejected_answersFalse()
    {
        QFETCH(int, status);
        awaitTask(m_members->getTicketsList(m_context, m_session.eventId()));
        m_backend->setFault(
            Fault::withStatus(QStringLiteral("/api/v1/ticket-registration"), status));
        // Both codes end alike: false as the answer, a message for the user, and the submitting
        // state cleared so that another try is possible.
        QVERIFY(!submit());
        QVERIFY(!m_members->isSubmitting());
        QVERIFY(!m_context->messages.isEmpty());
    }

    void post_acceptedButTheRefreshFails_stillCountsAsRegistered()
    {
        awaitTask(m_members->getTicketsList(m_context, m_session.eventId()));
        m_backend->setFault(
            Fault::withStatus(QStringLiteral("/api/v1/ticket-registration/participant-type"), 500));
        // The post succeeds and only the refresh after it fails. The member exists in the backend
        // by then, so an answer of false could lead the desk to register the same person twice.
        QVERIFY(submit());
        QVERIFY(!m_members->isSubmitting());
    }
};

QTEST_GUILESS_MAIN(MemberRegistrationTest)
#include "tst_memberregistration.moc"
