// The "Badge Design" page as staff use it, through the accessibility tree and the keyboard, and
// what its model says of files that are no logo or no design.

#include "app/desk/kavrinservice.h"
#include "app/desk/printlogprovider.h"
#include "app/models/badgedesignmodel.h"
#include "app/myapp.h"
#include "app/screens/badge_design/badgedesignscreen.h"
#include "app/screens/common/navigator.h"
#include "app/screens/home_screen/homescreen.h"
#include "app/state/badgedesigns.h"
#include "app/state/printerprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"
#include "printing/zplgenerator.h"

#include "support/accessiblenames.h"
#include "support/awaittask.h"
#include "support/deskenvironment.h"
#include "support/signedindesk.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kavrin;
using namespace kavrin::app;
using testsupport::awaitTask;

namespace {

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QAccessibleInterface *accessible(QWidget *window, const QString &name, QAccessible::Role role)
{
    return testsupport::findAccessible(QAccessible::queryAccessibleInterface(window), name, role);
}

// The widget a screen reader finds by its name and role.
template<class T> T *reached(QWidget *window, const QString &name, QAccessible::Role role)
{
    QAccessibleInterface *found = accessible(window, name, role);
    return found ? qobject_cast<T *>(found->object()) : nullptr;
}

// A drop-down as a screen reader on Linux tells it: its name is the item it shows, and it is
// known by the label that names it or, without one, by its description.
QComboBox *dropDown(QWidget *window, const QString &label)
{
    if (QAccessibleInterface *text = accessible(window, label, QAccessible::StaticText)) {
        for (const auto &[other, relation] : text->relations(QAccessible::Labelled))
            if (auto *box = qobject_cast<QComboBox *>(other->object()))
                return box;
    }
    std::function<QComboBox *(QAccessibleInterface *)> find
        = [&](QAccessibleInterface *node) -> QComboBox * {
        if (!node)
            return nullptr;
        if (node->role() == QAccessible::ComboBox && !node->state().invisible
            && node->text(QAccessible::Description) == label)
            return qobject_cast<QComboBox *>(node->object());
        for (int i = 0; i < node->childCount(); ++i)
            if (QComboBox *box = find(node->child(i)))
                return box;
        return nullptr;
    };
    return find(QAccessible::queryAccessibleInterface(window));
}

} // namespace

class BadgeDesignScreenTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;
    QTemporaryDir m_files;
    testsupport::SignedInDesk m_desk;

    BadgeDesignScreen *page() const
    {
        return qobject_cast<BadgeDesignScreen *>(m_desk.navigator().top());
    }
    BadgeDesigns &designs() const { return m_desk.registry().get<BadgeDesigns>(); }
    // The ZPL of the last label the host printed.
    QString lastPrinted() const
    {
        return m_desk.host().printed.isEmpty() ? QString() : m_desk.host().printed.last().second;
    }

    QString file(const QString &name, const QByteArray &bytes) const
    {
        const QString path = m_files.filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return path;
    }

private Q_SLOTS:
    void initTestCase() { testsupport::setUpDesk(m_settings); }

    void init()
    {
        QFile::remove(DatabaseService::defaultPath());
        QVERIFY(m_desk.start());
        QVERIFY(m_desk.open(QSize(1280, 720)));
        m_desk.saveSetup();
        m_desk.navigator().replace(new HomeScreen(m_desk.registry()));
    }

    void cleanup() { m_desk.stop(); }

    // From the printer item to a saved design, by the keyboard and what a screen reader finds:
    // a design of the event's own, a band's words typed, its colour chosen, an edit taken back,
    // a test badge, Save; the next badge prints in it, and Escape goes back.
    void designPage_worksFromTheKeyboardAndTheAccessibilityTree()
    {
        QWidget *window = m_desk.app().window();
        QVERIFY(testsupport::pressAccessible(window, QStringLiteral("Printer")));
        // The printer setup is a window of its own over the desk.
        const auto pressInADialog = [](const QString &name) {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->inherits("QDialog")
                    && testsupport::pressAccessible(top, name))
                    return true;
            return false;
        };
        QTRY_VERIFY(pressInADialog(QStringLiteral("Badge Design")));
        QTRY_VERIFY(page());
        QCOMPARE(testsupport::unnamedButtons(page()), QStringList());
        // The dialog gone, the keyboard is the desk window's again.
        m_desk.app().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_desk.app()));

        // The standard badge is the one the event prints until a design is saved.
        auto *kind = dropDown(window, QStringLiteral("Design"));
        QVERIFY(kind);
        QCOMPARE(kind->currentText(), QStringLiteral("Standard"));
        kind->setFocus();
        QTest::keyClick(kind, Qt::Key_Down);
        QCOMPARE(kind->currentText(), QStringLiteral("Custom"));
        QVERIFY(page()->model().isCustom());

        // Each ticket type of the event has its band; the preview switches through them.
        const QStringList types = page()->model().ticketTypes();
        QVERIFY(types.size() >= 2);
        const QString type = types.first();
        auto *preview = dropDown(window, QStringLiteral("Preview"));
        QVERIFY(preview);
        preview->setFocus();
        QTest::keyClick(preview, Qt::Key_Down);
        QCOMPARE(preview->currentText(), type);
        QCOMPARE(page()->model().sample().ticket->title, type);

        // Rows built for a change are shown when the event loop next turns.
        QLineEdit *words = nullptr;
        QTRY_VERIFY(
            (words = reached<QLineEdit>(window, QStringLiteral("Words on the %1 band").arg(type),
                 QAccessible::EditableText)));
        words->setFocus();
        words->selectAll();
        QTest::keyClicks(words, QStringLiteral("CREW"));
        QCOMPARE(page()->model().design().bandFor(type)->text, QStringLiteral("CREW"));
        // The preview shows it at once.
        const auto bandWords = [this] {
            for (const LabelText &text : page()->model().preview().texts)
                if (text.reversed)
                    return text.text;
            return QString();
        };
        QCOMPARE(bandWords(), QStringLiteral("CREW"));
        // The box kept the keyboard through the changes.
        QCOMPARE(QApplication::focusWidget()->accessibleName(),
            QStringLiteral("Words on the %1 band").arg(type));

        QComboBox *colour = nullptr;
        QTRY_VERIFY((colour = dropDown(window, QStringLiteral("Colour of the %1 band").arg(type))));
        colour->setFocus();
        QTest::keyClick(colour, Qt::Key_Down);
        const QColor chosen = page()->model().design().bandFor(type)->color;
        QCOMPARE(chosen, colour->currentData().value<QColor>());
        // Undo takes the colour back, and again the words' last letter.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(page()->model().design().bandFor(type)->color != chosen);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(page()->model().design().bandFor(type)->text, QStringLiteral("CRE"));

        // A test badge on the saved printer, in the design.
        const qsizetype before = m_desk.host().printed.size();
        QVERIFY(testsupport::pressAccessible(window, QStringLiteral("Print Test Badge")));
        QTRY_COMPARE(m_desk.host().printed.size(), before + 1);
        QVERIFY(lastPrinted().contains(QStringLiteral("^FR^FB")));
        QVERIFY(lastPrinted().contains(QStringLiteral("^FDCRE^FS")));
        QTRY_COMPARE(page()->model().notice(), BadgeDesignModel::Notice::TestPrinted);

        QVERIFY(testsupport::pressAccessible(window, QStringLiteral("Save")));
        QTRY_VERIFY(designs().current());
        QCOMPARE(designs().current()->bandFor(type)->text, QStringLiteral("CRE"));
        QTRY_COMPARE(page()->model().notice(), BadgeDesignModel::Notice::Saved);
        auto *said = reached<QLabel>(window,
            QStringLiteral("Saved. The next badge prints in this design."),
            QAccessible::StaticText);
        QVERIFY(said);

        // The next badge, as the scanner, the kiosk and a batch print it.
        TicketRegistrationList guest = page()->model().sample();
        auto &printers = m_desk.registry().get<PrinterProvider>();
        QCOMPARE(awaitTask(KavrinService::printBadgeWith(m_desk.host().printer(), guest,
                     printers.savedSetup(), m_desk.registry().get<PrintLogProvider>(),
                     PrintRecord::Source::Scan)),
            PrintOutcome::Printed);
        QVERIFY(lastPrinted().contains(QStringLiteral("^FDCRE^FS")));
        QVERIFY(lastPrinted().contains(QStringLiteral("^GB")));

        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(qobject_cast<HomeScreen *>(m_desk.navigator().top()));
    }

    // A file that is no logo says why and leaves the design as it was; a logo of any size is
    // kept at a logo's size and prints as a graphic.
    void logoFiles_giveTheirMessage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QImage wide(20000, 4, QImage::Format_RGB32);
        wide.fill(Qt::black);
        QTest::newRow("not an image")
            << QStringLiteral("list.png") << QByteArray("Name,Company\n")
            << QStringLiteral("This file is not a PNG, JPEG or SVG image");
        QTest::newRow("20,000 pixels wide")
            << QStringLiteral("wide.png") << pngOf(wide)
            << QStringLiteral("This image has too many pixels for a logo");
        const QByteArray gif = QByteArray::fromHex(
            "4749463839610100010080000000000000ffffff21ff0b4e45545343415045322e30030100000021f90404"
            "0a000000002c00000000010001000002024401003b");
        QTest::newRow("an animated GIF") << QStringLiteral(
            "moving.gif") << gif << QStringLiteral("This file is not a PNG, JPEG or SVG image");
        QImage logo(1200, 600, QImage::Format_ARGB32);
        logo.fill(Qt::transparent);
        QPainter(&logo).fillRect(QRect(0, 0, 600, 600), QColor(0x1565C0));
        QTest::newRow("a transparent PNG")
            << QStringLiteral("logo.png") << pngOf(logo) << QString();
    }

    void logoFiles_giveTheirMessage()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        m_desk.navigator().push(new BadgeDesignScreen(m_desk.registry()));
        BadgeDesignModel &model = page()->model();
        model.setCustom(true);
        const BadgeDesign before = model.design();
        awaitTask(model.chooseLogo(file(name, bytes)));
        QCOMPARE(model.noticeText(), message);
        if (!message.isEmpty()) {
            QVERIFY(model.design().sameLook(before));
            return;
        }
        QCOMPARE(QImage::fromData(model.design().logoPng).size(), QSize(800, 400));
        QVERIFY(ZPLGenerator::zpl(model.preview()).contains(QStringLiteral(":Z64:")));
    }

    void logoFiles_aFileOf50MB_saysSo()
    {
        m_desk.navigator().push(new BadgeDesignScreen(m_desk.registry()));
        QFile huge(m_files.filePath(QStringLiteral("huge.png")));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(50LL * 1024 * 1024));
        huge.close();
        awaitTask(page()->model().chooseLogo(huge.fileName()));
        QCOMPARE(page()->model().noticeText(),
            QStringLiteral("This image is too large for a logo (at most 20 MB)"));
    }

    // A design file comes back as it went; one of another event asks first; what is no design
    // says so.
    void designFiles_exportImportAndAsk()
    {
        m_desk.navigator().push(new BadgeDesignScreen(m_desk.registry()));
        BadgeDesignModel &model = page()->model();
        model.edit([](BadgeDesign &design) {
            design.align = LabelText::Align::Center;
            design.dotsPerInch = 300;
        });
        const QString path = m_files.filePath(QStringLiteral("event.kavrinbadge"));
        awaitTask(model.exportTo(path));
        QCOMPARE(model.notice(), BadgeDesignModel::Notice::Exported);
        const BadgeDesign exported = model.design();
        model.undo();
        QCOMPARE(model.design().dotsPerInch, 203);
        awaitTask(model.importFrom(path));
        QCOMPARE(model.notice(), BadgeDesignModel::Notice::Imported);
        QVERIFY(model.design().sameLook(exported));

        // Another event's design waits for staff: Cancel keeps the design as it was.
        QFile read(path);
        QVERIFY(read.open(QIODevice::ReadOnly));
        BadgeDesign other = *BadgeDesign::fromJson(read.readAll()).design;
        other.eventId = QStringLiteral("another-event");
        other.align = LabelText::Align::Right;
        awaitTask(model.importFrom(file(QStringLiteral("other.kavrinbadge"), other.toJson())));
        QVERIFY(model.pendingImport());
        QWidget *ask = nullptr;
        QTRY_VERIFY((ask = [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("otherEventDesignDialog") && w->isVisible())
                    return w;
            return static_cast<QWidget *>(nullptr);
        }()));
        QVERIFY(testsupport::pressAccessible(ask, QStringLiteral("Cancel")));
        QTRY_VERIFY(!model.pendingImport());
        QCOMPARE(model.design().align, LabelText::Align::Center);

        awaitTask(model.importFrom(file(QStringLiteral("notes.kavrinbadge"), "{\"format\": 1}")));
        QCOMPARE(model.noticeText(), QStringLiteral("This file is not a badge design"));
    }
};

QTEST_MAIN(BadgeDesignScreenTest)
#include "tst_badgedesignscreen.moc"
