#include "app/database/registrationtable.h"
#include "app/model/registrationlist.h"

#include "app/database/schema.h"
#include "app/database/sqlite.h"
#include "app/model/idindex.h"

#include <QHash>
#include <QScopeGuard>

#include <exception>
#include <limits>
#include <optional>
#include <thread>
#include <utility>

namespace kavrin::app {
namespace {

// A new row; `orReplace` puts it in place of the event's row with its id.
QString insertSql(bool withCreatedAt, bool orReplace = false)
{
    const qsizetype count = withCreatedAt ? Columns.size() : Columns.size() - 1;
    QStringList names = Columns.mid(0, count);
    QStringList marks(count, QStringLiteral("?"));
    return QStringLiteral("INSERT %4INTO \"%1\" (\"%2\") VALUES (%3)")
        .arg(Table, names.join(QStringLiteral("\", \"")), marks.join(QLatin1Char(',')),
            orReplace ? QStringLiteral("OR REPLACE ") : QString());
}

void bindRecord(Statement &insert, const QString &eventId, const TicketRegistrationList &record)
{
    const bool hasForm = record.formData.has_value();
    const bool hasTicket = record.ticket.has_value();
    const std::optional<QString> none;
    if (record.id)
        insert.bindText(1, record.id);
    else
        insert.bindText(1, std::optional(QStringLiteral("")));
    insert.bindText(2, eventId);
    insert.bindText(3, record.firstName);
    insert.bindText(4, record.fullName);
    insert.bindText(5, hasForm ? std::optional(record.formData->designation) : none);
    insert.bindText(6, hasForm ? std::optional(record.formData->company) : none);
    insert.bindText(7, record.authenticationId);
    insert.bindText(8, record.keyImage);
    insert.bindText(9, record.emailId);
    insert.bindText(10, record.phoneCode);
    insert.bindInteger(11, record.ticketNumber);
    insert.bindText(12, record.formattedTicketNumber);
    const OptionalText noText;
    insert.bindText(13, hasTicket ? record.ticket->title : noText);
    insert.bindText(14, hasTicket ? record.ticket->thumbnail : noText);
    insert.bindInteger(15, record.isParticipant ? 1 : 0);
    if (record.createdAt)
        insert.bindInteger(16, record.createdAt->toSecsSinceEpoch());
}

// The row the statement stands on, its columns in the order of Columns.
TicketRegistration rowAt(const Statement &select)
{
    TicketRegistration row;
    row.id = select.text(0).value_or(QString());
    row.eventId = select.text(1).value_or(QString());
    row.firstName = select.text(2);
    row.fullName = select.text(3);
    row.designation = select.text(4);
    row.companyName = select.text(5);
    row.authenticationId = select.text(6);
    row.keyImage = select.text(7);
    row.emailId = select.text(8);
    row.phoneCode = select.text(9);
    row.ticketNumber = select.integer(10);
    row.ticketId = select.text(11);
    row.ticketTitle = select.text(12);
    row.ticketThumbnail = select.text(13);
    row.isParticipant = select.integer(14).value_or(0) != 0;
    row.createdAt = QDateTime::fromSecsSinceEpoch(select.integer(15).value_or(0), Qt::LocalTime);
    return row;
}

// The event's rows in the cache's order, all of them or those whose rowid is above `after` and up
// to `upTo`.
struct RowRange
{
    qint64 after = std::numeric_limits<qint64>::min();
    qint64 upTo = std::numeric_limits<qint64>::max();
};

qint64 countRows(sqlite3 *handle, const QString &eventId)
{
    Statement count(
        handle, QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"event_id\" = ?").arg(Table));
    count.bindText(1, eventId);
    if (sqlite3_step(count.get()) != SQLITE_ROW)
        count.failHere();
    return count.integer(0).value_or(0);
}

// The rows of `range`, each made by `make` from the statement standing on it, appended to `items`.
template<class List, class Make>
void appendRows(sqlite3 *handle, const QString &eventId, RowRange range, List &items, Make make)
{
    Statement select(handle,
        QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"event_id\" = ? AND _rowid_ > ? AND "
                       "_rowid_ <= ?")
            .arg(Columns.join(QStringLiteral("\", \"")), Table));
    select.bindText(1, eventId);
    select.bindInteger(2, range.after);
    select.bindInteger(3, range.upTo);
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(select.get())) == SQLITE_ROW)
        items.append(make(select));
    if (status != SQLITE_DONE)
        select.failHere();
}

// The event's rows into a list made to their number at once: growing it would move every item
// read so far, again and again.
template<class T, class Make> QList<T> readRows(QSqlDatabase &db, const QString &eventId, Make make)
{
    sqlite3 *handle = handleOf(db);
    QList<T> items;
    items.reserve(countRows(handle, eventId));
    appendRows(handle, eventId, RowRange(), items, make);
    return items;
}

} // namespace

namespace {

enum class Mode
{
    Replace, // the event's rows become `list`
    Put, // `list` joins the event's rows, each in place of the row with its id
};

void writeRows(QSqlDatabase &db, const QString &eventId, const RegistrationList &list, Mode mode)
{
    sqlite3 *handle = handleOf(db);
    // One transaction: inserts that fail (two records with one id, a full disk) leave the
    // event's previous rows in place, so the offline cache is never emptied by a sync that went
    // wrong half way.
    execRaw(handle, "BEGIN");
    try {
        if (mode == Mode::Replace) {
            Statement remove(
                handle, QStringLiteral("DELETE FROM \"%1\" WHERE \"event_id\" = ?").arg(Table));
            remove.bindText(1, eventId);
            remove.run();
        }
        const bool orReplace = mode == Mode::Put;
        Statement withDate(handle, insertSql(true, orReplace));
        Statement withoutDate(handle, insertSql(false, orReplace));
        for (const TicketRegistrationList &record : list) {
            Statement &insert = record.createdAt ? withDate : withoutDate;
            bindRecord(insert, eventId, record);
            insert.run();
        }
    } catch (...) {
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    execRaw(handle, "COMMIT");
}

// What turns the rows of `before` into those of `after`, each id once in both, keeping the
// order they are read back in: the rows of `after` that `before` holds as well, in the order
// `before` has them, changed or not, then the new ones. None when the order differs, or when so
// much differs that writing every row again costs less.
struct RowChanges
{
    QList<qsizetype> changed; // in `after`
    qsizetype addedFrom = 0; // the new rows of `after` from here on
    QStringList removed; // ids of `before`
};

// The usual sync: every row of `before` in its place in `after`, some changed, new ones after
// them. Found in one pass, without an index of a million ids. Too many changes among rows that
// pair up are too many however the rest would pair: `rewrite` says so, and none comes back.
std::optional<RowChanges> changesInPlace(
    const RegistrationList &before, const RegistrationList &after, bool &rewrite)
{
    rewrite = false;
    if (after.size() < before.size())
        return std::nullopt;
    const qsizetype most = after.size() / 4;
    RowChanges changes;
    changes.addedFrom = before.size();
    for (qsizetype i = 0; i < before.size(); ++i) {
        // `after` holds each id once, so `before` does too when they pair up.
        const OptionalText &id = before.at(i).id;
        if (!id.hasText() || id != after.at(i).id)
            return std::nullopt;
        if (!(after.at(i) == before.at(i))) {
            changes.changed.append(i);
            if (changes.changed.size() > most) {
                rewrite = true;
                return std::nullopt;
            }
        }
    }
    if (changes.changed.size() + (after.size() - changes.addedFrom) > most) {
        rewrite = true;
        return std::nullopt;
    }
    return changes;
}

std::optional<RowChanges> changesBetween(
    const RegistrationList &before, const RegistrationList &after)
{
    bool rewrite = false;
    if (std::optional<RowChanges> inPlace = changesInPlace(before, after, rewrite))
        return inPlace;
    if (rewrite)
        return std::nullopt;
    // The rows `before` gave the file: the first record of each id.
    IdIndex at;
    at.reserve(before.size());
    std::vector<bool> written(std::size_t(before.size()), false);
    for (qsizetype i = 0; i < before.size(); ++i) {
        const OptionalText &id = before.at(i).id;
        if (id.hasText() && at.find(id, before) < 0) {
            at.insert(i, before);
            written[std::size_t(i)] = true;
        }
    }
    // More than a quarter of the rows to touch one by one: a rewrite is as quick.
    const qsizetype most = after.size() / 4;
    RowChanges changes;
    changes.addedFrom = after.size();
    std::vector<bool> kept(std::size_t(before.size()), false);
    qsizetype last = -1;
    for (qsizetype i = 0; i < after.size(); ++i) {
        const qsizetype found = at.find(after.at(i).id, before);
        if (found < 0) {
            changes.addedFrom = std::min(changes.addedFrom, i);
            continue;
        }
        // A row read back after a new one, or before one it used to follow: rows are read
        // back in the order they were first written.
        if (changes.addedFrom < after.size() || found <= last)
            return std::nullopt;
        last = found;
        kept[std::size_t(found)] = true;
        if (!(after.at(i) == before.at(found))) {
            changes.changed.append(i);
            if (changes.changed.size() > most)
                return std::nullopt;
        }
    }
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (written[std::size_t(i)] && !kept[std::size_t(i)])
            changes.removed.append(*before.at(i).id);
    }
    if (changes.changed.size() + (after.size() - changes.addedFrom) + changes.removed.size() > most)
        return std::nullopt;
    return changes;
}

// `changes` written in one transaction. False, and nothing written, when the rows the file
// holds turn out not to be those `changes` were made from.
bool writeChanges(QSqlDatabase &db, const QString &eventId, const RegistrationList &after,
    const RowChanges &changes)
{
    sqlite3 *handle = handleOf(db);
    const auto apply = [&] {
        Statement remove(handle,
            QStringLiteral("DELETE FROM \"%1\" WHERE \"id\" = ? AND \"event_id\" = ?").arg(Table));
        for (const QString &id : changes.removed) {
            remove.bindText(1, id);
            remove.bindText(2, eventId);
            remove.run();
            if (sqlite3_changes(handle) != 1)
                return false;
        }
        // Every column but the key, numbered as a new row's; a record without a time gets the
        // time of writing, as a new row does.
        QStringList columns;
        for (qsizetype i = 2; i < Columns.size() - 1; ++i)
            columns.append(QStringLiteral("\"%1\" = ?%2").arg(Columns.at(i)).arg(i + 1));
        columns.append(QStringLiteral("\"%1\" = COALESCE(?%2, CAST(strftime('%s', "
                                      "CURRENT_TIMESTAMP) AS INTEGER))")
                           .arg(Columns.last())
                           .arg(Columns.size()));
        Statement update(handle,
            QStringLiteral("UPDATE \"%1\" SET %2 WHERE \"id\" = ?1 AND \"event_id\" = ?2")
                .arg(Table, columns.join(QStringLiteral(", "))));
        for (const qsizetype i : changes.changed) {
            bindRecord(update, eventId, after.at(i));
            update.run();
            if (sqlite3_changes(handle) != 1)
                return false;
        }
        Statement withDate(handle, insertSql(true));
        Statement withoutDate(handle, insertSql(false));
        for (qsizetype i = changes.addedFrom; i < after.size(); ++i) {
            const TicketRegistrationList &record = after.at(i);
            Statement &insert = record.createdAt ? withDate : withoutDate;
            bindRecord(insert, eventId, record);
            const int status = sqlite3_step(insert.get());
            sqlite3_reset(insert.get());
            sqlite3_clear_bindings(insert.get());
            // A row the file holds already is not one of `before`'s.
            if ((status & 0xFF) == SQLITE_CONSTRAINT)
                return false;
            if (status != SQLITE_DONE)
                insert.failHere();
        }
        // Rows that `before` did not know of would stay.
        return countRows(handle, eventId) == after.size();
    };
    execRaw(handle, "BEGIN");
    bool applied = false;
    try {
        applied = apply();
    } catch (...) {
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    if (!applied) {
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    execRaw(handle, "COMMIT");
    return true;
}

} // namespace

void replaceRows(QSqlDatabase &db, const QString &eventId, const RegistrationList &list,
    const RegistrationList &held)
{
    if (!held.isEmpty() && !list.isEmpty()) {
        const std::optional<RowChanges> changes = changesBetween(held, list);
        if (changes && writeChanges(db, eventId, list, *changes))
            return;
    }
    writeRows(db, eventId, list, Mode::Replace);
}

void putRows(QSqlDatabase &db, const QString &eventId, const RegistrationList &list)
{
    writeRows(db, eventId, list, Mode::Put);
}

QList<TicketRegistration> selectRows(QSqlDatabase &db, const QString &eventId)
{
    return readRows<TicketRegistration>(db, eventId, &rowAt);
}

namespace {

// The texts that many records of an event share (a dialling code, a ticket's title, a company),
// held once however many rows carry them: a hundred thousand rows read at start would
// otherwise decode and hold each again.
class SharedTexts
{
public:
    std::optional<QString> text(const Statement &select, int column)
    {
        return sharedText<std::optional<QString>>(select, column, m_texts);
    }
    // As text(), held as a record holds it.
    OptionalText recordText(const Statement &select, int column)
    {
        return sharedText<OptionalText>(select, column, m_recordTexts);
    }

    // One form for every record with the same designation and company.
    SharedOptional<FormData> form(const QString &designation, const QString &company)
    {
        const auto key = std::pair(designation, company);
        if (const auto it = m_forms.constFind(key); it != m_forms.cend())
            return *it;
        FormData form;
        form.designation = designation;
        form.company = company;
        const SharedOptional<FormData> shared(std::move(form));
        m_forms.insert(key, shared);
        return shared;
    }

    // The rows of one save share its moment: the local time is worked out once for them.
    QDateTime localTime(qint64 secs)
    {
        if (!m_lastDate.isValid() || m_lastSecs != secs) {
            m_lastSecs = secs;
            m_lastDate = QDateTime::fromSecsSinceEpoch(secs, Qt::LocalTime);
        }
        return m_lastDate;
    }

private:
    template<class Text, class Held>
    Text sharedText(const Statement &select, int column, QHash<QByteArray, Held> &made)
    {
        sqlite3_stmt *statement = select.get();
        if (sqlite3_column_type(statement, column) == SQLITE_NULL)
            return Text();
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        const int size = sqlite3_column_bytes(statement, column);
        // Long texts (an image's address, say) are seldom the same: decoded as they are.
        if (size > 64)
            return QString::fromUtf8(bytes, size);
        const QByteArray key = QByteArray::fromRawData(bytes, size);
        if (const auto it = made.constFind(key); it != made.cend())
            return *it;
        const Held decoded(QString::fromUtf8(bytes, size));
        made.insert(QByteArray(bytes, size), decoded);
        return decoded;
    }

    QHash<QByteArray, QString> m_texts;
    QHash<QByteArray, OptionalText> m_recordTexts;
    qint64 m_lastSecs = 0;
    QDateTime m_lastDate;
    QHash<std::pair<QString, QString>, SharedOptional<FormData>> m_forms;
};

// The record of the row the statement stands on, as toModel() makes it from the row.
TicketRegistrationList recordAt(const Statement &select, SharedTexts &shared)
{
    TicketRegistrationList record;
    const QString id = select.text(0).value_or(QString());
    const std::optional<QString> fullName = select.text(3);
    const std::optional<QString> authenticationId = select.text(6);
    const std::optional<QString> emailId = select.text(8);
    const std::optional<QString> ticketId = select.text(11);
    // The record's own texts, in one block.
    OptionalText::Pack pack;
    pack.add(record.id, id);
    for (const auto &[target, text] : { std::pair(&record.fullName, &fullName),
             std::pair(&record.authenticationId, &authenticationId),
             std::pair(&record.emailId, &emailId),
             std::pair(&record.formattedTicketNumber, &ticketId) }) {
        if (*text)
            pack.add(*target, **text);
    }
    pack.commit();
    record.firstName = shared.recordText(select, 2);
    record.formData = shared.form(
        shared.text(select, 4).value_or(QString()), shared.text(select, 5).value_or(QString()));
    record.keyImage = shared.recordText(select, 7);
    record.phoneCode = shared.recordText(select, 9);
    record.ticketNumber = select.integer(10).value_or(0);
    // The ticket's id is the ticket number's own text, shared.
    const OptionalText title = shared.recordText(select, 12);
    const OptionalText thumbnail = shared.recordText(select, 13);
    if (ticketId || title || thumbnail)
        record.ticket = Ticket { record.formattedTicketNumber, title, thumbnail };
    record.isParticipant = select.integer(14).value_or(0) != 0;
    record.createdAt = shared.localTime(select.integer(15).value_or(0));
    return record;
}

} // namespace

namespace {

// A connection of its own to the cache's file, for reading only, closed on every way out.
class ReadingConnection
{
public:
    explicit ReadingConnection(const char *path)
    {
        if (sqlite3_open_v2(path, &m_handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr)
            != SQLITE_OK)
            fail(QStringLiteral("SQLite: %1").arg(QString::fromUtf8(sqlite3_errmsg(m_handle))));
    }
    ~ReadingConnection() { sqlite3_close_v2(m_handle); }
    Q_DISABLE_COPY_MOVE(ReadingConnection)
    sqlite3 *get() const { return m_handle; }

private:
    sqlite3 *m_handle = nullptr;
};

void appendRecords(sqlite3 *handle, const QString &eventId, RowRange range, RegistrationList &list)
{
    SharedTexts shared;
    appendRows(handle, eventId, range, list,
        [&shared](const Statement &select) { return recordAt(select, shared); });
}

} // namespace

RegistrationList selectRecords(QSqlDatabase &db, const QString &eventId)
{
    sqlite3 *handle = handleOf(db);
    RegistrationList list;
    // A read transaction: no write can come between the two halves below. The desk writes
    // through this connection only, and this thread is busy reading.
    execRaw(handle, "BEGIN");
    const auto end
        = qScopeGuard([handle] { sqlite3_exec(handle, "END", nullptr, nullptr, nullptr); });
    const qint64 count = countRows(handle, eventId);
    list.reserve(count);
    const char *path = sqlite3_db_filename(handle, "main");
    // A big event's list is read in two halves at once, the second on a connection and a
    // thread of its own: making a hundred thousand records is most of a start, and the desk
    // has a core to spare while the splash shows.
    constexpr qint64 HalvesFrom = 20000;
    if (count < HalvesFrom || !path || !*path) {
        appendRecords(handle, eventId, RowRange(), list);
        return list;
    }
    qint64 lowest = 0;
    qint64 highest = 0;
    {
        Statement bounds(
            handle, QStringLiteral("SELECT MIN(_rowid_), MAX(_rowid_) FROM \"%1\"").arg(Table));
        if (sqlite3_step(bounds.get()) != SQLITE_ROW)
            bounds.failHere();
        lowest = bounds.integer(0).value_or(0);
        highest = bounds.integer(1).value_or(0);
    }
    const qint64 middle = lowest + (highest - lowest) / 2;
    std::optional<RegistrationList> second;
    std::exception_ptr secondFailed;
    std::thread reading([&second, &secondFailed, path = QByteArray(path), eventId, middle] {
        try {
            const ReadingConnection connection(path.constData());
            RegistrationList half;
            appendRecords(connection.get(), eventId, RowRange { middle }, half);
            second = std::move(half);
        } catch (...) {
            secondFailed = std::current_exception();
        }
    });
    auto joined = qScopeGuard([&reading] { reading.join(); });
    appendRecords(handle, eventId, RowRange { .upTo = middle }, list);
    reading.join();
    joined.dismiss();
    if (secondFailed) {
        // The file could not be opened again (no rights, no descriptors left): this connection
        // reads the rest.
        appendRecords(handle, eventId, RowRange { middle }, list);
        return list;
    }
    list.append(std::move(*second));
    return list;
}

TicketRegistrationList toModel(const TicketRegistration &row)
{
    TicketRegistrationList record;
    record.id = row.id;
    record.firstName = row.firstName;
    record.fullName = row.fullName;
    record.authenticationId = row.authenticationId;
    record.keyImage = row.keyImage;
    record.emailId = row.emailId;
    record.phoneCode = row.phoneCode;
    record.ticketNumber = row.ticketNumber.value_or(0);
    record.formattedTicketNumber = row.ticketId;
    // The ticket's title is what badges print offline: it is kept even when the row has no
    // ticket number to carry it.
    if (row.ticketId || row.ticketTitle || row.ticketThumbnail)
        record.ticket = Ticket { row.ticketId, row.ticketTitle, row.ticketThumbnail };
    FormData form;
    form.designation = row.designation.value_or(QString());
    form.company = row.companyName.value_or(QString());
    record.formData = form;
    record.createdAt = row.createdAt;
    record.isParticipant = row.isParticipant;
    return record;
}

} // namespace kavrin::app
