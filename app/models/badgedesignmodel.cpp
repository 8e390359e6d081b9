/*
 * Holds the draft behind a badge design page: whether the custom design or the standard badge is
 * chosen, and the custom design itself. Edits go through edit() or setCustom() to change(), which
 * keeps the previous draft for undo() and notifies the listeners. The registrations supply the
 * ticket types and the longest names, from which a sample is picked for preview(). Logo reading,
 * printing, saving and file work are coroutines that check after waiting that the model still
 * exists, then report through tell() in the words of noticeText(). The draft reaches BadgeDesigns
 * only in save().
 */
#include "app/models/badgedesignmodel.h"

#include "app/clients/printer/zebraprinterservice.h"
#include "app/core/utils/backgroundtask.h"
#include "app/core/utils/detachedtask.h"
#include "app/desk/kavrinservice.h"
#include "app/model/batchselection.h"
#include "app/state/badgedesigns.h"
#include "app/state/printerprovider.h"
#include "app/state/ticketregistrationprovider.h"
#include "printing/logoimport.h"

#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QSet>

namespace kavrin::app {
namespace {

// The edits a page keeps to take back.
constexpr qsizetype MostUndo = 100;

// Four significant digits with the user's decimal separator and no trailing zeros: 3.0 shows as 3,
// 101.6 as 101.6 and 2.54321 as 2.543.
QString sizeNumber(double value)
{
    return QLocale().toString(value, 'g', 4);
}

} // namespace

BadgeDesignModel::BadgeDesignModel(BadgeDesigns &designs, PrinterProvider &printers,
    TicketRegistrationProvider &registrations, QObject *parent)
    : ChangeNotifier(parent)
    , m_designs(designs)
    , m_printers(printers)
    , m_registrations(registrations)
{
    // Must come before the draft is chosen, because a starting design is made from the ticket
    // types this collects. The draft is then set directly rather than by change(), so opening the
    // page leaves nothing to undo.
    readRegistrations();
    if (const std::optional<BadgeDesign> &current = m_designs.current())
        m_draft = { true, *current };
    else
        m_draft = { false, BadgeDesign::starting(m_ticketTypes) };
    chooseSample();
    connect(&m_registrations, &TicketRegistrationProvider::registrationIdsChanged, this, [this] {
        readRegistrations();
        chooseSample();
        notifyListeners();
    });
    // The preview follows the printer's size while the standard badge is chosen.
    connect(&m_printers, &ChangeNotifier::changed, this, [this] { notifyListeners(); });
}

BadgeDesignModel::~BadgeDesignModel() = default;

void BadgeDesignModel::readRegistrations()
{
    // Once for each change of the list, not for each edit: at a large fair it is a million.
    m_registeredTypes.clear();
    // The values are whole records, as the preview needs more than the name. The empty key can
    // stand for "all types" because registrations without a type are never kept under a type of
    // their own.
    m_longest.clear();
    // The longest name of all is kept under no type, and each type's under its own.
    const auto keepIfLonger
        = [this](const QString &key, const TicketRegistrationList &registration) {
              // Only a strictly longer name replaces the one kept, so among names of equal length
              // the first in the list stays. A missing name counts as length 0, but the first
              // record under a key is taken even so.
              const auto found = m_longest.constFind(key);
              if (found == m_longest.cend()
                  || registration.fullName.value_or(QString()).size()
                      > found->fullName.value_or(QString()).size())
                  m_longest.insert(key, registration);
          };
    if (const auto &all = m_registrations.registrationList()) {
        for (const TicketRegistrationList &registration : *all) {
            keepIfLonger(QString(), registration);
            const QString type = BatchSelection::ticketTypeOf(registration);
            if (type.isEmpty())
                continue;
            keepIfLonger(type, registration);
            if (!m_registeredTypes.contains(type))
                m_registeredTypes.append(type);
        }
    }
    mergeTypes();
}

// Lists the registered types first, then those that only a band of the draft names, so a band
// stays within reach when nobody is registered under its type. Registered VIP and Staff with bands
// for Staff and Press give VIP, Staff, Press. It has to run after each change to the registrations
// or to the draft's bands.
void BadgeDesignModel::mergeTypes()
{
    QStringList types = m_registeredTypes;
    for (const BadgeDesign::Band &band : m_draft.design.bands) {
        if (!types.contains(band.ticketType))
            types.append(band.ticketType);
    }
    m_ticketTypes = types;
    // The preview type is an index into this list, so one past a shortened list falls back to -1,
    // which stands for all types.
    if (m_previewType >= m_ticketTypes.size())
        m_previewType = -1;
}

void BadgeDesignModel::chooseSample()
{
    // The longest name shows first whether the design holds it.
    const QString type = m_previewType >= 0 ? m_ticketTypes.value(m_previewType) : QString();
    // With no type chosen the key is the empty text, which finds the longest name of the whole
    // event.
    if (const auto found = m_longest.constFind(type); found != m_longest.cend()) {
        m_sample = *found;
        return;
    }
    // An event with no registration of the type yet: a stand-in of it.
    TicketRegistrationList standIn;
    standIn.id = QStringLiteral("N/A");
    standIn.fullName = tr("Alexandra Example-Attendee", "a name on a badge preview");
    standIn.formattedTicketNumber = QStringLiteral("TKT-000000");
    if (!type.isEmpty())
        standIn.ticket = Ticket { std::nullopt, type, std::nullopt };
    m_sample = standIn;
}

// Takes the new draft whole, so one call is one undo step however many members differ. The notice
// is cleared because it spoke of the draft before; a caller that wants to show one must call
// tell() afterwards.
void BadgeDesignModel::change(Draft draft)
{
    m_undo.append(m_draft);
    // The 101st edit drops the oldest draft, so undo() reaches back at most 100 steps.
    if (m_undo.size() > MostUndo)
        m_undo.removeFirst();
    m_draft = std::move(draft);
    m_notice = Notice::None;
    mergeTypes();
    notifyListeners();
}

void BadgeDesignModel::setCustom(bool custom)
{
    if (custom == m_draft.custom)
        return;
    // The design is carried along even when the standard badge is chosen, so switching back brings
    // it up as it was.
    change({ custom, m_draft.design });
}

// Runs the change on a copy and compares the looks, so an edit that alters nothing adds no undo
// step and notifies nobody. The copy is always marked custom: editing while the standard badge is
// chosen switches to the custom design, and that alone counts as a change.
void BadgeDesignModel::edit(const std::function<void(BadgeDesign &)> &changeIt)
{
    Draft draft { true, m_draft.design };
    changeIt(draft.design);
    if (draft.custom == m_draft.custom && draft.design.sameLook(m_draft.design))
        return;
    change(std::move(draft));
}

void BadgeDesignModel::undo()
{
    if (m_undo.isEmpty())
        return;
    // The draft being replaced is not kept, so an undo cannot itself be taken back.
    m_draft = m_undo.takeLast();
    m_notice = Notice::None;
    mergeTypes();
    notifyListeners();
}

// Empty stands for the standard badge, in the form that PrinterSetup takes.
std::optional<BadgeDesign> BadgeDesignModel::chosen() const
{
    return m_draft.custom ? std::optional(m_draft.design) : std::nullopt;
}

// Compares with what is saved, not with the undo steps: an edit made and then reversed by hand is
// no change. With the standard badge chosen, the draft differs exactly when a saved design exists.
bool BadgeDesignModel::isChanged() const
{
    const std::optional<BadgeDesign> &current = m_designs.current();
    if (!m_draft.custom)
        return current.has_value();
    return !current || !current->sameLook(m_draft.design);
}

void BadgeDesignModel::setPreviewType(int index)
{
    // An index outside the list means all types: with four types, both 4 and -3 become -1.
    index = index < 0 || index >= m_ticketTypes.size() ? -1 : index;
    if (index == m_previewType)
        return;
    m_previewType = index;
    chooseSample();
    notifyListeners();
}

LabelLayout BadgeDesignModel::preview() const
{
    PrinterSetup setup { m_printers.badgeLayout(), QString(), chosen() };
    return KavrinService::badgeLabel(m_sample, setup);
}

QString BadgeDesignModel::sizeText() const
{
    if (!m_draft.custom)
        return displayLabelWithPrint(m_printers.badgeLayout().value_or(BadgeLayout::size3x1_5));
    const BadgeDesign &design = m_draft.design;
    const QString unit = design.unit == BadgeDesign::Unit::Millimetres ? tr("mm") : tr("inches");
    // The three texts go in with one call, so a percent sign within one cannot be taken for a
    // marker. The second call fills the lowest marker left, %4, giving for example "4 x 3 inches ·
    // 300 dpi".
    return tr("%1 x %2 %3 · %4 dpi")
        .arg(sizeNumber(design.width), sizeNumber(design.length), unit)
        .arg(design.dotsPerInch);
}

QCoro::Task<> BadgeDesignModel::chooseLogo(QString path)
{
    // The model may be destroyed while the file is read. The QPointer then turns null, and from
    // there on members are reached only through it. The reading itself captures just the path, so
    // it never touches the model from the background.
    const QPointer<BadgeDesignModel> self(this);
    m_busy = true;
    notifyListeners();
    std::function<LogoImport::Prepared()> read = [path] { return LogoImport::fromFile(path); };
    const LogoImport::Prepared logo = co_await inBackground(std::move(read));
    if (!self)
        co_return;
    self->m_busy = false;
    switch (logo.problem) {
    case LogoImport::Problem::None:
        self->edit([&logo](BadgeDesign &design) { design.setLogo(logo.png, logo.image); });
        co_return;
    case LogoImport::Problem::NotAnImage:
        self->tell(Notice::LogoNotAnImage);
        co_return;
    case LogoImport::Problem::TooLarge:
        self->tell(Notice::LogoTooLarge);
        co_return;
    case LogoImport::Problem::TooManyPixels:
        self->tell(Notice::LogoTooManyPixels);
        co_return;
    }
}

void BadgeDesignModel::removeLogo()
{
    edit([](BadgeDesign &design) { design.logoPng.clear(); });
}

void BadgeDesignModel::setBand(const QString &ticketType, bool shown)
{
    edit([&ticketType, shown](BadgeDesign &design) {
        const bool has = design.bandFor(ticketType).has_value();
        if (shown && !has) {
            const QList<QColor> &palette = BadgeDesign::palette();
            // The band's text starts as the name of its type. Colours follow the number of bands
            // already there, and the remainder wraps round to the first colour once the palette is
            // used up.
            design.bands.append(
                { ticketType, ticketType, palette.at(design.bands.size() % palette.size()) });
        } else if (!shown && has) {
            design.bands.removeIf([&ticketType](const BadgeDesign::Band &band) {
                return band.ticketType == ticketType;
            });
        }
    });
}

// Empty means that the field is not on the badge, so this also tells whether it is shown.
std::optional<BadgeDesign::Size> BadgeDesignModel::fieldSize(BadgeDesign::Field field) const
{
    for (const BadgeDesign::Choice &choice : m_draft.design.fields) {
        if (choice.field == field)
            return choice.size;
    }
    return std::nullopt;
}

void BadgeDesignModel::setField(BadgeDesign::Field field, bool shown)
{
    edit([field, shown](BadgeDesign &design) {
        const auto at = std::find_if(design.fields.begin(), design.fields.end(),
            [field](const BadgeDesign::Choice &choice) { return choice.field == field; });
        // A newly shown field goes to the end of the order, the first name in large and the others
        // in medium. Showing a field already there keeps its size and place.
        if (shown && at == design.fields.end())
            design.fields.append({ field,
                field == BadgeDesign::Field::FirstName ? BadgeDesign::Size::Large
                                                       : BadgeDesign::Size::Medium });
        else if (!shown && at != design.fields.end())
            design.fields.erase(at);
    });
}

void BadgeDesignModel::setFieldSize(BadgeDesign::Field field, BadgeDesign::Size size)
{
    edit([field, size](BadgeDesign &design) {
        for (BadgeDesign::Choice &choice : design.fields) {
            if (choice.field == field)
                choice.size = size;
        }
    });
}

void BadgeDesignModel::moveField(BadgeDesign::Field field, int by)
{
    edit([field, by](BadgeDesign &design) {
        for (qsizetype i = 0; i < design.fields.size(); ++i) {
            if (design.fields.at(i).field != field)
                continue;
            // Clamped to the ends of the list: moving the last of three fields down by one gives
            // min(3, 2) = 2, its own place, so the order stays as it is.
            const qsizetype to = qBound(qsizetype(0), i + by, design.fields.size() - 1);
            design.fields.move(i, to);
            // Going on would meet the field again at its new place: moved from 0 to 1, it would be
            // found at 1 and moved once more.
            return;
        }
    });
}

void BadgeDesignModel::tell(Notice notice)
{
    m_notice = notice;
    notifyListeners();
}

QCoro::Task<> BadgeDesignModel::printTest()
{
    const QPointer<BadgeDesignModel> self(this);
    // Only the printer's name is used from the saved setup. The label comes from preview(), so the
    // test prints the draft as shown, saved or not, and is made before the wait, so later edits do
    // not reach it.
    const std::optional<PrinterSetup> setup = m_printers.savedSetup();
    if (!setup) {
        tell(Notice::NoPrinter);
        co_return;
    }
    m_busy = true;
    notifyListeners();
    // Named first (hacking: GCC 12 and co_await temporaries).
    QCoro::Task<PrintOutcome> printing
        = KavrinService::printLabel(m_printers.printer(), preview(), setup->printerName);
    const PrintOutcome outcome = co_await std::move(printing);
    if (!self)
        co_return;
    // Cleared before tell(), so that one notification shows both the end of the work and its
    // outcome.
    self->m_busy = false;
    self->tell(outcome == PrintOutcome::Printed ? Notice::TestPrinted : Notice::TestFailed);
}

QCoro::Task<> BadgeDesignModel::save()
{
    const QPointer<BadgeDesignModel> self(this);
    m_busy = true;
    notifyListeners();
    QCoro::Task<bool> saving
        = m_draft.custom ? m_designs.save(m_draft.design) : m_designs.useStandard();
    const bool saved = co_await std::move(saving);
    if (!self)
        co_return;
    self->m_busy = false;
    // The draft takes over the design as BadgeDesigns now holds it, so that isChanged() compares
    // like with like. It is assigned directly and adds no undo step.
    if (saved && self->m_draft.custom && self->m_designs.current())
        self->m_draft.design = *self->m_designs.current();
    self->tell(saved ? Notice::Saved : Notice::SaveFailed);
}

QCoro::Task<> BadgeDesignModel::exportTo(QString path)
{
    const QPointer<BadgeDesignModel> self(this);
    BadgeDesign design = m_draft.design;
    // Stamps the copy, not the draft, with the current event, which importFrom() later compares.
    // The JSON is made before the wait, so the file holds the design as it was when the export
    // began.
    design.eventId = m_designs.eventId();
    const QByteArray bytes = design.toJson();
    std::function<bool()> write = [path, bytes] {
        // QSaveFile writes to a temporary file and replaces the target only on commit(), so a
        // failed or short write leaves an earlier export as it was.
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
            && file.commit();
    };
    const bool written = co_await inBackground(std::move(write));
    if (self)
        self->tell(written ? Notice::Exported : Notice::ExportFailed);
}

QCoro::Task<> BadgeDesignModel::importFrom(QString path)
{
    const QPointer<BadgeDesignModel> self(this);
    // No value at all means the file could not be opened; a result without a design means it was
    // read, or found too large, and cannot be used. The two lead to different notices.
    std::function<std::optional<BadgeDesignRead>()> read
        = [path]() -> std::optional<BadgeDesignRead> {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        if (file.size() > BadgeDesign::MostBytes)
            return BadgeDesignRead {};
        // The limit holds here too, in case the file grows after its size was checked: at most one
        // byte more than allowed is taken into memory.
        return BadgeDesign::fromJson(file.read(BadgeDesign::MostBytes + 1));
    };
    const std::optional<BadgeDesignRead> file = co_await inBackground(std::move(read));
    if (!self)
        co_return;
    if (!file) {
        self->tell(Notice::FileUnreadable);
        co_return;
    }
    if (!file->design) {
        self->tell(file->error == BadgeDesign::ReadError::NewerVersion ? Notice::FileNewer
                : file->error == BadgeDesign::ReadError::BadLogo       ? Notice::FileBadLogo
                                                                       : Notice::FileNotADesign);
        co_return;
    }
    // Parked here in either case. A design without an event or of this event is accepted at once
    // below; one of another event waits for acceptImport() or rejectImport().
    self->m_pendingImport = file->design;
    // A design made for another event is only a look, but staff say whether it is this one's.
    if (!file->design->eventId.isEmpty() && file->design->eventId != self->m_designs.eventId()) {
        self->notifyListeners();
        co_return;
    }
    self->acceptImport();
}

void BadgeDesignModel::acceptImport()
{
    if (!m_pendingImport)
        return;
    // Emptied before the edit notifies the listeners, so they no longer see an import waiting, and
    // a second call does nothing.
    BadgeDesign imported = *std::exchange(m_pendingImport, std::nullopt);
    // Takes over the look member by member and leaves the rest of the draft, such as its event,
    // alone. As a single edit, the whole import is taken back by one undo.
    edit([&imported](BadgeDesign &design) {
        const BadgeDesign look = imported;
        design.width = look.width;
        design.length = look.length;
        design.unit = look.unit;
        design.dotsPerInch = look.dotsPerInch;
        design.setLogo(look.logoPng, look.logo());
        design.bands = look.bands;
        design.fields = look.fields;
        design.align = look.align;
    });
    // Has to follow the edit, as change() clears the notice. It is told even when the imported
    // look equals the draft and nothing was edited.
    tell(Notice::Imported);
}

void BadgeDesignModel::rejectImport()
{
    m_pendingImport.reset();
    notifyListeners();
}

QString BadgeDesignModel::noticeText() const
{
    // Without a default case the compiler can warn when a new Notice has no text here; the return
    // after the switch serves a value outside the enum.
    switch (m_notice) {
    case Notice::None:
        return {};
    case Notice::Saved:
        return tr("Saved. The next badge prints in this design.");
    case Notice::SaveFailed:
        return tr("The design could not be saved");
    case Notice::TestPrinted:
        return tr("Test badge sent to the printer");
    case Notice::TestFailed:
        return tr("The test badge could not be printed");
    case Notice::NoPrinter:
        return tr("Set up a printer first");
    case Notice::LogoNotAnImage:
        return tr("This file is not a PNG, JPEG or SVG image");
    case Notice::LogoTooLarge:
        return tr("This image is too large for a logo (at most 20 MB)");
    case Notice::LogoTooManyPixels:
        return tr("This image has too many pixels for a logo");
    case Notice::FileNotADesign:
        return tr("This file is not a badge design");
    case Notice::FileNewer:
        return tr("This badge design is from a newer Kavrin");
    case Notice::FileBadLogo:
        return tr("The logo in this badge design cannot be read");
    case Notice::FileUnreadable:
        return tr("The file could not be read");
    case Notice::Exported:
        return tr("Badge design exported");
    case Notice::ExportFailed:
        return tr("The badge design could not be exported");
    case Notice::Imported:
        return tr("Badge design imported. Save to use it.");
    }
    return {};
}

} // namespace kavrin::app
