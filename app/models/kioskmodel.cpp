/*
 * Turns each scan result into words for the attendee, then leads the screen back to the scan
 * prompt. A result from the scanner arrives in take(), which shows a problem at once but hands a
 * printed badge to the coroutine welcome(); that one asks about the printer first, so its message
 * can come later. Messages go through show(), which arms the single timer behind the return to the
 * prompt. Once m_closed is set it stays set, and later scans, timeouts, printer problems and
 * unfinished welcomes leave the closing message alone.
 */
#include "app/models/kioskmodel.h"
#include "app/model/registrationlist.h"

#include "app/core/utils/applog.h"
#include "app/core/utils/showntext.h"
#include "app/desk/printjobs.h"
#include "app/state/printerprovider.h"
#include "app/state/sessionprovider.h"

#include <QPointer>

namespace kavrin::app {
namespace {

QString firstNameOf(const TicketRegistrationList &registration)
{
    // A first name is used whole, so "Anna Maria" stays as it is; only when it is absent or blank
    // is the first word of the full name taken, "Ada" from "Ada Lovelace". Trimming comes before
    // the split, as a leading space would make that first word empty.
    const QString first = registration.firstName.value_or(QString()).trimmed();
    if (!first.isEmpty())
        return shownText(first);
    return shownText(
        registration.fullName.value_or(QString()).trimmed().section(QLatin1Char(' '), 0, 0));
}

} // namespace

QString KioskModel::whyNot(
    const PrinterProvider &printers, const std::optional<RegistrationList> &registrations)
{
    // The printer is looked at first: with both the setup and the registrations missing, staff
    // read about the printer.
    if (!printers.printerSetupSaved())
        return tr("Set up the printer first: self-service mode prints every badge at once.");
    if (!registrations || registrations->isEmpty())
        return tr("Load the registrations first: self-service mode finds tickets in them.");
    return QString();
}

KioskModel::KioskModel(QRScannerModel &scanner, SessionProvider &session, PrinterProvider &printers,
    PrintJobs *jobs, QString pin, std::chrono::milliseconds lockout, Timing timing, QObject *parent)
    : QObject(parent)
    , m_scanner(scanner)
    , m_session(session)
    , m_printers(printers)
    , m_jobs(jobs)
    , m_timing(timing)
    , m_pin(std::make_shared<KioskPin>(pin, lockout))
    , m_eventId(session.eventId())
{
    m_scanner.setSource(PrintRecord::Source::Kiosk);
    m_back.setSingleShot(true);
    connect(&m_back, &QTimer::timeout, this, &KioskModel::showPrompt);
    connect(&m_scanner, &QRScannerModel::scanned, this, &KioskModel::take);
    // A logout or a desk the backend no longer accepts: the kiosk's event is over.
    connect(&m_session, &SessionProvider::changed, this, &KioskModel::checkSession);
    // A badge that does not come out within the stall time: the attendee welcomed a moment ago
    // goes to the desk, where staff see why.
    if (m_jobs)
        connect(m_jobs, &PrintJobs::problemStarted, this, [this] {
            // Only a welcome is replaced. A problem that starts while the prompt or another
            // message is up changes nothing here; the next welcome asks problem() itself.
            if (m_welcoming && !m_closed)
                sendToDesk();
        });
}

KioskModel::~KioskModel() = default;

void KioskModel::checkSession()
{
    // Compared with the id taken at construction, so a session change that keeps the event leaves
    // the kiosk open.
    if (m_session.eventId() != m_eventId)
        closeForAttendees();
}

void KioskModel::take(const ScanResult &result)
{
    if (m_closed)
        return;
    using Outcome = ScanResult::Outcome;
    // The task is not awaited: a QCoro task starts at once and runs on after its handle is
    // dropped.
    if (result.outcome == Outcome::Printed) {
        welcome(result);
        return;
    }
    QString title;
    switch (result.outcome) {
    case Outcome::AlreadyPrinted:
        title = tr("This badge was already printed");
        break;
    case Outcome::PrintedInAdvance:
        title = tr("Your badge is waiting for you at the desk");
        break;
    case Outcome::StillWaiting:
    case Outcome::NoSetup:
    case Outcome::PrinterFailed:
        // The scanner's print flow has no sound for it: the attendee hears one here.
        Q_EMIT soundRequested(QRScannerModel::Sound::Error);
        qCDebug(lcApp).noquote() << QStringLiteral("Self-service: the printer needs attention (%1)")
                                        .arg(result.outcomeText());
        title = tr("The printer needs attention");
        break;
    // An outcome without a case of its own, a newly added one too, is told as a ticket not found.
    default:
        title = tr("We could not find this ticket");
        break;
    }
    show(Message { Message::Tone::Problem, title, tr("Please see the registration desk") },
        m_timing.problem);
}

// Takes the result by value, because the reference take() was given may be gone once the coroutine
// has suspended.
QCoro::Task<> KioskModel::welcome(ScanResult result)
{
    const QPointer<KioskModel> self(this);
    // A stopped printer takes the job and prints nothing: nobody is told it is printing.
    const std::optional<PrinterSetup> setup = m_printers.savedSetup();
    const bool stopped
        = setup && co_await PrintJobs::isStopped(m_printers.printer(), setup->printerName);
    // While the printer was asked, the kiosk may have been destroyed or its session may have
    // ended; from here on members are reached through self only.
    if (!self || self->m_closed)
        co_return;
    if (stopped || (self->m_jobs && self->m_jobs->problem())) {
        self->sendToDesk();
        co_return;
    }
    const QString name = result.registration ? firstNameOf(*result.registration) : QString();
    self->show(Message { Message::Tone::Welcome,
                   name.isEmpty() ? tr("Welcome!") : tr("Welcome, %1!").arg(name),
                   tr("Your badge is printing") },
        self->m_timing.welcome);
    // Set after show(), which clears the flag for each message it puts up.
    self->m_welcoming = true;
}

void KioskModel::show(Message message, std::chrono::milliseconds forHowLong)
{
    m_welcoming = false;
    m_message = std::move(message);
    Q_EMIT messageChanged();
    // Starting a running timer restarts it, so a new message gets its full time. Zero arms
    // nothing, but does not stop a timer already running either.
    if (forHowLong.count() > 0)
        m_back.start(forHowLong);
}

void KioskModel::sendToDesk()
{
    Q_EMIT soundRequested(QRScannerModel::Sound::Error);
    qCDebug(lcApp).noquote() << QStringLiteral("Self-service: the printer holds badges back");
    show(Message { Message::Tone::Problem, tr("The printer needs attention"),
             tr("Please see the registration desk") },
        m_timing.problem);
}

void KioskModel::showPrompt()
{
    m_welcoming = false;
    if (m_closed)
        return;
    m_message.reset();
    Q_EMIT messageChanged();
    // A reprint is for staff to decide: the kiosk never asks.
    if (!m_scanner.isProcessing())
        m_scanner.tryAgain();
}

void KioskModel::closeForAttendees()
{
    if (m_closed)
        return;
    // Set before the signals below, so a slot that asks isClosed() already gets true.
    m_closed = true;
    qCDebug(lcApp).noquote() << QStringLiteral(
        "Self-service mode: the session ended; nothing prints until staff leave with the PIN");
    // The closing message is shown with zero time, which would leave an earlier message's timer
    // running.
    m_back.stop();
    Q_EMIT closed();
    // Stays until staff leave.
    show(Message { Message::Tone::Problem, tr("Self check-in is closed"),
             tr("Please see the registration desk") },
        std::chrono::milliseconds(0));
}

} // namespace kavrin::app
