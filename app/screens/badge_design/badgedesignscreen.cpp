/*
 * Lets staff design the event's badge: a live preview on the left, the controls on the right and a
 * row of actions below. The screen keeps no copy of the design. A control hands its change to
 * m_model, the model's changed() signal runs refresh(), and refresh() writes the model's state
 * back into the controls and the preview. Because the two directions meet in the same widgets, the
 * code has to keep a refresh from coming back as a new edit. The rows for fields and bands are
 * built in code and replaced only when a text key describing them changes, so that focus and
 * typing survive. Files are chosen in dialogs that open without blocking, and an import meant for
 * another event waits for an answer before it is used.
 */
#include "app/screens/badge_design/badgedesignscreen.h"

#include "app/core/utils/detachedtask.h"
#include "app/screens/badge_display/widgets/badgeappbar.h"
#include "app/screens/common/colorclass.h"
#include "app/screens/common/confirmdialog.h"
#include "app/screens/common/labelpreview.h"
#include "app/screens/common/navigator.h"
#include "app/screens/common/styledlabel.h"
#include "app/screens/common/theme.h"
#include "app/state/badgedesigns.h"
#include "app/state/printerprovider.h"
#include "app/state/stateregistry.h"
#include "app/state/ticketregistrationprovider.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kavrin::app {
namespace {

using Field = BadgeDesign::Field;
using Size = BadgeDesign::Size;

// The three label sizes a desk has stock for, as they print.
struct Preset
{
    double width;
    double length;
};
// In inches, and in the order of the first three items of m_size: chooseSize() uses the item's
// index here, and refresh() turns a match back into that index. A preset added or moved here needs
// the same change in buildControls(), and the number 3, which stands for a size of the event's
// own, has to move along in refresh() and chooseSize().
constexpr Preset Presets[] = { { 4, 3 }, { 2, 1 }, { 9, 4 } };

// The order here is the order in which fields left off the badge are listed, below those the
// design shows. A field missing from this list could not be ticked on again once it is off.
const QList<Field> &allFields()
{
    static const QList<Field> fields { Field::FirstName, Field::FullName, Field::Designation,
        Field::Company, Field::TicketType, Field::TicketNumber, Field::QrCode };
    return fields;
}

// A free function has no tr() of its own, so the texts borrow the screen's translation context.
// The QR code leaves the switch and is named by the last return, which gives every path a value
// while the switch still names each field without a default.
QString fieldName(Field field)
{
    switch (field) {
    case Field::FirstName:
        return BadgeDesignScreen::tr("First name");
    case Field::FullName:
        return BadgeDesignScreen::tr("Full name");
    case Field::Designation:
        return BadgeDesignScreen::tr("Designation");
    case Field::Company:
        return BadgeDesignScreen::tr("Company");
    case Field::TicketType:
        return BadgeDesignScreen::tr("Ticket type");
    case Field::TicketNumber:
        return BadgeDesignScreen::tr("Ticket number");
    case Field::QrCode:
        break;
    }
    return BadgeDesignScreen::tr("QR code");
}

// Paired by position with BadgeDesign::palette(), so both lists must keep the same order.
// refreshBands() reads the names with value(), which gives an empty text rather than failing when
// the palette is longer: an eleventh colour would show its swatch with no name.
QStringList colourNames()
{
    return { BadgeDesignScreen::tr("Blue"), BadgeDesignScreen::tr("Red"),
        BadgeDesignScreen::tr("Green"), BadgeDesignScreen::tr("Orange"),
        BadgeDesignScreen::tr("Purple"), BadgeDesignScreen::tr("Teal"),
        BadgeDesignScreen::tr("Yellow"), BadgeDesignScreen::tr("Brown"),
        BadgeDesignScreen::tr("Pink"), BadgeDesignScreen::tr("Slate") };
}

QIcon swatch(const QColor &color)
{
    QPixmap pixmap(16, 16);
    // A new pixmap starts with undefined contents; without this fill the corners outside the
    // rounded square would show them.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0, 0, 0, 60));
    painter.setBrush(color);
    // The half pixel offset puts the one pixel outline on whole pixels: the square runs from 0.5
    // to 15.5, so its line covers pixels 0 and 15 and is not cut off at the edge.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    return QIcon(pixmap);
}

// The grid's widgets go once the signal that changed them is over: one of them may be sending
// it. They are nameless at once, so that the new ones are the ones found.
void clearGrid(QGridLayout *grid)
{
    // takeAt() hands the item over to the caller and moves the rest up, so taking index 0 until it
    // gives null empties the grid. Deleting an item does not delete its widget, which is why the
    // two are disposed of separately.
    while (QLayoutItem *item = grid->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->setObjectName(QString());
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

QLabel *sectionTitle(const QString &text)
{
    return styledLabel(text, nullptr,
        { .pixelSize = 15,
            .weight = QFont::DemiBold,
            .color = QColor::fromRgba(ColorClass::textMain) });
}

} // namespace

// The widgets are made here without a parent and get one when their layouts are put on a widget.
// They have to exist before the body runs, since buildControls(), buildActions() and refresh() all
// use them.
BadgeDesignScreen::BadgeDesignScreen(StateRegistry &registry, QWidget *parent)
    : QWidget(parent)
    , m_model(registry.get<BadgeDesigns>(), registry.get<PrinterProvider>(),
          registry.get<TicketRegistrationProvider>())
    , m_preview(new LabelPreview)
    , m_previewType(new QComboBox)
    , m_notice(styledLabel(QString(), nullptr,
          { .pixelSize = 14,
              .weight = QFont::Medium,
              .color = QColor::fromRgba(ColorClass::textMain),
              .objectName = QStringLiteral("designNotice") }))
    , m_kind(new QComboBox)
    , m_size(new QComboBox)
    , m_width(new QDoubleSpinBox)
    , m_length(new QDoubleSpinBox)
    , m_unit(new QComboBox)
    , m_dpi(new QComboBox)
    , m_chooseLogo(new QPushButton(tr("Choose Logo…")))
    , m_removeLogo(new QPushButton(tr("Remove Logo")))
    , m_align(new QComboBox)
    , m_fields(new QGridLayout)
    , m_bands(new QGridLayout)
    , m_undo(new QPushButton(tr("Undo")))
    , m_print(new QPushButton(tr("Print Test Badge")))
    , m_save(new QPushButton(tr("Save")))
{
    setObjectName(QStringLiteral("badgeDesignScreen"));
    setAccessibleName(tr("Badge Design"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    using C = ColorClass;
    // The arg() call belongs to the last literal alone, so a percent sign in the two theme styles
    // is left as it is. The colours fill %1 to %8 in the order given. A rule that names
    // #saveDesignButton outranks the plain QPushButton ones, so Save keeps its own background
    // under the mouse and needs its own rule for when it is disabled.
    setStyleSheet(Theme::comboBoxStyle() + Theme::scrollBarStyle()
        + QStringLiteral(
            "QPushButton { border-radius: 10px; padding: 9px 18px; font-weight: 600;"
            " background: white; color: %1; border: 1px solid %3; }"
            "QPushButton:hover { background: %4; }"
            "QPushButton#saveDesignButton { background: %2; color: white; border: none; }"
            "QPushButton:disabled { color: %5; }"
            "QPushButton#saveDesignButton:disabled { background: %7; color: %5; }"
            "QToolButton:disabled, QCheckBox:disabled, QComboBox:disabled { color: %8; }"
            "QScrollArea#designControls, QWidget#designControlsBody { background: white; }"
            "QPushButton:focus, QToolButton:focus { border: 2px solid %6; }"
            "QLineEdit, QDoubleSpinBox { border: 1px solid %3; border-radius: 8px;"
            " padding: 6px 8px; background: white; color: %1; }"
            "QLineEdit:focus, QDoubleSpinBox:focus { border: 2px solid %2; }"
            "QToolButton { border: 1px solid %3; border-radius: 6px; padding: 4px 8px;"
            " background: white; color: %1; }")
              .arg(C::css(C::textMain), C::css(C::primaryBase), C::css(C::strokeSoft),
                  C::css(C::surfaceSoft), C::css(C::textSub), C::css(C::primaryDark),
                  C::css(C::surfaceHover), C::css(C::strokeMain)));

    auto *title = styledLabel(tr("Badge Design"), nullptr,
        { .pixelSize = 24, .weight = QFont::Bold, .color = QColor::fromRgba(C::textMain) });
    auto *intro = styledLabel(
        tr("How this event's badges look at every desk: on labels, on sheets and at the kiosk."),
        nullptr, { .pixelSize = 14, .color = QColor::fromRgba(C::textSub) });
    intro->setWordWrap(true);

    m_previewType->setObjectName(QStringLiteral("designPreviewTypeBox"));
    m_previewType->setAccessibleName(tr("Preview"));
    // The notice is shown letter for letter: text in it that looks like markup is not read as rich
    // text.
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setWordWrap(true);

    auto *previewColumn = new QVBoxLayout;
    previewColumn->setSpacing(12);
    previewColumn->addWidget(title);
    previewColumn->addWidget(intro);
    previewColumn->addSpacing(8);
    previewColumn->addWidget(m_preview);
    auto *typeRow = new QHBoxLayout;
    auto *typeLabel = styledLabel(tr("Preview"), nullptr,
        { .pixelSize = 14, .weight = QFont::Medium, .color = QColor::fromRgba(C::textSub) });
    typeLabel->setBuddy(m_previewType);
    typeRow->addWidget(typeLabel);
    typeRow->addWidget(m_previewType, 1);
    previewColumn->addLayout(typeRow);
    previewColumn->addWidget(m_notice);
    previewColumn->addStretch(1);

    auto *scroll = new QScrollArea;
    // This name and that of the body set in buildControls() are what the style sheet goes by to
    // paint the column white; a renamed widget loses its rule.
    scroll->setObjectName(QStringLiteral("designControls"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // With no sideways scrolling, whatever did not fit the width would be out of reach, hence the
    // minimum width below.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(buildControls());
    scroll->setMinimumWidth(420);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(32, 24, 32, 12);
    body->setSpacing(32);
    body->addLayout(previewColumn, 3);
    body->addWidget(scroll, 2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new BadgeAppBar(this));
    layout->addLayout(body, 1);
    layout->addWidget(buildActions());

    Navigator::popOnEscape(this);

    // Item 0 is the longest name and the ticket types follow it, so the model's number is one less
    // than the index: item 0 gives -1 and the first ticket type gives 0. refresh() adds the one
    // back. This signal also comes when code changes the box, so refresh() has to block it there.
    connect(m_previewType, &QComboBox::currentIndexChanged, this,
        [this](int index) { m_model.setPreviewType(index - 1); });
    connect(&m_model, &ChangeNotifier::changed, this, &BadgeDesignScreen::refresh);
    // The first fill has to come after buildControls(), which sets m_form, m_sidesLabel,
    // m_standardNote and m_designOnly, all of them used by refresh().
    refresh();
    setFocusProxy(m_kind);
}

BadgeDesignScreen::~BadgeDesignScreen() = default;

// Makes the right-hand column and connects each control to the model, but puts no design into it:
// the values come from refresh(). The grids for fields and bands are only placed here, still
// empty, and filled by refreshFields() and refreshBands().
QWidget *BadgeDesignScreen::buildControls()
{
    auto *controls = new QWidget;
    controls->setObjectName(QStringLiteral("designControlsBody"));
    auto *column = new QVBoxLayout(controls);
    column->setContentsMargins(0, 0, 12, 0);
    column->setSpacing(10);

    // QFormLayout makes the field a label's buddy only for labels it creates from a string. These
    // are styled by hand, so the link from label to control is set here.
    const auto rowLabel = [](const QString &text, QWidget *buddy) {
        auto *label = styledLabel(text, nullptr,
            { .pixelSize = 14,
                .weight = QFont::Medium,
                .color = QColor::fromRgba(ColorClass::textSub) });
        label->setBuddy(buddy);
        return label;
    };

    m_kind->setObjectName(QStringLiteral("designKindBox"));
    m_kind->setAccessibleName(tr("Design"));
    m_kind->addItem(tr("Standard"));
    m_kind->addItem(tr("Custom"));
    // activated() comes only when the user picks an item, not from setCurrentIndex(). That is why
    // refresh() can set this box, and the others connected in this way, without blocking their
    // signals.
    connect(
        m_kind, &QComboBox::activated, this, [this](int index) { m_model.setCustom(index == 1); });

    m_size->setObjectName(QStringLiteral("designSizeBox"));
    m_size->setAccessibleName(tr("Label size"));
    m_size->addItem(tr("4 x 3 inches"));
    m_size->addItem(tr("2 x 1 inches"));
    m_size->addItem(tr("9 x 4 inches"));
    m_size->addItem(tr("Custom size"));
    connect(m_size, &QComboBox::activated, this, &BadgeDesignScreen::chooseSize);

    for (QDoubleSpinBox *side : { m_width, m_length }) {
        side->setDecimals(2);
        side->setRange(0.5, 305);
        // The value is sent when the box is left, Enter is pressed or a step is taken, not at each
        // key. Typing 101.6 makes one edit instead of passing through 1, 10 and 101, each of which
        // would redraw the label.
        side->setKeyboardTracking(false);
    }
    m_width->setObjectName(QStringLiteral("designWidthBox"));
    m_width->setAccessibleName(tr("Width"));
    m_length->setObjectName(QStringLiteral("designLengthBox"));
    m_length->setAccessibleName(tr("Length"));
    connect(m_width, &QDoubleSpinBox::valueChanged, this,
        [this](double value) { m_model.edit([value](BadgeDesign &d) { d.width = value; }); });
    connect(m_length, &QDoubleSpinBox::valueChanged, this,
        [this](double value) { m_model.edit([value](BadgeDesign &d) { d.length = value; }); });

    m_unit->setObjectName(QStringLiteral("designUnitBox"));
    m_unit->setAccessibleName(tr("Unit"));
    m_unit->addItem(tr("inches"));
    m_unit->addItem(tr("mm"));
    connect(m_unit, &QComboBox::activated, this, [this](int index) {
        m_model.edit([index](BadgeDesign &design) {
            const auto unit
                = index == 1 ? BadgeDesign::Unit::Millimetres : BadgeDesign::Unit::Inches;
            if (unit == design.unit)
                return;
            // The label stays the size it is, in the other unit.
            const double factor = unit == BadgeDesign::Unit::Millimetres ? 25.4 : 1 / 25.4;
            // Rounded to the two decimals the boxes show. 4 inches become 101.6 mm, and back again
            // 101.6 / 25.4 * 100 rounds to 400, which gives exactly 4, so the preset is recognised
            // again. Other sizes may shift slightly: 50 mm become 1.97 inches, which return as
            // 50.04 mm.
            design.width = qRound(design.width * factor * 100) / 100.0;
            design.length = qRound(design.length * factor * 100) / 100.0;
            design.unit = unit;
        });
    });

    m_dpi->setObjectName(QStringLiteral("designDpiBox"));
    m_dpi->setAccessibleName(tr("Resolution"));
    // The resolution travels as item data, so the text can be translated freely. refresh() does go
    // by position, though: 300 is item 1 and any other value shows item 0.
    m_dpi->addItem(tr("203 dpi"), 203);
    m_dpi->addItem(tr("300 dpi"), 300);
    connect(m_dpi, &QComboBox::activated, this, [this](int index) {
        const int dpi = m_dpi->itemData(index).toInt();
        m_model.edit([dpi](BadgeDesign &design) { design.dotsPerInch = dpi; });
    });

    m_chooseLogo->setObjectName(QStringLiteral("chooseLogoButton"));
    m_removeLogo->setObjectName(QStringLiteral("removeLogoButton"));
    connect(m_chooseLogo, &QPushButton::clicked, this, &BadgeDesignScreen::chooseLogo);
    connect(m_removeLogo, &QPushButton::clicked, &m_model, &BadgeDesignModel::removeLogo);

    m_align->setObjectName(QStringLiteral("designAlignBox"));
    m_align->setAccessibleName(tr("Alignment"));
    // The index is cast straight to LabelText::Align and back in refresh(), so these items must
    // stay in the order of that enum.
    m_align->addItem(tr("Left"));
    m_align->addItem(tr("Centre"));
    m_align->addItem(tr("Right"));
    connect(m_align, &QComboBox::activated, this, [this](int index) {
        m_model.edit([index](BadgeDesign &design) { design.align = LabelText::Align(index); });
    });

    m_standardNote = styledLabel(tr("The standard badge: the QR code beside the name, the ticket "
                                    "number and the ticket type, in the size of the printer "
                                    "setup. Choose Custom to design the event's own."),
        nullptr, { .pixelSize = 14, .color = QColor::fromRgba(ColorClass::textSub) });
    m_standardNote->setWordWrap(true);

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setHorizontalSpacing(16);
    form->setVerticalSpacing(10);
    form->addRow(rowLabel(tr("Design"), m_kind), m_kind);
    form->addRow(m_standardNote);
    auto *sizeLabel = rowLabel(tr("Label size"), m_size);
    form->addRow(sizeLabel, m_size);
    auto *sides = new QHBoxLayout;
    sides->addWidget(m_width, 1);
    m_times = styledLabel(QStringLiteral("×"), nullptr, { .pixelSize = 14 });
    sides->addWidget(m_times);
    sides->addWidget(m_length, 1);
    sides->addWidget(m_unit);
    auto *sidesLabel = rowLabel(tr("Width x length"), m_width);
    form->addRow(sidesLabel, sides);
    // Kept along with the row's label because refresh() hides the whole row through
    // setRowVisible(), which finds it by a widget in it. Hiding the widgets one by one would have
    // to include the sign between the sides and the unit box.
    m_form = form;
    auto *dpiLabel = rowLabel(tr("Resolution"), m_dpi);
    form->addRow(dpiLabel, m_dpi);
    auto *logoRow = new QHBoxLayout;
    logoRow->addWidget(m_chooseLogo);
    logoRow->addWidget(m_removeLogo);
    logoRow->addStretch(1);
    auto *logoLabel = rowLabel(tr("Logo"), m_chooseLogo);
    form->addRow(logoLabel, logoRow);
    auto *alignLabel = rowLabel(tr("Alignment"), m_align);
    form->addRow(alignLabel, m_align);
    column->addLayout(form);

    auto *fieldsTitle = sectionTitle(tr("Fields"));
    column->addSpacing(8);
    column->addWidget(fieldsTitle);
    m_fields->setHorizontalSpacing(8);
    m_fields->setVerticalSpacing(6);
    column->addLayout(m_fields);

    auto *bandsTitle = sectionTitle(tr("Bands by ticket type"));
    column->addSpacing(8);
    column->addWidget(bandsTitle);
    m_bands->setHorizontalSpacing(8);
    m_bands->setVerticalSpacing(6);
    column->addLayout(m_bands);
    column->addStretch(1);

    m_sidesLabel = sidesLabel;
    // What refresh() hides while the standard badge is chosen, labels included. A new control for
    // custom designs has to be added here with its label, or it stays on view for the standard
    // one. The width and length row is left out because it also depends on the size chosen, and
    // the rows of the two grids because they are removed altogether.
    m_designOnly = { m_size, sizeLabel, m_dpi, dpiLabel, m_chooseLogo, m_removeLogo, logoLabel,
        m_align, alignLabel, fieldsTitle, bandsTitle };
    return controls;
}

// The bar is placed outside the scroll area, so its buttons stay in view however far the controls
// are scrolled. Import and Export are local variables since refresh() never changes them; the
// other three are members because it switches them on and off.
QWidget *BadgeDesignScreen::buildActions()
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("designActions"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(32, 12, 32, 20);
    row->setSpacing(12);
    auto *exportButton = new QPushButton(tr("Export…"));
    exportButton->setObjectName(QStringLiteral("exportDesignButton"));
    auto *importButton = new QPushButton(tr("Import…"));
    importButton->setObjectName(QStringLiteral("importDesignButton"));
    m_undo->setObjectName(QStringLiteral("undoDesignButton"));
    m_print->setObjectName(QStringLiteral("printTestBadgeButton"));
    // The style sheet finds the filled button by this name.
    m_save->setObjectName(QStringLiteral("saveDesignButton"));
    row->addWidget(m_undo);
    row->addWidget(importButton);
    row->addWidget(exportButton);
    row->addStretch(1);
    row->addWidget(m_print);
    row->addWidget(m_save);
    for (QPushButton *button : { m_undo, importButton, exportButton, m_print, m_save })
        button->setCursor(Qt::PointingHandCursor);
    connect(m_undo, &QPushButton::clicked, &m_model, &BadgeDesignModel::undo);
    // Ctrl+Z anywhere on the page but in a box of text, which takes back its own typing first.
    auto *undo = new QAction(tr("Undo"), this);
    undo->setShortcut(QKeySequence::Undo);
    undo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // refresh() greys out the Undo button but not this action, so the shortcut can reach
    // BadgeDesignModel::undo() when there is nothing to take back.
    connect(undo, &QAction::triggered, &m_model, &BadgeDesignModel::undo);
    addAction(undo);
    connect(exportButton, &QPushButton::clicked, this, &BadgeDesignScreen::exportDesign);
    connect(importButton, &QPushButton::clicked, this, &BadgeDesignScreen::importDesign);
    connect(m_print, &QPushButton::clicked, this,
        [this] { startDetached(m_model.printTest(), QStringLiteral("Printing a test badge")); });
    connect(m_save, &QPushButton::clicked, this,
        [this] { startDetached(m_model.save(), QStringLiteral("Saving the badge design")); });
    return bar;
}

// Writes the whole state of the model into the page, whatever it was that changed. It must not
// cause an edit itself: boxes whose signals also come from code are blocked while they are
// written, and the others are connected to signals that only the user sets off.
void BadgeDesignScreen::refresh()
{
    const BadgeDesign &design = m_model.design();
    const bool custom = m_model.isCustom();
    m_preview->setLabel(m_model.preview(), m_model.sizeText());
    {
        // Without this, clear() would report index -1, which the handler would pass on as type -2,
        // and the first item added would then report 0 and reset the choice to the longest name.
        const QSignalBlocker quiet(m_previewType);
        // Read before the items are touched. With three ticket types there are four items, and a
        // preview type of 2 selects item 3, the last one.
        const int chosen = m_model.previewType() + 1;
        QStringList items { tr("Longest name") };
        items += m_model.ticketTypes();
        // The list is rebuilt only when its length changes; otherwise the texts are replaced where
        // they are, which covers types that were renamed or reordered.
        if (m_previewType->count() != items.size()) {
            m_previewType->clear();
            m_previewType->addItems(items);
        } else {
            for (int i = 0; i < items.size(); ++i)
                m_previewType->setItemText(i, items.at(i));
        }
        m_previewType->setCurrentIndex(chosen);
    }
    m_notice->setText(m_model.noticeText());
    m_notice->setVisible(!m_notice->text().isEmpty());

    for (QWidget *widget : std::as_const(m_designOnly))
        widget->setVisible(custom);
    m_kind->setCurrentIndex(custom ? 1 : 0);
    // 3 stands for a size of the event's own and remains if no preset matches. The sides are
    // compared exactly, which works because the presets are whole numbers and a change of unit is
    // rounded. A label of 101.6 x 76.2 mm measures the same as 4 x 3 inches but counts as an own
    // size, since only designs in inches are compared.
    int preset = 3;
    for (int i = 0; i < 3; ++i) {
        if (design.unit == BadgeDesign::Unit::Inches && design.width == Presets[i].width
            && design.length == Presets[i].length)
            preset = i;
    }
    m_size->setCurrentIndex(preset);
    for (auto [box, value] : { std::pair { m_width, design.width }, { m_length, design.length } }) {
        // setValue() sends valueChanged just as typing does, so without the blocker showing a
        // design would edit it again, for instance right after an undo.
        const QSignalBlocker quiet(box);
        box->setSuffix(design.unit == BadgeDesign::Unit::Millimetres ? tr(" mm") : tr(" in"));
        box->setValue(value);
        box->setVisible(custom && preset == 3);
    }
    m_unit->setCurrentIndex(design.unit == BadgeDesign::Unit::Millimetres ? 1 : 0);
    // The sides are given only for a size of the event's own.
    m_form->setRowVisible(m_sidesLabel, custom && preset == 3);
    m_standardNote->setVisible(!custom);
    m_dpi->setCurrentIndex(design.dotsPerInch == 300 ? 1 : 0);
    m_removeLogo->setEnabled(!design.logoPng.isEmpty());
    m_chooseLogo->setEnabled(!m_model.isBusy());
    m_align->setCurrentIndex(int(design.align));
    refreshFields();
    refreshBands();

    m_undo->setEnabled(m_model.canUndo());
    m_print->setEnabled(!m_model.isBusy());
    m_save->setEnabled(!m_model.isBusy() && m_model.isChanged());
    // Last, because asking may reject the import at once and so change the model while the lines
    // above still read it. m_asking keeps a refresh that comes while the question is open from
    // opening a second one.
    if (m_model.pendingImport() && !m_asking)
        askAboutImport();
}

// Lists the fields on the badge first, in the order they are printed, then the rest in the order
// of allFields(). With only the QR code and the full name shown, these take rows 0 and 1 and the
// five others follow, unticked.
void BadgeDesignScreen::refreshFields()
{
    QList<Field> order;
    // The key holds the kind of design and each shown field with its size, in order, so ticking,
    // resizing or moving a field changes it while a new width or logo does not. The prefix keeps a
    // custom design apart from a standard one with the same fields, for which the grid stays
    // empty.
    QString key = m_model.isCustom() ? QStringLiteral("custom:") : QString();
    for (const BadgeDesign::Choice &choice : m_model.design().fields) {
        order.append(choice.field);
        key += QString::number(int(choice.field)) + QString::number(int(choice.size));
    }
    for (const Field field : allFields()) {
        if (!order.contains(field))
            order.append(field);
    }
    // Built again only when the fields change: the row that had the keyboard keeps it.
    if (key == m_fieldsKey)
        return;
    m_fieldsKey = key;
    // The name has to be read before clearGrid(), which blanks it. It holds the field's number and
    // not its row, so after a move the focus goes along with the field: pressing Up twice moves
    // the same field two places.
    QWidget *focused = focusWidget();
    const QString focusName = focused && isAncestorOf(focused) ? focused->objectName() : QString();
    clearGrid(m_fields);
    if (!m_model.isCustom())
        return;
    const QStringList sizes { tr("Small"), tr("Medium"), tr("Large") };
    int row = 0;
    for (const Field field : std::as_const(order)) {
        const std::optional<Size> size = m_model.fieldSize(field);
        const QString key = QString::number(int(field));
        const QString name = fieldName(field);
        auto *shown = new QCheckBox(name);
        shown->setObjectName(QStringLiteral("designField") + key);
        // Set before toggled() is connected, so that building the row does not count as a click.
        // The same order is kept for the band's tick box.
        shown->setChecked(size.has_value());
        connect(shown, &QCheckBox::toggled, this,
            [this, field](bool on) { m_model.setField(field, on); });
        auto *sizeBox = new QComboBox;
        sizeBox->setObjectName(QStringLiteral("designFieldSize") + key);
        sizeBox->setAccessibleName(tr("Size of %1").arg(name));
        sizeBox->setToolTip(sizeBox->accessibleName());
        sizeBox->addItems(sizes);
        // A field that is off has no size of its own; its box is disabled and shows Medium. Both
        // this cast and the one in the handler rely on the three sizes standing in the order of
        // the Size enum.
        sizeBox->setCurrentIndex(int(size.value_or(Size::Medium)));
        sizeBox->setEnabled(size.has_value());
        connect(sizeBox, &QComboBox::activated, this,
            [this, field](int index) { m_model.setFieldSize(field, Size(index)); });
        auto *up = new QToolButton;
        up->setObjectName(QStringLiteral("designFieldUp") + key);
        up->setText(QStringLiteral("↑"));
        up->setToolTip(tr("Move %1 up").arg(name));
        up->setAccessibleName(up->toolTip());
        up->setEnabled(size.has_value() && row > 0);
        connect(up, &QToolButton::clicked, this, [this, field] { m_model.moveField(field, -1); });
        auto *down = new QToolButton;
        down->setObjectName(QStringLiteral("designFieldDown") + key);
        down->setText(QStringLiteral("↓"));
        down->setToolTip(tr("Move %1 down").arg(name));
        down->setAccessibleName(down->toolTip());
        // Only shown fields can move, and only among themselves. With two shown, row 0 has just
        // Down and row 1 just Up, because 1 + 1 is not less than 2, even though unticked rows
        // follow below.
        down->setEnabled(size.has_value() && row + 1 < m_model.design().fields.size());
        connect(down, &QToolButton::clicked, this, [this, field] { m_model.moveField(field, 1); });
        m_fields->addWidget(shown, row, 0);
        m_fields->addWidget(sizeBox, row, 1);
        m_fields->addWidget(up, row, 2);
        m_fields->addWidget(down, row, 3);
        ++row;
    }
    m_fields->setColumnStretch(0, 1);
    if (!focusName.isEmpty()) {
        // A button can be disabled by the very move it made, as Up is once its field reaches row
        // 0, and then it cannot take the focus back.
        if (auto *again = findChild<QWidget *>(focusName); again && again->isEnabled())
            again->setFocus();
    }
}

// Keeps one row for each ticket type, in the model's order, with a tick box, the words and the
// colour of its band. Unlike the fields, a row whose words or colour changed is updated where it
// stands, so that a box is not replaced under someone typing in it.
void BadgeDesignScreen::refreshBands()
{
    QString key = m_model.isCustom() ? QStringLiteral("custom") : QString();
    for (const QString &type : m_model.ticketTypes()) {
        const std::optional<BadgeDesign::Band> band = m_model.design().bandFor(type);
        // Only the type and whether it has a band go into the key, not the words or the colour.
        // Visitor with a band and Speaker without give "custom", "Visitor", a tab and "band", then
        // "Speaker", on three lines. Typing leaves that unchanged, while ticking Speaker rebuilds
        // the rows.
        key += QLatin1Char('\n') + type + (band ? QStringLiteral("\tband") : QString());
    }
    if (key == m_bandsKey) {
        // The same rows: their words and colours follow an undo, and the words staff type are
        // in their box already.
        for (int row = 0; row < m_model.ticketTypes().size(); ++row) {
            // The widgets are named by row number, which is enough here: an equal key means the
            // same types in the same rows. For the standard badge there are no such widgets, so
            // the lookups find nothing.
            const std::optional<BadgeDesign::Band> band
                = m_model.design().bandFor(m_model.ticketTypes().at(row));
            if (!band)
                continue;
            const QString key = QString::number(row);
            // setText() moves the cursor to the end, so it is called only when the words really
            // differ. It does not send textEdited, so the handler in the row does not take it for
            // typing.
            if (auto *text = findChild<QLineEdit *>(QStringLiteral("designBandText") + key);
                text && text->text() != band->text)
                text->setText(band->text);
            if (auto *colour = findChild<QComboBox *>(QStringLiteral("designBandColour") + key)) {
                // A design can hold a colour the list does not have yet. It is added under its hex
                // name first, so the search that follows finds it instead of giving -1 and leaving
                // the box blank.
                if (colour->findData(band->color) < 0)
                    colour->addItem(swatch(band->color), band->color.name(), band->color);
                colour->setCurrentIndex(colour->findData(band->color));
            }
        }
        return;
    }
    m_bandsKey = key;
    QWidget *focused = focusWidget();
    const QString focusName = focused && isAncestorOf(focused) ? focused->objectName() : QString();
    const auto *typing = qobject_cast<QLineEdit *>(focused);
    // Ticket types can change while someone is typing, which replaces the box; the position is put
    // back with the focus so that the next letter lands where it would have. -1 means that no text
    // box had the focus.
    const int cursor = typing ? typing->cursorPosition() : -1;
    clearGrid(m_bands);
    if (!m_model.isCustom())
        return;
    const QList<QColor> &palette = BadgeDesign::palette();
    const QStringList names = colourNames();
    int row = 0;
    for (const QString &type : m_model.ticketTypes()) {
        const std::optional<BadgeDesign::Band> band = m_model.design().bandFor(type);
        const QString key = QString::number(row);
        // A ticket type's title is the backend's, shown as typed.
        auto *shown = new QCheckBox(type);
        shown->setObjectName(QStringLiteral("designBand") + key);
        shown->setChecked(band.has_value());
        connect(
            shown, &QCheckBox::toggled, this, [this, type](bool on) { m_model.setBand(type, on); });
        // Without a band the box is disabled and shows the ticket type's own title.
        auto *text = new QLineEdit(band ? band->text : type);
        text->setObjectName(QStringLiteral("designBandText") + key);
        text->setAccessibleName(tr("Words on the %1 band").arg(type));
        text->setMaxLength(60);
        text->setEnabled(band.has_value());
        // The band is looked up by ticket type at the time of the edit, not by row or by a kept
        // pointer, since the list of bands may have changed since the row was built. If the type
        // has no band by then, nothing is written.
        connect(text, &QLineEdit::textEdited, this, [this, type](const QString &words) {
            m_model.edit([&type, &words](BadgeDesign &design) {
                for (BadgeDesign::Band &each : design.bands) {
                    if (each.ticketType == type)
                        each.text = words;
                }
            });
        });
        auto *colour = new QComboBox;
        colour->setObjectName(QStringLiteral("designBandColour") + key);
        colour->setAccessibleName(tr("Colour of the %1 band").arg(type));
        // A drop-down is told by the item it shows: what it is for goes with it.
        colour->setToolTip(colour->accessibleName());
        for (qsizetype i = 0; i < palette.size(); ++i)
            colour->addItem(swatch(palette.at(i)), names.value(i), palette.at(i));
        if (band && !palette.contains(band->color))
            colour->addItem(swatch(band->color), band->color.name(), band->color);
        // A row without a band shows the first palette colour, disabled. For a band the search
        // always succeeds, as a colour from outside the palette was added just above.
        colour->setCurrentIndex(band ? colour->findData(band->color) : 0);
        colour->setEnabled(band.has_value());
        connect(colour, &QComboBox::activated, this, [this, type, colour](int index) {
            // Taken from the item's data and not from the palette by index, because the list may
            // end with an added colour that the palette does not hold.
            const QColor chosen = colour->itemData(index).value<QColor>();
            m_model.edit([&type, chosen](BadgeDesign &design) {
                for (BadgeDesign::Band &each : design.bands) {
                    if (each.ticketType == type)
                        each.color = chosen;
                }
            });
        });
        m_bands->addWidget(shown, row, 0);
        m_bands->addWidget(text, row, 1);
        m_bands->addWidget(colour, row, 2);
        ++row;
    }
    m_bands->setColumnStretch(1, 1);
    if (!focusName.isEmpty()) {
        if (auto *again = findChild<QWidget *>(focusName); again && again->isEnabled()) {
            again->setFocus();
            if (auto *edit = qobject_cast<QLineEdit *>(again); edit && cursor >= 0)
                edit->setCursorPosition(cursor);
        }
    }
}

void BadgeDesignScreen::chooseSize(int index)
{
    if (index < 0 || index >= 3) {
        refresh();
        return;
    }
    const Preset preset = Presets[index];
    // The unit is set together with the sides. For a design in millimetres, changing the sides
    // alone would turn 2 x 1 inches into a label of 2 by 1 mm, and refresh() would not recognise
    // it as a preset.
    m_model.edit([preset](BadgeDesign &design) {
        design.unit = BadgeDesign::Unit::Inches;
        design.width = preset.width;
        design.length = preset.length;
    });
}

void BadgeDesignScreen::chooseLogo()
{
    openFile(tr("Choose Logo"), QStringLiteral("chooseLogoDialog"),
        tr("Images (*.png *.jpg *.jpeg *.svg)"), QStandardPaths::PicturesLocation,
        [this](const QString &path) {
            startDetached(m_model.chooseLogo(path), QStringLiteral("Reading a logo"));
        });
}

void BadgeDesignScreen::exportDesign()
{
    QFileDialog *dialog = openFile(tr("Export Badge Design"), QStringLiteral("exportDesignDialog"),
        tr("Badge designs (*.kavrinbadge)"), QStandardPaths::DocumentsLocation,
        [this](const QString &path) {
            startDetached(m_model.exportTo(path), QStringLiteral("Exporting the badge design"));
        });
    // openFile() sets the dialog up for picking an existing file and opens it only once control is
    // back in the event loop, so these calls still come in time to make it a save dialog. A name
    // typed without an ending, such as "fair", becomes "fair.kavrinbadge".
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(QStringLiteral("kavrinbadge"));
    dialog->selectFile(QStringLiteral("badge.kavrinbadge"));
}

// Choosing the file does not settle the matter if the design was made for another event: the model
// then holds it as a pending import, and refresh() puts the question to the user.
void BadgeDesignScreen::importDesign()
{
    openFile(tr("Import Badge Design"), QStringLiteral("importDesignDialog"),
        tr("Badge designs (*.kavrinbadge)"), QStandardPaths::DocumentsLocation,
        [this](const QString &path) {
            startDetached(m_model.importFrom(path), QStringLiteral("Importing a badge design"));
        });
}

// Returns before the dialog is on screen, so a caller can still adjust it, as exportDesign() does.
// The pointer is good only until the dialog closes, as it then deletes itself, and should not be
// kept. chosen gets the path once a file is accepted; cancelling calls nothing.
QFileDialog *BadgeDesignScreen::openFile(const QString &title, const QString &objectName,
    const QString &filter, QStandardPaths::StandardLocation folder,
    std::function<void(const QString &)> chosen)
{
    // Opened with open(), never exec(): the desk's window goes on drawing meanwhile.
    auto *dialog = new QFileDialog(window(), title);
    dialog->setObjectName(objectName);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(filter);
    dialog->setDirectory(QStandardPaths::writableLocation(folder));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog belongs to the window and may outlast this screen. With the screen as the
    // receiver the connection ends with it, so chosen cannot run on a model that is gone.
    connect(dialog, &QFileDialog::fileSelected, this, std::move(chosen));
    // The zero timer waits for the event loop, and so for the caller's own settings. It is tied to
    // the dialog, so it does not fire if that is deleted first.
    QTimer::singleShot(0, dialog, [dialog] { dialog->open(); });
    return dialog;
}

void BadgeDesignScreen::askAboutImport()
{
    Navigator *navigator = Navigator::of(this);
    if (!navigator) {
        // With no navigator there is nowhere to ask, so the import is turned down just as Cancel
        // would do, instead of staying pending and coming up again at every refresh.
        m_model.rejectImport();
        return;
    }
    m_asking = true;
    auto *dialog = new ConfirmDialog(
        { .objectName = QStringLiteral("otherEventDesignDialog"),
            .title = tr("A design for another event"),
            .message = tr("This badge design was made for another event. Use its look for this "
                          "event's badges?"),
            .cancel = tr("Cancel"),
            .confirm = tr("Use This Design"),
            .confirmObjectName = QStringLiteral("useOtherEventDesignButton") },
        window());
    connect(dialog, &QDialog::finished, this, [this](int result) {
        // Cleared before the model gets its answer, so that a refresh this sets off no longer
        // takes the question for open. Closing the dialog in any way other than by its confirm
        // button rejects the import, so it cannot be left pending.
        m_asking = false;
        if (result == QDialog::Accepted)
            m_model.acceptImport();
        else
            m_model.rejectImport();
    });
    navigator->open(dialog);
}

} // namespace kavrin::app
