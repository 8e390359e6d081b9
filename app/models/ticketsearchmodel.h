#pragma once

#include "app/app_export.h"
#include "app/model/registrationlist.h"
#include "app/model/ticketregistrationlist.h"

#include <QAbstractListModel>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>

namespace kavrin::app {

class PrintLogProvider;
class TicketSearchIndex;

// The ticket search: the query, whether a search is under way, and the records found, one row
// each, for a list view. Every change of the text waits on its own and then searches the list as
// it was at the change; all waits are equally long, so the last text's search decides.
class KAVRIN_APP_EXPORT TicketSearchModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TicketSearchModel)

public:
    using Registrations = RegistrationList;

    // What a result card shows besides the name (Qt::DisplayRole).
    enum Role
    {
        // The phone, or the e-mail address when the phone is missing or empty; no value when the
        // text so chosen is missing.
        SecondLineRole = Qt::UserRole + 1,
        // The ticket's title; no value when the ticket or its title is missing.
        TicketTitleRole,
        TicketNumberRole,
        ParticipantRole,
        // "Printed 10:32" when this desk printed the badge; no value otherwise.
        PrintedRole,
    };

    explicit TicketSearchModel(
        std::chrono::milliseconds wait = std::chrono::milliseconds(300), QObject *parent = nullptr);
    ~TicketSearchModel() override;

    // The search field's text without surrounding white space.
    QString query() const { return m_query; }
    bool isSearching() const { return m_isSearching; }
    qsizetype resultCount() const { return m_positions.size(); }
    // The record of a result row: a record of the list searched, not a copy of its texts.
    const TicketRegistrationList &record(int row) const;

    // Where the result cards learn whether a badge was printed; the cards follow its changes.
    void setPrintLog(const PrintLogProvider *log);

    // The search field changed: searches `list` for the new text once the wait is over. `ready`,
    // the index the desk keeps of its list, is used when it is `list`'s, and is the start of a
    // new one when it is an earlier list's.
    void setText(const QString &text, const Registrations &list,
        std::shared_ptr<const TicketSearchIndex> ready = {});

    // "José Núñez, VIP Pass, TK-00012": what a result is called for assistive technology.
    static QString accessibleName(const TicketRegistrationList &record);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // The query, the searching flag or the results changed.
    void changed();

private:
    QCoro::Task<> performSearch(QString query, Registrations list,
        std::shared_ptr<const TicketSearchIndex> ready, quint64 search);
    QCoro::Task<std::shared_ptr<const TicketSearchIndex>> indexFor(
        Registrations list, std::shared_ptr<const TicketSearchIndex> ready);

    const std::chrono::milliseconds m_wait;
    const PrintLogProvider *m_log = nullptr;
    QString m_query;
    bool m_isSearching = false;
    Registrations m_results;
    QList<qsizetype> m_positions;
    // The searches started and the newest whose results are shown; an older one that ends
    // later is dropped.
    quint64 m_started = 0;
    quint64 m_shown = 0;
    // Made off the UI thread from the desk's index of an earlier list, when the desk's own is
    // not there yet, and kept while the list stays the same.
    Registrations m_indexedList;
    std::shared_ptr<const TicketSearchIndex> m_index;
};

} // namespace kavrin::app
