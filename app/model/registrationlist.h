#pragma once

#include "app/app_export.h"
#include "app/model/ticketregistrationlist.h"

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QSharedData>

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace kavrin::app {

// A list of registrations whose records are each held once, however many lists hold them: a
// list is a pointer a record, and a sync's new list of a million takes the records it leaves
// alone from the list on screen, rather than a second array of them beside it.
//
// It reads like the QList it replaces, but its records are only read through `[]`, `at()` and its
// iterators: one is changed through `edit()`, which gives this list its own copy of a record
// that another list shares.
class KAVRIN_APP_EXPORT RegistrationList
{
    struct Box : QSharedData
    {
        explicit Box(TicketRegistrationList r)
            : record(std::move(r))
        { }
        TicketRegistrationList record;
    };
    using Handle = QExplicitlySharedDataPointer<Box>;

public:
    using value_type = TicketRegistrationList;
    using size_type = qsizetype;
    using const_reference = const TicketRegistrationList &;
    using reference = const_reference;

    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = TicketRegistrationList;
        using difference_type = qsizetype;
        using pointer = const TicketRegistrationList *;
        using reference = const TicketRegistrationList &;

        const_iterator() = default;
        reference operator*() const { return (*m_at)->record; }
        pointer operator->() const { return &(*m_at)->record; }
        reference operator[](difference_type n) const { return m_at[n]->record; }
        const_iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int) { return const_iterator(m_at++); }
        const_iterator &operator--()
        {
            --m_at;
            return *this;
        }
        const_iterator operator--(int) { return const_iterator(m_at--); }
        const_iterator &operator+=(difference_type n)
        {
            m_at += n;
            return *this;
        }
        const_iterator &operator-=(difference_type n)
        {
            m_at -= n;
            return *this;
        }
        friend const_iterator operator+(const_iterator i, difference_type n) { return i += n; }
        friend const_iterator operator+(difference_type n, const_iterator i) { return i += n; }
        friend const_iterator operator-(const_iterator i, difference_type n) { return i -= n; }
        friend difference_type operator-(const_iterator a, const_iterator b)
        {
            return a.m_at - b.m_at;
        }
        friend bool operator==(const_iterator a, const_iterator b) { return a.m_at == b.m_at; }
        friend auto operator<=>(const_iterator a, const_iterator b) { return a.m_at <=> b.m_at; }

    private:
        friend class RegistrationList;
        explicit const_iterator(const Handle *at)
            : m_at(at)
        { }
        const Handle *m_at = nullptr;
    };
    using iterator = const_iterator;

    RegistrationList() = default;
    RegistrationList(std::initializer_list<TicketRegistrationList> records);
    RegistrationList(const QList<TicketRegistrationList> &records); // NOLINT: as a QList converts

    qsizetype size() const { return m_records.size(); }
    bool isEmpty() const { return m_records.isEmpty(); }

    const TicketRegistrationList &at(qsizetype i) const { return m_records.at(i)->record; }
    const TicketRegistrationList &operator[](qsizetype i) const { return at(i); }
    // Record `i`, this list's own: a copy when another list shares it.
    TicketRegistrationList &edit(qsizetype i);
    // Asks memory early for where record `i` is, for a loop that reads records far apart.
    void prefetch(qsizetype i) const { __builtin_prefetch(m_records.constData() + i); }
    const TicketRegistrationList &first() const { return at(0); }
    const TicketRegistrationList &last() const { return at(size() - 1); }

    const_iterator begin() const { return const_iterator(m_records.constData()); }
    const_iterator end() const { return const_iterator(m_records.constData() + size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    const_iterator constBegin() const { return begin(); }
    const_iterator constEnd() const { return end(); }

    void reserve(qsizetype count) { m_records.reserve(count); }
    void clear() { m_records.clear(); }
    void append(const TicketRegistrationList &record) { m_records.append(Handle(new Box(record))); }
    void append(TicketRegistrationList &&record)
    {
        m_records.append(Handle(new Box(std::move(record))));
    }
    // Every record of `other`, shared.
    void append(const RegistrationList &other) { m_records.append(other.m_records); }
    // Record `i` of `other`, shared.
    void appendShared(const RegistrationList &other, qsizetype i)
    {
        m_records.append(other.m_records.at(i));
    }
    void insert(qsizetype i, const TicketRegistrationList &record)
    {
        m_records.insert(i, Handle(new Box(record)));
    }
    void replace(qsizetype i, const TicketRegistrationList &record)
    {
        m_records.replace(i, Handle(new Box(record)));
    }
    void removeAt(qsizetype i) { m_records.removeAt(i); }
    void swapItemsAt(qsizetype i, qsizetype j) { m_records.swapItemsAt(i, j); }

    // Orders the records themselves, not copies of them.
    template<class Less> void sort(Less less)
    {
        std::sort(m_records.begin(), m_records.end(),
            [&](const Handle &a, const Handle &b) { return less(a->record, b->record); });
    }
    template<class Less> void stableSort(Less less)
    {
        std::stable_sort(m_records.begin(), m_records.end(),
            [&](const Handle &a, const Handle &b) { return less(a->record, b->record); });
    }

    RegistrationList first(qsizetype n) const { return mid(0, n); }
    RegistrationList mid(qsizetype pos, qsizetype n = -1) const;

    // Both hold record `i` as the very same record, not only an equal one.
    bool isSharedAt(qsizetype i, const RegistrationList &other, qsizetype j) const
    {
        return m_records.at(i) == other.m_records.at(j);
    }
    bool isSharedWith(const RegistrationList &other) const
    {
        return constData() == other.constData();
    }
    // Where its array of records is: a copy of the list has the same until either changes.
    const void *constData() const { return m_records.constData(); }

    friend bool operator==(const RegistrationList &a, const RegistrationList &b);

private:
    QList<Handle> m_records;
};

} // namespace kavrin::app
