/*
 * Turns the text of a search field into rows that point into a list of registrations, without
 * copying the matching records out. A change of text passes through a wait, then an index lookup
 * or a full scan off the UI thread, and ends in a model reset that swaps list and positions
 * together. Searches may overlap, so each carries a number, and that number decides on return
 * whether its result may still be shown. An index built here is kept beside its list for later
 * searches.
 */
#include "app/models/ticketsearchmodel.h"

#include "app/core/utils/applog.h"
#include "app/core/utils/backgroundtask.h"
#include "app/core/utils/ticketsearchindex.h"
#include "app/core/utils/timetext.h"
#include "app/desk/printlogprovider.h"

#include <QPointer>

#include <qcoro/qcorotimer.h>

namespace kavrin::app {
namespace {

// Compares the address of the storage, not the records, so the cost stays the same for a million
// of them. Equal records held in other storage count as a different list, which costs a new index
// but never a wrong result.
bool sameList(const TicketSearchModel::Registrations &a, const TicketSearchModel::Registrations &b)
{
    return a.size() == b.size() && a.constData() == b.constData();
}

} // namespace

TicketSearchModel::TicketSearchModel(std::chrono::milliseconds wait, QObject *parent)
    : QAbstractListModel(parent)
    , m_wait(wait)
{ }

TicketSearchModel::~TicketSearchModel()
{
    // A big event's lists and index would take the UI thread a few frames to free.
    releaseInBackground(m_results);
    releaseInBackground(m_indexedList);
    releaseInBackground(m_index);
}

// `row` must lie between 0 and resultCount() - 1. With positions {4, 9}, row 1 is the tenth record
// of the list searched, so positions mean nothing without the list they were found in.
const TicketRegistrationList &TicketSearchModel::record(int row) const
{
    return m_results.at(m_positions.at(row));
}

void TicketSearchModel::setText(
    const QString &text, const Registrations &list, std::shared_ptr<const TicketSearchIndex> ready)
{
    m_query = text.trimmed();
    if (m_query.isEmpty()) {
        // A search still waiting belongs to text that is gone.
        m_shown = ++m_started;
        m_isSearching = false;
        beginResetModel();
        m_results.clear();
        m_positions.clear();
        endResetModel();
        Q_EMIT changed();
        return;
    }
    performSearch(m_query, list, std::move(ready), ++m_started);
}

QCoro::Task<> TicketSearchModel::performSearch(QString query, Registrations list,
    std::shared_ptr<const TicketSearchIndex> ready, quint64 search)
{
    // The model may be destroyed during any wait below, so after each one members are reached
    // through `self` and only once it has been tested. The parameters are taken by value because
    // the caller's own may be gone by then.
    const QPointer<TicketSearchModel> self(this);
    qCDebug(lcApp).noquote() << QStringLiteral("Searching for: ") + query;
    m_isSearching = true;
    Q_EMIT changed();

    co_await QCoro::sleepFor(m_wait);
    if (!self)
        co_return;
    // Named first (hacking: GCC 12 and co_await temporaries).
    QCoro::Task<std::shared_ptr<const TicketSearchIndex>> indexing
        = self->indexFor(list, std::move(ready));
    const std::shared_ptr<const TicketSearchIndex> index = co_await std::move(indexing);
    // If search 5 finished first, m_shown is 5 and search 4 stops here. The test is repeated after
    // the scan, since a newer search can finish during that wait too.
    if (!self || search <= self->m_shown)
        co_return;
    QList<qsizetype> positions;
    if (index) {
        positions = index->find(query);
    } else {
        // Captures the list and the query by value, so the worker thread touches nothing of the
        // model.
        std::function<QList<qsizetype>()> scan
            = [list, query] { return TicketSearchIndex::scan(list, query); };
        positions = co_await inBackground(std::move(scan));
        if (!self || search <= self->m_shown)
            co_return;
    }
    qCDebug(lcApp).noquote() << QStringLiteral("Found %1 results").arg(positions.size());

    self->m_shown = search;
    self->m_isSearching = false;
    // List and positions change inside one reset, so a view never reads new positions against the
    // old list.
    self->beginResetModel();
    releaseInBackground(self->m_results);
    self->m_results = std::move(list);
    self->m_positions = positions;
    self->endResetModel();
    Q_EMIT self->changed();
}

QCoro::Task<std::shared_ptr<const TicketSearchIndex>> TicketSearchModel::indexFor(
    Registrations list, std::shared_ptr<const TicketSearchIndex> ready)
{
    if (ready && ready->isOf(list)) {
        // The desk's index has caught up: the one made here goes, and the list it was of.
        releaseInBackground(m_indexedList);
        releaseInBackground(m_index);
        co_return ready;
    }
    // Unchanged list, as while somebody types on: the index made for the earlier text serves
    // again.
    if (m_index && sameList(list, m_indexedList))
        co_return m_index;
    // The desk is making the first index of its list (at a start, a sign-in): one made here too
    // would double a million records' work. The search looks at every record meanwhile.
    if (!m_index && !ready)
        co_return std::shared_ptr<const TicketSearchIndex>();
    const QPointer<TicketSearchModel> self(this);
    // Reading a big event's texts takes a second: too long for the UI thread. After a sync, the
    // index of the list before is most of the new one's. Named first (hacking: GCC 12 and
    // co_await temporaries).
    std::function<std::shared_ptr<const TicketSearchIndex>()> build
        = [list, earlier = m_index ? m_index : std::move(ready)] {
              return TicketSearchIndex::following(earlier, list);
          };
    auto index = co_await inBackground(std::move(build));
    // Without the model there is nowhere to keep the index. It is still returned, and the caller
    // tests for the model itself.
    if (self) {
        releaseInBackground(self->m_indexedList);
        releaseInBackground(self->m_index);
        self->m_indexedList = list;
        self->m_index = index;
    }
    co_return index;
}

// Parts that are missing or empty are left out with their comma: no name, an empty title and
// number TK-00012 give "Unknown Name, TK-00012".
QString TicketSearchModel::accessibleName(const TicketRegistrationList &record)
{
    QStringList parts { record.fullName.value_or(tr("Unknown Name")) };
    if (record.ticket && record.ticket->title && !record.ticket->title->isEmpty())
        parts.append(*record.ticket->title);
    if (record.formattedTicketNumber.hasText())
        parts.append(*record.formattedTicketNumber);
    return parts.join(QStringLiteral(", "));
}

// The list is flat: a valid parent is a row, and rows have no children.
int TicketSearchModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_positions.size());
}

void TicketSearchModel::setPrintLog(const PrintLogProvider *log)
{
    // Without this, a log replaced by another would go on refreshing the rows. Null only detaches.
    if (m_log)
        disconnect(m_log, nullptr, this, nullptr);
    m_log = log;
    if (!m_log)
        return;
    connect(m_log, &PrintLogProvider::changed, this, [this] {
        // The signal needs valid first and last rows, which an empty result lacks. Five results
        // report rows 0 to 4, as the log's signal is not used to tell which badge changed.
        if (!m_positions.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_positions.size()) - 1), { PrintedRole });
    });
}

QVariant TicketSearchModel::data(const QModelIndex &index, int role) const
{
    // Keeps record() within its range when a view asks with an invalid or outdated index.
    if (!index.isValid() || index.row() >= m_positions.size())
        return {};
    const TicketRegistrationList &r = record(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return r.fullName.value_or(tr("Unknown Name"));
    case Qt::AccessibleTextRole: {
        const QVariant printed = data(index, PrintedRole);
        return printed.isValid() ? accessibleName(r) + QStringLiteral(", ") + printed.toString()
                                 : accessibleName(r);
    }
    case SecondLineRole: {
        const OptionalText &line = r.authenticationId.hasText() ? r.authenticationId : r.emailId;
        return line ? QVariant(*line) : QVariant();
    }
    case TicketTitleRole:
        return r.ticket && r.ticket->title ? QVariant(*r.ticket->title) : QVariant();
    case TicketNumberRole:
        return r.formattedTicketNumber.value_or(QString());
    case ParticipantRole:
        return r.isParticipant;
    case PrintedRole: {
        // A registration without an id cannot be looked up in the log, so it shows as not printed,
        // as does every row while no log is set.
        const std::optional<PrintSummary> printed
            = m_log && r.id ? m_log->summaryOf(*r.id) : std::nullopt;
        if (!printed)
            return QVariant();
        if (!printed->desk.isEmpty())
            return tr("Printed %1 · desk %2").arg(TimeText::of(printed->last), printed->desk);
        return tr("Printed %1").arg(TimeText::of(printed->last));
    }
    default:
        return {};
    }
}

} // namespace kavrin::app
