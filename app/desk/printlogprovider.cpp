#include "app/desk/printlogprovider.h"

#include "app/clients/printer/zebraprinterservice.h"
#include "app/core/utils/applog.h"
#include "app/core/utils/backgroundtask.h"
#include "app/core/utils/detachedtask.h"
#include "app/database/databaseservice.h"
#include "app/state/sessionprovider.h"

#include <QLocale>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <utility>

namespace kavrin::app {

struct PrintLogProvider::Held
{
    QList<PrintRecord> records;
    QHash<QString, PrintSummary> byRegistration;
    QHash<QDate, int> badgesByDay;
    // The labels still on their way, by their queue and job (a batch's job holds many), as
    // places in `records`.
    QHash<std::pair<QString, int>, QList<qsizetype>> sent;
    // Each registration's latest badge, and latest badge that came out, as places in `records`.
    QHash<QString, qsizetype> latestBadge;
    QHash<QString, qsizetype> latestPrinted;
    // The labels a desk that stopped was still sending, as places in `records`, until CUPS was
    // asked what became of them.
    QList<qsizetype> sending;

    void add(const PrintRecord &print)
    {
        records.append(print);
        if (print.state == PrintRecord::State::Sending) {
            sending.append(records.size() - 1);
            return;
        }
        if (print.state == PrintRecord::State::Sent && print.jobId > 0)
            sent[{ print.printer, print.jobId }].append(records.size() - 1);
        if (print.isBadge())
            note(latestBadge, records.size() - 1);
        count(records.size() - 1);
    }

    void note(QHash<QString, qsizetype> &latest, qsizetype at)
    {
        const PrintRecord &print = records.at(at);
        const auto held = latest.find(print.registrationId);
        if (held == latest.end())
            latest.insert(print.registrationId, at);
        else if (records.at(*held).printedAt <= print.printedAt)
            *held = at;
    }

    void count(qsizetype at)
    {
        const PrintRecord &print = records.at(at);
        // A QR-only label is no badge: the attendee still needs one. A badge counts once it
        // came out; one CUPS lost track of most likely did, and is not printed again by
        // itself, but the day's count holds only what is known.
        const bool printed = print.state == PrintRecord::State::Printed;
        const bool unconfirmed = print.state == PrintRecord::State::Unconfirmed;
        if (!print.isBadge() || !(printed || unconfirmed))
            return;
        PrintSummary &summary = byRegistration[print.registrationId];
        ++summary.count;
        const bool preprint = print.source == PrintRecord::Source::Batch;
        if (preprint)
            ++summary.preprints;
        if (!summary.last.isValid() || summary.last < print.printedAt) {
            summary.last = print.printedAt;
            summary.unconfirmed = unconfirmed;
        }
        // The day's count is of arrivals: a badge printed in advance counts when it is handed
        // over.
        if (printed && !preprint)
            ++badgesByDay[print.printedAt.toLocalTime().date()];
        note(latestPrinted, at);
    }

    // The sending label at `at` is now `print`, as CUPS knows it.
    void resolve(qsizetype at, const PrintRecord &print)
    {
        sending.removeOne(at);
        records[at] = print;
        if (print.state == PrintRecord::State::Sent && print.jobId > 0)
            sent[{ print.printer, print.jobId }].append(at);
        if (print.isBadge())
            note(latestBadge, at);
        count(at);
    }

    // The labels of `job` came out or did not: their registrations, none when no label waits
    // for that job.
    QStringList settle(const std::pair<QString, int> &job, PrintRecord::State state)
    {
        const QList<qsizetype> places = sent.take(job);
        QStringList settled;
        settled.reserve(places.size());
        for (const qsizetype at : places) {
            records[at].state = state;
            count(at);
            settled.append(records.at(at).registrationId);
        }
        return settled;
    }
};

PrintLogProvider::PrintLogProvider(DatabaseService &database, ZebraPrinterService &printer,
    SessionProvider &session, QString deskName, QObject *parent)
    : ChangeNotifier(parent)
    , m_database(database)
    , m_printer(printer)
    , m_session(session)
    , m_deskName(std::move(deskName))
    , m_held(std::make_shared<Held>())
    , m_startedAt(QDateTime::currentDateTimeUtc())
{
    connect(&m_session, &ChangeNotifier::changed, this, [this] {
        if (m_session.eventId() != m_eventId)
            startDetached(reload(), QStringLiteral("Reading the print log"));
    });
    if (!m_session.eventId().isEmpty())
        startDetached(reload(), QStringLiteral("Reading the print log"));
}

PrintLogProvider::~PrintLogProvider() = default;

std::optional<PrintSummary> PrintLogProvider::summaryOf(const QString &registrationId) const
{
    const auto found = m_held->byRegistration.constFind(registrationId);
    std::optional<PrintSummary> here;
    if (found != m_held->byRegistration.cend())
        here = *found;
    const std::optional<PrintSummary> elsewhere = m_others.summaryOf(registrationId);
    if (!elsewhere)
        return here;
    if (!here)
        return elsewhere;
    PrintSummary both = here->last < elsewhere->last ? *elsewhere : *here;
    both.count = here->count + elsewhere->count;
    both.preprints = here->preprints + elsewhere->preprints;
    return both;
}

int PrintLogProvider::badgesPrintedOn(QDate day) const
{
    return m_held->badgesByDay.value(day);
}

int PrintLogProvider::badgesPrintedAtAllDesksOn(QDate day) const
{
    return badgesPrintedOn(day) + m_others.badgesPrintedOn(day);
}

std::optional<PrintRecord> PrintLogProvider::shareableOf(const QString &registrationId) const
{
    for (const QHash<QString, qsizetype> *latest :
        { &m_held->latestPrinted, &m_held->latestBadge }) {
        const auto found = latest->constFind(registrationId);
        if (found != latest->cend())
            return m_held->records.at(*found);
    }
    return std::nullopt;
}

void PrintLogProvider::merge(const QList<HubPrint> &prints)
{
    bool merged = false;
    for (const HubPrint &print : prints) {
        if (print.eventId != m_eventId)
            continue;
        std::optional<HubPrint> held = m_others.merge(print);
        if (!held) {
            if (!std::exchange(m_tooManyDesksTold, true))
                qCDebug(lcApp).noquote()
                    << QStringLiteral("The hub tells of more than %1 desks: the prints of "
                                      "further desks are left out")
                           .arg(OtherDeskPrints::MostDesks);
            continue;
        }
        // Kept in the cache too: a restart while the hub is away still knows them. A hub that
        // sends a hundred thousand at once holds them here until they are written, with the
        // texts they share with the held prints rather than a copy of each.
        held->eventId = m_eventId;
        m_othersToKeep.append(std::move(*held));
        merged = true;
    }
    if (!merged)
        return;
    if (!m_keepingOthers)
        startDetached(keepOthers(), QStringLiteral("Keeping other desks' prints"));
    notifyListeners();
}

QCoro::Task<> PrintLogProvider::keepOthers()
{
    const QPointer<PrintLogProvider> self(this);
    m_keepingOthers = true;
    // One write at a time: what comes meanwhile is written together by the next.
    while (self && !self->m_othersToKeep.isEmpty()) {
        QList<HubPrint> batch = std::exchange(self->m_othersToKeep, {});
        // Named first (hacking: GCC 12 and co_await temporaries).
        QCoro::Task<> writing = self->m_database.saveHubPrints(std::move(batch));
        try {
            co_await std::move(writing);
        } catch (const std::exception &error) {
            qCDebug(lcApp).noquote() << QStringLiteral("Other desks' prints could not be kept: ")
                    + QString::fromUtf8(error.what());
        }
    }
    if (self)
        self->m_keepingOthers = false;
}

void PrintLogProvider::setKnownRegistrations(std::shared_ptr<const RegistrationIds> registrationIds)
{
    // The ids it replaces may be their last holder: a million of them take the UI thread twice a
    // frame to free.
    std::shared_ptr<const RegistrationIds> replaced = m_others.known();
    m_others.setKnown(std::move(registrationIds));
    releaseInBackground(replaced);
    notifyListeners();
}

const QList<PrintRecord> &PrintLogProvider::records() const
{
    return m_held->records;
}

int PrintLogProvider::waitingInJob(const QString &printer, int jobId) const
{
    return int(m_held->sent.value({ printer, jobId }).size());
}

std::optional<PrintRecord> PrintLogProvider::latestBadgeOf(const QString &registrationId) const
{
    const auto found = m_held->latestBadge.constFind(registrationId);
    if (found == m_held->latestBadge.cend())
        return std::nullopt;
    return m_held->records.at(*found);
}

std::function<bool(const QString &)> PrintLogProvider::hasBadge() const
{
    QSet<QString> onTheirWay;
    const auto take = [&](qsizetype at) {
        if (m_held->records.at(at).isBadge())
            onTheirWay.insert(m_held->records.at(at).registrationId);
    };
    for (const QList<qsizetype> &job : std::as_const(m_held->sent))
        for (const qsizetype at : job)
            take(at);
    for (const qsizetype at : std::as_const(m_held->sending))
        take(at);
    return [this, onTheirWay = std::move(onTheirWay)](const QString &registrationId) {
        return onTheirWay.contains(registrationId) || summaryOf(registrationId).has_value();
    };
}

std::optional<PrintRecord> PrintLogProvider::waitingOf(const QString &registrationId) const
{
    std::optional<PrintRecord> oldest;
    for (const QList<qsizetype> &job : std::as_const(m_held->sent)) {
        for (const qsizetype at : job) {
            const PrintRecord &print = m_held->records.at(at);
            if (print.registrationId == registrationId && print.isBadge()
                && (!oldest || print.printedAt < oldest->printedAt))
                oldest = print;
        }
    }
    return oldest;
}

QList<PrintRecord> PrintLogProvider::waiting() const
{
    QList<PrintRecord> all;
    for (const QList<qsizetype> &job : std::as_const(m_held->sent))
        for (const qsizetype at : job)
            all.append(m_held->records.at(at));
    return all;
}

bool PrintLogProvider::isWaiting(const QString &printer, int jobId) const
{
    return m_held->sent.contains({ printer, jobId });
}

void PrintLogProvider::settle(const QString &printer, int jobId, PrintRecord::State state)
{
    const QStringList registrations = m_held->settle({ printer, jobId }, state);
    startDetached(writeState(printer, jobId, state), QStringLiteral("Writing the print log"));
    if (registrations.isEmpty())
        return;
    for (PrintRecord &print : m_recordedWhileLoading)
        if (print.printer == printer && print.jobId == jobId)
            print.state = state;
    notifyListeners();
    for (const QString &registrationId : registrations)
        Q_EMIT settled(registrationId, state);
}

QCoro::Task<> PrintLogProvider::writeState(QString printer, int jobId, PrintRecord::State state)
{
    try {
        co_await m_database.setPrintState(std::move(printer), jobId, state);
    } catch (const std::exception &error) {
        qCDebug(lcApp).noquote() << QStringLiteral("The print log could not be written: ")
                + QString::fromUtf8(error.what());
    }
}

void PrintLogProvider::record(PrintRecord print)
{
    recordAll(QList<PrintRecord> { std::move(print) });
}

void PrintLogProvider::recordAll(QList<PrintRecord> prints)
{
    // A print of no event would count for none, and the guard of no event would let it print
    // again: a desk that is signed out prints nothing, so this is a fault, not a print to keep.
    const auto noEvent = std::remove_if(prints.begin(), prints.end(),
        [](const PrintRecord &print) { return print.eventId.isEmpty(); });
    if (noEvent != prints.end()) {
        qCDebug(lcApp).noquote() << QStringLiteral("Not logged: a print without its event");
        prints.erase(noEvent, prints.end());
    }
    if (prints.isEmpty())
        return;
    QStringList held;
    for (const PrintRecord &print : std::as_const(prints)) {
        if (print.eventId != m_eventId)
            continue;
        m_held->add(print);
        if (m_loading)
            m_recordedWhileLoading.append(print);
        held.append(print.registrationId);
    }
    // The cache's writes run in order: whoever reads the outbox on `recorded` finds the print.
    startDetachedWrite(std::move(prints));
    if (held.isEmpty())
        return;
    notifyListeners();
    for (const QString &registrationId : std::as_const(held))
        Q_EMIT recorded(registrationId);
}

QCoro::Task<QList<PrintRecord>> PrintLogProvider::beginSending(QList<PrintRecord> prints)
{
    const QPointer<PrintLogProvider> self(this);
    // A print of no event is not recorded (see `recordAll`): it is not written now either.
    QList<PrintRecord> written;
    for (PrintRecord &print : prints) {
        print.state = PrintRecord::State::Sending;
        if (!print.eventId.isEmpty())
            written.append(print);
    }
    if (written.isEmpty())
        co_return prints;
    QString failure;
    try {
        const QList<qint64> rows = co_await m_database.recordPrints(std::move(written));
        qsizetype row = 0;
        for (PrintRecord &print : prints)
            if (!print.eventId.isEmpty() && row < rows.size())
                print.rowId = rows.at(row++);
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    // A desk that cannot write prints all the same: what the tool takes is written in full
    // when it answers.
    if (self)
        self->noteWrite(failure);
    co_return prints;
}

void PrintLogProvider::abandon(const QList<PrintRecord> &prints)
{
    QList<qint64> rows;
    for (const PrintRecord &print : prints)
        if (print.rowId > 0)
            rows.append(print.rowId);
    if (!rows.isEmpty())
        startDetached(forget(std::move(rows)), QStringLiteral("Writing the print log"));
}

QCoro::Task<> PrintLogProvider::forget(QList<qint64> rows)
{
    try {
        co_await m_database.forgetSending(std::move(rows));
    } catch (const std::exception &error) {
        qCDebug(lcApp).noquote() << QStringLiteral("The print log could not be written: ")
                + QString::fromUtf8(error.what());
    }
}

QCoro::Task<> PrintLogProvider::settleUnfinished()
{
    const QPointer<PrintLogProvider> self(this);
    const std::shared_ptr<Held> held = m_held;
    // One job is never taken for two labels: the jobs the log knows on each queue are taken.
    QHash<QString, QSet<int>> taken;
    for (const PrintRecord &print : std::as_const(held->records))
        if (print.jobId > 0)
            taken[print.printer].insert(print.jobId);
    const QList<qsizetype> unfinished = held->sending;
    QHash<QString, std::optional<QList<QueuedJob>>> listed;
    // The labels sent in one go (a batch's) share their job.
    QHash<QStringList, std::optional<int>> jobOf;
    QList<std::pair<qsizetype, PrintRecord>> settled;
    for (const qsizetype at : unfinished) {
        PrintRecord print = held->records.at(at);
        if (!listed.contains(print.printer)) {
            std::optional<QList<QueuedJob>> jobs = co_await self->m_printer.listJobs(print.printer);
            if (!self || self->m_held != held)
                co_return;
            listed.insert(print.printer, std::move(jobs));
        }
        const std::optional<QList<QueuedJob>> &jobs = listed[print.printer];
        const QStringList sentTogether { print.printer,
            QString::number(print.printedAt.toMSecsSinceEpoch()), print.jobName };
        if (!jobOf.contains(sentTogether)) {
            const QString name = printerchannel::jobTitle(print.jobName);
            // CUPS counts whole seconds; the tool had a minute to hand the label over.
            const QDateTime from = print.printedAt.addSecs(-1);
            const QDateTime until = print.printedAt.addSecs(120);
            std::optional<int> found;
            for (const QueuedJob &job : jobs.value_or(QList<QueuedJob>())) {
                if (job.createdAt >= from && job.createdAt <= until
                    && (name.isEmpty() || job.name == name)
                    && !taken[print.printer].contains(job.jobId)) {
                    found = job.jobId;
                    taken[print.printer].insert(job.jobId);
                    break;
                }
            }
            jobOf.insert(sentTogether, found);
        }
        const std::optional<int> found = jobOf.value(sentTogether);
        // A job CUPS never had was not printed; when CUPS cannot say, the label most likely
        // came out, and is not printed again by itself.
        if (found) {
            print.state = PrintRecord::State::Sent;
            print.jobId = *found;
        } else {
            print.state = jobs ? PrintRecord::State::NotPrinted : PrintRecord::State::Unconfirmed;
        }
        qCDebug(lcApp).noquote() << QStringLiteral(
            "A label sent before the desk stopped, on %1: %2")
                                        .arg(print.printer,
                                            found ? QStringLiteral("job %1").arg(*found)
                                                  : PrintRecord::stateName(print.state));
        settled.append({ at, std::move(print) });
    }
    QList<PrintRecord> written;
    for (const auto &[at, print] : std::as_const(settled)) {
        held->resolve(at, print);
        written.append(print);
    }
    self->startDetachedWrite(std::move(written));
    self->notifyListeners();
    for (const auto &[at, print] : std::as_const(settled)) {
        if (print.state == PrintRecord::State::Sent)
            Q_EMIT self->recorded(print.registrationId);
        else
            Q_EMIT self->settled(print.registrationId, print.state);
    }
}

QCoro::Task<> PrintLogProvider::write(QList<PrintRecord> prints)
{
    const QPointer<PrintLogProvider> self(this);
    QString failure;
    try {
        co_await m_database.recordPrints(std::move(prints));
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    if (self)
        self->noteWrite(failure);
}

void PrintLogProvider::noteWrite(const QString &failure)
{
    if (failure.isNull()) {
        m_writeFailing = false;
        return;
    }
    qCDebug(lcApp).noquote() << QStringLiteral("The print log could not be written: ") + failure;
    if (!std::exchange(m_writeFailing, true))
        Q_EMIT writeFailed(failure);
}

void PrintLogProvider::startDetachedWrite(QList<PrintRecord> prints)
{
    startDetached(write(std::move(prints)), QStringLiteral("Writing the print log"));
}

QCoro::Task<> PrintLogProvider::reload()
{
    const QPointer<PrintLogProvider> self(this);
    const QString eventId = m_session.eventId();
    const quint64 load = ++m_load;
    // Another event's prints are never shown or counted, not even while its log is read.
    if (eventId != m_eventId) {
        m_eventId = eventId;
        m_loaded = false;
        // The registrations known were the last event's: the new event's come with its list.
        m_others = OtherDeskPrints();
        releaseInBackground(m_held);
        m_held = std::make_shared<Held>();
        notifyListeners();
    }
    if (eventId.isEmpty())
        co_return;
    m_loading = true;
    m_recordedWhileLoading.clear();
    QList<PrintRecord> stored;
    QList<HubPrint> othersKept;
    try {
        stored = co_await m_database.getPrintLog(eventId);
        if (self && self->m_load == load)
            othersKept = co_await self->m_database.getHubPrints(eventId);
    } catch (const std::exception &error) {
        qCDebug(lcApp).noquote() << QStringLiteral("The print log could not be read: ")
                + QString::fromUtf8(error.what());
        if (self && self->m_load == load)
            self->m_loading = false;
        co_return;
    }
    if (!self || self->m_load != load)
        co_return;
    // A hundred thousand rows take longer than a frame to index. A label this run is still
    // sending is its printing's to settle, and is held once that is done.
    std::function<std::shared_ptr<Held>()> index
        = [stored = std::move(stored), recent = m_recordedWhileLoading,
              startedAt = m_startedAt]() mutable {
              auto held = std::make_shared<Held>();
              held->records.reserve(stored.size() + recent.size());
              held->byRegistration.reserve(stored.size());
              for (const PrintRecord &print : std::as_const(stored))
                  if (print.state != PrintRecord::State::Sending || print.printedAt < startedAt)
                      held->add(print);
              for (const PrintRecord &print : std::as_const(recent))
                  held->add(print);
              return held;
          };
    const qsizetype recentCount = m_recordedWhileLoading.size();
    std::shared_ptr<Held> held = co_await inBackground(std::move(index));
    if (!self || self->m_load != load)
        co_return;
    // Prints recorded while the index was built join it now.
    for (qsizetype i = recentCount; i < self->m_recordedWhileLoading.size(); ++i)
        held->add(self->m_recordedWhileLoading.at(i));
    // What the other desks printed, as the hub last told it: what the hub sent since is newer
    // and stays.
    for (const HubPrint &print : std::as_const(othersKept))
        self->m_others.merge(print);
    self->m_loading = false;
    self->m_loaded = true;
    self->m_recordedWhileLoading.clear();
    releaseInBackground(self->m_held);
    self->m_held = std::move(held);
    qCDebug(lcApp).noquote() << QStringLiteral("Print log: %1 labels printed for this event")
                                    .arg(self->m_held->records.size());
    self->notifyListeners();
    if (!self->m_held->sending.isEmpty())
        co_await self->settleUnfinished();
}

} // namespace kavrin::app
