/*
 * Drives the walk-in form by clicks and key strokes and checks it from three sides: its widgets,
 * the AddTicketRegistrationProvider behind them and the body the demo backend received. The
 * backend is new for each test, and openDialog() starts the app against it, so tickets and faults
 * set before that call already apply to the form's first ticket load. Loading and posting run
 * through the event loop, hence the polling with QTRY_VERIFY before a result is looked at.
 */
#include "app/clients/backend/getserviceutils.h"
#include "app/database/databaseservice.h"
#include "app/myapp.h"
#include "app/screens/add_ticket/addmemberdialog.h"
#include "app/screens/add_ticket/countrypickersheet.h"
#include "app/screens/common/apputils.h"
#include "app/screens/common/busybutton.h"
#include "app/screens/common/navigator.h"
#include "app/state/addticketregistrationprovider.h"
#include "app/state/sessionprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"
#include "tools/demobackend/demobackend.h"

#include "support/accessiblenames.h"
#include "support/awaittask.h"
#include "support/deskenvironment.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kavrin;
using namespace kavrin::app;
using namespace std::chrono_literals;
using testsupport::awaitTask;
using Fault = tools::DemoBackend::Fault;

// The walk-in form of a desk signed in to the demo event, against the demo backend.
class AddMemberDialogTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;
    std::unique_ptr<tools::DemoBackend> m_backend;
    std::unique_ptr<MyApp> m_app;
    // Turns null by itself when the dialog is deleted, so !m_dialog is the test for a form that
    // has closed for good.
    QPointer<AddMemberDialog> m_dialog;

    void openApp()
    {
        m_app = std::make_unique<MyApp>(
            testsupport::newDesk(testsupport::settingsFor(m_backend->baseUrl())),
            MyApp::Options { { 1h, 1h } });
        // Signed in to the demo backend's event, as after a sign-in.
        m_app->registry().get<SessionProvider>().setEventId(m_backend->event().id);
        m_app->resize(1000, 760);
        m_app->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_app.get()));
    }

    // The app is started only when there is none yet, so a second call within a test opens a new
    // dialog over the same provider state; the country test depends on that.
    void openDialog()
    {
        if (!m_app)
            openApp();
        m_dialog = new AddMemberDialog(
            m_app->registry(), AppUtils::contextOf(m_app->navigator().top()), m_app.get());
        m_app->navigator().open(m_dialog);
        QTRY_VERIFY(m_dialog->isVisible());
    }

    AddTicketRegistrationProvider &members() const
    {
        return m_app->registry().get<AddTicketRegistrationProvider>();
    }

    template<class T> T *find(const char *name) const
    {
        return m_dialog->findChild<T *>(QString::fromLatin1(name));
    }
    // The name belongs to a composite widget, and the line edit is looked up inside it. The part
    // must exist in the open dialog, as neither lookup is checked for null.
    QLineEdit *field(const char *part) const
    {
        return m_dialog->findChild<QWidget *>(QString::fromLatin1(part))->findChild<QLineEdit *>();
    }
    // A hidden label counts as no message, whatever text it still holds.
    QString message(const char *part) const
    {
        const auto *label = m_dialog->findChild<QWidget *>(QString::fromLatin1(part))
                                ->findChild<QLabel *>(QStringLiteral("messageLabel"));
        return label->isVisible() ? label->text() : QString();
    }

    // Types key by key instead of calling setText(), so that the fields' input filters take part.
    // The text is added to what a field already holds.
    void fill(const QString &name, const QString &email, const QString &mobile)
    {
        QTest::keyClicks(field("nameField"), name);
        QTest::keyClicks(field("emailField"), email);
        QTest::keyClicks(field("phoneRow"), mobile);
    }

private Q_SLOTS:
    void initTestCase() { testsupport::setUpDesk(m_settings); }

    void init()
    {
        m_backend = testsupport::startDemoBackend();
        QVERIFY(m_backend);
    }

    // The dialog goes before the app whose registry it uses, and the app before the backend it
    // talks to. After a test that closed the form m_dialog is null, and deleting null does
    // nothing.
    void cleanup()
    {
        delete m_dialog;
        m_app.reset();
        m_backend.reset();
    }

    void emptyForm_showsTheThreeMessagesAndSendsNothing()
    {
        openDialog();
        QTRY_VERIFY(find<QComboBox>("ticketComboBox")->isEnabled());
        find<BusyButton>("primaryButton")->click();
        QCOMPARE(message("nameField"), QStringLiteral("Please enter full name"));
        QCOMPARE(message("emailField"), QStringLiteral("Please enter email address"));
        QCOMPARE(message("phoneRow"), QStringLiteral("Please enter mobile number"));
        QVERIFY(m_backend->lastPostedBody().isEmpty());
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(testsupport::unnamedButtons(m_dialog), QStringList());
    }

    // Unwanted characters are dropped and the rest is kept: typing ab1c2 leaves 12, and pasting
    // 98-76 leaves 9876.
    void mobileField_takesDigitsOnly()
    {
        openDialog();
        QLineEdit *mobile = field("phoneRow");
        QTest::keyClicks(mobile, QStringLiteral("ab1c2"));
        QCOMPARE(mobile->text(), QStringLiteral("12"));
        mobile->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("98-76"));
        mobile->paste();
        QCOMPARE(mobile->text(), QStringLiteral("9876"));
    }

    void tickets_loadingThenTheFirstOfTwoWithOneTitle()
    {
        m_backend->setTickets(
            QJsonArray { QJsonObject { { QStringLiteral("_id"), QStringLiteral("t-first") },
                             { QStringLiteral("title"), QStringLiteral("Day Pass") } },
                QJsonObject { { QStringLiteral("_id"), QStringLiteral("t-second") },
                    { QStringLiteral("title"), QStringLiteral("Day Pass") } } });
        // The answer is held back for 300 ms so that the loading state lasts long enough to be
        // seen.
        m_backend->setFault(Fault::delayed(QStringLiteral("/api/v1/ticket"), 300));
        openDialog();
        auto *tickets = find<QComboBox>("ticketComboBox");
        QTRY_VERIFY(members().isDataLoading());
        QVERIFY(!tickets->isEnabled());
        QCOMPARE(tickets->placeholderText(), QStringLiteral("Loading tickets..."));
        QTRY_VERIFY(tickets->isEnabled());
        QCOMPARE(tickets->currentText(), QStringLiteral("Day Pass"));
        QCOMPARE(members().selectedTicketId(), QStringLiteral("t-first"));
        tickets->setCurrentIndex(1);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the test emits it. Both rows read Day Pass, and picking the second still
        // selects t-first.
        Q_EMIT tickets->activated(1);
        QCOMPARE(members().selectedTicketId(), QStringLiteral("t-first"));
    }

    void submit_postsTrimmed_refreshesAndCloses()
    {
        openDialog();
        QTRY_VERIFY(find<QComboBox>("ticketComboBox")->isEnabled());
        fill(QStringLiteral("  Ana Lima  "), QStringLiteral("ana@example.org"),
            QStringLiteral("98765432"));
        find<BusyButton>("primaryButton")->click();
        // Checked with no event loop since the click: the form has to lock itself within the
        // click, before the answer comes, so that a second click cannot post the same member
        // again.
        QVERIFY(find<BusyButton>("primaryButton")->isBusy());
        QVERIFY(!find<QPushButton>("secondaryButton")->isEnabled());
        QTRY_VERIFY(!m_dialog);
        QVERIFY(m_backend->lastPostedBody().contains("\"firstName\":\"Ana Lima\","));
        // The new member is in the desk's own list without the test asking for a reload.
        const auto &list = m_app->registry().get<TicketRegistrationProvider>().registrationList();
        QVERIFY(list);
        QVERIFY(std::any_of(list->cbegin(), list->cend(), [](const TicketRegistrationList &r) {
            return r.fullName == QStringLiteral("Ana Lima");
        }));
    }

    void rejectedPost_keepsTheDialogAndWhatWasTyped()
    {
        openDialog();
        QTRY_VERIFY(find<QComboBox>("ticketComboBox")->isEnabled());
        m_backend->setFault(Fault::withStatus(QStringLiteral("/api/v1/ticket-registration"), 500));
        fill(QStringLiteral("Ana Lima"), QStringLiteral("ana@example.org"),
            QStringLiteral("98765432"));
        find<BusyButton>("primaryButton")->click();
        QTRY_VERIFY(!members().isSubmitting());
        QVERIFY(m_dialog && m_dialog->isVisible());
        QCOMPARE(field("nameField")->text(), QStringLiteral("Ana Lima"));
        QVERIFY(find<BusyButton>("primaryButton")->isEnabled());
        QVERIFY(find<QPushButton>("secondaryButton")->isEnabled());
    }

    void keyboard_tabGoesThroughTheFormInOrder()
    {
        openDialog();
        m_dialog->activateWindow();
        // Keyboard focus needs an active window, and Tab passes over disabled widgets, hence also
        // the wait for the ticket box.
        QVERIFY(QTest::qWaitForWindowActive(m_dialog));
        QTRY_VERIFY(find<QComboBox>("ticketComboBox")->isEnabled());
        field("nameField")->setFocus();
        const QList<QWidget *> order { field("nameField"), find<QComboBox>("ticketComboBox"),
            field("emailField"), find<QPushButton>("countryButton"), field("phoneRow"),
            find<QPushButton>("secondaryButton"), find<BusyButton>("primaryButton") };
        // Starts at 1 because order[0] was given the focus by hand. Each Tab goes to the widget
        // that has the focus now, so the test stops at the first step out of order.
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i]);
        }
    }

    void country_pickedInTheSheet_staysForTheNextOpening()
    {
        openDialog();
        find<QPushButton>("countryButton")->click();
        CountryPickerSheet *sheet = nullptr;
        // The assignment inside the condition is meant: the search is repeated until the sheet
        // exists, and sheet then points to it.
        QTRY_VERIFY((sheet = m_app->findChild<CountryPickerSheet *>()));
        auto *search = sheet->findChild<QLineEdit *>(QStringLiteral("countrySearchLineEdit"));
        QTest::keyClicks(search, QStringLiteral("kingdom"));
        QVERIFY(sheet->shownCount() >= 1);
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(members().countryDialCode(), QStringLiteral("+44"));
        QVERIFY(find<QPushButton>("countryButton")->text().contains(QStringLiteral("+44")));
        m_dialog->reject();
        // The form was closed without submitting, yet the choice holds, because it went into the
        // provider at the moment of picking.
        QTRY_VERIFY(!m_dialog);
        openDialog();
        QVERIFY(find<QPushButton>("countryButton")->text().contains(QStringLiteral("+44")));
        members().setCountry(QStringLiteral("\U0001F1EE\U0001F1F3"), QStringLiteral("+91"));
    }
};

QTEST_MAIN(AddMemberDialogTest)
#include "tst_addmemberdialog.moc"
