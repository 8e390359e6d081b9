/*
 * Keeps the batch page in step with the registrations, the print log, the saved printer and the
 * running batch, and starts a batch from the chosen selection. New registrations bring a new
 * count, a printer change asks again how its sheets are laid out, and the batch's own changes are
 * passed straight on. The count and the layout decide in canStart() whether start() does anything.
 * start() copies what it needs, has the badges picked in the background and hands them to the
 * batch, which can outlive this model; the coroutines therefore check their guards after waiting.
 */
#include "app/models/printbadgesmodel.h"
#include "app/model/registrationlist.h"

#include "app/core/utils/backgroundtask.h"
#include "app/core/utils/detachedtask.h"
#include "app/desk/printlogprovider.h"
#include "app/state/printerprovider.h"
#include "app/state/ticketregistrationprovider.h"

#include <QLocale>
#include <QPointer>
#include <QSet>

namespace kavrin::app {
namespace {

using State = BatchPrinting::State;

QString timeLeft(std::chrono::seconds left)
{
    // Minutes are rounded up, so the estimate does not promise too little: 59 gives "59 s", 60
    // gives (60 + 59) / 60 = "1 min", and 61 gives 120 / 60 = "2 min".
    if (left.count() < 60)
        return PrintBadgesModel::tr("%1 s", "seconds left").arg(left.count());
    return PrintBadgesModel::tr("%1 min", "minutes left").arg((left.count() + 59) / 60);
}

} // namespace

PrintBadgesModel::PrintBadgesModel(TicketRegistrationProvider &registrations, PrintLogProvider &log,
    PrinterProvider &printer, BatchPrinting &batch, QObject *parent)
    : ChangeNotifier(parent)
    , m_registrations(registrations)
    , m_log(log)
    , m_printer(printer)
    , m_batch(batch)
{
    // "Not yet printed" shrinks as badges come out: counted again a little later, not at each.
    m_recount.setSingleShot(true);
    m_recount.setInterval(250);
    connect(&m_recount, &QTimer::timeout, this, &PrintBadgesModel::count);
    // A running timer is not restarted. With a badge out every 100 ms the count still comes 250 ms
    // after the first change; restarting at each one would put it off until the printing stopped.
    connect(&m_log, &ChangeNotifier::changed, this, [this] {
        if (m_selection.which == BatchSelection::Which::NotYetPrinted && !m_recount.isActive())
            m_recount.start();
    });
    connect(&m_registrations, &ChangeNotifier::changed, this, [this] {
        readTicketTypes();
        count();
    });
    connect(&m_printer, &ChangeNotifier::changed, this,
        [this] { startDetached(askLayout(), QStringLiteral("Asking how a batch prints")); });
    connect(&m_batch, &ChangeNotifier::changed, this, &PrintBadgesModel::changed);
    readTicketTypes();
    count();
    startDetached(askLayout(), QStringLiteral("Asking how a batch prints"));
}

PrintBadgesModel::~PrintBadgesModel() = default;

void PrintBadgesModel::readTicketTypes()
{
    // Without a registration list this stays empty, and the types shown before are cleared.
    QList<TicketType> types;
    if (const auto &all = m_registrations.registrationList()) {
        for (const QString &type : BatchSelection::ticketTypesOf(*all))
            types.append(TicketType { type, type });
    }
    m_ticketTypes = std::move(types);
    Q_EMIT ticketTypesChanged();
}

void PrintBadgesModel::choose(BatchSelection selection)
{
    // The order changes no count: the whole list is not gone through again for it.
    const bool sameBadges = selection.which == m_selection.which
        && selection.ticketTypeId == m_selection.ticketTypeId;
    // Overwrites the old selection, so the comparison has to be made before it.
    m_selection = std::move(selection);
    if (sameBadges)
        notifyListeners();
    else
        count();
}

void PrintBadgesModel::count()
{
    // Fetched once and used for the whole pass over the list. With no list the count is 0, which
    // also keeps canStart() false.
    const BatchSelection::Printed printed = m_log.hasBadge();
    m_selected = 0;
    if (const auto &all = m_registrations.registrationList())
        for (const TicketRegistrationList &registration : *all)
            m_selected += m_selection.selects(registration, printed) ? 1 : 0;
    notifyListeners();
}

QStringList PrintBadgesModel::paperChoices() const
{
    // Only a known layout on a Driver queue offers a choice. start() relies on the empty list too:
    // it then ignores m_onePerPage.
    if (!m_layout || !m_layout->known || m_layout->kind != printerchannel::QueueKind::Driver)
        return {};
    return { m_layout->perPage == 1
            ? tr("On %1 sheets · 1 badge per sheet").arg(m_layout->paper)
            : tr("On %1 sheets · %2 badges per sheet").arg(m_layout->paper).arg(m_layout->perPage),
        tr("One badge per page") };
}

void PrintBadgesModel::chooseOnePerPage(bool onePerPage)
{
    m_onePerPage = onePerPage;
    notifyListeners();
}

void PrintBadgesModel::putResultAside()
{
    // A running batch cannot be put aside, only one that has ended.
    if (m_batch.isRunning() || m_batch.progress().state == State::Idle)
        return;
    // Kept as a copy that showsProgress() compares with the current progress: the ended result
    // stays hidden while the two are equal, and the next batch shows as soon as its progress
    // differs.
    m_putAside = m_batch.progress();
    notifyListeners();
}

QString PrintBadgesModel::countText() const
{
    if (m_selected == 0)
        return tr("No badges");
    // One badge has its own text because, without a loaded translation, the plural form below
    // would read "1 badges".
    if (m_selected == 1)
        return tr("1 badge");
    return tr("%Ln badges", nullptr, m_selected);
}

std::optional<QString> PrintBadgesModel::queue() const
{
    const std::optional<PrinterSetup> setup = m_printer.savedSetup();
    return setup ? std::optional(setup->printerName) : std::nullopt;
}

QString PrintBadgesModel::printerText() const
{
    const std::optional<PrinterSetup> setup = m_printer.savedSetup();
    if (!setup)
        return tr("No printer is set up: the batch prints on the setup's printer, in its label "
                  "size.");
    return tr("%1 on %2")
        .arg(displayLabelWithPrint(setup->layout.value_or(BadgeLayout::size3x1_5)),
            setup->printerName);
}

bool PrintBadgesModel::canStart() const
{
    // m_starting covers the time in which start() still picks the badges and the batch is not
    // running yet; without it a second start could slip in. An unanswered or unknown layout also
    // holds the start back.
    return m_printer.savedSetup() && !m_batch.isRunning() && !m_starting && m_selected > 0
        && m_layout && m_layout->known;
}

bool PrintBadgesModel::showsProgress() const
{
    return m_batch.progress().state != State::Idle && m_putAside != m_batch.progress();
}

QCoro::Task<> PrintBadgesModel::askLayout()
{
    const QPointer<PrintBadgesModel> self(this);
    const std::optional<PrinterSetup> setup = m_printer.savedSetup();
    if (!setup) {
        // A layout from a printer no longer set up must not go on offering paper choices.
        m_layout.reset();
        notifyListeners();
        co_return;
    }
    const BatchLayout layout
        = co_await BatchPrinting::layoutFor(m_printer.printer(), *setup, false);
    // The page may have been left while the printer was asked.
    if (!self)
        co_return;
    self->m_layout = layout;
    self->notifyListeners();
}

QString PrintBadgesModel::progressText() const
{
    const BatchPrinting::Progress &progress = m_batch.progress();
    const QString done = QLocale().toString(progress.done);
    const QString total = QLocale().toString(progress.total);
    // There is no default case, so a compiler can warn when a new state has no text; the return
    // after the switch covers a value outside the enum.
    switch (progress.state) {
    case State::Idle:
        return QString();
    case State::Starting:
        return tr("Preparing the batch…");
    case State::Printing:
        if (progress.left)
            return tr("Printing %1 of %2 · about %3 left")
                .arg(done, total, timeLeft(*progress.left));
        return tr("Printing %1 of %2").arg(done, total);
    case State::Paused:
        return tr("Paused at %1 of %2 · printing goes on when the printer is back")
            .arg(done, total);
    case State::Finished:
        // The badges that failed are counted in done and taken off here: 200 done of 200 with 3
        // not printed reads "197 of 200 badges printed".
        if (progress.notPrinted > 0)
            return tr("%1 of %2 badges printed · %3 did not come out: choose “Not yet printed” to "
                      "print them again")
                .arg(QLocale().toString(progress.done - progress.notPrinted), total,
                    QLocale().toString(progress.notPrinted));
        return tr("All %1 badges printed").arg(total);
    case State::Cancelled:
        if (progress.atPrinter() > 0)
            return tr("Cancelled at %1 of %2 · %3 badges already at the printer will still print")
                .arg(done, total, QLocale().toString(progress.atPrinter()));
        return tr("Cancelled at %1 of %2").arg(done, total);
    // This state and the next count the badges handed over, not those done, since the text speaks
    // of badges sent.
    case State::PrinterFailed:
        return tr("The printer did not take the badges · %1 of %2 were sent")
            .arg(QLocale().toString(progress.handedOver), total);
    case State::SessionEnded:
        return tr("Stopped: the desk was signed out · %1 of %2 were sent")
            .arg(QLocale().toString(progress.handedOver), total);
    }
    return QString();
}

QCoro::Task<> PrintBadgesModel::start()
{
    const std::optional<PrinterSetup> setup = m_printer.savedSetup();
    const std::optional<TicketRegistrationProvider::Registrations> &all
        = m_registrations.registrationList();
    // Testing setup and all here is what allows them to be dereferenced below. The reference all
    // is used only before the first wait, as the list may change during it.
    if (!canStart() || !setup || !all)
        co_return;
    // Whose badge came out is read here; the sorting of thousands of names is not.
    QSet<QString> printed;
    // A copy, so that choosing something else during the sorting does not alter this batch.
    const BatchSelection chosen = m_selection;
    // For the other selections the set stays empty, and the test handed to pick() answers no for
    // each id.
    if (chosen.which == BatchSelection::Which::NotYetPrinted) {
        const BatchSelection::Printed hasBadge = m_log.hasBadge();
        for (const TicketRegistrationList &registration : *all)
            if (registration.id && hasBadge(*registration.id))
                printed.insert(*registration.id);
    }
    // The function owns its list, ids and locale, and touches neither this model nor the providers
    // while it runs in the background.
    std::function<RegistrationList()> pick = [chosen, everyone = *all, printed = std::move(printed),
                                                 language = QLocale()] {
        return chosen.pick(
            everyone, [&printed](const QString &id) { return printed.contains(id); }, language);
    };
    // Settled before the wait, so a later click on the paper choice does not reach this batch.
    const bool onePage = m_onePerPage && !paperChoices().isEmpty();
    const QPointer<PrintBadgesModel> self(this);
    // The batch lives on when the page is left: it is the desk's, not the page's.
    const QPointer<BatchPrinting> batch(&m_batch);
    m_starting = true;
    notifyListeners();
    const RegistrationList badges = co_await inBackground(std::move(pick));
    // Cleared before print() is awaited: the flag stands for the picking alone, and isRunning()
    // takes over from there.
    if (self)
        self->m_starting = false;
    // Checked apart from self, so the badges still print when only the page is gone. The badges
    // and the setup live in the coroutine's frame and last until print() is done.
    if (batch)
        co_await batch->print(badges, *setup, onePage);
}

} // namespace kavrin::app
