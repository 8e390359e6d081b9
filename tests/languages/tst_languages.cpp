/*
 * Checks the desk's translations from two sides. One test runs lupdate on a copy of each .ts file
 * and reads the result with readTs(); the others install a language and build real objects in it,
 * up to every screen on a test desk. The language is installed before the screens are built, since
 * tr() fixes a text at the moment of the call. look() then judges each page for cut texts and for
 * English that the .ts file translates. init() starts the desk for each row, and cleanup() stops
 * it and puts English back.
 */
#include "app/core/session/sharedutils.h"
#include "app/core/utils/desklanguage.h"
#include "app/desk/desk.h"
#include "app/desk/kavrinservice.h"
#include "app/desk/printlogprovider.h"
#include "app/myapp.h"
#include "app/screens/add_ticket/addmemberdialog.h"
#include "app/screens/add_ticket/countrypickersheet.h"
#include "app/screens/badge_display/badgedisplayscreen.h"
#include "app/screens/badge_display/qronlyprinterdialog.h"
#include "app/screens/common/apputils.h"
#include "app/screens/common/navigator.h"
#include "app/screens/home_screen/homescreen.h"
#include "app/screens/home_screen/logoutdialog.h"
#include "app/screens/home_screen/printersetupdialog.h"
#include "app/screens/home_screen/widgets/homeactionbutton.h"
#include "app/screens/kiosk/kioskscreen.h"
#include "app/screens/kiosk/widgets/kioskpindialog.h"
#include "app/screens/login/loginscreen.h"
#include "app/screens/qr_scanner/qrscannerscreen.h"
#include "app/screens/qr_scanner/widgets/manualentrydialog.h"
#include "app/screens/qr_scanner/widgets/scanerrordialog.h"
#include "app/screens/ticket_search/ticketsearchscreen.h"
#include "app/state/printerprovider.h"
#include "app/state/sessionprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"
#include "tools/demobackend/demobackend.h"

#include "support/awaittask.h"
#include "support/cuttext.h"
#include "support/deskenvironment.h"
#include "support/fakeprinterhost.h"
#include "support/handheldscanner.h"
#include "support/signedindesk.h"
#include "support/stillcamera.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace kavrin;
using namespace kavrin::app;
using namespace std::chrono_literals;
using testsupport::awaitTask;

namespace {

// Points into the source tree, so "de" gives translations/kavrin_de.ts. KAVRIN_SOURCE_DIR has to
// be a string literal for the pieces to join.
QString tsFile(const QString &language)
{
    return QStringLiteral(KAVRIN_SOURCE_DIR "/translations/kavrin_%1.ts").arg(language);
}

// One text of a .ts file.
struct Message
{
    QString context;
    QString source;
    // True for a text with plural forms, which a .ts file marks with numerus="yes".
    bool numerus = false;
    // Stays true when a message has no translation element at all, so callers must check
    // `translations` too.
    bool finished = true;
    // One entry for a plain text, one per plural form for a numerus text. A form not yet
    // translated is an empty string.
    QStringList translations;
};

// Walks the file once, element by element, filling the message opened last. A file that cannot be
// opened gives an empty list.
QList<Message> readTs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    // Points into `messages`, where an append may move the elements, so it is set again after each
    // append. Null means that no message of the current context has been met yet.
    Message *message = nullptr;
    // atEnd() is also true after a parse error, so a malformed file ends the loop with the
    // messages read so far.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("context")) {
            // Clearing the pointer lets the next name element be taken as the name of the new
            // context.
            message = nullptr;
        } else if (name == QLatin1String("name") && !message) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            Message added;
            added.context = context;
            added.numerus
                = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            messages.append(added);
            message = &messages.last();
        } else if (message && name == QLatin1String("source")) {
            message->source = xml.readElementText();
        } else if (message && name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // A finished translation carries no type attribute; any value, such as "unfinished",
            // counts as not finished.
            message->finished = type.isEmpty();
            // A numerus translation holds child elements, on which readElementText() would raise
            // an error. Its forms are picked up one by one in the numerusform branch.
            if (!message->numerus)
                message->translations.append(xml.readElementText());
        } else if (message && name == QLatin1String("numerusform")) {
            message->translations.append(xml.readElementText());
        }
    }
    return messages;
}

// The placeholders of `text`: "%1", "%2", "%n", each once, in order.
QStringList placeholders(const QString &text)
{
    // Matches "%n", "%Ln" and "%1" to "%9".
    static const QRegularExpression pattern(QStringLiteral("%(?:L?n|[1-9])"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    // Sorting lets a translation change the word order: "%2 of %1" and "%1: %2" both give "%1",
    // "%2". Removing duplicates lets it repeat a value.
    found.sort();
    found.removeDuplicates();
    return found;
}

// The texts a person reads on `root`: labels, buttons, placeholders.
QStringList shownTexts(const QWidget *root)
{
    QStringList texts;
    // isVisibleTo() asks whether the label would show if `root` did, so hidden parts of a page are
    // skipped without `root` itself having to be on screen.
    for (const QLabel *label : root->findChildren<QLabel *>())
        if (label->isVisibleTo(root))
            texts.append(label->text());
    for (const QAbstractButton *button : root->findChildren<QAbstractButton *>())
        if (button->isVisibleTo(root))
            texts.append(button->text());
    for (const QLineEdit *edit : root->findChildren<QLineEdit *>())
        if (edit->isVisibleTo(root))
            texts.append(edit->placeholderText());
    // Picture labels, buttons with only an icon and fields without a placeholder add empty
    // strings, which say nothing about the language.
    texts.removeAll(QString());
    return texts;
}

} // namespace

// One object serves the whole run: the settings folder, the pictures and the cache of translations
// outlast the single tests, while the desk is started and stopped around each.
class LanguagesTest : public QObject
{
    Q_OBJECT

    // The texts the desk speaks in this run.
    DeskLanguage m_language;

    // Handed to setUpDesk() once and kept as a member so that the folder exists until the last
    // test is over.
    QTemporaryDir m_settings;
    testsupport::SignedInDesk m_desk;
    QTemporaryDir m_pictures;
    // For each language, the English sources it translates to something else; filled by
    // translatedAway().
    QHash<QString, QSet<QString>> m_translatedAway;

    StateRegistry &registry() const { return m_desk.registry(); }
    Navigator &navigator() const { return m_desk.navigator(); }

    // The splash stays for an hour unless told otherwise, so it cannot replace a screen that a
    // test puts up itself. startsInTheLanguage() passes 1 ms to see the handover happen.
    void openApp(QSize size, std::chrono::milliseconds splash = 1h)
    {
        QVERIFY(m_desk.openWindow(size, splash));
    }

    // The English texts that `language` says otherwise, read once per language.
    const QSet<QString> &translatedAway(const QString &language)
    {
        auto found = m_translatedAway.find(language);
        if (found != m_translatedAway.end())
            return *found;
        QSet<QString> sources;
        // For English the set stays empty, so look() never reports a text for being in English.
        if (language != QLatin1String("en")) {
            // A translation equal to its source is left out, because showing that word is right in
            // both languages. For plural texts the first form decides. The context is dropped, so
            // a source translated anywhere counts wherever it shows.
            for (const Message &m : readTs(tsFile(language)))
                if (!m.translations.isEmpty() && m.translations.first() != m.source)
                    sources.insert(m.source);
        }
        // The reference points into the hash, and inserting another language may move it, so
        // callers should finish with it before asking for the next.
        return *m_translatedAway.insert(language, sources);
    }

    // The texts on `page` that are cut, overlap, or show in English though the language has them;
    // the picture is kept for a person to look at.
    void look(QWidget *page, const QString &language, const QString &what)
    {
        // Answers that come a moment after a page shows (the printer list, the ticket types)
        // change it: its layout is judged once it has settled.
        QTest::qWait(30);
        QElapsedTimer settling;
        settling.start();
        QStringList faults = testsupport::cutTexts(page);
        // Looks again every 20 ms for up to 2 seconds, but only while there are faults, so a page
        // that is right at the first look costs no more time. Faults that remain after that are
        // real and get reported.
        while (!faults.isEmpty() && settling.elapsed() < 2000) {
            QTest::qWait(20);
            faults = testsupport::cutTexts(page);
        }
        const QSet<QString> &english = translatedAway(language);
        // Whole texts are compared, so this covers fixed texts and not those with a value filled
        // in for "%1".
        for (const QString &text : shownTexts(page))
            if (english.contains(text))
                faults.append(QStringLiteral("in English: \"%1\"").arg(text));
        // Gives names such as kavrin-de-1280x720-home.png. The size is read from the window as it
        // is now, which in the kiosk is the full-screen size.
        const QString picture = m_pictures.filePath(QStringLiteral("kavrin-%1-%2x%3-%4.png")
                                                        .arg(language)
                                                        .arg(m_desk.app().width())
                                                        .arg(m_desk.app().height())
                                                        .arg(what));
        // Saved before the verdict below, so a page that fails leaves its picture too.
        if (language == QLatin1String("de") || language == QLatin1String("hi"))
            QVERIFY(page->grab().save(picture));
        // Reports all faults of the page in one message, after the name of the page.
        QVERIFY2(faults.isEmpty(),
            qPrintable(what + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
    }

    // Opens `dialog` over the window, looks at it, and closes it.
    void lookAtDialog(QDialog *dialog, const QString &language, const QString &what)
    {
        // The dialog opens without blocking, so the test can go on to look at it. Callers create
        // it with the window as its parent.
        navigator().open(dialog);
        QTRY_VERIFY(dialog->isVisible());
        look(dialog, language, what);
        dialog->reject();
        // Keys go to the window again, as when staff close a dialog.
        m_desk.app().activateWindow();
        // Later steps type keys into the window, so the next one must not start until it is active
        // again.
        QTRY_COMPARE(QApplication::activeWindow(), m_desk.window());
    }

private Q_SLOTS:
    void initTestCase()
    {
        testsupport::setUpDesk(m_settings);
        // Keeps the folder after the run, since the pictures are there to be opened later at the
        // path printed below.
        m_pictures.setAutoRemove(false);
        qInfo("Pictures of the screens in German and Hindi: %s", qPrintable(m_pictures.path()));
    }

    void init()
    {
        QVERIFY(m_desk.start());
        // Two queues, one raw and one with a driver, so the printer lists show both kinds. The
        // names in `kinds` must match those in `printers`.
        m_desk.host().printers
            = { QStringLiteral("Kavrin_Virtual_Zebra"), QStringLiteral("Office_Laser") };
        m_desk.host().kinds = { { QStringLiteral("Kavrin_Virtual_Zebra"), QStringLiteral("raw") },
            { QStringLiteral("Office_Laser"), QStringLiteral("driver") } };
        SyncTimes times;
        SharedUtils::clear(times);
    }

    void cleanup()
    {
        // The desk stops before the language changes, so the translators are not swapped under a
        // running desk. English is put back whatever the test installed, and the next one starts
        // from the same state.
        m_desk.stop();
        m_language.install(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Each shipped language has every text of the sources translated, with its placeholders: a
    // text added to the code without a translation fails here before it ships.
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : DeskLanguage::shipped())
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyTextIsTranslated()
    {
        QFETCH(QString, language);
        // lupdate brings a copy up to date with the sources as they are now.
        QTemporaryDir work;
        // lupdate rewrites the file it is given, so it works on a copy and leaves the source tree
        // alone.
        const QString copy = work.filePath(QStringLiteral("kavrin_%1.ts").arg(language));
        QVERIFY(QFile::copy(tsFile(language), copy));
        // QFile::copy() carries the permissions over. From a read-only source tree the copy would
        // be read-only, and lupdate could not write it.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        // A text that is new in the code enters the copy unfinished and empty, which the loop
        // below reports. Texts gone from the code are dropped by -no-obsolete, so they cannot
        // raise a fault.
        lupdate.start(QStringLiteral(KAVRIN_LUPDATE),
            { QStringLiteral("-silent"), QStringLiteral("-I"), QStringLiteral(KAVRIN_SOURCE_DIR),
                QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                QStringLiteral("none"), QStringLiteral(KAVRIN_SOURCE_DIR "/app"),
                QStringLiteral("-ts"), copy });
        // Also false when the program could not be started.
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);

        const QList<Message> messages = readTs(copy);
        // Guards against passing on nothing: a file that was empty or broke off early would
        // otherwise have few texts and no faults.
        QVERIFY(messages.size() > 250);
        QStringList faults;
        for (const Message &m : messages) {
            const QString where = m.context + QStringLiteral(" \"") + m.source + QLatin1Char('"');
            // contains(QString()) finds an empty form among the plurals, since a null string
            // equals an empty one. One missing form is enough to fail the text.
            if (!m.finished || m.translations.isEmpty() || m.translations.contains(QString())) {
                faults.append(QStringLiteral("not translated: ") + where);
                // Without a translation the placeholder check would only repeat the fault.
                continue;
            }
            // Each plural form must carry all placeholders of the source: for "%n tickets", a
            // singular form "One ticket" is reported because it lacks "%n".
            for (const QString &translation : m.translations) {
                if (placeholders(translation) != placeholders(m.source))
                    faults.append(QStringLiteral("placeholders differ: ") + where
                        + QStringLiteral(" → \"") + translation + QLatin1Char('"'));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void languageChosen_data()
    {
        // `setting` goes into KAVRIN_LANGUAGE and `system` stands for the computer's locale.
        // `language` is the language of the texts, and `locale` is what QLocale() must be
        // afterwards.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::newRow("the system's") << QString() << QStringLiteral("de_DE")
                                      << QStringLiteral("de") << QStringLiteral("de_DE");
        // Texts and region are separate: the French texts serve Canada, while the locale keeps
        // fr_CA.
        QTest::newRow("the system's region") << QString() << QStringLiteral("fr_CA")
                                             << QStringLiteral("fr") << QStringLiteral("fr_CA");
        // A setting without a region gets the default one that QLocale gives the language, here
        // hi_IN.
        QTest::newRow("the setting over the system's")
            << QStringLiteral("hi") << QStringLiteral("de_DE") << QStringLiteral("hi")
            << QStringLiteral("hi_IN");
        QTest::newRow("the setting with a region")
            << QStringLiteral("es_MX") << QStringLiteral("en_US") << QStringLiteral("es")
            << QStringLiteral("es_MX");
        QTest::newRow("English asked for") << QStringLiteral("en") << QStringLiteral("de_DE")
                                           << QStringLiteral("en") << QStringLiteral("en_US");
        // The texts fall back to English, yet the locale stays it_IT.
        QTest::newRow("a language not shipped") << QString() << QStringLiteral("it_IT")
                                                << QStringLiteral("en") << QStringLiteral("it_IT");
        // The setting names no language, so the choice falls to the system's fr_FR.
        QTest::newRow("a setting that names none")
            << QStringLiteral("klingon!") << QStringLiteral("fr_FR") << QStringLiteral("fr")
            << QStringLiteral("fr_FR");
    }

    void languageChosen()
    {
        QFETCH(QString, setting);
        QFETCH(QString, system);
        QFETCH(QString, language);
        QFETCH(QString, locale);
        // An empty setting means that the variable is absent, not that it is set to an empty
        // value.
        if (setting.isEmpty())
            qunsetenv("KAVRIN_LANGUAGE");
        else
            qputenv("KAVRIN_LANGUAGE", setting.toUtf8());
        const QLocale chosen
            = DeskLanguage::chosen(AppSettings::fromEnvironment().language, QLocale(system));
        // Removed before the first comparison, because a failing QCOMPARE returns at once and
        // would leave the variable set for the tests that follow.
        qunsetenv("KAVRIN_LANGUAGE");
        QCOMPARE(chosen.name(), locale);
        // install() returns the language of the texts, which can differ from the locale: it_IT
        // returns "en". It also sets the default locale, checked on the next line.
        QCOMPARE(m_language.install(chosen), language);
        QCOMPARE(QLocale().name(), locale);
    }

    // The program's desk speaks the settings' language from before its first page, and takes its
    // translators with it when it goes.
    void desk_speaksTheSettingsLanguage()
    {
        m_language.install(QLocale(QLocale::English, QLocale::UnitedStates));
        // A lambda, so that each call looks the text up anew with the translators installed at
        // that moment.
        const auto login
            = [] { return QCoreApplication::translate("kavrin::app::LoginScreen", "Login"); };
        {
            // The inner scope destroys the desk before the last check, which expects English
            // again.
            Desk::Options options;
            options.settings = AppSettings::builtIn();
            options.settings->language = QStringLiteral("de");
            // With this set the desk installs the language itself; the test makes no install()
            // call for German.
            options.speaks = true;
            const Desk desk(std::move(options));
            QCOMPARE(desk.language(), QStringLiteral("de"));
            QCOMPARE(QLocale().name(), QStringLiteral("de_DE"));
            QCOMPARE(login(), QStringLiteral("Anmelden"));
        }
        QCOMPARE(login(), QStringLiteral("Login"));
    }

    // The desk as it starts in each language: the login screen speaks it, Qt's own buttons too
    // where Qt ships the language, and dates follow the locale.
    void startsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("welcome");
        QTest::addColumn<QString>("qtCancel");
        QTest::addColumn<QString>("date");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Anmelden")
                            << QStringLiteral("Willkommen zurück") << QStringLiteral("Abbrechen")
                            << QStringLiteral("05. März 2025");
        QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Se connecter")
                            << QStringLiteral("Bon retour") << QStringLiteral("Annuler")
                            << QStringLiteral("05 mars 2025");
        QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("Iniciar sesión")
                            << QStringLiteral("Bienvenido de nuevo") << QStringLiteral("Cancelar")
                            << QStringLiteral("05 mar 2025");
        // Qt has no Hindi texts of its own, so its Cancel button stays in English.
        QTest::newRow("hi") << QStringLiteral("hi") << QStringLiteral("लॉगिन करें")
                            << QStringLiteral("फिर से स्वागत है") << QStringLiteral("Cancel")
                            << QStringLiteral("05 मार्च 2025");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Login")
                            << QStringLiteral("Welcome Back") << QStringLiteral("Cancel")
                            << QStringLiteral("05 Mar 2025");
    }

    void startsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, login);
        QFETCH(QString, welcome);
        QFETCH(QString, qtCancel);
        QFETCH(QString, date);
        // Comes before openApp(), so that the first page is already built in the language.
        QCOMPARE(m_language.install(DeskLanguage::chosen(language)), language);

        openApp(QSize(1280, 800), 1ms);
        // The desk starts signed out: the splash hands over to the login screen.
        QTRY_COMPARE(navigator().top()->objectName(), QStringLiteral("loginScreen"));
        auto *button = navigator().top()->findChild<QPushButton *>(QStringLiteral("loginButton"));
        QVERIFY(button);
        QCOMPARE(button->text(), login);
        QVERIFY(shownTexts(navigator().top()).contains(welcome));

        // Created here, after the install, so the button takes its text from the translators now
        // in place. The "&" that marks the shortcut key is removed before comparing.
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), qtCancel);
        QCOMPARE(AppUtils::formatDate(QDateTime(QDate(2025, 3, 5), QTime(12, 0))), date);
    }

    // A badge prints the attendee's data as it stands; only its fixed word follows the desk.
    void badgeLabel_fixedWordFollowsTheLanguage()
    {
        // Has no ticket, so the label must fill that line with its fixed word.
        TicketRegistrationList untitled;
        untitled.id = QStringLiteral("r-1");
        untitled.fullName = QStringLiteral("José Müller");
        untitled.formattedTicketNumber = QStringLiteral("TKT-000042");
        TicketRegistrationList titled = untitled;
        titled.ticket = Ticket { QStringLiteral("t1"), QStringLiteral("VIP Pass"), std::nullopt };

        // Collects the texts in label order, so the comparisons check the order as well.
        const auto texts = [](const TicketRegistrationList &r) {
            QStringList all;
            for (const LabelText &t : KavrinService::badgeLabel(r, BadgeLayout::size3x1_5).texts)
                all.append(t.text);
            return all;
        };
        m_language.install(QLocale(QStringLiteral("de")));
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(texts(untitled),
            (QStringList { QStringLiteral("José Müller"), QStringLiteral("TKT-000042"),
                QStringLiteral("Veranstaltungsticket") }));
        QCOMPARE(texts(titled),
            (QStringList { QStringLiteral("José Müller"), QStringLiteral("TKT-000042"),
                QStringLiteral("VIP Pass") }));
    }

    // Every screen and dialog at the two sizes desks run at, in each language: no text is cut,
    // no layout squeezed, nothing left in English.
    void everyScreenFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        // English is added by hand because the .ts checks run over shipped(). Its rows look for
        // cut texts only. Each language gets four sizes, with row names such as "de 1280x720".
        for (const QString &language :
            DeskLanguage::shipped() + QStringList { QStringLiteral("en") })
            for (const QSize size :
                { QSize(1440, 900), QSize(1366, 768), QSize(1280, 720), QSize(1024, 640) })
                QTest::addRow("%s %dx%d", qPrintable(language), size.width(), size.height())
                    << language << size;
    }

    void everyScreenFits()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        m_language.install(QLocale(language));
        // The printer saved at an earlier start is gone since: the home screen says so.
        QSettings().setValue(QStringLiteral("printer/queue"), QStringLiteral("Zebra_Hall_B"));
        QSettings().setValue(QStringLiteral("printer/badgeSize"), toString(BadgeLayout::size3x1_5));
        m_desk.host().printers = { QStringLiteral("Kavrin_Virtual_Zebra") };
        openApp(size);
        // Put up by hand, as the splash would stay for an hour.
        navigator().replace(new LoginScreen(registry()));
        look(navigator().top(), language, QStringLiteral("login"));

        // Only after the login page has been looked at, since the screens below need a signed-in
        // desk with its registrations.
        QVERIFY(m_desk.signIn());
        auto &registrations = m_desk.registrations();
        const TicketRegistrationList attendee = registrations.registrationList()->first();
        navigator().replace(new HomeScreen(registry()));
        // The line about the gone printer appears once the host has answered. Waiting for it makes
        // sure that the home screen is judged at its fullest.
        QTRY_VERIFY(navigator()
                        .top()
                        ->findChild<QLabel *>(QStringLiteral("printerStateLabel"))
                        ->isVisibleTo(navigator().top()));
        // From 1280 x 720 up, the whole home screen shows without scrolling, the line about a
        // gone printer included.
        if (size.width() >= 1280 && size.height() >= 720) {
            auto *scroll
                = navigator().top()->findChild<QScrollArea *>(QStringLiteral("homeScrollArea"));
            QVERIFY(scroll);
            // A maximum of 0 means that there is nothing to scroll. Of the four sizes only 1024 x
            // 640 is exempt.
            QTRY_COMPARE(scroll->verticalScrollBar()->maximum(), 0);
        }
        // Its items paint labels that wrap: each says how tall it must be, so the look above
        // finds one cut at the bottom.
        for (const HomeActionButton *item : navigator().top()->findChildren<HomeActionButton *>())
            if (item->style() == HomeActionButton::Style::Item)
                QVERIFY2(item->hasHeightForWidth(), qPrintable(item->text()));
        look(navigator().top(), language, QStringLiteral("home"));

        lookAtDialog(new PrinterSetupDialog(registry(), m_desk.window()), language,
            QStringLiteral("printer-setup"));
        // Ends the state with the gone printer: the dialogs and screens below work with a queue
        // the host has.
        m_desk.saveSetup(QStringLiteral("Kavrin_Virtual_Zebra"));
        lookAtDialog(new AddMemberDialog(
                         registry(), AppUtils::contextOf(navigator().top()), m_desk.window()),
            language, QStringLiteral("add-member"));
        lookAtDialog(
            new CountryPickerSheet(m_desk.window()), language, QStringLiteral("countries"));
        lookAtDialog(new LogoutDialog(m_desk.window()), language, QStringLiteral("logout"));
        // Built without a PIN here. The form that is given one to check against is looked at
        // further down, over the open kiosk.
        lookAtDialog(new KioskPinDialog(m_desk.window()), language, QStringLiteral("kiosk-pin"));

        auto *search = new TicketSearchScreen(registry(), 1ms);
        navigator().push(search);
        look(search, language, QStringLiteral("search-empty"));
        auto *field = search->findChild<QLineEdit *>();
        QVERIFY(field);
        // Types the first four characters of the ticket number: TKT-000042 would give "TKT-".
        // Without a number nothing is typed, and the wait for the result count fails.
        QTest::keyClicks(field, attendee.formattedTicketNumber.value_or(QString()).left(4));
        QTRY_VERIFY(
            search->findChild<QWidget *>(QStringLiteral("resultCountLabel"))->isVisibleTo(search));
        look(search, language, QStringLiteral("search-results"));

        navigator().push(new BadgeDisplayScreen(registry(), attendee));
        look(navigator().top(), language, QStringLiteral("badge"));
        lookAtDialog(new QROnlyPrinterDialog(attendee, registry().get<PrinterProvider>(),
                         registry().get<PrintLogProvider>(), m_desk.window()),
            language, QStringLiteral("qr-only"));

        QRScannerScreen::Options withCamera;
        // The screen gets its camera from this function, so no real device is needed.
        withCamera.camera = [] { return std::make_unique<testsupport::StillCamera>(); };
        withCamera.freshLook = 1ms;
        auto *scanner = new QRScannerScreen(registry(), withCamera);
        navigator().push(scanner);
        QTRY_VERIFY(scanner->isVisible());
        look(scanner, language, QStringLiteral("scanner"));
        lookAtDialog(
            new ManualEntryDialog(true, m_desk.window()), language, QStringLiteral("manual-entry"));
        // A ticket that is not listed, from the handheld scanner.
        scanner->setFocus();
        testsupport::typeCode(m_desk.window(), QStringLiteral("NO-SUCH-TICKET"));
        // The screen opens this dialog itself, so it has to be found among the window's children.
        // The assignment sits inside QTRY_VERIFY so that each poll searches again.
        ScanErrorDialog *error = nullptr;
        QTRY_VERIFY((error = m_desk.app().findChild<ScanErrorDialog *>()) && error->isVisible());
        look(error, language, QStringLiteral("scan-error"));
        error->reject();
        // The same screen a second time, now after a scan.
        look(scanner, language, QStringLiteral("scanner-last-scan"));
        navigator().pop();

        QRScannerScreen::Options noCamera;
        // The fake camera is given a problem text instead. tr() runs when the screen asks for the
        // camera, so the text is in the language under test.
        noCamera.camera = [] {
            return std::make_unique<testsupport::StillCamera>(
                CameraSource::tr("No camera was found on this computer."));
        };
        auto *cameraless = new QRScannerScreen(registry(), noCamera);
        navigator().push(cameraless);
        QTRY_VERIFY(cameraless->isVisible());
        look(cameraless, language, QStringLiteral("scanner-no-camera"));
        navigator().pop();

        KioskScreen::Options kioskOptions;
        kioskOptions.camera = [] { return std::make_unique<testsupport::StillCamera>(); };
        // Keeps the problem message up while it is looked at, which can take over two seconds.
        kioskOptions.problem = 1h;
        kioskOptions.freshLook = 1ms;
        auto *kiosk = new KioskScreen(registry(), QStringLiteral("2468"), kioskOptions);
        navigator().push(kiosk);
        QTRY_VERIFY(kiosk->isVisible());
        // Full screen replaces the row's window size, so the kiosk pages must not be judged before
        // the change is complete.
        QTRY_VERIFY(m_desk.app().isFullScreen());
        look(kiosk, language, QStringLiteral("kiosk"));
        kiosk->setFocus();
        testsupport::typeCode(m_desk.window(), QStringLiteral("NO-SUCH-TICKET"));
        QTRY_VERIFY(kiosk->findChild<QWidget *>(QStringLiteral("kioskMessage"))->isVisible());
        look(kiosk, language, QStringLiteral("kiosk-problem"));
        lookAtDialog(new KioskPinDialog(std::make_shared<KioskPin>(QStringLiteral("2468")),
                         std::chrono::minutes(1), m_desk.window()),
            language, QStringLiteral("kiosk-leave"));
        // The session ends under it: attendees are sent to the desk.
        registry().get<SessionProvider>().setEventId(QString());
        // Checked without waiting: the kiosk has to close within the setEventId() call.
        QVERIFY(kiosk->isClosed());
        look(kiosk, language, QStringLiteral("kiosk-closed"));
    }
};

// Real widgets are built here, so the test needs a QApplication.
QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
