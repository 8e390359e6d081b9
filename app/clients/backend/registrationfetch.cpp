#include "app/clients/backend/registrationfetch.h"

#include "app/clients/backend/apiurls.h"
#include "app/clients/backend/getserviceutils.h"
#include "app/core/utils/applog.h"
#include "app/core/utils/backgroundtask.h"
#include "app/model/jsonreader.h"
#include "app/model/listcounter.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <deque>
#include <utility>

namespace kavrin::app {
namespace {

using Registrations = RegistrationFetch::Registrations;

void log(const QString &line)
{
    qCDebug(lcApp).noquote() << line;
}

// The list on screen, for the next answer to take its records from: by the hash of their bytes
// when the list came from the backend, so that an unchanged record is not read again; or by id,
// for the next answer to share its texts with, when it came from the cache. A sync of a hundred
// thousand registrations would otherwise hold every name twice while the new list is built.
struct Held
{
    Registrations list;
    IdIndex byId; // into list
    std::optional<KnownRecords> known;
};

void share(OptionalText &fresh, const OptionalText &held)
{
    if (fresh && held && !fresh.isSharedWith(held) && fresh == held)
        fresh = held;
}

// The ticket or form of the record on screen, when the fresh one is the same: one copy for both.
template<class T> void share(SharedOptional<T> &fresh, const SharedOptional<T> &held)
{
    if (fresh && held && !fresh.isSharedWith(held) && *fresh == *held)
        fresh = held;
}

// Each text of `fresh` that equals the one `held` has becomes that one, shared: the record's
// values stay exactly as the answer gave them.
void shareTexts(TicketRegistrationList &fresh, const TicketRegistrationList &held)
{
    share(fresh.id, held.id);
    share(fresh.firstName, held.firstName);
    share(fresh.fullName, held.fullName);
    share(fresh.authenticationId, held.authenticationId);
    share(fresh.keyImage, held.keyImage);
    share(fresh.emailId, held.emailId);
    share(fresh.phoneCode, held.phoneCode);
    share(fresh.formattedTicketNumber, held.formattedTicketNumber);
    share(fresh.ticket, held.ticket);
    share(fresh.formData, held.formData);
}

void shareTexts(Registrations &records, const Held *held)
{
    if (!held || held->known)
        return;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (!records.at(i).id)
            continue;
        if (const qsizetype at = held->byId.find(records.at(i).id, held->list); at >= 0)
            shareTexts(records.edit(i), held->list.at(at));
    }
}

} // namespace

// What the cache can hold: the first record of each id. A record without an id stays on screen
// but cannot be cached (nor scanned); a repeated id would fail the whole save on the key. When
// every record can be cached, as is usual, the answer is `list` itself, shared, not a copy.
Registrations RegistrationFetch::cacheable(const Registrations &list)
{
    std::optional<Registrations> rows; // from the first left out
    IdIndex seen;
    seen.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        const TicketRegistrationList &record = list.at(i);
        const bool keep = record.id.hasText() && seen.find(record.id, list) < 0;
        if (keep)
            seen.insert(i, list);
        if (!keep && !rows)
            rows = list.first(i);
        else if (keep && rows)
            rows->append(record);
    }
    return rows ? *rows : list;
}

// Marks each participant already in `list` (found through `byId`, which it keeps up to date)
// and appends the others at its end: a participant listed twice would break every save.
void RegistrationFetch::addParticipants(
    Registrations &list, IdIndex &byId, const Registrations &participants)
{
    for (const TicketRegistrationList &participant : participants) {
        const qsizetype at = participant.id ? byId.find(participant.id, list) : -1;
        if (at >= 0) {
            list.edit(at).isParticipant = true;
            continue;
        }
        list.append(participant);
        if (participant.id)
            byId.insert(list.size() - 1, list);
    }
}

// The pages in their order, each id once, then the participants: one already listed is marked
// there, the others follow at the end.
RegistrationFetch::Registrations RegistrationFetch::withParticipants(
    Registrations list, const Registrations &participants)
{
    IdIndex byId;
    byId.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).id)
            byId.insert(i, list);
    }
    addParticipants(list, byId, participants);
    return list;
}

namespace {

// The pages joined in their order as they are read, each id once, then the participants: one
// already listed is marked there, the others follow at the end. A page's records move into the
// one list as soon as it is read, so the next page is built in the memory this one leaves, and
// no list of them all is built again after the last.
class PageMerge
{
public:
    explicit PageMerge(qint64 pageSize)
        : m_pageSize(pageSize)
    { }

    // Room for the records the first page announces, up to a bound: a total the backend claims
    // is not trusted with memory. Untouched room costs address space, not memory.
    void expect(std::optional<qint64> total)
    {
        constexpr qint64 MostReserved = 250'000;
        if (total && *total > m_all.size()) {
            m_all.reserve(qsizetype(std::min(*total, MostReserved)));
            m_byId.reserve(qsizetype(std::min(*total, MostReserved)));
        }
    }

    void add(Registrations page, const std::vector<quint64> &hashes)
    {
        // A page shorter than a full one ends the list: a page asked for before that one was
        // read is left out.
        if (m_ended)
            return;
        m_ended = page.size() < m_pageSize;
        const qsizetype pageStart = m_all.size();
        for (qsizetype i = 0; i < page.size(); ++i) {
            const TicketRegistrationList &record = page.at(i);
            // A record of an earlier page (the list moved on between pages, or the backend does
            // not page at all) is kept once. Repeats within one answer stay as they came.
            const bool named = record.id.hasText();
            if (named) {
                const qsizetype seen = m_byId.find(record.id, m_all);
                if (seen >= 0) {
                    if (seen < pageStart)
                        continue;
                    m_everyCacheable = false;
                }
            } else {
                m_everyCacheable = false;
            }
            m_all.appendShared(page, i);
            if (named)
                m_byId.insert(m_all.size() - 1, m_all);
            m_hashes.push_back(std::size_t(i) < hashes.size() ? hashes[std::size_t(i)] : 0);
        }
    }

    RegistrationFetch::Fetched finish(
        RegistrationListModel first, const Registrations &participants)
    {
        const qsizetype fromPages = m_all.size();
        RegistrationFetch::addParticipants(m_all, m_byId, participants);
        for (qsizetype i = fromPages; i < m_all.size() && m_everyCacheable; ++i)
            m_everyCacheable = m_all.at(i).id.hasText();
        m_byId = {};
        first.response = std::move(m_all);
        // Usually every record can be cached, and the cache takes the list itself.
        Registrations cached
            = m_everyCacheable ? first.response : RegistrationFetch::cacheable(first.response);
        return { std::move(first), std::move(cached), fromPages,
            std::make_shared<const std::vector<quint64>>(std::move(m_hashes)) };
    }

private:
    const qint64 m_pageSize;
    bool m_ended = false;
    Registrations m_all;
    IdIndex m_byId; // into m_all
    std::vector<quint64> m_hashes; // of m_all's records' bytes
    bool m_everyCacheable = true; // each record has an id, and no id comes twice
};

} // namespace

// Every page of the event's registrations, each id once, with the participants that
// `participants` gives once the pages are in merged in; read and merged off the UI thread.
QCoro::Task<BackendResult<RegistrationFetch::Fetched>> RegistrationFetch::fetchAllPages(
    std::shared_ptr<ListThread> lists, GetServiceUtils &backend, QString eventId, qint64 pageSize,
    std::function<QCoro::Task<Registrations>()> participants, Registrations onScreen,
    std::shared_ptr<const std::vector<quint64>> onScreenHashes, Progress progress)
{
    const qint64 PageSize = std::max<qint64>(pageSize, 1);
    // Indexed while the first page is on its way.
    std::function<std::shared_ptr<const Held>()> index
        = [onScreen = std::move(onScreen), hashes = std::move(onScreenHashes)] {
              if (onScreen.isEmpty())
                  return std::shared_ptr<const Held>();
              auto held = std::make_shared<Held>();
              if (hashes && !hashes->empty()) {
                  held->known.emplace(onScreen, hashes);
                  return std::shared_ptr<const Held>(std::move(held));
              }
              held->list = onScreen;
              held->byId.reserve(onScreen.size());
              for (qsizetype i = 0; i < held->list.size(); ++i) {
                  if (held->list.at(i).id)
                      held->byId.insert(i, held->list);
              }
              return std::shared_ptr<const Held>(std::move(held));
          };
    QCoro::Task<std::shared_ptr<const Held>> indexing = ListThread::run(lists, std::move(index));
    const auto url = [&eventId, PageSize, urls = backend.urls()](qint64 page) {
        return urls.registerList(eventId, page * PageSize, PageSize);
    };
    std::shared_ptr<const Held> held;
    // A page is read and joined to the others in one job. The list thread runs one job at a
    // time, in the order given, so the pages join in theirs.
    const auto merge = std::make_shared<PageMerge>(PageSize);
    struct PageRead
    {
        RegistrationListModel answer; // its records moved on into the merge once joined
        std::vector<quint64> hashes;
        qsizetype records = 0;
        bool joined = false;
    };
    const auto parse
        = [](const GetServiceUtils::Body &body, const std::shared_ptr<const Held> &held) {
              PageRead page;
              page.answer = registrationListModelFromJson(
                  body.asUtf8(), held && held->known ? &*held->known : nullptr, page.hashes);
              shareTexts(page.answer.response, held.get());
              page.records = page.answer.response.size();
              return page;
          };
    const auto join = [merge](PageRead &page) {
        merge->expect(page.answer.totalCount);
        merge->add(std::exchange(page.answer.response, Registrations()), page.hashes);
        page.hashes = {};
        page.joined = true;
    };
    // A first reading's page, read and joined in one job. Written out rather than as parse() then
    // join(): that form measured a longest UI-thread gap of 8-9 ms through a sign-in of 100,000,
    // this one 2 ms, run after run (the cause is not found).
    const auto read = [&held, merge](GetServiceUtils::Body body) {
        return std::function<PageRead()>([body = std::move(body), held, merge] {
            std::vector<quint64> hashes;
            PageRead page;
            page.answer = registrationListModelFromJson(
                body.asUtf8(), held && held->known ? &*held->known : nullptr, hashes);
            shareTexts(page.answer.response, held.get());
            page.records = page.answer.response.size();
            merge->expect(page.answer.totalCount);
            merge->add(std::exchange(page.answer.response, Registrations()), hashes);
            page.joined = true;
            return page;
        });
    };
    // A sync of a list that the backend gave before takes most records as they were, and makes
    // few new texts: its pages are read on the pool, two at once, and joined on the list thread
    // in their order. A list's first reading makes every text, on the list thread alone, in the
    // memory the list before it left free.
    const auto readApart = [&held, parse](GetServiceUtils::Body body) {
        return std::function<PageRead()>(
            [body = std::move(body), held, parse]() mutable { return parse(body, held); });
    };
    const auto joined = [&lists, join](PageRead page) -> QCoro::Task<PageRead> {
        if (page.joined)
            co_return page;
        std::function<PageRead()> joining = [page = std::move(page), join]() mutable {
            join(page);
            return std::move(page);
        };
        co_return co_await ListThread::run(lists, std::move(joining));
    };

    // How far the pages have come: the records of the pages in, and of the one arriving. The
    // first page may name the total before its records; its answer read settles both. Each
    // page is counted as it arrives on the network thread, which posts its count here; a count
    // of a page before the one arriving, or one after the pages are all in, is not heard.
    struct Counting
    {
        Progress progress; // heard on this thread only
        qint64 done = 0;
        std::optional<qint64> total;
        qsizetype arriving = 0;
        qint64 page = 0;
        bool over = false;
    };
    const auto counting = std::make_shared<Counting>();
    counting->progress = std::move(progress);
    const auto stopCounting = qScopeGuard([counting] { counting->over = true; });
    QObject *const here = QCoreApplication::instance();
    Q_ASSERT(QThread::currentThread() == here->thread());
    const auto arrivalOf = [counting, here](qint64 page) {
        GetServiceUtils::Arrival arrival;
        if (!counting->progress)
            return arrival;
        arrival = [counter = std::make_shared<ListCounter>(), counting, here, page](
                      QByteArrayView piece) {
            counter->feed(piece);
            const qsizetype records = counter->records();
            const std::optional<qint64> total = counter->total();
            QMetaObject::invokeMethod(
                here,
                [counting, page, records, total] {
                    if (counting->over || counting->page != page)
                        return;
                    counting->arriving = records;
                    if (!counting->total)
                        counting->total = total;
                    counting->progress(counting->done + records, counting->total);
                },
                Qt::QueuedConnection);
        };
        return arrival;
    };
    const auto pageIn = [counting](std::optional<qsizetype> records) {
        counting->done += records.value_or(counting->arriving);
        counting->arriving = 0;
        ++counting->page;
        if (counting->progress)
            counting->progress(counting->done, counting->total);
    };

    // The first page tells how many there are.
    BackendResult<GetServiceUtils::Body> body = co_await backend.fetchBodyOnNetworkThread(
        url(0), GetServiceUtils::Carries::Nothing, arrivalOf(0));
    held = co_await std::move(indexing);
    if (!body)
        co_return body.failure();
    QByteArray previous = body->bytes;
    std::function<PageRead()> readFirst = read(std::move(*body));
    PageRead first = co_await ListThread::run(lists, std::move(readFirst));
    qint64 pagesWanted = 1;
    const std::optional<qint64> total = first.answer.totalCount;
    counting->total = total;
    pageIn(first.records);
    if (first.records >= PageSize && total && *total > PageSize)
        pagesWanted = (*total + PageSize - 1) / PageSize;
    else if (first.records >= PageSize && !total)
        log(QStringLiteral("The backend gave no total count: only the first %1 registrations "
                           "were fetched")
                .arg(first.records));

    // Each later page is read on the list thread while the next one is on its way. No more than
    // two wait to be read: a fast backend would otherwise pile up every page's text and its
    // parse at once, on top of the list on screen.
    constexpr std::size_t MostUnread = 2;
    std::deque<QCoro::Task<PageRead>> reading;
    bool lastPageIn = false; // a page shorter than a full one ends the list
    std::optional<qint64> repeatedAt;
    const bool apart = held && held->known;
    for (qint64 page = 1; page < pagesWanted && !lastPageIn; ++page) {
        while (reading.size() >= MostUnread && !lastPageIn) {
            PageRead read = co_await std::move(reading.front());
            reading.pop_front();
            QCoro::Task<PageRead> joining = joined(std::move(read));
            const PageRead in = co_await std::move(joining);
            lastPageIn = in.records < PageSize;
        }
        if (lastPageIn)
            break;
        body = co_await backend.fetchBodyOnNetworkThread(
            url(page), GetServiceUtils::Carries::Nothing, arrivalOf(page));
        if (!body)
            co_return body.failure();
        if (body->bytes == previous) {
            // The backend does not page: asking on would only bring the same again.
            repeatedAt = page * PageSize;
            break;
        }
        pageIn(std::nullopt);
        previous = body->bytes;
        if (apart) {
            std::function<PageRead()> next = readApart(std::move(*body));
            reading.push_back(inBackground(std::move(next)));
        } else {
            std::function<PageRead()> next = read(std::move(*body));
            reading.push_back(ListThread::run(lists, std::move(next)));
        }
    }
    previous.clear();
    while (!reading.empty() && !lastPageIn) {
        PageRead read = co_await std::move(reading.front());
        reading.pop_front();
        QCoro::Task<PageRead> joining = joined(std::move(read));
        const PageRead in = co_await std::move(joining);
        lastPageIn = in.records < PageSize;
    }
    reading.clear();
    // The index holds a node for every registration on screen: it goes on the thread pool.
    releaseInBackground(held);

    Registrations joining = co_await participants();
    std::function<Fetched()> finish
        = [merge, first = std::move(first.answer), joining = std::move(joining)]() mutable {
              return merge->finish(std::move(first), joining);
          };
    Fetched fetched = co_await ListThread::run(lists, std::move(finish));
    if (repeatedAt)
        log(QStringLiteral("The backend sent registrations it had already sent for skip=%1: "
                           "kept the %2 distinct ones")
                .arg(*repeatedAt)
                .arg(fetched.fromPages));
    co_return fetched;
}

RegistrationFetch::Joining RegistrationFetch::joiningOf(
    const Registrations &list, const Registrations &participants)
{
    // Each participant's place by its id, the first of an id only. One without an id cannot be
    // cached nor scanned: the next whole sync lists it.
    IdIndex wanted;
    wanted.reserve(participants.size());
    for (qsizetype i = 0; i < participants.size(); ++i) {
        if (participants.at(i).id.hasText())
            wanted.insert(i, participants, false);
    }
    Joining joining;
    std::vector<bool> listed(std::size_t(participants.size()), false);
    qsizetype left = wanted.size();
    for (qsizetype i = 0; i < list.size() && left > 0; ++i) {
        const TicketRegistrationList &record = list[i];
        if (!record.id)
            continue;
        const qsizetype at = wanted.find(record.id, participants);
        if (at < 0 || listed[std::size_t(at)])
            continue;
        listed[std::size_t(at)] = true;
        --left;
        if (!record.isParticipant)
            joining.mark.append(i);
    }
    // In the backend's order, as a whole sync would list them.
    for (qsizetype i = 0; i < participants.size(); ++i) {
        if (!listed[std::size_t(i)] && participants.at(i).id.hasText()
            && wanted.find(participants.at(i).id, participants) == i)
            joining.add.appendShared(participants, i);
    }
    return joining;
}

} // namespace kavrin::app
