/*
 * Turns a scanned or typed text into a printed badge, a hand-over or a question to staff. The text
 * is reduced to a ticket id and looked up in the registrations, and the print log then decides
 * whether a badge may go out at once. When one has been printed or is still waiting, the
 * registration is put aside and printing goes on only if staff confirm it through printAgain().
 * Input is locked during a submission and for a pause after it, and a counter tells whether the
 * lock has changed hands meanwhile. Results, sounds and dialogs leave as signals.
 */
#include "app/models/qrscannermodel.h"

#include "app/core/utils/showntext.h"

#include "app/core/utils/applog.h"
#include "app/core/utils/timetext.h"
#include "app/core/utils/waitwhilealive.h"
#include "app/desk/kavrinservice.h"
#include "app/desk/printjobs.h"
#include "app/desk/printlogprovider.h"
#include "app/state/printerprovider.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

namespace kavrin::app {

// The registrations are a source that is called for each lookup, so a scan works on the list as it
// is at that moment.
QRScannerModel::QRScannerModel(RegistrationSource registrations, PrinterProvider &printers,
    PrintLogProvider &log, std::chrono::milliseconds pause, QObject *parent)
    : ChangeNotifier(parent)
    , m_registrations(std::move(registrations))
    , m_printers(printers)
    , m_log(log)
    , m_pause(pause)
{ }

QRScannerModel::~QRScannerModel() = default;

void QRScannerModel::setLocked(bool locked)
{
    // Unlocking counts too, so any change of the lock outdates a pending pause. If a scan locks as
    // number 1 and tryAgain() makes it 2, the end of the scan's pause finds 2 and does not unlock
    // a later scan's lock.
    ++m_lock;
    m_scanningEnabled = !locked;
    m_processing = locked;
    notifyListeners();
}

QCoro::Task<> QRScannerModel::onDetection(QString text)
{
    // Only a null text is ignored. An empty one that is not null goes on and is reported as an
    // invalid code.
    if (!m_scanningEnabled || m_processing || text.isNull())
        co_return;
    co_await submitManually(std::move(text));
}

QCoro::Task<> QRScannerModel::submitManually(QString text)
{
    // Typed input does not pass the check in onDetection(), so it is taken even while scanning is
    // off.
    const QPointer<QRScannerModel> self(this);
    setLocked(true);
    // This has to be read after locking, which has just raised the counter.
    const quint64 lock = m_lock;
    co_await processScannedData(std::move(text));
    if (!self)
        co_return;
    // A scanner closed meanwhile ends the pause at once.
    const bool paused = co_await waitWhileAlive(self, self->m_pause);
    if (paused && self && self->m_lock == lock)
        self->setLocked(false);
}

void QRScannerModel::tryAgain()
{
    // Staff declined: the registration put aside is dropped, so a later printAgain() does nothing
    // until another scan offers one.
    m_reprint.reset();
    m_reprintWaiting.reset();
    setLocked(false);
}

QCoro::Task<bool> QRScannerModel::printAgain()
{
    if (!m_reprint)
        co_return false;
    const QPointer<QRScannerModel> self(this);
    // The registration is taken out before the first wait, so a second confirmation finds nothing
    // to print and returns false.
    TicketRegistrationList registration = std::move(*m_reprint);
    m_reprint.reset();
    std::optional<PrintRecord> waiting = std::exchange(m_reprintWaiting, std::nullopt);
    // A batch's job holds other attendees' badges too: it is left to print, and this one badge
    // is printed anew.
    if (waiting && m_log.waitingInJob(waiting->printer, waiting->jobId) > 1) {
        waiting.reset();
        showWhileMounted(m_context, tr("The batch's badge is still coming"));
    }
    // The label still waiting goes first, so that no backlog prints the badge twice.
    if (waiting) {
        const bool cancelled = co_await PrintJobs::cancel(m_printers.printer(), m_log, *waiting);
        if (!self)
            co_return false;
        if (!cancelled) {
            // The reprint has already been taken out, so another attempt needs a new scan.
            self->report(ScanResult::Outcome::PrinterFailed, registration.id.value_or(QString()),
                registration);
            self->fail(tr("Badge Not Printed Yet"),
                tr("The waiting badge could not be cancelled, so it was not printed again."));
            co_return false;
        }
    }
    const bool printed = co_await self->print(std::move(registration));
    // Input is unlocked whether or not the badge printed. That also raises the lock counter, so
    // the pause of the scan that asked the question will not unlock again.
    if (self)
        self->setLocked(false);
    co_return printed;
}

void QRScannerModel::enableScanning()
{
    // The processing flag stays as it is, so a detection is still refused while a submission holds
    // the lock.
    m_scanningEnabled = true;
    notifyListeners();
}

QString ScanResult::outcomeText() const
{
    switch (outcome) {
    case Outcome::Printed:
        // This outcome says that the printer took the badge; the state of its job refines the
        // words, so a badge still on its way is not called printed.
        switch (printState) {
        case PrintRecord::State::Sending:
        case PrintRecord::State::Sent:
        case PrintRecord::State::Unconfirmed:
            return QRScannerModel::tr("Sent to the printer");
        case PrintRecord::State::NotPrinted:
            return QRScannerModel::tr("Did not print");
        case PrintRecord::State::Printed:
            break;
        }
        return QRScannerModel::tr("Badge printed");
    case Outcome::InvalidCode:
        return QRScannerModel::tr("Invalid QR Code");
    case Outcome::NoData:
        return QRScannerModel::tr("No Data Available");
    case Outcome::NotFound:
        return QRScannerModel::tr("Ticket Not Found");
    case Outcome::AlreadyPrinted:
        return QRScannerModel::tr("Badge Already Printed");
    case Outcome::StillWaiting:
        return QRScannerModel::tr("Badge not out yet");
    case Outcome::NoSetup:
        return QRScannerModel::tr("No printer setup");
    case Outcome::HandedOver:
        return QRScannerModel::tr("Badge printed in advance · hand it over");
    case Outcome::PrintedInAdvance:
        return QRScannerModel::tr("Badge printed in advance");
    case Outcome::PrinterFailed:
        break;
    }
    return QRScannerModel::tr("Failed to print badge");
}

QString ScanResult::who() const
{
    // A name of blanks alone counts as missing, and the code is shown in its place.
    const QString name
        = registration ? registration->fullName.value_or(QString()).trimmed() : QString();
    return shownText(name.isEmpty() ? code : name);
}

void QRScannerModel::report(ScanResult::Outcome outcome, const QString &code,
    std::optional<TicketRegistrationList> registration)
{
    // The time is that of the result, not of the scan, which can be earlier by a whole print.
    Q_EMIT scanned(
        ScanResult { outcome, std::move(registration), code, QDateTime::currentDateTime() });
}

void QRScannerModel::fail(const QString &title, const QString &message)
{
    // The sound is requested first, so a directly connected slot that blocks on the dialog does
    // not delay it.
    Q_EMIT soundRequested(Sound::Error);
    Q_EMIT errorDialogRequested(title, message);
}

QCoro::Task<bool> QRScannerModel::processScannedData(QString text)
{
    const std::optional<QString> ticketId = extractTicketId(text);
    if (!ticketId) {
        // There is no id to report, so the raw text stands in as the code.
        report(ScanResult::Outcome::InvalidCode, text);
        fail(tr("Invalid QR Code"), tr("The scanned QR code does not contain a valid ticket ID."));
        co_return false;
    }
    co_return co_await findRegistration(*ticketId);
}

// True means that this call printed a badge. A hand-over and an open question both return false,
// although neither is an error.
QCoro::Task<bool> QRScannerModel::findRegistration(QString ticketId)
{
    const QPointer<QRScannerModel> self(this);
    // The iterator found below points into this list, so the list has to stay alive and unchanged
    // for as long as the iterator is used.
    std::optional<Registrations> list = m_registrations();
    if (!list) {
        report(ScanResult::Outcome::NoData, ticketId);
        fail(tr("No Data Available"), tr("Registration data is not loaded. Please try again."));
        co_return false;
    }
    // A code holds the registration's id; staff who type from the ticket type its number, as
    // the desk shows it ("TKT-000014") or as a plain number.
    const auto lookUp = [&ticketId](const Registrations &in) {
        // The whole list is searched by id first, so the code "14" finds a registration with the
        // id "14" before another one with ticket number 14.
        const auto byId = std::find_if(in.cbegin(), in.cend(),
            [&ticketId](const TicketRegistrationList &r) { return r.id == ticketId; });
        if (byId != in.cend())
            return byId;
        bool isNumber = false;
        // Both "14" and "000014" give 14. "TKT-000014" is no number and can match only the
        // formatted ticket number, where case does not matter.
        const qint64 number = ticketId.toLongLong(&isNumber);
        return std::find_if(in.cbegin(), in.cend(), [&](const TicketRegistrationList &r) {
            // Registrations without an id are passed over, which is why the id can be dereferenced
            // once one is found.
            if (!r.id)
                return false;
            if (r.formattedTicketNumber.hasText()
                && QAnyStringView::compare(
                       r.formattedTicketNumber.view(), ticketId, Qt::CaseInsensitive)
                    == 0)
                return true;
            return isNumber && number > 0 && r.ticketNumber == number;
        });
    };
    auto found = lookUp(*list);
    if (found == list->cend() && m_freshLook) {
        // Registered at another desk a moment ago, perhaps: the participants are asked for
        // once before the code is called unknown.
        const bool refreshed = co_await m_freshLook();
        if (!self)
            co_return false;
        if (refreshed) {
            // The lookup is repeated because the old iterator belonged to the list replaced here.
            // If the source now has no list, an empty one leads to "not found".
            list = self->m_registrations().value_or(Registrations());
            found = lookUp(*list);
        }
    }
    if (found == list->cend()) {
        report(ScanResult::Outcome::NotFound, ticketId);
        fail(tr("Ticket Not Found"), tr("No registration found for ticket ID: %1").arg(ticketId));
        co_return false;
    }
    // From here on the registration is known by its id, whatever was typed.
    ticketId = *found->id;
    qCDebug(lcApp).noquote() << QStringLiteral("Scanned user: ") + orNull(found->fullName)
            + QLatin1Char(' ') + QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    // An offer left from an earlier scan must not be confirmed for this attendee.
    m_reprint.reset();
    m_reprintWaiting.reset();
    const std::optional<PrintSummary> printed = m_log.summaryOf(ticketId);
    // If the log has no shareable record for the pre-print, the badge is treated like any printed
    // one and staff are asked.
    if (printed && printed->onlyPreprinted()) {
        if (const std::optional<PrintRecord> preprint = m_log.shareableOf(ticketId)) {
            handOver(*found, *preprint);
            co_return false;
        }
    }
    if (printed) {
        // A shared ticket or a second scan by mistake: staff decide.
        m_reprint = *found;
        report(ScanResult::Outcome::AlreadyPrinted, ticketId, *found);
        const QString name = found->fullName.value_or(QString()).trimmed();
        Q_EMIT soundRequested(Sound::Error);
        const QString who = name.isEmpty() ? tr("This attendee") : name;
        // A desk name takes precedence: with a desk given, the text names it even when the print
        // is unconfirmed. Only without one does the unconfirmed wording apply.
        Q_EMIT reprintRequested(tr("Badge Already Printed"),
            !printed->desk.isEmpty() ? tr("%1's badge was printed at desk %2 at %3.")
                                           .arg(who, printed->desk, TimeText::of(printed->last))
                : printed->unconfirmed
                ? tr("%1's badge was sent to the printer at %2 and most likely came out, but "
                     "the printer did not confirm it.")
                      .arg(who, TimeText::of(printed->last))
                : tr("%1's badge was printed at %2.").arg(who, TimeText::of(printed->last)));
        co_return false;
    }
    if (const std::optional<PrintRecord> waiting = m_log.waitingOf(ticketId)) {
        // Printing it again as it is would print two once the printer runs again.
        m_reprint = *found;
        // Keeping the record lets printAgain() cancel this job before it prints a new badge.
        m_reprintWaiting = waiting;
        report(ScanResult::Outcome::StillWaiting, ticketId, *found);
        const QString name = found->fullName.value_or(QString()).trimmed();
        Q_EMIT soundRequested(Sound::Error);
        Q_EMIT reprintRequested(tr("Badge Not Printed Yet"),
            tr("%1's badge was sent to the printer at %2 but has not come out.")
                .arg(
                    name.isEmpty() ? tr("This attendee") : name, TimeText::of(waiting->printedAt)));
        co_return false;
    }
    if (const std::optional<PrintSummary> elsewhere = m_log.waitingElsewhereOf(ticketId)) {
        // Its printer may run again any moment: staff decide, and the other desk's job is
        // theirs to cancel.
        m_reprint = *found;
        // No waiting record is kept in this case, so printAgain() cancels nothing and prints
        // straight away.
        report(ScanResult::Outcome::StillWaiting, ticketId, *found);
        const QString name = found->fullName.value_or(QString()).trimmed();
        Q_EMIT soundRequested(Sound::Error);
        Q_EMIT reprintRequested(tr("Badge Not Printed Yet"),
            tr("%1's badge was sent to the printer at desk %2 at %3 and has not come out yet.")
                .arg(name.isEmpty() ? tr("This attendee") : name, elsewhere->desk,
                    TimeText::of(elsewhere->last)));
        co_return false;
    }
    co_return co_await print(*found);
}

void QRScannerModel::handOver(
    const TicketRegistrationList &registration, const PrintRecord &preprint)
{
    const QString id = registration.id.value_or(QString());
    // The kiosk returns before anything is recorded, so the pre-print is not marked as handed over
    // and a scan at a desk can still do that.
    if (m_source == PrintRecord::Source::Kiosk) {
        report(ScanResult::Outcome::PrintedInAdvance, id, registration);
        Q_EMIT soundRequested(Sound::Error);
        return;
    }
    // The arrival, with the pre-print's kind and queue: the guard, the day's count and the
    // other desks take it as the badge that came out now.
    PrintRecord arrival = preprint;
    arrival.desk = m_log.deskName();
    arrival.printedAt = QDateTime::currentDateTimeUtc();
    arrival.state = PrintRecord::State::Printed;
    // The copy must not carry the pre-print's job or row, since it is an event of its own.
    arrival.jobId = 0;
    arrival.jobName.clear();
    arrival.rowId = 0;
    arrival.source = PrintRecord::Source::HandOver;
    m_log.record(arrival);
    report(ScanResult::Outcome::HandedOver, id, registration);
    Q_EMIT soundRequested(Sound::Success);
}

QCoro::Task<bool> QRScannerModel::print(TicketRegistrationList registration)
{
    const QPointer<QRScannerModel> self(this);
    const PrintOutcome outcome
        = co_await KavrinService::printBadge(registration, m_printers, m_log, m_context, m_source);
    const bool printed = outcome == PrintOutcome::Printed;
    // The badge has gone out even if the scanner was closed meanwhile, so the true result is
    // returned while nothing is reported.
    if (!self)
        co_return printed;
    self->report(printed                       ? ScanResult::Outcome::Printed
            : outcome == PrintOutcome::NoSetup ? ScanResult::Outcome::NoSetup
                                               : ScanResult::Outcome::PrinterFailed,
        registration.id.value_or(QString()), registration);
    if (printed)
        Q_EMIT self->soundRequested(Sound::Success);
    co_return printed;
}

std::optional<QString> QRScannerModel::extractTicketId(const QString &text)
{
    // Text that starts with a brace but does not parse as an object falls through to the readings
    // below.
    if (text.startsWith(QLatin1Char('{'))) {
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
        const QJsonObject object = document.object();
        if (document.isObject()
            && (object.contains(QLatin1String("id")) || object.contains(QLatin1String("_id")))) {
            // "id" goes before "_id" unless it is null or missing: {"id":null,"_id":"a1"} gives
            // "a1". An empty "id" is not null, so it makes the code invalid even beside a filled
            // "_id".
            const QJsonValue id = object.value(QLatin1String("id"));
            const QJsonValue value
                = !id.isNull() && !id.isUndefined() ? id : object.value(QLatin1String("_id"));
            // An empty id names no registration.
            if (value.isString())
                return value.toString().isEmpty() ? std::nullopt : std::optional(value.toString());
            if (value.isNull() || value.isUndefined())
                return std::nullopt;
            // A number or anything else: the code is read as a link or plain text.
        }
    }
    if (text.contains(QLatin1Char('?'))) {
        // "/t?id=14" gives "14". A valid link with neither key, such as "/t?x=1", is rejected and
        // not tried as plain text; only text that is no valid link goes on to the last test.
        const QUrl url(text, QUrl::StrictMode);
        if (url.isValid()) {
            const QUrlQuery query(url);
            for (const QString &key : { QStringLiteral("id"), QStringLiteral("ticketId") }) {
                const QString id = query.queryItemValue(key, QUrl::FullyDecoded);
                if (!id.isEmpty())
                    return id;
            }
            return std::nullopt;
        }
    }
    // Plain text is taken as an id or ticket number up to 49 characters; from 50 on it is
    // rejected.
    if (!text.isEmpty() && text.size() < 50)
        return text;
    return std::nullopt;
}

} // namespace kavrin::app
